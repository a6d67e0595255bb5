/*
 * Drives the summon page: the tick keeps race, captions and button layers current, while button
 * presses run as routines that pay for a summon and wait for its cards. OnCreate fills the
 * references and binds the buttons; FirstFrame then waits for the managers and the network time
 * before listing the odds. A press goes through Press, SummonAnimation and AddCards, with
 * summonAnimation and activeRoutine marking the two stages so that further presses are dropped.
 * SetRace serves the first setup, the rotation and a paid switch alike. Prices, bags and the
 * current race are held by the managers.
 */
#include "inventory/GachaView.h"

#include <algorithm>
#include <boost/describe/enum_to_string.hpp>
#include <vector>

#include "core/time/DateTimeManager.h"
#include "economy/IdleManager.h"
#include "engine/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "inventory/ChestPreview.h"
#include "inventory/ChildLookup.h"
#include "inventory/InventoryManager.h"
#include "inventory/InventoryTexts.h"
#include "inventory/Item.h"
#include "inventory/Minion.h"
#include "inventory/MinionCardObject.h"
#include "inventory/RewardPopupView.h"
#include "ui/GUIManager.h"

namespace dusk {

namespace {

using engine::SceneObject;

// The enumerator's name doubles as the translation key after "Common/", so renaming one changes
// the term looked up. A value without a name gives an empty string.
std::string RaceName(RaceType type) { return boost::describe::enum_to_string(type, ""); }

std::string CostCaption(int cost, CurrencyType coffins) {
    return InventoryTexts::Term(
        "Button/CostSummon",
        {{"amount", std::to_string(cost)}, {"sprite", InventoryTexts::Icon(coffins, 100)}});
}

void SetText(const engine::Ref<engine::ui::Label>& label, const std::string& text) {
    if (label) label->text = text;
}

void SetInteractable(const engine::Ref<engine::ui::Button>& button, bool on) {
    if (button) button->interactable = on;
}

// The decimals are cut for display: 250.9 would read 250.
std::string FactionCostText() {
    return std::to_string(static_cast<int64_t>(GachaManager::Settings().FactionCost));
}

}  // namespace

// The paths must match the page's object hierarchy, so moving or renaming a child there needs the
// same change here. Notification and rewardPopupView have no path in this list and must be set
// elsewhere; the code using them tests them for null.
void GachaView::OnValidate() {
    const SceneObject& o = object();
    ChildLookup::Fill(Arrow, o, "Summon Layout/Race/Type/Arrow");
    ChildLookup::Fill(Zombie, o, "Summon Layout/Race/Type/Zombie");
    ChildLookup::Fill(Skeletal, o, "Summon Layout/Race/Type/Skeletal");
    ChildLookup::Fill(Ethereal, o, "Summon Layout/Race/Type/Ethereal");
    ChildLookup::Fill(Vampiric, o, "Summon Layout/Race/Type/Vampiric");
    ChildLookup::Fill(RuneSlider, o, "Rune Layout/Slider");
    ChildLookup::Fill(ZombieToggle, o, "Rune Layout/Race/Toggles/Zombie");
    ChildLookup::Fill(SkeletalToggle, o, "Rune Layout/Race/Toggles/Skeletal");
    ChildLookup::Fill(EtherealToggle, o, "Rune Layout/Race/Toggles/Ethereal");
    ChildLookup::Fill(VampiricToggle, o, "Rune Layout/Race/Toggles/Vampiric");
    ChildLookup::Fill(NormalButtonsCanvas, o, "Summon Layout/Normal/Buttons");
    ChildLookup::Fill(RaceButtonsCanvas, o, "Summon Layout/Race/Buttons");
    ChildLookup::Fill(NormalSummonSingle, o, "Summon Layout/Normal/Buttons/Single");
    ChildLookup::Fill(NormalSummonBulk, o, "Summon Layout/Normal/Buttons/Bulk");
    ChildLookup::Fill(RaceSummonSingle, o, "Summon Layout/Race/Buttons/Single");
    ChildLookup::Fill(RaceSummonBulk, o, "Summon Layout/Race/Buttons/Bulk");
    ChildLookup::Fill(NormalSummonSingleText, o, "Summon Layout/Normal/Buttons/Single/Text");
    ChildLookup::Fill(NormalSummonBulkText, o, "Summon Layout/Normal/Buttons/Bulk/Text");
    ChildLookup::Fill(RaceSummonSingleText, o, "Summon Layout/Race/Buttons/Single/Text");
    ChildLookup::Fill(RaceSummonBulkText, o, "Summon Layout/Race/Buttons/Bulk/Text");
}

void GachaView::OnCreate() {
    OnValidate();
    // The table holds addresses of the button references, which OnValidate has to fill before the
    // loop below reads them. The names must equal those given to DefineRoutine, since a press
    // starts its routine by name.
    const std::pair<engine::Ref<engine::ui::Button>*, const char*> presses[] = {
        {&NormalSummonSingle, "PressedNormalSummonSingle"},
        {&NormalSummonBulk, "PressedNormalSummonBulk"},
        {&RaceSummonSingle, "PressedRaceSummonSingle"},
        {&RaceSummonBulk, "PressedRaceSummonBulk"},
    };
    DefineRoutine("PressedNormalSummonSingle", [this] { return PressedNormalSummonSingle(); });
    DefineRoutine("PressedNormalSummonBulk", [this] { return PressedNormalSummonBulk(); });
    DefineRoutine("PressedRaceSummonSingle", [this] { return PressedRaceSummonSingle(); });
    DefineRoutine("PressedRaceSummonBulk", [this] { return PressedRaceSummonBulk(); });
    for (const auto& [button, name] : presses)
        if (engine::ui::Button* b = button->get())
            b->onClick.AddLambda([self = engine::Ref<GachaView>(this), name = std::string(name)] {
                // The closure owns a copy of the name, because the table is gone by the time a
                // button is pressed.
                if (self) self->StartRoutine(std::string_view(name));
            });
    // Read while nothing is lifted yet. UpdateButtons gives this one value back to both canvases
    // when they drop from above the results.
    if (NormalButtonsCanvas) baseSortingOrder_ = NormalButtonsCanvas->sortingOrder;
}

void GachaView::OnStart() { StartRoutine(FirstFrame()); }

bool GachaView::TimeReady() const { return DateTimeManager::IsReady(); }

// Setup in two steps, because the race needs only the two managers while the odds also wait for
// the network time. OnTick does nothing until all three are ready.
engine::Routine<> GachaView::FirstFrame() {
    while (!GachaManager::IsReady() || !InventoryManager::IsReady()) co_await engine::NextFrame();
    co_await engine::NextFrame();
    // Passing true leaves the odds bag alone; the list for all races is filled below once the time
    // is ready.
    SetRace(GachaManager::CurrentRaceType(), true);
    while (!TimeReady()) co_await engine::NextFrame();
    PopulateOddsBag(RaceType::All);
}

void GachaView::OnTick() {
    if (!GachaManager::IsReady() || !InventoryManager::IsReady() || !TimeReady()) return;
    // UpdateRaceRotation reports whether the race changed, so icons and odds are rebuilt only
    // then, while the buttons are refreshed on every tick.
    if (GachaManager::UpdateRaceRotation()) SetRace(GachaManager::CurrentRaceType(), false);
    UpdateButtons();
}

// Captions are written in rising priority: the cost or free text first, then the full-bag text
// over it. Everything is worked out again on each call, so a purchase, a used free summon or a
// larger bag shows on the next tick without being announced.
void GachaView::UpdateButtons() {
    const SummonCost single = GachaManager::Cost(SummonSize::Single);
    const SummonCost bulk = GachaManager::Cost(SummonSize::Bulk);
    SetInteractable(NormalSummonSingle,
                    GachaManager::Offered(SummonAltar::Normal, SummonSize::Single));
    SetInteractable(NormalSummonBulk, GachaManager::Offered(SummonAltar::Normal, SummonSize::Bulk));
    SetInteractable(RaceSummonSingle, GachaManager::Offered(SummonAltar::Race, SummonSize::Single));
    SetInteractable(RaceSummonBulk, GachaManager::Offered(SummonAltar::Race, SummonSize::Bulk));

    const bool free = GachaManager::FreeSummon();
    // The free summon replaces the caption of the normal single button alone; the other three keep
    // showing their cost.
    SetText(NormalSummonSingleText, free ? InventoryTexts::Term("Button/FreeSummon")
                                         : CostCaption(single.Cost, CurrencyType::CoffinsNormal));
    SetText(NormalSummonBulkText, CostCaption(bulk.Cost, CurrencyType::CoffinsNormal));
    SetText(RaceSummonSingleText, CostCaption(single.Cost, CurrencyType::CoffinsFaction));
    SetText(RaceSummonBulkText, CostCaption(bulk.Cost, CurrencyType::CoffinsFaction));
    if (Notification) Notification->SetActive(free);

    // Room never changes whether a button is pressable: a press then asks to enlarge the bag.
    if (IsBagFull(single.Amount)) {
        // The two sizes are tested apart: with room for a single summon but not for a bulk one,
        // only the bulk captions change. This has to stay after the cost captions, which would
        // otherwise overwrite it.
        const std::string full = InventoryTexts::Term("Button/BagFull");
        SetText(NormalSummonSingleText, full);
        SetText(RaceSummonSingleText, full);
    }
    if (IsBagFull(bulk.Amount)) {
        const std::string full = InventoryTexts::Term("Button/BagFull");
        SetText(NormalSummonBulkText, full);
        SetText(RaceSummonBulkText, full);
    }

    // Lifted over the open results, so the player can summon again straight from them.
    const bool lift = RewardPopupView::IsActive() && RewardPopupView::CanClose();
    for (engine::ui::Canvas* canvas : {NormalButtonsCanvas.get(), RaceButtonsCanvas.get()}) {
        if (!canvas) continue;
        // Lifting ends as soon as the results close or can't be closed, and the canvases then
        // return to the order saved in OnCreate.
        canvas->overrideSorting = lift;
        canvas->sortingOrder = lift ? LiftedSortingOrder : baseSortingOrder_;
    }
}

// Cards waiting in the reward bag count against the room too, since they still have to join the
// collection. A missing bag counts as full, so Press never pays for cards that have nowhere to go.
bool GachaView::IsBagFull(int amount) {
    BagObject* cards = InventoryManager::CardsBag();
    BagObject* reward = InventoryManager::MinionRewardBag();
    if (!cards || !reward) return true;
    return !GachaManager::HasRoom(amount, InventoryManager::CardsBagSize(), cards->Count(),
                                  reward->Count());
}

void GachaView::PopulateRaceOdds() { PopulateOddsBag(GachaManager::CurrentRaceType()); }

void GachaView::PopulateOddsBag(RaceType type) {
    BagObject* odds = InventoryManager::GachaOddsBag();
    if (!odds) return;
    // The filter keeps a card when its minion is of the wanted race; All lets every race through.
    // The closure copies type, so it does not depend on this call's parameter.
    ChestPreview::FillOdds(*odds, 1, 1, [type](const MinionCardObject&, const Minion& minion) {
        return type == RaceType::All || type == minion.race;
    });
}

// Races without an icon on the altar give null, which SetRace skips; an unset reference gives null
// as well.
SceneObject* GachaView::Icon(RaceType type) const {
    switch (type) {
        case RaceType::Zombie:
            return Zombie.get();
        case RaceType::Skeletal:
            return Skeletal.get();
        case RaceType::Ethereal:
            return Ethereal.get();
        case RaceType::Vampiric:
            return Vampiric.get();
        default:
            return nullptr;
    }
}

engine::ui::Toggle* GachaView::ToggleOf(RaceType type) const {
    switch (type) {
        case RaceType::Zombie:
            return ZombieToggle.get();
        case RaceType::Skeletal:
            return SkeletalToggle.get();
        case RaceType::Ethereal:
            return EtherealToggle.get();
        case RaceType::Vampiric:
            return VampiricToggle.get();
        default:
            return nullptr;
    }
}

// Makes a race current on the page and in the manager. All, Necromancer and races absent from the
// rotation change nothing. With a rotation of Zombie, Skeletal, Ethereal, Vampiric and type
// Ethereal, the order becomes Ethereal, arrow, Vampiric, Zombie, Skeletal.
void GachaView::SetRace(RaceType type, bool ignoreOdds) {
    if (type == RaceType::All || type == RaceType::Necromancer) return;
    const auto& rotation = GachaManager::RaceTypeRotation;
    const auto at = std::find(rotation.begin(), rotation.end(), type);
    if (at == rotation.end()) return;
    // The race first, the arrow, then the coming races in rotation order.
    std::vector<SceneObject*> order{Icon(type), Arrow.get()};
    // Two passes wrap around the rotation: from just after the race to the end, then from the
    // start up to the race itself.
    for (auto it = at + 1; it != rotation.end(); ++it) order.push_back(Icon(*it));
    for (auto it = rotation.begin(); it != at; ++it) order.push_back(Icon(*it));
    int index = 0;
    // The index moves on only for objects that exist, so a missing icon or arrow leaves no gap.
    // The race's icon must land on index 0, which GachaRaceTypeButton reads as the current race.
    for (SceneObject* o : order)
        if (o) o->SetSiblingIndex(index++);
    // Set without notifying, so this change made from code does not run the toggle's listeners as
    // a player's tap would.
    if (engine::ui::Toggle* toggle = ToggleOf(type)) toggle->SetIsOnWithoutNotify(true);
    GachaManager::CurrentRaceType(type);
    if (!ignoreOdds) PopulateOddsBag(type);
}

// Returns at once after showing the question; the switch happens in the answer. The closures
// therefore copy the type and texts they need and hold the page through a Ref, which is tested
// before use.
void GachaView::SetRaceQuestion(RaceType type) {
    if (!GachaManager::IsReady() || type == GachaManager::CurrentRaceType()) return;
    const std::string race = RaceName(type);
    const std::string cost = FactionCostText();
    const std::string blood = InventoryTexts::Icon(CurrencyType::Blood, 150);
    const TextReplace::KeyValuePairs title{{"value", InventoryTexts::Term("Common/" + race)}};
    GUIManager::ShowQuestion(
        {.titleKey = "Value",
         .questionKey = "ChangeRitualType",
         .yesKey = "ValueAndIcon",
         .noKey = "No",
         .answer =
             [self = engine::Ref<GachaView>(this), type, title, blood](bool yes) {
                 if (!yes || !self) return;
                 // Price and balance are read when the player answers, since blood may have been
                 // earned or spent while the question was open.
                 const double price = GachaManager::Settings().FactionCost;
                 if (IdleManager::PremiumCurrency() >= price) {
                     self->SetRace(type, false);
                     IdleManager::AddPremiumCurrency(-price, 0);
                     return;
                 }
                 GUIManager::ShowQuestion(
                     {.titleKey = "Value",
                      .questionKey = "RitualTypeNotEnough",
                      .yesKey = "Shop",
                      .noKey = "Okay",
                      .answer =
                          [price](bool shop) {
                              // Captures the price alone, so this second question does not depend
                              // on the page still being there.
                              if (shop) GUIManager::ShowBloodPack(price);
                          },
                      .titleReplaceKeys = title,
                      .questionReplaceKeys = TextReplace::KeyValuePairs{{"icon", blood}}});
             },
         .titleReplaceKeys = title,
         .questionReplaceKeys =
             TextReplace::KeyValuePairs{{"cost", cost}, {"icon", blood}, {"race", race}},
         .yesReplaceKeys = TextReplace::KeyValuePairs{{"value", cost}, {"icon", blood}}});
}

// Either plays the one-second rune animation or, with closable results open, skips it. In the
// skipped case summonAnimation stays false, so the wait in Press ends at once.
void GachaView::SummonAnimation() {
    if (RewardPopupView::IsActive() && RewardPopupView::CanClose()) {
        // Summoning from the open results: they join the collection and the next one starts.
        InventoryManager::ProcessMinionRewardBag();
        return;
    }
    // Raised before the tween starts, because Press begins waiting on it right after this call.
    // OnSummonAnimationComplete or OnDisable lowers it.
    summonAnimation = true;
    engine::Ref<GachaView> self(this);
    engine::Tweens::Value(&object(), 0.0f, 1.0f, 1.0f,
                          [self](float v) {
                              if (self) self->OnSummonAnimationUpdate(v);
                          })
        .SetEase(engine::Ease::Linear)
        .OnComplete([self] {
            if (self) self->OnSummonAnimationComplete();
        });
}

void GachaView::OnSummonAnimationUpdate(float value) {
    if (RuneSlider) RuneSlider->SetValue(value);
}

// Empties the slider for the next summon, then lowers the flag that holds Press back from paying.
void GachaView::OnSummonAnimationComplete() {
    if (RuneSlider) RuneSlider->SetValue(0);
    summonAnimation = false;
}

engine::Routine<> GachaView::PressedNormalSummonSingle() {
    return Press(SummonAltar::Normal, SummonSize::Single);
}
engine::Routine<> GachaView::PressedNormalSummonBulk() {
    return Press(SummonAltar::Normal, SummonSize::Bulk);
}
engine::Routine<> GachaView::PressedRaceSummonSingle() {
    return Press(SummonAltar::Race, SummonSize::Single);
}
engine::Routine<> GachaView::PressedRaceSummonBulk() {
    return Press(SummonAltar::Race, SummonSize::Bulk);
}

// The common path of the four buttons: readiness, room, no summon under way, animation, then
// payment in AddCards. Nothing is paid before the animation ends, so a press turned away by an
// earlier check costs nothing.
engine::Routine<> GachaView::Press(SummonAltar altar, SummonSize size) {
    if (!GachaManager::IsReady() || !InventoryManager::IsReady()) co_return;
    if (IsBagFull(GachaManager::Cost(size).Amount)) {
        // The popup reference is copied into the callback, which may run long after this routine
        // has ended.
        GUIManager::IncreaseBagSizeDialog([popup = rewardPopupView] {
            if (popup) popup->object().SetActive(false);
        });
        co_return;
    }
    // A press during an animation or a delivery is dropped, not queued.
    if (summonAnimation || activeRoutine) co_return;
    SummonAnimation();
    while (summonAnimation) co_await engine::NextFrame();
    // Raised before AddCards starts, so the page already counts as busy; the guard in AddCards
    // lowers it again.
    activeRoutine = true;
    StartRoutine(AddCards(altar, size));
}

engine::Routine<> GachaView::AddCards(SummonAltar altar, SummonSize size) {
    // Lowers activeRoutine on every way out, including a refused summon and the destruction of the
    // routine's frame. Without it one refused summon would leave the buttons ignored until the
    // page is disabled.
    struct Clear {
        bool& flag;
        ~Clear() { flag = false; }
    } clear{activeRoutine};
    activeRoutine = true;
    const int amount = GachaManager::Cost(size).Amount;
    // Set before Summon, whose callback ticks the popup: a summon of exactly one card is shown as
    // a preview, a larger one is not.
    if (rewardPopupView) rewardPopupView->IsPreview = amount == 1;
    // Paid before any card comes; the manager draws them even if this page goes away.
    const bool started = GachaManager::Summon(altar, size, [popup = rewardPopupView] {
        if (popup) popup->Tick();
    });
    // A refused summon has no cards to wait for. Otherwise the routine stays alive until the
    // manager has finished, which keeps activeRoutine raised and further presses out.
    if (!started) co_return;
    while (GachaManager::IsReady() && GachaManager::Summoning()) co_await engine::NextFrame();
}

// Puts the page back to rest whatever stage a summon was in. Slider and flags are reset here
// directly, because a cancelled tween can't be relied on to reach OnSummonAnimationComplete, and a
// raised flag would block later presses.
void GachaView::OnDisable() {
    if (BagObject* odds = InventoryManager::GachaOddsBag()) odds->Clear();
    // The tween and the delivery wait stop with the page; the manager finishes the cards.
    engine::Tweens::CancelAll(object());
    if (RuneSlider) RuneSlider->SetValue(0);
    summonAnimation = false;
    activeRoutine = false;
}

}  // namespace dusk
