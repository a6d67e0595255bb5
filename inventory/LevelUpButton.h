#pragma once
// The armory's level-up button: a tap levels up once, on release; holding it repeats the
// level-up, first after 0.25 s, then ever faster down to every 0.01 s after 1.5 s of holding.
// The wait between repeats counts real time, the time held counts game time.
#include <cstdint>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/ui/EventSystem.h"
#include "platform/Record.h"

namespace dusk {

namespace engine::ui {
class Button;
}
class ArmoryView;

enum class LevelUpType : int32_t { Necromancer = 0, Minion = 1 };
DUSK_ENUM(LevelUpType, "Quillmoss.Viri.LevelUpType", Necromancer, Minion)

class LevelUpButton : public engine::Behaviour,
                      public engine::ui::IPointerDownHandler,
                      public engine::ui::IPointerUpHandler,
                      public engine::ui::IDragHandler {
  public:
    static constexpr float INIT_HOLD_COOLDOWN = 0.25f;
    // The longer pause, right after the first repeat, and the shortest, after a long hold.
    static constexpr float MIN_HOLD_COOLDOWN = 0.1f;
    static constexpr float MAX_HOLD_COOLDOWN = 0.01f;
    static constexpr float MAX_HOLD_SECONDS = 1.5f;

    LevelUpType Type = LevelUpType::Necromancer;
    engine::Ref<ArmoryView> armoryView;  // the nearest armory above, taken at creation
    engine::Ref<engine::ui::Button> button;
    bool pressedOnce = false;
    bool holdingButton = false;
    float cooldown = INIT_HOLD_COOLDOWN;
    float seconds = 0;

    // One level-up of the armory's, while the button is interactable.
    void PressedButton();

    void OnPointerDown(engine::ui::PointerEventData& e) override;
    void OnPointerUp(engine::ui::PointerEventData& e) override;
    // Taken so that a drag on the button never scrolls the list behind it.
    void OnDrag(engine::ui::PointerEventData& e) override;

    void OnCreate() override;
    void OnTick() override;
    void OnDisable() override;

  private:
    bool Interactable() const;
    void Reset();
};

}  // namespace dusk
