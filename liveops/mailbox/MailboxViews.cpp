/*
 * Shows the inbox as a list with a preview of one mail, and drives the badge and the button that
 * opens the popup. A press on a row goes through the static Preview, which swaps the shared
 * previewed mail and fills the preview view; reads, claims and deletes go from there to the
 * mailbox service. When the service raises OnInboxUpdated, the popup rebuilds its list with Fill.
 * Rows, preview buttons and badge poll the mail state each tick instead. The service can be null
 * or still loading, so the code tests for that before it uses the inbox.
 */
#include "liveops/mailbox/MailboxViews.h"

#include <algorithm>

#include "core/text/NumberFilter.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Prefabs.h"
#include "engine/Reset.h"
#include "engine/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "online/PlayFabMailboxService.h"
#include "online/PlayFabManager.h"
#include "platform/text/DateFormat.h"
#include "ui/StyleGuide.h"

namespace dusk::play_fab {

namespace {

// Set by OnCreate or by the first search in Instance, so the static calls reach the popup without
// searching again.
engine::ProcessValue<engine::Ref<MailboxPopupView>> popupInstance;
// Shared by the rows and the popup: IsActive compares each row with it, and closing the popup
// empties it.
engine::ProcessValue<MailPtr> previewed;
// True lets the next Fill pick the service's next mail, false makes it keep the previewed one.
engine::ProcessValue<bool> refresh{true};

void SetActive(const engine::Ref<engine::SceneObject>& o, bool on) {
    if (engine::SceneObject* p = o.get()) p->SetActive(on);
}
template <class C>
void ShowComponentObject(const engine::Ref<C>& c, bool on) {
    if (C* p = c.get()) p->object().SetActive(on);
}
template <class F>
void Rebind(const engine::Ref<engine::ui::Button>& button, engine::Behaviour& owner, F f) {
    if (engine::ui::Button* b = button.get()) {
        // Clearing first leaves one handler however often a view is set up again. Without it, a
        // preview filled for three mails would claim three times on one press.
        b->onClick.Clear();
        b->onClick.Add(engine::Event<>::Handler::Of(owner, std::move(f)));
    }
}
void DestroyChildren(const engine::Ref<engine::SceneObject>& parent) {
    if (engine::SceneObject* p = parent.get())
        for (engine::SceneObject* child : p->children()) engine::Engine::Destroy(*child);
}

}  // namespace

PlayFabMailboxService* Mailbox() { return PlayFabManager::MailboxService(); }

// --- the shared part of a row and the preview

void MailboxItemView::Init(MailPtr item) {
    mailItem = std::move(item);
    // Runs for a null mail too, so each OnInit has to deal with an empty mailItem itself.
    OnInit();
}

void MailboxItemView::Claim() {
    if (!mailItem) return;
    // All or nothing: one reward that can't be paid now holds back the whole mail. An entry
    // without a MailboxItemReward doesn't block it, and a mail without rewards passes, since
    // all_of is true for an empty range.
    const bool payable =
        std::all_of(mailItem->Rewards().begin(), mailItem->Rewards().end(), [](const auto& o) {
            const MailboxItemReward* r = RewardOf(o);
            return !r || r->CanClaim();
        });
    if (!payable) {
        PlayFabManager::Log("[MailboxItem] Couldn't to collect reward", true);
        return;
    }
    if (PlayFabMailboxService* box = Mailbox()) box->ClaimMail(mailItem);
}

void MailboxItemView::Delete() {
    if (!mailItem) return;
    if (PlayFabMailboxService* box = Mailbox()) box->DeleteMail(mailItem->ItemInstanceId());
}

// --- a row of the list

void MailboxListItemView::OnInit() {
    if (!mailItem) {
        engine::Engine::Destroy(object());
        return;
    }
    if (engine::ui::Label* title = titleTMP.get())
        // The second line a little smaller than the row's own size, as rows are set here.
        title->text = mailItem->Text1() + "\n<size=80%>" + mailItem->Text2() + "</size>";
    if (engine::ui::Label* date = dateTMP.get())
        date->text = platform::DateFormat::Format(mailItem->Date(), "d");
}

void MailboxListItemView::OnEnable() {
    if (!_btn) _btn = object().GetComponent<engine::ui::Button>();
    // The handler reads mailItem at the press, so it can be bound before Init has stored the mail.
    Rebind(_btn, *this, [this] { Pressed(); });
}

void MailboxListItemView::Pressed() { MailboxPopupView::Preview(mailItem); }

// Polls each frame, so a read, a claim or a change of the previewed mail shows without refilling
// the list.
void MailboxListItemView::OnTick() {
    if (!mailItem) return;
    if (engine::ui::Image* envelope = envelopeIMG.get())
        envelope->SetSprite(mailItem->IsRead() ? openEnvelopeSprite : sealedEnvelopeSprite);
    if (engine::SceneObject* bg = bgRect.get()) {
        const bool active = MailboxPopupView::IsActive(*mailItem);
        bg->transform().SetLocalScale(active ? engine::Vec3{activeScale.x, activeScale.y, 1}
                                             : engine::Vec3{1, 1, 1});
    }
    SetActive(disabledObj, mailItem->IsClaimed());
}

// --- a reward tile

void MailboxRewardView::Init(const MailboxItemReward* value, bool) {
    // A plain pointer that the tile doesn't own: the reward has to outlive its use here.
    reward = value;
    if (!reward) return;
    if (const auto* skin = dynamic_cast<const MailboxSkinReward*>(reward)) {
        // Id and type must both match, so the same id under another type isn't taken; of
        // duplicates the first entry wins.
        const auto match = std::find_if(skins.begin(), skins.end(), [&](const SkinIcon& s) {
            return s.Id == skin->Id && s.Type == skin->Type;
        });
        if (engine::ui::Image* icon = Icon.get())
            icon->SetSprite(match != skins.end() ? match->Icon : "");
        if (engine::ui::Label* amount = AmountTMP.get()) amount->text.clear();
    } else if (const auto* currency = dynamic_cast<const MailboxItemCurrencyReward*>(reward)) {
        if (engine::ui::Image* icon = Icon.get()) {
            icon->SetSprite(StyleGuide::CurrencySprite(currency->Currency));
            icon->color = StyleGuide::CurrencyColor(currency->Currency);
        }
        if (engine::ui::Label* amount = AmountTMP.get())
            amount->text = NumberFilter::Format(currency->Value, true);
    }
}

// --- the preview

void MailboxItemPreviewView::OnInit() {
    // With no mail OnTick returns early, so the buttons hidden here stay hidden until a mail is
    // set.
    if (!mailItem) {
        ShowComponentObject(descriptionTMP, false);
        SetActive(rewardContainer, false);
        ShowComponentObject(deleteBTN, false);
        ShowComponentObject(claimBTN, false);
        return;
    }
    ShowComponentObject(descriptionTMP, true);
    SetActive(rewardContainer, true);
    // The view is reused from mail to mail, so the tiles of the previous one have to go before new
    // ones are added.
    DestroyChildren(rewardContainer);
    for (const platform::Object& o : mailItem->Rewards()) {
        const MailboxItemReward* r = RewardOf(o);
        // Chests get no tile here, though Claim still checks them with the other rewards.
        if (!r || r->RewardType == MailboxRewardType::Chest || !rewardContainer) continue;
        engine::SceneObject& tile =
            engine::Prefabs::Instantiate(rewardPrefab, rewardContainer.get());
        if (auto* view = tile.GetComponent<MailboxRewardView>())
            view->Init(r, mailItem->IsClaimed());
    }
    if (engine::ui::Label* title = titleTMP.get())
        // Centred by the label itself: its markup has no alignment tag.
        title->text = "<size=150%>" + mailItem->Text1() + "</size>\n<size=125%>" +
                      mailItem->Text2() + "</size>\n<size=75%>" +
                      platform::DateFormat::Format(mailItem->Date(), "D") + " " +
                      platform::DateFormat::Format(mailItem->Date(), "T") + "</size>";
    if (engine::ui::Label* description = descriptionTMP.get())
        description->text = mailItem->Description();
    if (engine::ui::Label* divider = rewardDeviderTMP.get())
        divider->SetEnabled(mailItem->HasRewards());
    Rebind(claimBTN, *this, [this] { Claim(); });
    Rebind(deleteBTN, *this, [this] { Delete(); });
    // Filling the preview is what marks a mail as read, also when Fill chose it and nobody pressed
    // a row.
    if (PlayFabMailboxService* box = Mailbox()) box->ReadMail(mailItem->ItemInstanceId());
}

void MailboxItemPreviewView::OnTick() {
    if (!mailItem) return;
    const bool claimed = mailItem->IsClaimed();
    // The two conditions are opposites, so one button shows at a time: a mail with rewards offers
    // the claim first and the delete once claimed, a text-only mail just the delete.
    ShowComponentObject(deleteBTN, claimed || !mailItem->HasRewards());
    ShowComponentObject(claimBTN, !claimed && mailItem->HasRewards());
    SetActive(disabledObj, claimed);
}

// --- the popup

bool& MailboxPopupView::doRefresh() { return *refresh; }
MailPtr& MailboxPopupView::PreviewedItem() { return *previewed; }

MailboxPopupView* MailboxPopupView::Instance() {
    if (MailboxPopupView* kept = popupInstance->get()) return kept;
    MailboxPopupView* found = engine::Engine::FindObjectOfType<MailboxPopupView>(true);
    if (found) *popupInstance = found;
    return found;
}

void MailboxPopupView::Preview(MailPtr item) {
    // `item` is a copy: the fill passes the previewed mail itself.
    MailPtr before = std::exchange(PreviewedItem(), item);
    // Say text-only mail A is previewed and row B is pressed: B is stored, A is claimed and the
    // call ends. The refill then finds doRefresh false and calls Preview(B) again; now `before`
    // equals `item`, so nothing is claimed, the view gets B and the flag returns to true.
    if (before && !before->HasRewards() && !before->IsClaimed() && before != item) {
        // Reading a text-only mail is all there is to it: leaving it claims it, and the
        // re-ordering that follows fills the list and the preview again.
        doRefresh() = false;
        if (PlayFabMailboxService* box = Mailbox()) box->ClaimMail(before);
        return;
    }
    if (MailboxPopupView* popup = Instance())
        if (MailboxItemPreviewView* view = popup->preview.get()) view->Init(PreviewedItem());
    doRefresh() = true;
}

bool MailboxPopupView::IsActive(const MailboxItem& item) {
    // Compares ids, not pointers, so two objects for the same mail still match.
    return PreviewedItem() && PreviewedItem()->ItemInstanceId() == item.ItemInstanceId();
}

void MailboxPopupView::OnCreate() {
    Popup::OnCreate();
    *popupInstance = this;
}

void MailboxPopupView::OnStart() {
    Rebind(claimAllBtn, *this, [] {
        if (PlayFabMailboxService* box = Mailbox()) box->ClaimAll();
    });
    Rebind(deleteAllBtn, *this, [] {
        if (PlayFabMailboxService* box = Mailbox()) box->DeleteAll();
    });
    StartRoutine(Fill(), "Fill");
    // From now on OnEnable does the filling; before this it leaves the first fill to OnStart.
    initialized = true;
}

void MailboxPopupView::OnEnable() {
    Popup::OnEnable();
    // The flag keeps the handler from being added twice and tells OnDisable whether there is one
    // to remove.
    if (PlayFabMailboxService* box = Mailbox(); box && !subscribed_) {
        box->OnInboxUpdated.Add(this, &MailboxPopupView::OnInboxUpdated);
        subscribed_ = true;
    }
    if (initialized) StartRoutine(Fill(), "Fill");
}

void MailboxPopupView::OnInboxUpdated() {
    // An inactive popup skips the update, as OnEnable fills the list anew anyway.
    if (isActiveAndEnabled()) StartRoutine(Fill(), "Fill");
}

void MailboxPopupView::OnTick() {
    PlayFabMailboxService* box = Mailbox();
    // Without a mailbox `ready` is false, so the delete button shows, and its handler does
    // nothing.
    const bool ready = box && box->ReadyToClaim();
    ShowComponentObject(claimAllBtn, ready);
    ShowComponentObject(deleteAllBtn, !ready);
}

engine::Routine<> MailboxPopupView::Fill() {
    // Done before the wait, so old rows don't stay on screen while the mailbox loads.
    ClearList();
    while (!Mailbox() || !Mailbox()->Initialized()) co_await engine::NextFrame();
    PlayFabMailboxService* box = Mailbox();
    if (box->OrderedInbox)
        for (const MailPtr& mail : *box->OrderedInbox) {
            engine::SceneObject& row =
                engine::Prefabs::Instantiate(listItemPrefab, listContainer.get());
            if (auto* view = row.GetComponent<MailboxListItemView>()) view->Init(mail);
        }
    // Passing the previewed mail again refreshes the view after a claim made by Preview; otherwise
    // the choice is left to the service.
    if (doRefresh())
        Preview(box->Next());
    else
        Preview(PreviewedItem());
}

void MailboxPopupView::ClearList() { DestroyChildren(listContainer); }

void MailboxPopupView::OnDisable() {
    Popup::OnDisable();
    PlayFabMailboxService* box = Mailbox();
    // Unsubscribes before the claim and the sort below, so an update they raise can't start a Fill
    // on a closing popup.
    if (box && subscribed_) box->OnInboxUpdated.Remove(this, &MailboxPopupView::OnInboxUpdated);
    subscribed_ = false;
    // Closing counts as leaving the mail: a text-only one is claimed here just as when another row
    // is chosen. Emptying the shared value also means the next opening has no previous mail to
    // claim.
    MailPtr last = std::exchange(PreviewedItem(), nullptr);
    if (box && last && !last->HasRewards() && !last->IsClaimed()) box->ClaimMail(last);
    if (box) box->SortInbox();
    ClearList();
}

void MailboxPopupView::OnDestroy() {
    // Clears the entry just for the popup it names, so one registered later is kept.
    if (popupInstance->get() == this) *popupInstance = nullptr;
}

// --- the badge

void MailboxNotificationsView::OnCreate() {
    if (!canvasGroup) canvasGroup = object().GetComponent<engine::ui::CanvasGroup>();
}

void MailboxNotificationsView::OnStart() {
    // Hidden until OnTick has a count from an initialized mailbox.
    if (engine::ui::CanvasGroup* g = canvasGroup.get()) g->alpha = 0;
}

void MailboxNotificationsView::OnTick() {
    PlayFabMailboxService* box = Mailbox();
    if (!box || !box->Initialized()) return;
    const int count = box->NotificationCount();
    if (engine::ui::Label* label = countTMP.get()) label->text = std::to_string(count);
    if (engine::ui::CanvasGroup* g = canvasGroup.get()) {
        // The badge is display only and must not catch presses meant for what lies under it.
        g->interactable = false;
        g->blocksRaycasts = false;
        g->alpha = count > 0 ? 1.f : 0.f;
    }
    // bouncing_ makes this start once and not every frame; a change from 3 to 2 mails leaves the
    // running bounce alone.
    if (count > 0 && !bouncing_) {
        bouncing_ = true;
        StartRoutine(Bounce(), "Bounce");
    } else if (count == 0 && bouncing_) {
        StopRoutine("Bounce");
        bouncing_ = false;
    }
}

void MailboxNotificationsView::OnDisable() {
    StopRoutine("Bounce");
    // Reset with the routine, or the badge would take it for running after the next enabling and
    // never bounce again.
    bouncing_ = false;
}

// Counted from the start, the punches come at 10, 11.5 and 13 s. The last has no pause after it,
// so the next round begins at 23 s.
engine::Routine<> MailboxNotificationsView::Bounce() {
    for (;;) {
        co_await engine::Seconds(10);
        for (int i = 0; i < 3; ++i) {
            if (engine::SceneObject* o = bounceObject.get())
                engine::Tweens::PunchScale(*o, {0.3f, 0.3f, 0.3f}, 1);
            if (i < 2) co_await engine::Seconds(1.5);
        }
    }
}

// --- the mailbox button

void MailboxToggleView::OnCreate() {
    if (!_btn) _btn = object().GetComponent<engine::ui::Button>();
    Rebind(_btn, *this, [this] { Pressed(); });
}

void MailboxToggleView::Pressed() {
    PlayFabMailboxService* box = Mailbox();
    // Only a mailbox that exists and is loading blocks the press; without one the popup still
    // toggles.
    if (box && !box->Initialized()) return;  // still loading
    if (MailboxPopupView* popup = MailboxPopupView::Instance()) popup->Toggle();
}

// --- the filled or empty look

void MailBoxEmptyToggleView::OnStart() { StartRoutine(WaitForService(), "WaitForService"); }

engine::Routine<> MailBoxEmptyToggleView::WaitForService() {
    while (!Mailbox()) co_await engine::NextFrame();
    // Applied once by hand, because updates raised before the subscription below were missed.
    Apply();
    Mailbox()->OnInboxUpdated.Add(this, &MailBoxEmptyToggleView::Apply);
    subscribed_ = true;
}

void MailBoxEmptyToggleView::OnDestroy() {
    if (PlayFabMailboxService* box = Mailbox(); box && subscribed_)
        box->OnInboxUpdated.Remove(this, &MailBoxEmptyToggleView::Apply);
}

void MailBoxEmptyToggleView::Apply() {
    PlayFabMailboxService* box = Mailbox();
    // While loading, both groups keep their state, so the empty look doesn't flash up before the
    // mails are in. No mailbox at all counts as empty.
    if (box && !box->Initialized()) return;
    const size_t n = box && box->OrderedInbox ? box->OrderedInbox->size() : 0;
    for (const auto& o : hideOnEmpty) SetActive(o, n > 0);
    for (const auto& o : showOnEmpty) SetActive(o, n == 0);
}

}  // namespace dusk::play_fab
