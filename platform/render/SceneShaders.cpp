/*
 * Builds the GLSL source of the scene's programs by putting a small header of defines before one
 * of two fixed bodies. The preprocessor then keeps only the code for the chosen pass and shading,
 * so no branch on either is left at run time. A program needs both stages built with the same pair
 * of arguments, because the defines also decide which values the vertex stage hands to the pixels.
 * The bodies compare PASS with plain numbers that follow the order of SceneShaders::Pass: 0
 * surfaces, 1 projected shadows, 2 blobs, 3 bodies.
 */
#include "platform/render/SceneShaders.h"

namespace {
// The part number picks the pivot and the sense of the swing: 1 and 2 turn at the hip, 3 and 4 at
// the shoulder; 1 and 4 go one way, 2 and 3 the other. Part 5 is the round head, and it does not
// swing. Flattening expects the sun's z to be negative, as up is -z: with uTowardSun (0.6, 0,
// -0.8), a corner at height 4 moves 0.6 * 4 / 0.8 = 3 units in x, away from the sun. The lower
// limit of 0.1 bounds the stretch under a low sun. iModel takes locations 3 to 6, so iColor starts
// at 7.
const char* kVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in float aPart;
layout(location = 3) in mat4 iModel;
layout(location = 7) in vec4 iColor;
layout(location = 8) in vec2 iSwing; // cosine and sine of the limbs' turn
uniform mat4 uViewProjection;
uniform float uHip;
uniform float uShoulder;
uniform vec3 uTowardSun;
uniform vec3 uSunColor;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
uniform float uProjectedLift;
#if PASS == 3
uniform vec3 uEye;
uniform vec3 uHaze;
uniform vec2 uHazeRange;
// A box's face takes its last corner's colour whole; the head is shaded smoothly. Each
// vertex leaves the other one black.
flat out vec4 vFaceShade;
out vec3 vRoundShade;
#else
out vec3 vLight;
out vec4 vColor;
out vec3 vWorld;
#endif
#if PAINTED
out vec3 vLocal;
out vec3 vLocalNormal;
out vec3 vScale;
#endif

void main() {
    vec3 p = aPosition;
    vec3 n = aNormal;
    // Limbs turn about the body's x axis at the hip or shoulder; each leg swings with the
    // opposite arm.
    int part = int(aPart + 0.5);
    if (part >= 1 && part <= 4) {
        float side = (part == 1 || part == 4) ? 1.0 : -1.0;
        float c = iSwing.x, s = iSwing.y * side;
        mat3 turn = mat3(1.0, 0.0, 0.0, 0.0, c, s, 0.0, -s, c);
        vec3 pivot = vec3(0.0, part <= 2 ? uHip : uShoulder, 0.0);
        p = turn * (p - pivot) + pivot;
        n = turn * n;
    }
    vec4 world = iModel * vec4(p, 1.0);
#if PASS == 1
    // Flattened onto the ground along the sun's rays (heights grow toward -z).
    float height = max(-world.z, 0.0);
    world.xy -= uTowardSun.xy * height / max(-uTowardSun.z, 0.1);
    world.z = -uProjectedLift;
#endif
    // The faces are flat, so light per vertex is exact for them and cheap for the rest:
    // the sun, and ambient from the sky above fading to the ground's below (up is -z).
    vec3 wn = normalize(mat3(iModel) * n);
    vec3 light = mix(uGroundAmbient, uSkyAmbient, 0.5 - 0.5 * wn.z) + uSunColor * max(dot(wn, uTowardSun), 0.0);
#if PASS == 3
    // A body is small on screen: its haze hardly changes across a face, so its whole colour
    // is worked out here and the pixels only take it.
    float haze = clamp((distance(world.xyz, uEye) - uHazeRange.x) / (uHazeRange.y - uHazeRange.x), 0.0, 1.0);
    vec3 shade = mix(iColor.rgb * light, uHaze, haze);
    bool round = part == 5;
    vFaceShade = vec4(round ? vec3(0.0) : shade, iColor.a);
    vRoundShade = round ? shade : vec3(0.0);
#else
    vLight = light;
    vColor = iColor;
    vWorld = world.xyz;
#endif
#if PAINTED
    vLocal = p;
    vLocalNormal = n;
    vScale = vec3(length(iModel[0].xyz), length(iModel[1].xyz), length(iModel[2].xyz));
#endif
    gl_Position = uViewProjection * world;
}
)";

