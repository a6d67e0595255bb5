#pragma once
// The part every battle unit of the battle scenes gets: the floating-number template and the
// status icon row (Stunned, Fear, Burn, Bleed) over its head.
namespace dusk::engine {
class SceneObject;
}

namespace dusk {

class CombatTextPart {
  public:
    static constexpr const char* kNumberPrefab = "battle/ui/FloatingNumber";
    static constexpr const char* kIconRowPrefab = "battle/ui/StatusIcons";

    static void Register();
    // Adds the icon row and both components to `unit`; a unit without health gets none.
    static void Attach(engine::SceneObject& unit);
};

}  // namespace dusk
