/*
 * Draws one milestone from its model and passes a click on the collect button to the kingdom's
 * controller. The item does not change its own model: the controller records the collection and
 * redraws the screen, which hands the item a new model through SetData.
 */
#include "campaign/bloodrite/BloodRiteListItem.h"

#include "campaign/bloodrite/BloodRiteController.h"
#include "core/text/Label_i2L.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

namespace dusk {

// Uses the clamped count, so 3 cleared of 4 gives 0.75 and 9 cleared of 4 gives 1, not 2.25.
float BloodRiteListItemModel::Progress() const {
    if (stagesNeeded <= 0) return 1;  // nothing to reach
    return static_cast<float>(StagesCleared()) / static_cast<float>(stagesNeeded);
}

std::string BloodRiteListItemModel::ProgressString() const {
    return std::to_string(StagesCleared()) + "/" + std::to_string(stagesNeeded);
}

void BloodRiteListItem::SetData(BloodRiteListItemModel value) {
    model = value;
    _Update();
}

void BloodRiteListItem::_Update() {
    if (engine::ui::Button* b = collectButtonRef.get()) b->object().SetActive(model.CanCollect());
    if (engine::ui::Slider* s = progressSlider.get()) {
        const bool show = model.ShowProgress();
        s->object().SetActive(show);
        // Set without notifying, so a redraw does not pass for the player moving the slider.
        if (show) s->SetValueWithoutNotify(model.Progress());
    }
    if (engine::ui::Label* t = progressText.get()) t->text = model.ProgressString();
    if (engine::SceneObject* mark = collectedObj.get()) mark->SetActive(model.collected);
    if (engine::ui::Label* t = bloodAmountText.get()) t->text = model.BloodAmountString();
    if (Label_i2L* i2l = titleI2L.get()) {
        TextReplace::KeyValuePairs pairs;
        pairs["amount"] = std::to_string(model.stagesNeeded);
        // "1 stage", not "1 stages".
        i2l->SetDynamicLabel(
            "Common", model.stagesNeeded == 1 ? "StageCompleted" : "StagesCompleted", pairs, true);
    }
}

void BloodRiteListItem::OnStart() {
    if (engine::ui::Button* b = collectButtonRef.get())
        b->onClick.Add(this, &BloodRiteListItem::Collect);
}

void BloodRiteListItem::Collect() {
    // An index other than 0 or 1 has no controller, and the click then does nothing.
    if (BloodRiteController* c = BloodRiteController::ForKingdom(model.kingdomIndex))
        c->Collect(model.stagesNeeded);
}

}  // namespace dusk
