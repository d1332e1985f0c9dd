#pragma once

// The shadow a renderer casts on the ground under the sun. Blob: a soft round spot as wide
// as the object, where the sun would throw its centre. Projected: the mesh itself flattened
// onto the ground along the sun's rays (boxes standing on the ground).
enum class ShadowShape { None, Blob, Projected };
