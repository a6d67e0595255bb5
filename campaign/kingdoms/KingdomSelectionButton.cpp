/*
 * Keeps the select button in step with the kingdom page being shown and acts on a press. The tick
 * compares the view's index with the last one handled and, on a change, works out the lock, the
 * picture and the notification mark. A press then relies on that stored lock to choose between
 * explaining it and selecting the kingdom.
 */
#include "campaign/kingdoms/KingdomSelectionButton.h"

#include <exception>
#include <string>

#include "campaign/CampaignManager.h"
#include "campaign/kingdoms/Kingdom.h"
#include "campaign/kingdoms/KingdomSelectionView.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/GUIManager.h"

namespace dusk {

void KingdomSelectionButton::OnCreate() {
    if (!_button) _button = object().GetComponent<engine::ui::Button>();
    if (!_kingdomSelectionView)
        _kingdomSelectionView = object().GetComponentInParent<KingdomSelectionView>(true);
    if (engine::ui::Button* b = _button.get())
        b->onClick.Add(this, &KingdomSelectionButton::PressedButton);
}

void KingdomSelectionButton::OnTick() {
    const KingdomSelectionView* view = _kingdomSelectionView.get();
    if (!view || view->Index == _index || !CampaignManager::Instance()) return;
    // Stored before the lookups, so a kingdom that throws is tried once per page change and not on
    // every tick.
    _index = view->Index;
    bool notify = false;
    try {
        // Only index 1 has an unlock rule here; any other index is locked only when its lookup
        // throws.
        _locked = _index == 1 && !CampaignManager::K2Unlocked();
        if (!_locked) {
            Kingdom& kingdom = CampaignManager::GetKingdom(_index);
            // The badge state is refreshed first, as ShouldNotify is a const query.
            kingdom.UpdateNotifications();
            notify = kingdom.ShouldNotify();
        }
    } catch (const std::exception&) {
        _locked = true;  // a kingdom not configured cannot be chosen
    }
    engine::ui::Button* b = _button.get();
    if (auto* image = b ? dynamic_cast<engine::ui::Image*>(b->targetGraphic.get()) : nullptr)
        image->SetSprite(_locked ? Locked : Normal);
    if (engine::SceneObject* n = Notification.get()) n->SetActive(notify);
}

void KingdomSelectionButton::OnDisable() {
    // No page matches -1, so the next tick after reopening evaluates the kingdom again, even on
    // the same page.
    _index = -1;
    if (engine::SceneObject* n = Notification.get()) n->SetActive(false);
}

void KingdomSelectionButton::PressedButton() {
    CampaignManager* m = CampaignManager::Instance();
    KingdomSelectionView* view = _kingdomSelectionView.get();
    if (!m || !view) return;
    if (_locked) {
        // The title names the locked kingdom; the text the one whose Hard opens it.
        using Pairs = TextReplace::KeyValuePairs;
        GUIManager::QuestionPopupStyling styling;
        styling.YesButtonType = ConfirmationHelper::ButtonType::Blue;
        // For _index 1 the title gets number 2 and the text number 1.
        GUIManager::ShowQuestion({.titleKey = "Kingdom",
                                  .questionKey = "NormalKingdomComplete",
                                  .yesKey = "Close",
                                  .titleReplaceKeys = Pairs{{"number", std::to_string(_index + 1)}},
                                  .questionReplaceKeys = Pairs{{"number", std::to_string(_index)}}},
                                 &styling);
        return;
    }
    m->SelectKingdom(view->Index);
    view->object().SetActive(false);
}

}  // namespace dusk
