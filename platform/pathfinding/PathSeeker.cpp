/*
 * Stamps each request with a serial that travels in the lambda given to Pathfinder, so an answer
 * is matched against the latest request before the stored callback runs.
 */
#include "platform/pathfinding/PathSeeker.h"

#include "platform/core/Console.h"
#include "platform/pathfinding/Pathfinder.h"

void PathSeeker::StartPath(const Vector3& start, const Vector3& end, OnPathDelegate callback) {
    Pathfinder* pathfinder = Pathfinder::Find();
    if (!pathfinder) {
        Console::Warning("PathSeeker: no Pathfinder in the scene, path request dropped");
        return;
    }
    _callback = std::move(callback);
    const unsigned serial = ++_serial;
    pathfinder->StartPath(
        start, end, [this, serial](Path& path) { OnPathComplete(serial, path); }, *this);
}

void PathSeeker::OnPathComplete(unsigned serial, Path& path) {
    // After two quick requests, answer 1 finds _serial at 2 and is dropped.
    if (serial != _serial)
        return;
    // Moved out first: the callback may start the next request, which replaces it.
    const OnPathDelegate callback = std::move(_callback);
    callback(path);
}
