/*
 * Shows one slot of the chest list and opens the chest popup for it. Each tick derives the state
 * from the model and the current time: empty, not started, unlocking or unlocked. Pressing passes
 * the model on to the chest popup that the owning EndlessPopupView refers to.
 */
#include "campaign/endless/EndlessRewardView.h"

#include "campaign/EndlessPopupView.h"
#include "campaign/endless/EndlessChestPopupView.h"
#include "core/text/NumberFilter.h"
#include "core/time/DateTimeManager.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "platform/localization/Localization.h"
#include "ui/StyleGuide.h"

namespace dusk {

using engine::SceneObject;

void EndlessRewardView::OnCreate() {
    // Climbs the parents and stops at the nearest one that has the component.
    for (SceneObject* o = object().parent(); o && !_endlessView; o = o->parent())
        _endlessView = o->GetComponent<EndlessPopupView>();
    _button = object().GetComponent<engine::ui::Button>();
    if (engine::ui::Button* b = _button.get())
        b->onClick.Add(this, &EndlessRewardView::PressedButton);
}

void EndlessRewardView::OnTick() {
    if (SceneObject* a = Available.get()) a->SetActive(!_model);
    if (!_model) {
        if (SceneObject* s = Started.get()) s->SetActive(false);
        if (SceneObject* u = Unlocked.get()) u->SetActive(false);
        if (engine::ui::Label* c = Cost.get()) c->text.clear();
        if (engine::ui::Label* t = Time.get()) t->text.clear();
        return;
    }
    const DateTime now = DateTimeManager::UtcNow();
    std::string cost, time;
    // Only an unlocking chest has a price here; in the other states cost stays empty and clears
    // the label. An unstarted chest shows its full duration with minutes turned into seconds, so
    // 90 becomes 5400.
    if (!_model->Started()) {
        time = NumberFilter::Duration(_model->UnlockDuration * 60);
    } else if (!_model->Unlocked(now)) {
        cost = NumberFilter::Format(_model->Cost(now)) + " " +
               StyleGuide::CurrencyIconString(CurrencyType::Blood, 100);
        time = NumberFilter::Duration(platform::TimeSpan{_model->UnlockTimeLeft(now).count()}, 2);
    } else {
        time = platform::Localization::GetTranslation("Common/Unlocked").value_or("Unlocked");
    }
    if (engine::ui::Label* c = Cost.get()) c->text = std::move(cost);
    if (engine::ui::Label* t = Time.get()) t->text = std::move(time);
    if (SceneObject* s = Started.get()) s->SetActive(_model->Started());
    if (SceneObject* u = Unlocked.get()) u->SetActive(_model->Unlocked(now));
}

void EndlessRewardView::PressedButton() {
    EndlessPopupView* endless = _endlessView.get();
    EndlessChestPopupView* chest = endless ? endless->ChestView.get() : nullptr;
    if (!_model || !chest) return;
    // The data must be in place before activation, since the popup reads its title on enable. The
    // sibling index selects the arrow, so the order of the slots under their parent matters.
    chest->SetData(_model, static_cast<int32_t>(object().siblingIndex()));
    chest->object().SetActive(true);
}

}  // namespace dusk
