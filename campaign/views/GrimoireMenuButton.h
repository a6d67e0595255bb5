#pragma once
// The grimoire's sub-tab: usable once the grimoire is unlocked; before that a tap on its lock
// says which stage unlocks it.
#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"

namespace dusk::engine::ui {
class Label;
class Toggle;
}  // namespace dusk::engine::ui

namespace dusk {

class K1StageRewardsReference;

class GrimoireMenuButton : public engine::Behaviour {
  public:
    engine::Ref<engine::ui::Toggle> Toggle;
    engine::Ref<engine::SceneObject> LockedVisuals;
    engine::Ref<engine::ui::Label> levelReachText;
    engine::Ref<K1StageRewardsReference> k1StageRewardsConfig;

    // The stage of the first difficulty from which pages are paid, as text.
    std::string LevelText() const;
    void LockClicked();
    void OnTick() override;
};

}  // namespace dusk
