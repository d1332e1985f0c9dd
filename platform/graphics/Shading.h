#pragma once

// How the renderer paints a material's surface beyond its colour and the light. Building
// adds floors of windows and a roof from the box's size; Road a dashed centre line and edge
// lines along the longer side of its quad; Junction pedestrian crossings along its edges;
// SeeThrough the surface at the look's reduced opacity with its edges outlined.
enum class Shading { Lit, Building, Road, Junction, SeeThrough, Count };

constexpr int kShadingCount = static_cast<int>(Shading::Count);
