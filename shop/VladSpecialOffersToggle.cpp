#include "shop/VladSpecialOffersToggle.h"

#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "shop/VladSpecialOffersPopup.h"

namespace dusk {

void VladSpecialOffersToggle::OnClick() {
    if (VladSpecialOffersPopup* popup = VladSpecialOffersPopup::Instance()) popup->Toggle();
}

void VladSpecialOffersToggle::OnCreate() {
    if (!_btn) _btn = object().GetComponent<engine::ui::Button>();
    engine::ui::Button* button = _btn.get();
    if (!button) return;
    // The one action of this button: nothing else set on it runs as well.
    button->onClick.Clear();
    button->onClick.Add(this, &VladSpecialOffersToggle::OnClick);
}

}  // namespace dusk
