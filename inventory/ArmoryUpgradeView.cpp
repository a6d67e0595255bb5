/*
 * Shows one minion card and carries out its level-ups, rank-ups and lock changes. SetData takes
 * the card with the bag it came from, builds the Minion model and has BuildRequirements lay out
 * what the next rank costs. An upgrade changes the item and then runs AfterUpgrade, which sorts
 * the bag and calls SetData again so that model, arrows and requirements match. OnTick redraws
 * everything from that state while a card is set, and also presses requirement cards that are not
 * yet filled. OnDisable drops the card, so each opening needs a new SetData.
 */
#include "inventory/ArmoryUpgradeView.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include <fmt/format.h>

#include "core/audio/AudioManager.h"
#include "core/events/EventManager.h"
#include "core/text/NumberFilter.h"
#include "economy/IdleManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Prefabs.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"
#include "inventory/BagObject.h"
#include "inventory/BagSlot.h"
#include "inventory/IAbilityPreview.h"
#include "inventory/IMinionModels.h"
#include "inventory/InventoryManager.h"
#include "inventory/InventoryPooledDataProvider.h"
#include "inventory/ItemDatabaseObject.h"
#include "inventory/LevelUpRules.h"
#include "inventory/Minion.h"
#include "inventory/MinionCardObject.h"
#include "inventory/MinionUpgradeConfig.h"
#include "inventory/MinionUpgradeConfigReference.h"
#include "inventory/QuickUpgradeManager.h"
#include "inventory/RequirementCards.h"
#include "inventory/UpgradeMinionCardButton.h"
#include "inventory/UpgradeMinionResultButton.h"
#include "inventory/views/ItemFace.h"
#include "online/AnalyticsManager.h"
#include "platform/localization/Localization.h"
#include "ui/MinionPreviewController.h"
#include "ui/StyleGuide.h"

namespace dusk {

namespace {

// Falls back to the term itself when there is no translation.
std::string L(std::string_view term) {
    return platform::Localization::GetTranslation(term).value_or(std::string(term));
}
void SetText(const engine::Ref<engine::ui::Label>& label, std::string text) {
    if (engine::ui::Label* l = label.get()) l->text = std::move(text);
}
void Show(const engine::Ref<engine::SceneObject>& o, bool shown) {
    if (engine::SceneObject* s = o.get()) s->SetActive(shown);
}
template <class C>
void ShowObject(const engine::Ref<C>& c, bool shown) {
    if (C* p = c.get()) p->object().SetActive(shown);
}
void SetInteractable(const engine::Ref<engine::ui::Button>& b, bool on) {
    if (engine::ui::Button* p = b.get()) p->interactable = on;
}
// Also run on areas that are about to be filled again, so old cards do not mix with new ones.
void DestroyChildren(const engine::Ref<engine::SceneObject>& parent) {
    if (engine::SceneObject* p = parent.get())
        for (engine::SceneObject* c : p->children()) {
            c->SetActive(false);  // gone for this frame's lookups too
            engine::Engine::Destroy(*c);
        }
}
void PlayButtonSound() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayButtonSFX();
}

}  // namespace

ItemDatabaseObject* ArmoryUpgradeView::Database() const {
    return database ? database.get() : InventoryManager::CardsDatabase();
}

// The view's own reference wins; the inventory's config is the fallback.
const MinionUpgradeConfig& ArmoryUpgradeView::MinionUpgrade() const {
    if (const MinionUpgradeConfigReference* r = minionUpgrade.get()) return r->Value();
    return InventoryManager::MinionUpgrade();
}

void ArmoryUpgradeView::OnCreate() {
    if (engine::ui::Button* b = Previous.get())
        b->onClick.Add(this, &ArmoryUpgradeView::PressedPreviousButton);
    if (engine::ui::Button* b = Next.get())
        b->onClick.Add(this, &ArmoryUpgradeView::PressedNextButton);
    if (engine::ui::Button* b = RankUp.get())
        b->onClick.Add(this, &ArmoryUpgradeView::PressedRankUp);
    if (engine::ui::Toggle* t = Lock.get())
        t->onValueChanged.Add(this, &ArmoryUpgradeView::PressedLock);
}

void ArmoryUpgradeView::OnEnable() {
    // Starts the preview only if a card was set before the view came on. SetData does not start
    // it, which is why Browse does so itself.
    if (minion) MinionPreviewController::Enable(minion->Type());
    effect.Clear(LevelParticleParent.get());
}

