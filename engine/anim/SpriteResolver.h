#pragma once
// Shows the sprite of a category and label of the nearest sprite library (on this object or
// an ancestor) on this object's sprite renderer, when it is enabled and whenever it is told.
#include <string>
#include <string_view>

#include "engine/Behaviour.h"

namespace dusk::engine {

class SpriteResolver : public Behaviour {
  public:
    std::string category;
    std::string label;

    // Remembers the pair and shows its sprite; false (with a warning, the sprite unchanged)
    // when there is no library, no renderer or no such entry.
    bool SetCategoryAndLabel(std::string_view category, std::string_view label);
    // Shows the sprite of the current pair.
    bool Resolve();

    void OnEnable() override;
};

}  // namespace dusk::engine
