/*
 * Builds a column of map pieces that grows upwards. Start lays the given first piece and Step
 * draws the later ones at random, both through Lay. `last` links the calls: Lay sets a new piece
 * on its top edge and then makes the new one `last`.
 */
#include "battle/maps/MapStack.h"

#include <stdexcept>

#include "battle/maps/MapView.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"

namespace dusk::battle {

MapView* MapStack::Lay(const platform::PrefabRef& piece, engine::SceneObject* container) {
    if (!piece) return nullptr;
    engine::SceneObject* made = nullptr;
    try {
        made = &piece.Instantiate({0, 0, 0}, 0, container);
    } catch (const std::out_of_range&) {
        // A catalogue naming a piece the game lacks leaves that spot bare.
        engine::Log::Warning("map piece {} is not registered", piece.prefab);
        // `last` is untouched here, so a later Step draws again for the same spot.
        return nullptr;
    }
    MapView* view = made->GetComponent<MapView>();
    if (!view) {
        engine::Log::Warning("map piece {} has no MapView", piece.prefab);
        return nullptr;
    }
    const MapView* below = last.get();
    // With nothing below, the zero vector goes in, which SetPosition takes as the bottom of the
    // view.
    view->SetPosition(below ? below->Top() : engine::Vec3{});
    last = view;
    return view;
}

bool MapStack::Start(const platform::PrefabRef& start, engine::SceneObject* container) {
    if (pool.empty()) return false;
    Lay(start, container);
    return true;
}

MapView* MapStack::Step(float cameraY, engine::SceneObject* container) {
    if (pool.empty()) return nullptr;
    // With no highest piece the height test is skipped and a piece is laid at once.
    if (const MapView* top = last.get(); top && cameraY <= top->transform().position().y)
        return nullptr;
    const int i = random_.Below(static_cast<int>(pool.size()));
    return Lay(pool[static_cast<size_t>(i)], container);
}

}  // namespace dusk::battle
