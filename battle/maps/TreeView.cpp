/*
 * Files each tree part's local position under the sprite it now shows, one list per part, so
 * capturing after a sprite change adds an entry and keeps the earlier ones.
 */
#include "battle/maps/TreeView.h"

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/fx/SpriteRenderer.h"

namespace dusk::battle {

namespace {
void Remember(const engine::SpriteRenderer* part, std::vector<SpritePosition>& list) {
    if (!part || part->sprite.empty()) return;
    const engine::Vec3 at = part->transform().localPosition();
    for (SpritePosition& entry : list)
        if (entry.sprite == part->sprite) {
            // One entry per sprite: a repeated capture replaces the old place.
            entry.position = at;
            return;
        }
    list.push_back({part->sprite, at});
}
}  // namespace

void TreeView::Capture() {
    Remember(top.get(), topSpritePositions);
    Remember(trunk.get(), trunkSpritePositions);
    Remember(shadow.get(), shadowSpritePositions);
}

}  // namespace dusk::battle
