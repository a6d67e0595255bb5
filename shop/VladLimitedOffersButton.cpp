/*
 * Turns the offers held by LimitedManager into a button, a list and a countdown, reading them anew
 * on each call and keeping no list of its own. OffersChanged drives UpdateOffers, which rebuilds
 * the entries; list clicks, a press with a single offer and StartUp all meet in
 * ShowLimitedPurchasePopup.
 */
#include "shop/VladLimitedOffersButton.h"

#include <optional>
#include <vector>

#include "core/startup/ITutorialState.h"
#include "core/text/NumberFilter.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "shop/LimitedManager.h"
#include "shop/LimitedOfferView.h"
#include "shop/LimitedPurchasePopupView.h"

namespace dusk {

namespace {

size_t Count() {
    size_t n = 0;
    for ([[maybe_unused]] const LimitedOffer& o : LimitedManager::Offers()) ++n;
    return n;
}

}  // namespace

void VladLimitedOffersButton::OnCreate() {
    // The event belongs to LimitedManager, so OnDestroy has to remove this same object and method
    // pair.
    LimitedManager::OffersChanged.Add(this, &VladLimitedOffersButton::UpdateOffers);
}

void VladLimitedOffersButton::OnDestroy() {
    LimitedManager::OffersChanged.Remove(this, &VladLimitedOffersButton::UpdateOffers);
}

void VladLimitedOffersButton::OnStart() { StartRoutine(StartUp(), "StartUp"); }

engine::Routine<> VladLimitedOffersButton::StartUp() {
    co_await engine::Until([] { return LimitedManager::IsReady(); });
    // Builds the list once by hand, since offers that were there before this button subscribed
    // raise no event for it.
    UpdateOffers();
    // The first unseen offer is shown; the others are only marked seen.
    std::optional<LimitedOffer> fresh;
    // With A seen and B and C unseen, B is copied into fresh and stays unseen here, while C is
    // marked.
    for (const LimitedOffer& o : LimitedManager::Offers()) {
        if (o.Seen) continue;
        if (!fresh) {
            fresh = o;
        } else if (LimitedOffer* live = LimitedManager::Find(o)) {
            // In memory; written with the manager's next save.
            live->Seen = true;
        }
    }
    co_await engine::Until([] {
        const ITutorialState* t = ITutorialState::Registered();
        return !t || !t->FirstCheckPending();
    });
    // Read again because the state may have been registered or removed during the wait; the offer
    // is looked up again below for the same reason.
    const ITutorialState* t = ITutorialState::Registered();
    if (fresh && !(t && t->TutorialInProgress()))
        if (LimitedOffer* live = LimitedManager::Find(*fresh)) ShowLimitedPurchasePopup(*live);
}

void VladLimitedOffersButton::UpdateOffers() {
    if (engine::SceneObject* content = LimitedOffersContent.get())
        for (engine::SceneObject* child : content->children()) engine::Engine::Destroy(*child);
    const size_t count = Count();
    if (Button) Button->SetActive(count > 0);
    // A single offer needs no entries, as PressedButton opens its popup directly.
    if (count < 2 || !LimitedOfferTemplate || !LimitedOffersContent) return;
    for (const LimitedOffer& o : LimitedManager::Offers()) {
        engine::SceneObject& entry = LimitedOfferTemplate(*LimitedOffersContent);
        if (auto* view = entry.GetComponent<LimitedOfferView>()) view->Model = o;
        if (auto* b = entry.GetComponent<engine::ui::Button>())
            b->onClick.AddLambda([self = engine::Ref<VladLimitedOffersButton>(this), o] {
                if (VladLimitedOffersButton* button = self.get())
                    button->ShowLimitedPurchasePopup(o);
            });
    }
}

void VladLimitedOffersButton::ShowLimitedPurchasePopup(const LimitedOffer& offer) {
    LimitedPurchasePopupView* popup = LimitedPurchasePopup.get();
    if (!popup) return;
    popup->Show();
    popup->SetModel(offer);
    if (LimitedOffersParent) LimitedOffersParent->SetActive(false);
}

void VladLimitedOffersButton::PressedButton() {
    const size_t count = Count();
    if (count == 0) return;
    if (count == 1) {
        // Returns in its first pass; the loop only fetches the single element.
        for (const LimitedOffer& o : LimitedManager::Offers()) return ShowLimitedPurchasePopup(o);
    }
    if (LimitedOffersParent) LimitedOffersParent->SetActive(!LimitedOffersParent->activeSelf());
}

void VladLimitedOffersButton::OnTick() {
    engine::ui::Label* time = TimeTMP.get();
    if (!time) return;
    // Without the empty check, no offers at all would fall through to "Free".
    if (!LimitedManager::IsReady() || Count() == 0) {
        time->text.clear();
        return;
    }
    for (const LimitedOffer& o : LimitedManager::Offers()) {
        if (o.Free) continue;
        time->text =
            NumberFilter::Duration(platform::TimeSpan{LimitedManager::TimeLeft(o).count()}, 3);
        return;
    }
    time->text = "Free";
}

}  // namespace dusk
