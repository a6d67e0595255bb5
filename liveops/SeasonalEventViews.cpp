/*
 * Connects the two events' static controllers to their widgets. State flows out by polling: the
 * OnTick methods read the controller and push text, colours, sprites and button states into the
 * scene. Taps flow back through handlers that the OnCreate methods add to the buttons. Most pieces
 * are templates over the controller class, while the milestone tile picks its controller at run
 * time from its event type. The template bodies are defined here and not in the header, so other
 * source files depend on the explicit instantiations at the end.
 */
#include "liveops/SeasonalEventViews.h"

#include <fmt/format.h>

#include "core/text/NumberFilter.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "shop/ShopItemView.h"
#include "ui/GUIManager.h"
#include "ui/StyleGuide.h"

namespace dusk {

namespace {

// Accepts a null label, so callers need not check optional ones. The comparison matters because
// most callers run every frame: an unchanged text is not assigned again.
void SetText(engine::ui::Label* label, const std::string& text) {
    if (label && label->text != text) label->text = text;
}

// Under the default rounding mode nearbyint sends halves to the even neighbour, so 2.5 gives "2"
// and 3.5 gives "4". The cast to an integer keeps decimals and exponents out of the text.
std::string Whole(double n) { return fmt::format("{}", static_cast<long long>(std::nearbyint(n))); }

// The shared information dialog: a confirm button only, its answer does nothing.
void ShowInfo(const char* title, const char* question, CurrencyType currency,
              Question::Pairs counts) {
    // The icon has to be added before counts is moved into the question below. As counts is taken
    // by value, the caller's own pairs are not changed.
    counts["icon"] = StyleGuide::CurrencyIconString(currency, 150);
    Question q;
    q.titleKey = title;
    q.questionKey = question;
    q.yesKey = "Done";
    q.centered = true;
    q.answer = [](bool) {};
    q.questionReplaceKeys = std::move(counts);
    GUIManager::ShowQuestion(q);
}

}  // namespace

// --- toggle

template <class C>
void EventToggle<C>::Bind(void (EventToggle::*press)()) {
    BTN = object().GetComponent<engine::ui::Button>();
    if (BTN) BTN->onClick.Add(this, press);
}

// Flips the popup's own active flag, without regard to whether its parents are active.
template <class C>
void EventToggle<C>::Toggle() {
    if (popup) popup->SetActive(!popup->activeSelf());
}

template <class C>
void EventToggle<C>::OnStart() {
    StartRoutine(WaitReady());
}

// The controller may become ready many frames after this object starts, so the first look at
// Finished waits for it. Setting started_ then lets OnTick take over.
template <class C>
engine::Routine<> EventToggle<C>::WaitReady() {
    while (!C::IsReady()) co_await engine::NextFrame();
    started_ = true;
    if (Finished()) object().SetActive(false);
}

// Finished is asked again each frame because it can turn true during play. If the event ends with
// one milestone waiting, the toggle stays with its badge on; once that milestone is collected, the
// next tick hides the toggle.
template <class C>
void EventToggle<C>::OnTick() {
    if (!started_ || !C::IsReady()) return;
    if (Finished()) {
        object().SetActive(false);
        return;
    }
    if (notification) notification->SetActive(C::IsAnyReadyToCollect());
}

void HalloweenEventToggle::OnCreate() {
    Bind(&HalloweenEventToggle::Toggle);
    if (!popup)
        if (auto* p = engine::Engine::FindObjectOfType<HalloweenEventPopup>(true))
            popup = &p->object();
}

void ChristmasEventToggle::OnCreate() {
    // PressedButton belongs to the derived class, while Bind takes a pointer to a member of the
    // base, hence the cast. It is valid because the object it is called on is a
    // ChristmasEventToggle. Toggle is declared in the base and needs no cast.
    Bind(static_cast<void (EventToggle::*)()>(&ChristmasEventToggle::PressedButton));
    if (!popup)
        if (auto* p = engine::Engine::FindObjectOfType<ChristmasEventPopup>(true))
            popup = &p->object();
}

void ChristmasEventToggle::PressedButton() {
    if (!ChristmasEventController::IsReady()) return;
    if (ChristmasEventController::InTease())
        ChristmasEventController::CheckIn();
    else
        Toggle();
}

// --- popups

void HalloweenEventPopup::PressedInfo() {
    if (!HalloweenEventController::IsReady()) return;
    ShowInfo("HalloweenEvent", "HalloweenEventStatText", CurrencyType::Pumpkins,
             {{"dailyQuestPumpkins", Whole(HalloweenEventController::PumpkinsPerDailyQuest())},
              {"weeklyQuestPumpkins", Whole(HalloweenEventController::PumpkinsPerWeeklyQuest())},
              {"dailyGiftPumpkins", Whole(HalloweenEventController::PumpkinsPerDailyGift())}});
}

// The replacement keys differ from the Halloween ones in form as well as currency:
// "dailyQuestCookie" is singular, "dailyQuestPumpkins" plural. They belong to the question text
// named in the same call, so change them together.
void ChristmasEventPopup::PressedInfo() {
    if (!ChristmasEventController::IsReady()) return;
    ShowInfo("XmasEvent", "XMasEventStatText", CurrencyType::Cookies,
             {{"dailyQuestCookie", Whole(ChristmasEventController::CookiesPerDailyQuest())},
              {"weeklyQuestCookie", Whole(ChristmasEventController::CookiesPerWeeklyQuest())},
              {"dailyGiftCookie", Whole(ChristmasEventController::CookiesPerDailyGift())}});
}

// --- labels

template <class C>
void EventDeadline<C>::OnCreate() {
    if (!deadlineTMP) deadlineTMP = object().GetComponent<engine::ui::Label>();
}

template <class C>
void EventDeadline<C>::OnTick() {
    if (C::IsReady()) SetText(deadlineTMP.get(), C::Deadline());
}

template <class C>
void EventTotal<C>::OnCreate() {
    if (!totalTMP) totalTMP = object().GetComponent<engine::ui::Label>();
}

template <class C>
void EventTotal<C>::OnTick() {
    if (C::IsReady()) SetText(totalTMP.get(), Whole(C::RoundedTotal()));
}

// --- milestone tile

void MilestoneView::OnCreate() {
    // Read once, at creation: moving the tile among its siblings later does not change its
    // milestone. A tile without a parent keeps the index it was given.
    if (object().parent()) index = object().siblingIndex();
    image = object().GetComponent<engine::ui::Image>();
    CollectBTN = object().GetComponent<engine::ui::Button>();
    if (CollectBTN) CollectBTN->onClick.Add(this, &MilestoneView::Collect);
}

// The button's interactable flag is only as fresh as the last tick, so the controller is asked
// again before anything is collected. A tap on a milestone that is not ready does nothing.
void MilestoneView::Collect() {
    switch (eventType) {
        case EventType::Halloween:
            if (HalloweenEventController::ReadyToCollect(index))
                HalloweenEventController::CollectMileStone(index);
            break;
        case EventType::Christmas:
            if (ChristmasEventController::ReadyToCollect(index))
                ChristmasEventController::CollectMileStone(index);
            break;
        case EventType::None:
            break;
    }
}

bool MilestoneView::Collected() const {
    switch (eventType) {
        case EventType::Halloween:
            return HalloweenEventController::Collected(index);
        case EventType::Christmas:
            return ChristmasEventController::Collected(index);
        case EventType::None:
            break;
    }
    return false;
}

// Returns a reference to the controller's entry for this index. Check HasMilestone first, as
// OnTick does before it calls this.
const halloween::MilestoneConfig& MilestoneView::HalloweenConfig() const {
    return HalloweenEventController::MilestoneConfigByIndex(index);
}

const christmas::MilestoneConfig& MilestoneView::ChristmasConfig() const {
    return ChristmasEventController::MilestoneConfigByIndex(index);
}

// Collected outranks unlocked, and unlocked outranks locked, for both colour and sprite. The cost
// appears only while the milestone is neither ready nor collected: with 100 required, such a tile
// shows "100" and hides its status label. Once ready it shows "Collect", clears the cost and takes
// taps; after collection it shows "Collected" and the button is off.
template <class C>
void MilestoneView::Refresh(const std::string& reward) {
    const bool collected = C::Collected(index);
    const bool ready = C::ReadyToCollect(index);
    const bool unlocked = C::Unlocked(index);
    if (statusTMP) {
        SetText(statusTMP.get(), collected ? "Collected" : "Collect");
        statusTMP->object().SetActive(ready || collected);
    }
    SetText(rewardTMP.get(), reward);
    SetText(costTMP.get(), ready || collected
                               ? std::string()
                               : Whole(C::Required(C::MilestoneConfigByIndex(index))));
    if (CollectBTN) CollectBTN->interactable = ready;
    if (connection)
        connection->color = collected ? collectedColor : unlocked ? unlockedColor : lockedColor;
    if (image)
        image->SetSprite(collected ? collectedSprite : unlocked ? unlockedSprite : lockedSprite);
}

// The order of the checks matters: the controller must be ready before HasMilestone is asked, and
// the index must exist before its configuration is read.
void MilestoneView::OnTick() {
    switch (eventType) {
        case EventType::Halloween: {
            if (!HalloweenEventController::IsReady()) return;
            if (!HalloweenEventController::HasMilestone(index)) {
                object().SetActive(false);
                return;
            }
            const halloween::MilestoneConfig& c = HalloweenConfig();
            Refresh<HalloweenEventController>(
                c.ChestReward || c.ItemReward ? "" : fmt::format("+{}", c.HeartsReward));
            return;
        }
        case EventType::Christmas: {
            if (!ChristmasEventController::IsReady()) return;
            if (!ChristmasEventController::HasMilestone(index)) {
                object().SetActive(false);
                return;
            }
            const christmas::MilestoneConfig& c = ChristmasConfig();
            // A chest or item leaves the text blank. Otherwise souls win over hearts: SoulsReward
            // 0 with HeartsReward 20 gives "+20", while any positive SoulsReward is shown through
            // NumberFilter instead.
            Refresh<ChristmasEventController>(
                c.ChestReward || c.ItemReward
                    ? ""
                    : "+" + (c.SoulsReward > 0 ? NumberFilter::Format(c.SoulsReward, true)
                                               : fmt::format("{}", c.HeartsReward)));
            return;
        }
        case EventType::None:
            SetText(statusTMP.get(), "Collect");
            return;
    }
}

// --- bundle caps

template <class C>
void EventLimitShopItem<C>::OnCreate() {
    if (!item) item = object().GetComponent<ShopItemView>();
}

template <class C>
void EventLimitShopItem<C>::OnTick() {
    // Any other type leaves the button, label and opacity as they are.
    if (type < 0 || type > 2) return;
    // The shop item's button is preferred, with one on this object as the fallback. The lookup is
    // repeated each tick, so a button assigned later is still picked up.
    engine::ui::Button* button = item ? item->Button.get() : nullptr;
    if (!button) button = object().GetComponent<engine::ui::Button>();
    const int cap = C::MaxBuys(type);
    const int bought = C::TimesBought(type);
    // With a cap of 3 and 1 bought the tile is open and reads "2/3". At 3 bought it reads "0/3",
    // the button is disabled and the group fades to half opacity.
    const bool open = bought < cap;
    if (button) button->interactable = open;
    SetText(limitTMP.get(), fmt::format("{}/{}", cap - bought, cap));
    if (canvasGroup) canvasGroup->alpha = open ? 1.0f : 0.5f;
}

// Using one of these templates with another controller needs a matching line here, or its members
// will not link.
template class EventToggle<HalloweenEventController>;
template class EventToggle<ChristmasEventController>;
template class EventDeadline<HalloweenEventController>;
template class EventDeadline<ChristmasEventController>;
template class EventTotal<HalloweenEventController>;
template class EventTotal<ChristmasEventController>;
template class EventLimitShopItem<HalloweenEventController>;
template class EventLimitShopItem<ChristmasEventController>;

}  // namespace dusk
