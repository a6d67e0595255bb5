#pragma once
// Keeps a sprite renderer and a collider together on a template; nothing at run time.
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "platform/prefabs/ComponentDescription.h"

namespace dusk::engine {
class Collider;
class SpriteRenderer;
}  // namespace dusk::engine

namespace dusk::battle::misc {

class ColliderFitterComponent : public engine::Behaviour {
  public:
    engine::Ref<engine::SpriteRenderer> targetRenderer;
    engine::Ref<engine::Collider> collider;
};
DUSK_COMPONENT(ColliderFitterComponent, (), (targetRenderer, collider))

}  // namespace dusk::battle::misc
