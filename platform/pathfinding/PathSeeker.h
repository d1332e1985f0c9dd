#pragma once
#include "platform/core/Vector3.h"
#include "platform/pathfinding/OnPathDelegate.h"
#include "platform/scene/Component.h"

// A walker's path requester: asks the scene's Pathfinder for paths on its behalf. Only
// its latest request is answered; a newer request drops the older one's answer, and
// nothing is answered once the walker is destroyed.
class PathSeeker final : public Component {
public:
    // The callback runs on a later frame (see Pathfinder). Without a Pathfinder in the
    // scene the request is dropped with a console warning.
    void StartPath(const Vector3& start, const Vector3& end, OnPathDelegate callback);

private:
    void OnPathComplete(unsigned serial, Path& path);

    OnPathDelegate _callback;
    unsigned _serial = 0; // of the latest request
};
