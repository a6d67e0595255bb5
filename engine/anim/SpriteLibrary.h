#pragma once
// Puts a sprite library within reach of the sprite resolvers on this object and below it.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/anim/SpriteLibraryAsset.h"

namespace dusk::engine {

class SpriteLibrary : public Component {
  public:
    Ref<SpriteLibraryAsset> library;
};

}  // namespace dusk::engine
