#include "engine/Component.h"

#include "engine/SceneObject.h"

namespace dusk::engine {

Component::~Component() = default;

Transform& Component::transform() const { return owner_->transform(); }

}  // namespace dusk::engine
