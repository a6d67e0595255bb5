#pragma once
// The owned-dust control of the equipment upgrade: +1 or -1 at a press, and while the finger
// stays down and near where it pressed, faster and faster (1 unit a second, doubling every
// increaseRate seconds up to 2^20 a second). The amount stays between 0 and the owned dust.
#include <cstdint>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace dusk {

namespace engine::ui {
class Label;
}

class EquipmentDustButton : public engine::Behaviour {
  public:
    enum class ButtonState : int32_t { None = 0, Increasing = 1, Decreasing = 2 };
    static constexpr int kMaxIncreaseBy = 1 << 20;

    engine::Ref<engine::SceneObject> minusButton;  // shown while the amount is above 0
    float movedThreshHold = 1;
    engine::Ref<engine::ui::Label> amountText;  // the owned dust left
    float increaseRate = 1;
    engine::Event<> AmountChanged;
    bool Blocked = false;

    float Amount() const { return _amount; }
    void SetAmount(float value);
    int AmountInt() const { return static_cast<int>(_amount); }
    int OwnedDust() const { return _ownedDust; }
    // Lowers the amount to it when larger.
    void SetOwnedDust(int value);
    int Available() const { return _ownedDust - AmountInt(); }
    int IncreaseBy() const { return _increaseBy; }
    ButtonState State() const { return _state; }
    void SetState(ButtonState state);
    int Modifier() const {
        return _state == ButtonState::Increasing ? 1 : _state == ButtonState::Decreasing ? -1 : 0;
    }

    void Increase();
    void Decrease();
    void ResetUsedDust() { SetAmount(0); }
    bool HasMoved(engine::Vec2 position) const;

    void OnEnable() override;
    void OnTick() override;

  private:
    void Press(ButtonState state, float step);
    engine::Routine<> Speed();

    float _amount = 0;
    int _increaseBy = 1;
    int _ownedDust = 0;
    engine::Vec2 _position;
    ButtonState _state = ButtonState::None;
    engine::RoutineHandle speed_;
};

}  // namespace dusk
