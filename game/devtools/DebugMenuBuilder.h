#pragma once

class DebugManager;
class GameObject;

// The developers' screens, laid out here rather than in content: nobody but a tester
// sees them, and they change with the tools.
namespace DebugMenuBuilder {
// The debug canvas, its menu closed, with the menu's controller on it wired to its
// controls. The scene's own objects (camera, ground, joystick, map) are wired by the
// scene assembly.
DebugManager& Build();
// The frame-rate and tap-rate read-outs on a canvas of their own, which lasts through the
// match; hidden until the menu opens.
GameObject& BuildDiagnostics();
} // namespace DebugMenuBuilder