const char* kFragment = R"(
#if PASS == 3
flat in vec4 vFaceShade;
in vec3 vRoundShade;
#else
in vec3 vLight;
in vec4 vColor;
in vec3 vWorld;
#endif
#if PAINTED
in vec3 vLocal;
in vec3 vLocalNormal;
in vec3 vScale;
#endif
uniform float uShadowStrength;
uniform vec3 uEye;
uniform vec3 uHaze;
uniform vec2 uHazeRange;
uniform vec3 uWindow;
uniform vec3 uRoof;
uniform vec3 uMarking;
uniform float uSeeThrough;
out vec4 fragColor;


// 1 inside [a, b] and 0 outside, the edges smoothed over w (about a pixel), so patterns
// painted here are as smooth as the multisampled edges of the meshes.
float Band(float x, float a, float b, float w) {
    w = max(w, 1e-4);
    return clamp((x - a) / w + 0.5, 0.0, 1.0) * clamp((b - x) / w + 0.5, 0.0, 1.0);
}

// Repeating bands of the given period; w from the unwrapped coordinate, as the wrap jumps.
float Stripes(float x, float period, float a, float b) {
    return Band(mod(x, period), a, b, fwidth(x));
}

#if PASS != 3
float Haze() {
    return clamp((distance(vWorld, uEye) - uHazeRange.x) / (uHazeRange.y - uHazeRange.x), 0.0, 1.0);
}
#endif

#if SHADING == BUILDING
// A box standing on the ground (local z from +0.5 at the foot to -0.5 at the top): a roof
// inside a parapet on top, floors of windows on the walls, a cornice, darker at the foot.
vec3 Paint(vec3 base) {
    if (vLocalNormal.z < -0.5) {
        float edge = min((0.5 - abs(vLocal.x)) * vScale.x, (0.5 - abs(vLocal.y)) * vScale.y);
        vec3 roof = uRoof * mix(0.78, 1.0, clamp((edge - 0.5) / 1.3, 0.0, 1.0));
        return mix(base * 1.05, roof, Band(edge, 0.5, 1e4, fwidth(edge)));
    }
    const float floorHeight = 3.2;
    const float bay = 2.6;
    bool alongX = abs(vLocalNormal.y) > 0.5;
    float u = alongX ? vLocal.x * vScale.x : vLocal.y * vScale.y;
    float width = alongX ? vScale.x : vScale.y;
    float height = (0.5 - vLocal.z) * vScale.z;
    float total = vScale.z;
    float floors = floor((total - 0.9) / floorHeight);
    float bays = floor((width - 1.0) / bay);
    float row = Stripes(height, floorHeight, 1.0, 2.3) * step(height, floors * floorHeight);
    float b = u + bays * bay * 0.5;
    float column = Stripes(b, bay, 0.55, 2.05) * step(0.0, b) * step(b, bays * bay);
    vec3 glass = uWindow + 0.14 * vec3(height / total);
    vec3 wall = base * mix(0.7, 1.0, clamp(height / 2.4, 0.0, 1.0));
    wall *= 1.0 - 0.22 * Band(total - height, 0.4, 0.65, fwidth(height));
    return mix(wall, glass, row * column);
}
#elif SHADING == ROAD
// A street's stretch between junctions: a dashed centre line and an edge line by each kerb.
vec3 Paint(vec3 base) {
    bool alongX = vScale.x >= vScale.y;
    float along = alongX ? vWorld.x : vWorld.y;
    float across = alongX ? vLocal.y * vScale.y : vLocal.x * vScale.x;
    float halfWidth = 0.5 * (alongX ? vScale.y : vScale.x);
    float w = fwidth(across);
    float centre = Band(across, -0.12, 0.12, w) * Stripes(along, 4.0, 0.9, 3.1);
    float edges = Band(abs(across), halfWidth - 0.75, halfWidth - 0.55, w);
    return mix(base, uMarking, 0.9 * max(centre, edges));
}
#elif SHADING == JUNCTION
// Where streets cross: a pedestrian crossing over each street that leaves it.
vec3 Paint(vec3 base) {
    float toSide = (0.5 - abs(vLocal.x)) * vScale.x;
    float toEnd = (0.5 - abs(vLocal.y)) * vScale.y;
    float overVertical =
        Band(toEnd, 0.7, 3.2, fwidth(toEnd)) * step(3.4, toSide) * Stripes(vWorld.x, 1.4, 0.35, 1.05);
    float overHorizontal =
        Band(toSide, 0.7, 3.2, fwidth(toSide)) * step(3.4, toEnd) * Stripes(vWorld.y, 1.4, 0.35, 1.05);
    return mix(base, uMarking, 0.85 * (overVertical + overHorizontal));
}
#else
vec3 Paint(vec3 base) {
    return base;
}
#endif

