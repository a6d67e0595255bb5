#pragma once
// Time walk: once per cooldown, instead of dying the unit runs back along the path of its last
// few seconds and gets back the health it had at the start of it.
#include <deque>
#include <string>

#include "abilities/framework/AbilityWithCooldownComponent.h"
#include "abilities/records/AbilityRecords.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/fx/SpriteRenderer.h"
#include "platform/prefabs/ComponentDescription.h"

namespace dusk::battle {

// One recorded moment of the unit.
struct TimeTrack {
    double Health = 0;
    engine::Vec2 Position;
    TimeTrack(double health, engine::Vec2 position) : Health(health), Position(position) {}
};

class TimeWalkComponent : public AbilityWithCooldownComponent<::dusk::TimeWalk> {
  public:
    static constexpr float kRecordInterval = 0.5f;

    std::deque<TimeTrack> history;  // oldest first
    engine::Ref<engine::SpriteRenderer> head;
    engine::Ref<engine::SceneObject> trail;
    std::string start, end;  // effect prefabs at the rewind's ends
    float effectSize = 1;
    float duration = 0.25f;     // the run back
    float effectDelay = 0.25f;  // the wait after each effect

    bool Rewinding() const { return rewinding_; }
    // Asked when the unit's health reached 0: true keeps it alive.
    bool InterruptDeath();

  protected:
    void OnInitialized() override;

  private:
    engine::Routine<> Record();
    engine::Routine<> Rewind();
    void Effect(const std::string& prefab);
    engine::RoutineHandle recording_;
    bool rewinding_ = false;
};

DUSK_COMPONENT(TimeWalkComponent, (),
               (ability, head, trail, start, end, effectSize, duration, effectDelay))

}  // namespace dusk::battle
