#pragma once
// Raised whenever an ability takes effect, with the caster's part and the ability's title, so a
// record of a battle can tell which abilities were used and when.
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/SceneObject.h"

namespace dusk::battle {

class AbilityCastEvent {
  public:
    AbilityCastEvent() = delete;
    static inline engine::StaticEvent<engine::SceneObject&, std::string_view> Cast;
    static void Raise(engine::Behaviour& caster, std::string_view title) {
        Cast.Raise(caster.object(), title);
    }
};

}  // namespace dusk::battle