void main() {
#if PASS == 3
    fragColor = vec4(vFaceShade.rgb + vRoundShade, vFaceShade.a);
#else
    float haze = Haze();
#if PASS == 1
    fragColor = vec4(0.0, 0.0, 0.0, uShadowStrength * (1.0 - haze));
#elif PASS == 2
    float r = 2.0 * length(vLocal.xy);
    fragColor = vec4(0.0, 0.0, 0.0, uShadowStrength * (1.0 - smoothstep(0.25, 1.0, r)) * (1.0 - haze));
#else
    vec3 base = Paint(vColor.rgb);
    vec3 colour = base * vLight;
    float alpha = vColor.a;
#if SHADING == SEE_THROUGH
    // The building's walls in their own colour, faint, with the edges of its faces drawn
    // firmly. Its floor lies on the ground and would fight it for depth.
    if (vLocalNormal.z > 0.5)
        discard;
    vec3 a = abs(vLocalNormal);
    vec2 uv = a.x > 0.5 ? vLocal.yz : (a.y > 0.5 ? vLocal.xz : vLocal.xy);
    vec2 size = a.x > 0.5 ? vScale.yz : (a.y > 0.5 ? vScale.xz : vScale.xy);
    float edge = min((0.5 - abs(uv.x)) * size.x, (0.5 - abs(uv.y)) * size.y);
    float outline = 1.0 - Band(edge, 0.22, 1e4, fwidth(edge));
    colour = mix(colour, base * 0.55, outline);
    // The roof lies right over the crowd it hides: only its edges, or it hazes the crowd.
    float fill = vLocalNormal.z < -0.5 ? 0.0 : uSeeThrough;
    alpha = mix(fill, 0.9, outline);
#endif
    fragColor = vec4(mix(colour, uHaze, haze), alpha);
#endif
#endif
}
)";

// Only painted surfaces and blobs need the mesh's own coordinates: every value passed
// from vertices to pixels costs a software rasteriser at each pixel.
const char* kDefinitions = R"(#define LIT 0
#define BUILDING 1
#define ROAD 2
#define JUNCTION 3
#define SEE_THROUGH 4
#define PAINTED (PASS == 2 || (PASS == 0 && SHADING != LIT))
)";

// The numbers come straight from the enums, so reordering Pass means changing the PASS tests in
// both bodies, and reordering Shading means changing the names in kDefinitions.
std::string Header(SceneShaders::Pass pass, Shading shading) {
    // The version directive has to come first in the source. PAINTED is expanded only where a body
    // tests it: pass 0 with shading 1 makes it true and selects the building's Paint, while pass 2
    // makes it true for any shading.
    return "#version 330 core\n#define PASS " + std::to_string(static_cast<int>(pass)) +
           "\n#define SHADING " + std::to_string(static_cast<int>(shading)) + "\n" + kDefinitions;
}
} // namespace

// The vertex body tests only PASS and PAINTED, so in the surfaces pass the painted shadings share
// the same vertex code and differ only in the header. The string is returned by value: a c_str()
// pointer taken from it lasts no longer than the string.
std::string SceneShaders::Vertex(Pass pass, Shading shading) {
    return Header(pass, shading) + kVertex;
}

// Reads what Vertex wrote under the same defines. An input added to one body needs its output in
// the other under the same condition, or the program will not link.
std::string SceneShaders::Fragment(Pass pass, Shading shading) {
    return Header(pass, shading) + kFragment;
}