void ArmoryUpgradeView::OnDisable() {
    // With the card gone OnTick does nothing, so the texts and pips cleared below stay cleared.
    item.reset();
    bagObject = nullptr;
    itemObject = nullptr;
    minion.reset();
    // Both bags outlive the view being closed, so requirements and picks are emptied here and do
    // not reach the next card.
    if (BagObject* b = upgradeBag.get()) b->Clear();
    if (BagObject* b = fodderBag.get()) b->Clear();
    ClearResult();
    DestroyChildren(Requirements);
    SetText(Name, "");
    SetText(Level, "");
    ItemFace::ShowRankPips(Ranks.get(), 0);
    Show(Types, false);
    MinionPreviewController::Disable();
    // The list it was opened from shows the new levels, at the same place.
    if (dusk::InventoryPooledDataProvider* list = InventoryPooledDataProvider.get())
        list->UpdateData(true);
}

// A null card, or one the database does not know as a minion card, leaves the view on what it
// showed before.
void ArmoryUpgradeView::SetData(std::shared_ptr<dusk::Item> card, BagObject* bag) {
    if (!card) return;
    ItemDatabaseObject* db = Database();
    // The cast yields null both for a missing entry and for an entry of another kind, so one check
    // covers the two.
    const auto* definition =
        db ? dynamic_cast<const MinionCardObject*>(db->GetItem(card->Index)) : nullptr;
    if (!definition) {
        engine::Log::Warning(fmt::format("ArmoryUpgradeView: item {} is no minion card", card->ID));
        return;
    }
    // From here on card is moved from; use item.
    item = std::move(card);
    bagObject = bag;
    itemObject = definition;
    // A snapshot of the card, so any change to its rank or level needs another SetData.
    minion = std::make_unique<dusk::Minion>(IMinionModels::Get().MinionData(*item));
    if (BagObject* b = upgradeBag.get()) b->Clear();
    if (BagObject* b = fodderBag.get()) b->Clear();
    // An arrow shows only if there is a neighbour on that side; without a bag both are hidden.
    ShowObject(Previous, bag && bag->PreviousItem(*item));
    ShowObject(Next, bag && bag->NextItem(*item));
    // Set without notifying, or merely showing a card would run PressedLock and raise
    // ON_MINION_LOCKED.
    if (engine::ui::Toggle* t = Lock.get()) t->SetIsOnWithoutNotify(item->Locked);
    BuildRequirements();
    if (auto* abilities = dynamic_cast<IAbilityPreview*>(AbilityPreview.get()))
        abilities->SetData(definition->GeneratorType);
}

// Relies on SetData having set item, itemObject and minion, found a database and emptied
// upgradeBag; it only adds to that bag.
void ArmoryUpgradeView::BuildRequirements() {
    ItemDatabaseObject* db = Database();
    BagObject* bag = upgradeBag.get();
    DestroyChildren(Requirements);
    if (!bag) return;
    for (const RankUpRequirement& r : MinionUpgrade().CurrentRankUpRequirement(*minion)) {
        // A specific requirement asks for this very card's kind; the others use database entry 0,
        // the generic card, in its place.
        const dusk::ItemObject* of = r.Type == RankUpType::Specific ? itemObject : db->GetItem(0);
        bag->AddItem(std::make_shared<dusk::Item>(of, r.Rank, 0), r.Amount, false);
    }
    // Without requirements there is no next rank to show, so the result card is removed as well.
    if (bag->SlotList().empty()) {
        ClearResult();
        return;
    }
    if (engine::SceneObject* area = Requirements.get())
        FillRequirementCards(*area, *bag, UpgradeMinionCardTemplate, db, fodderBag.get());
    engine::SceneObject* result = Result.get();
    if (!result || UpgradeMinionResultTemplate.empty()) return;
    // An existing result card is reused and only gets a new slot below.
    if (result->childCount() == 0)
        engine::Prefabs::Instantiate(UpgradeMinionResultTemplate, result);
    if (auto* card = result->GetComponentInChildren<UpgradeMinionResultButton>(true)) {
        card->Database = db;
        // A made-up item for display, one rank above the card and at level 0: a rank 3 card shows
        // a rank 4 result. The real card is untouched.
        card->Slot = std::make_shared<BagSlot>(
            "", std::make_shared<dusk::Item>(itemObject, item->Rank + 1, 0), 1);
    }
}

void ArmoryUpgradeView::ClearResult() { DestroyChildren(Result); }

// No card counts as maxed, which makes PressedLevelUp do nothing.
bool ArmoryUpgradeView::IsMaxLevel() const {
    return !minion || MinionUpgrade().IsLevelUpgradeMaxed(*minion);
}

