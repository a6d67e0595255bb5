/*
 * Lets a finger choose how much of the owned dust to spend. Press applies one step and starts the
 * hold, Speed doubles the rate while it lasts, and OnTick adds the growth or ends the hold. Each
 * change of the amount goes through SetAmount, which clamps it, redraws and raises AmountChanged.
 */
#include "inventory/EquipmentDustButton.h"

#include <algorithm>

#include "core/text/NumberFilter.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Label.h"

namespace dusk {

void EquipmentDustButton::SetAmount(float value) {
    // A negative owned count is treated as 0, since std::clamp needs its lower bound not to exceed
    // the upper. The fraction is kept so that small steps per tick add up: 12.7 of 20 owned counts
    // as 12 and shows 8 left.
    _amount = std::clamp(value, 0.0f, static_cast<float>(std::max(0, _ownedDust)));
    if (engine::SceneObject* minus = minusButton.get()) minus->SetActive(_amount > 0);
    if (engine::ui::Label* text = amountText.get())
        text->text = NumberFilter::Format(Available(), true);
    AmountChanged.Raise();
}

void EquipmentDustButton::SetOwnedDust(int value) {
    _ownedDust = value;
    SetAmount(std::min(_amount, static_cast<float>(std::max(0, value))));
}

void EquipmentDustButton::SetState(ButtonState state) {
    _state = state;
    // The old routine is stopped before a new one starts, so two never double the rate together.
    StopRoutine(speed_);
    speed_ = {};
    if (state != ButtonState::None) speed_ = StartRoutine(Speed());
}

engine::Routine<> EquipmentDustButton::Speed() {
    _increaseBy = 1;
    while (_state != ButtonState::None) {
        co_await engine::Seconds(increaseRate);
        if (_state == ButtonState::None) break;
        // With increaseRate 1 the rate is 1, then 2, 4 and 8 after one, two and three seconds. The
        // cap also keeps the doubling from overflowing int.
        _increaseBy = std::min(_increaseBy * 2, kMaxIncreaseBy);
    }
}

void EquipmentDustButton::Press(ButtonState state, float step) {
    if (Blocked) return;
    SetState(state);
    SetAmount(_amount + step);
    // Without a touch the old position stays, and OnTick ends the hold at its next unblocked run,
    // leaving just the single step.
    if (engine::Input::touchCount() > 0) _position = engine::Input::GetTouch(0).position;
}

void EquipmentDustButton::Increase() { Press(ButtonState::Increasing, 1); }
void EquipmentDustButton::Decrease() { Press(ButtonState::Decreasing, -1); }

bool EquipmentDustButton::HasMoved(engine::Vec2 position) const {
    // Squared lengths avoid a square root; a move of exactly the threshold still counts as
    // holding.
    return (position - _position).SqrLength() > movedThreshHold * movedThreshHold;
}

void EquipmentDustButton::OnEnable() { SetAmount(0); }

void EquipmentDustButton::OnTick() {
    object().SetAsFirstSibling();
    if (Blocked || _state == ButtonState::None) return;
    // A lifted finger, a second one or a slide ends the hold.
    const bool held = engine::Input::touchCount() == 1 &&
                      engine::Input::GetTouch(0).phase != engine::TouchPhase::Ended &&
                      !HasMoved(engine::Input::GetTouch(0).position);
    if (!held) {
        SetState(ButtonState::None);
        return;
    }
    SetAmount(_amount + engine::Time::delta() * static_cast<float>(_increaseBy * Modifier()));
}

}  // namespace dusk
