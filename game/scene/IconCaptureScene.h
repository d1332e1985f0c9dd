#pragma once
#include <functional>
#include <string>

#include "game/content/SkinParameter.h"

class Engine;

// The skin-icon capture's scene: the skin container with a camera before it on a clear
// background, and the capture tool, started as the scene is built.
namespace IconCaptureScene {
// Builds it for the catalogue, writing into folder; finished hears how it ended.
void Assemble(const SkinParameter& skins, const std::string& folder,
              std::function<void(bool written)> finished);
// Loads the skins from the content folder once and registers the scene as scene 0. A
// content problem is thrown as a ContentError naming the file.
void Register(Engine& engine, const std::string& contentDir, const std::string& folder,
              std::function<void(bool written)> finished);
} // namespace IconCaptureScene