// True only when levels and rank are both at their limit, so a card at top rank with levels left
// is not maxed here.
bool ArmoryUpgradeView::IsMaxRank() const {
    return IsMaxLevel() && minion && minion->rank >= minion->maxRank;
}

// Zero can also mean that no card is shown, so it does not by itself tell of a free level.
double ArmoryUpgradeView::LevelUpCost() const {
    return minion ? MinionUpgrade().LevelUpgradeCost(*minion) : 0;
}

bool ArmoryUpgradeView::CanAffordLevelUp() const {
    return minion && LevelUpRules::CanAfford(MinionUpgrade(), *minion);
}

std::vector<dusk::RankUpRequirements> ArmoryUpgradeView::RankUpRequirements() const {
    if (!minion) return {};
    return MinionUpgrade().RankUpRequirements(*minion);
}

void ArmoryUpgradeView::PressedLevelUp() {
    if (!item || IsMaxLevel()) return;
    // Pays first and stops on failure, so a level is never added unpaid.
    if (!LevelUpRules::Pay(MinionUpgrade(), *minion)) return;
    item->AddLevel(1);
    AfterUpgrade();
    // Raised last, when the view already holds the new model.
    EventManager::ON_MINION_LEVEL_INCREASED();
}

void ArmoryUpgradeView::PressedRankUp() {
    BagObject* fodder = fodderBag.get();
    BagObject* bag = bagObject.get();
    // A locked card cannot rank up, and without the bag it came from there is nowhere to take the
    // fodder from.
    if (!item || !bag || item->Locked || IsMaxRank() || !fodder || fodder->SlotList().empty())
        return;
    // Needed beside IsMaxRank, which is false at top rank while levels remain.
    if (minion->rank >= minion->maxRank) return;
    // The button's state dates from the last tick, so the picks are measured against the
    // requirements again here.
    if (!upgradeBag || !FodderCovers(*upgradeBag, *fodder, Database(), false)) return;
    // Every fodder card must still be in the bag, or nothing is taken and nothing rises.
    for (const auto& slot : fodder->SlotList()) {
        std::shared_ptr<BagSlot> own = bag->GetBagSlot(slot->Item->ID);
        // The owned slot must hold the same item object in at least the picked amount, and the
        // card being raised may not be its own fodder.
        if (!own || own->Item != slot->Item || own->Amount < slot->Amount || slot->Item == item) {
            engine::Log::Warning(
                fmt::format("ArmoryUpgradeView: fodder {} is no longer in the bag", slot->ID));
            fodder->Clear();
            return;
        }
    }
    int fodderLevel = 0;
    for (const auto& slot : fodder->SlotList()) {
        fodderLevel = slot->Item->Level;
        bag->RemoveItem(slot->Item, slot->Amount, false);
    }
    // Cleared only after the loop, which walks this bag's own slots.
    fodder->Clear();
    item->AddRank(1);
    // The card never loses levels by this: with one fodder slot at level 10, a level 4 card ends
    // at 10 and a level 12 card stays at 12.
    if (item->Level < fodderLevel) item->Level = fodderLevel;
    AfterUpgrade();
    // Comes after AddRank, so the rank reported is the new one.
    AnalyticsManager::RankUp(itemObject->GeneratorType, item->Rank);
    EventManager::ON_MINION_RANK_INCREASED();
}

void ArmoryUpgradeView::AfterUpgrade() {
    // Sorted before SetData, since the upgrade may move the card and SetData asks the bag for its
    // neighbours to show the arrows.
    if (BagObject* bag = bagObject.get()) bag->SortBag();
    SetData(item, bagObject.get());
    PlayUpgradeParticle();
    QuickUpgradeManager::Process();
    PlayButtonSound();
}

void ArmoryUpgradeView::PressedLock(bool value) {
    if (!item) return;
    // Stored before Process runs, so the quick upgrade pass works with the new lock state.
    item->Locked = value;
    QuickUpgradeManager::Process();
    EventManager::ON_MINION_LOCKED();
}

// At either end of the bag the neighbour is null and the view stays on its card.
void ArmoryUpgradeView::Browse(std::shared_ptr<dusk::Item> to) {
    if (!to) return;
    SetData(std::move(to), bagObject.get());
    // Switches the preview to whatever card is now set; if SetData refused the new one, that is
    // still the former card.
    if (minion) MinionPreviewController::Enable(minion->Type());
}

void ArmoryUpgradeView::PressedPreviousButton() {
    if (item && bagObject) Browse(bagObject->PreviousItem(*item));
}

void ArmoryUpgradeView::PressedNextButton() {
    if (item && bagObject) Browse(bagObject->NextItem(*item));
}

