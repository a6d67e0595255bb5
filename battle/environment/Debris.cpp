/*
 * On destruction in play, one template is drawn at random and instantiated relative to where this
 * object stood. OnQuit raises the flag that OnDestroy reads.
 */
#include "battle/environment/Debris.h"

#include <stdexcept>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"

namespace dusk::battle {

void Debris::OnEnable() { isQuitting = false; }

void Debris::OnQuit() { isQuitting = true; }

void Debris::OnDestroy() {
    // Nothing is left behind while the game quits or the scene is torn down.
    if (isQuitting || engine::Engine::TearingDown() || debris.empty()) return;
    const platform::PrefabRef& piece =
        debris[static_cast<size_t>(random_.Below(static_cast<int>(debris.size())))];
    // The piece goes one level above the parent, so it does not depend on a parent that may be
    // going away too.
    engine::SceneObject* parent = object().parent();
    engine::SceneObject* grandparent = parent ? parent->parent() : nullptr;
    try {
        engine::SceneObject& made = piece.Instantiate(grandparent);
        // The template's own local position is the offset, so it must be read before SetPosition
        // overwrites it.
        const engine::Vec3 offset = made.transform().localPosition();
        made.transform().SetPosition(transform().position() +
                                     transform().TransformDirection(offset));
    } catch (const std::out_of_range&) {
        engine::Log::Warning("debris {} is not registered", piece.prefab);
    }
}

}  // namespace dusk::battle
