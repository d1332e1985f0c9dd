#pragma once
#include "platform/scene/Prefab.h"

// The enrolment burst as an editor would have saved it: a puff of small spheres that the
// burst colours and plays where a minion joins a crowd. Built inactive, for a pool.
class EnrollFXTemplate {
public:
    static Prefab Build();
};