void ArmoryUpgradeView::PlayUpgradeParticle() {
    effect.Play(UpgradeParticleTemplate, LevelParticleParent.get());
}

std::string ArmoryUpgradeView::NameText() const {
    if (!minion) return {};
    std::string name = minion->DisplayName();
    // Terms have no spaces, so a name such as "Bone Archer" is looked up as "Minions/BoneArcher".
    // The unsigned char parameter matters: isspace is undefined for negative values, which bytes
    // of non-ASCII text can give.
    std::erase_if(name, [](unsigned char c) { return std::isspace(c) != 0; });
    return L("Minions/" + name);
}

std::string ArmoryUpgradeView::LevelText() const {
    return item ? fmt::format("{} {}", L("ArmoryView/Level"), item->Level) : std::string();
}

// The order of races is fixed by the switch: Zombie, Skeletal, Ethereal, Vampiric. Null entries
// are skipped, and so is a null types.
void ArmoryUpgradeView::ShowTypesAndRanks(engine::SceneObject* types,
                                          engine::SceneObject* const (&races)[4],
                                          engine::SceneObject* ranks) const {
    if (!item || !minion) return;
    if (types) {
        // All badges go off first, or the last card's race would still show after browsing.
        for (engine::SceneObject* c : types->children()) c->SetActive(false);
        types->SetActive(itemObject->GeneratorType != GeneratorType::None);
        // Stays -1 for a race without a badge, and then none is lit.
        int badge = -1;
        switch (minion->Race()) {
            case RaceType::Zombie:
                badge = 0;
                break;
            case RaceType::Skeletal:
                badge = 1;
                break;
            case RaceType::Ethereal:
                badge = 2;
                break;
            case RaceType::Vampiric:
                badge = 3;
                break;
            default:
                break;
        }
        if (badge >= 0 && races[badge]) races[badge]->SetActive(true);
    }
    ItemFace::ShowRankPips(ranks, item->Rank);
}

void ArmoryUpgradeView::OnTick() {
    if (item && minion) Refresh();
}

// Called only with item and minion set. There is no dirty flag here: every text is rewritten each
// tick, so toggling Equipment needs no handler.
void ArmoryUpgradeView::Refresh() {
    const dusk::Minion& m = *minion;
    SetText(Name, NameText());
    SetText(Level, LevelText());
    ShowTypesAndRanks(Types.get(), {Zombie.get(), Skeletal.get(), Ethereal.get(), Vampiric.get()},
                      Ranks.get());

    const bool withEquipment = Equipment && Equipment->isOn();
    const double h = withEquipment ? m.HealthWithEquipment() : m.Health();
    const double d = withEquipment ? m.DamageWithEquipment() : m.Damage();
    auto stat = [](StatType type, double value) {
        return StyleGuide::StatIconString(type, 150) + " " + NumberFilter::Format(value, true);
    };
    // Counts the whole group: health 100 and damage 20 with a spawn cap of 3 show as (100 + 20) *
    // 3 = 360.
    SetText(Power, stat(StatType::Power, (h + d) * m.SpawnCap()));
    SetText(Mana, stat(StatType::Mana, m.manaCost));
    SetText(Capacity, stat(StatType::Capacity, m.SpawnCap()));
    SetText(Health, stat(StatType::Health, h));
    SetText(Damage, stat(StatType::Damage, d));

    const bool belowMaxRank = m.rank < m.maxRank;
    LevelUpRules::Show(MinionUpgrade(), m, LevelUp.get(), LevelUpText.get(),
                       RankUpNotification.get());

    ShowObject(RankMax, !belowMaxRank);
    ShowObject(RankUp, belowMaxRank);
    // At top rank the button is hidden, so its text and requirements need no update.
    if (!belowMaxRank) return;
    // Leaves before the loop below, so no requirement card is pressed while the card is locked.
    if (item->Locked) {
        SetInteractable(RankUp, false);
        SetText(RankUpText, L("Common/Locked"));
        return;
    }
    // On by default; the loop turns it off again for any requirement not yet filled.
    SetInteractable(RankUp, true);
    SetText(RankUpText, L("Common/Upgrade"));
    if (engine::SceneObject* area = Requirements.get())
        for (UpgradeMinionCardButton* r :
             area->GetComponentsInChildren<UpgradeMinionCardButton>()) {
            if (r->IsMaxed()) continue;
            SetInteractable(RankUp, false);
            // Presses the unfilled card on the player's behalf, on each tick that finds it
            // unfilled. Even if this fills it, RankUp stays off until a later tick finds them all
            // maxed.
            r->TriggerButtonPress();
        }
}

}  // namespace dusk
