#pragma once
#include <string>

#include "platform/render/Gl.h"

// A linked vertex and fragment shader pair. Compile errors are fatal for the renderer, so
// they come back as an exception with the driver's log.
class ShaderProgram {
public:
    ShaderProgram(const char* vertexSource, const char* fragmentSource);
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    void Use() const { glUseProgram(_program); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(_program, name); }

private:
    GLuint _program = 0;
};
