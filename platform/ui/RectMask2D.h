#pragma once
#include "platform/scene/Component.h"

// Clips everything below it to its rectangle (the viewport of a scroll area): nothing is
// drawn or pressed outside it.
class RectMask2D final : public Component {};
