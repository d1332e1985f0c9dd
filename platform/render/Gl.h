#pragma once
// OpenGL 3.3 core entry points. The system's libGL exports them all, so we declare the
// prototypes and need no loader.
#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>
