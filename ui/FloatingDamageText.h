#pragma once
// One floating combat number: it pops up beside its unit, punches, drifts sideways on a small
// arc (rising, then sinking) and shrinks away, then destroys its object. Runs on game time, so
// it freezes with a paused battle.
#include <cstdint>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace dusk::engine::ui {
class Label;
}

namespace dusk {

class FloatingDamageText : public engine::Behaviour {
  public:
    enum class Type : int32_t { Damage = 0, Bleed = 1, Burn = 2, Heal = 3 };
    static constexpr int kSortingOrder = 32766;  // critical numbers one above

    float Speed = 2;
    float Distance = 0.5f;
    float DistanceX = 1;
    float DistanceY = 1;
    float Scale = 1;
    float ScalePunch = 1.2f;
    float ScaleCriticalDamage = 1.5f;
    float ScaleUpDuration = 0.1f;
    float ScalePunchDuration = 0.1f;
    float ScaleHoldDuration = 0.1f;
    float ScaleDownDuration = 0.1f;
    float RandomRadius = 10;
    engine::Vec3 DamagePosition{0, 100, 0};
    engine::Vec3 StatusEffectPosition{0, 50, 0};
    engine::Vec3 HealPosition{0, 0, 0};
    engine::Color DamageColor{1, 1, 1, 1};
    engine::Color CriticalColor{1, 0.92156863f, 0.015686275f, 1};
    engine::Color BleedColor{1, 0, 0, 1};
    engine::Color BurnColor{1, 128.0f / 255, 0, 1};
    engine::Color HealColor{0, 1, 0, 1};
    engine::Ref<engine::ui::Label> Text;
    Type TextType = Type::Damage;
    bool Critical = false;
    float _duration = 0;
    engine::Vec3 _scale{1, 1, 1};

    float TotalDuration() const {
        return ScaleUpDuration + ScalePunchDuration + ScaleHoldDuration + ScaleDownDuration;
    }
    // Text, colour, weight and draw order of a number of `type`; nothing without a label.
    void Initialize(const std::string& text, Type type, bool critical);
    engine::Vec3 Offset(Type type) const;

    void OnEnable() override;
    void OnStart() override;
    void OnTick() override;

  private:
    engine::Routine<> ScaleRoutine();
    bool placed_ = false;
};

}  // namespace dusk
