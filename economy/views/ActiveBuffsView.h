#pragma once
// The indicators of running battle boosts: one per running minion-speed or mana boost, each
// with a timer that counts down to the boost's end.
#include <map>
#include <optional>
#include <string>

#include "core/events/EventManager.h"
#include "core/types/PeriodicBoostType.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "platform/prefabs/PrefabRef.h"

namespace dusk::engine::ui {
class Label;
}

namespace dusk {

class ActiveBuffsView : public engine::Behaviour {
  public:
    platform::PrefabRef MinionSpeedTemplate, ManaRegenTemplate;
    std::map<PeriodicBoostType, engine::Ref<engine::SceneObject>> activeBuffs;

    void OnCreate() override;
    void OnDestroy() override;

  private:
    void OnBoostStart(PeriodicBoostType type);
    void OnBoostEnd(PeriodicBoostType type);
    std::optional<EventManager::EventOf<PeriodicBoostType>::Handler> start_, end_;
};

class ActiveBuffLabel : public engine::Behaviour {
  public:
    PeriodicBoostType Type = PeriodicBoostType::MinionSpeed;
    engine::Ref<engine::ui::Label> TimerTMP;

    // A second more than is left, so the countdown never shows 0 while the boost runs.
    static std::string TimerText(double secondsLeft);
    void OnTick() override;
};

}  // namespace dusk
