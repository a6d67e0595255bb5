#pragma once
// The game's entry: registers its scenes, prefabs and services with the engine.

#include "core/startup/SceneIndices.h"

namespace dusk {

void RegisterGame();

}  // namespace dusk
