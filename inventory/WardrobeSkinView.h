#pragma once
// One skin's tile in the wardrobe: its picture (dimmed while locked), the mark of the worn skin
// and the frame of a choosable one; a press chooses it when the wardrobe allows. A locked skin's
// tile shows from its release day (US Eastern time) once network time is known.
#include "core/time/DateTimeManager.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace dusk {

namespace engine::ui {
class Button;
class Image;
class Label;
}  // namespace engine::ui
class WardrobeSkin;

class WardrobeSkinView : public engine::Behaviour {
  public:
    engine::Ref<WardrobeSkin> skin;
    engine::Ref<engine::ui::Label> titleText;
    engine::Ref<engine::ui::Image> activeIMG, selectableIMG, skinImage;
    engine::Ref<engine::ui::Button> button;  // its own, found when created

    // Whether a locked skin's tile may show at `estNow` (false without a readable date).
    static bool Released(const WardrobeSkin& skin, DateTime estNow);
    void PressedButton();

    void OnCreate() override;
    void OnStart() override;
    void OnTick() override;

  private:
    engine::Routine<> HideUntilReleased();
};

}  // namespace dusk
