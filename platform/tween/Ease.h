#pragma once

// Shapes of a tween's progress; OutQuad is the default of value tweens.
enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InBack, OutBack };

// Eased progress for t in [0, 1]; 0 and 1 map to themselves, the back eases overshoot.
float ApplyEase(Ease ease, float t);
