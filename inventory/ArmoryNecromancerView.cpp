/*
 * Shows one necromancer item and raises its level or rank. SetData is the centre: StartUp calls it
 * once the inventory is ready, and both upgrade presses call it again after changing the item,
 * because the Minion model is a snapshot of rank and level. It also puts the next step's
 * requirements in upgradeBag, while the chosen cards gather in fodderBag until PressedRankUp
 * checks one against the other and spends them. OnTick redraws from that state, with the stat
 * lines recomputed only when _levelDetailsDirty is set.
 */
#include "inventory/ArmoryNecromancerView.h"

#include <string_view>

#include <fmt/format.h>

#include "core/audio/AudioManager.h"
#include "core/config/BattleSettings.h"
#include "core/config/BattleSettingsConfiguration.h"
#include "core/events/EventManager.h"
#include "core/text/NumberFilter.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Prefabs.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "inventory/IMinionModels.h"
#include "inventory/InventoryManager.h"
#include "inventory/ItemDatabaseObject.h"
#include "inventory/Minion.h"
#include "inventory/MinionUpgradeConfig.h"
#include "inventory/NecromancerUpgradeConfigReference.h"
#include "inventory/RequirementCards.h"
#include "inventory/UpgradeMinionCardButton.h"
#include "inventory/views/ItemFace.h"
#include "online/AnalyticsManager.h"
#include "platform/localization/Localization.h"
#include "ui/MinionPreviewController.h"
#include "ui/StyleGuide.h"

namespace dusk {

namespace {

// A term without a translation comes back as the term itself, so a label then reads
// "ArmoryView/Level" instead of staying blank.
std::string L(std::string_view term) {
    return platform::Localization::GetTranslation(term).value_or(std::string(term));
}
void SetStat(const engine::Ref<engine::ui::Label>& label, StatType type, double value) {
    if (engine::ui::Label* l = label.get())
        l->text = StyleGuide::StatIconString(type, 150) + " " + NumberFilter::Format(value, true);
}

}  // namespace

// A configured reference wins; otherwise the shared config is looked up by its resource path on
// each call.
const MinionUpgradeConfig& ArmoryNecromancerView::NecromancerUpgrade() const {
    if (const NecromancerUpgradeConfigReference* r = necromancerUpgrade.get()) return r->Value();
    return engine::Resources::Load<NecromancerUpgradeConfigReference>(
               "Config/NecromancerUpgradeConfigReference")
        .Value();
}

// The fallback comes in as a function, so the inventory is asked only when the view has no bag of
// its own.
BagObject* ArmoryNecromancerView::Bag(const engine::Ref<BagObject>& own,
                                      BagObject* (*inventory)()) const {
    return own ? own.get() : inventory();
}

// Having no necromancer counts as maxed, which keeps the config from being asked about a null
// model.
bool ArmoryNecromancerView::IsMaxLevel() const {
    return !_necromancer || NecromancerUpgrade().IsLevelUpgradeMaxed(*_necromancer);
}

// Needs the levels maxed as well: at rank 5 of 5 with levels still to gain this is false.
// PressedRankUp therefore compares the rank again by itself.
bool ArmoryNecromancerView::IsMaxRank() const {
    return IsMaxLevel() && _necromancer && _necromancer->rank >= _necromancer->maxRank;
}

void ArmoryNecromancerView::OnCreate() {
    Behaviour::OnCreate();
    if (engine::ui::Button* b = RankUp.get())
        b->onClick.Add(this, &ArmoryNecromancerView::PressedRankUp);
    if (engine::ui::Toggle* t = Equipment.get())
        t->onValueChanged.Add(this, &ArmoryNecromancerView::PressedEquipment);
}

void ArmoryNecromancerView::OnStart() {
    Behaviour::OnStart();
    StartRoutine(StartUp());
}

engine::Routine<> ArmoryNecromancerView::StartUp() {
    // The fallback bags and the equipped bag are asked for only after this wait, so the panel has
    // no item and OnTick returns early until then.
    if (!InventoryManager::IsReady())
        co_await engine::Until([] { return InventoryManager::IsReady(); });
    if (BagObject* bag = Bag(necromancerBag, &InventoryManager::NecromancerBag))
        SetData(bag->GetItem(necromancerID));
    if (BagObject* equipped = InventoryManager::EquippedBag()) {
        // Remembers the very bag subscribed to, so OnDestroy removes the handler from that one
        // whatever EquippedBag returns by then.
        watchedEquipment = equipped;
        equipped->OnItemsChanged.Add(this, &ArmoryNecromancerView::OnEquippedBagChanged);
    }
}

void ArmoryNecromancerView::OnDestroy() {
    if (BagObject* equipped = watchedEquipment.get())
        equipped->OnItemsChanged.Remove(this, &ArmoryNecromancerView::OnEquippedBagChanged);
    Behaviour::OnDestroy();
}

void ArmoryNecromancerView::OnEnable() {
    Behaviour::OnEnable();
    effect.Clear(LevelParticleParent.get());
}

void ArmoryNecromancerView::OnDisable() {
    if (engine::ui::Label* l = Level.get()) l->text.clear();
    MinionPreviewController::Disable();
    Behaviour::OnDisable();
}

// A null item leaves the shown one in place. Taking the pointer by value lets the upgrade presses
// pass _item itself.
void ArmoryNecromancerView::SetData(std::shared_ptr<dusk::Item> item) {
    if (!item) return;
    _item = std::move(item);
    _necromancer = std::make_unique<Minion>(IMinionModels::Get().MinionData(
        GeneratorType::BattleNecromancer, _item->Rank, _item->Level));
    ClearFodderBag();
    BagObject* bag = upgradeBag.get();
    // Emptied first, or the last step's requirements would stay beside the new ones.
    if (bag) bag->Clear();
    ItemDatabaseObject* db = database ? database.get() : InventoryManager::CardsDatabase();
    // Every step takes any minion's cards: the generic card stands for each requirement.
    if (bag && db)
        for (const RankUpRequirement& r :
             NecromancerUpgrade().CurrentRankUpRequirement(*_necromancer))
            bag->AddItem(std::make_shared<dusk::Item>(db->GetItem(0), r.Rank, 0), r.Amount, false);
    if (engine::SceneObject* area = Requirements.get(); area && bag)
        FillRequirementCards(*area, *bag, UpgradeMinionCardTemplate, db, fodderBag.get());
    if (engine::SceneObject* result = Result.get()) {
        // No requirements means no further rank step, so the result card goes too.
        if (!bag || bag->SlotList().empty()) {
            for (engine::SceneObject* c : result->children()) {
                // Hidden before being destroyed, so it is out of sight even if the removal comes
                // later.
                c->SetActive(false);
                engine::Engine::Destroy(*c);
            }
        } else if (result->childCount() == 0 && !UpgradeMinionResultTemplate.empty()) {
            // Made only when there is none, so repeated SetData calls do not stack result cards.
            engine::Prefabs::Instantiate(UpgradeMinionResultTemplate, result);
        }
    }
    _levelDetailsDirty = true;
}

void ArmoryNecromancerView::PressedLevelUp() {
    if (!_item || IsMaxLevel()) return;
    // Payment comes before the level: when it fails, nothing has changed yet.
    if (!LevelUpRules::Pay(NecromancerUpgrade(), *_necromancer)) return;
    _item->AddLevel(1);
    // Raised before SetData, so listeners run while _necromancer still holds the old level; the
    // item already has the new one.
    EventManager::ON_NECROMANCER_LEVEL_INCREASED();
    SetData(_item);
    effect.Play(UpgradeParticleTemplate, LevelParticleParent.get());
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayButtonSFX();
}

void ArmoryNecromancerView::PressedRankUp() {
    BagObject* fodder = fodderBag.get();
    BagObject* cards = Bag(cardsBag, &InventoryManager::CardsBag);
    if (!_item || IsMaxRank() || !fodder || fodder->SlotList().empty() || !cards) return;
    // Catches the case IsMaxRank lets through: top rank reached, levels not yet maxed.
    if (_necromancer->rank >= _necromancer->maxRank) return;
    // A press on a frame-old state: the picked cards must cover every requirement now.
    ItemDatabaseObject* db = database ? database.get() : InventoryManager::CardsDatabase();
    if (!upgradeBag || !FodderCovers(*upgradeBag, *fodder, db, true)) return;
    // Every picked card must still be in the bag, or nothing is taken and nothing rises.
    for (const auto& slot : fodder->SlotList()) {
        auto own = cards->GetBagSlot(slot->Item->ID);
        // Compares the item object as well as its ID, and the amount: a pick of 3 against an owned
        // slot of 2 stops the whole rank-up.
        if (!own || own->Item != slot->Item || own->Amount < slot->Amount) {
            engine::Log::Warning(
                fmt::format("ArmoryNecromancerView: fodder {} is no longer in the bag", slot->ID));
            ClearFodderBag();
            return;
        }
    }
    // Removal starts only after the loop above has passed every slot, so a stale pick cannot leave
    // the cards half spent.
    for (const auto& slot : fodder->SlotList()) cards->RemoveItem(slot->Item, slot->Amount, false);
    ClearFodderBag();
    _item->AddRank(1);
    EventManager::ON_NECROMANCER_RANK_INCREASED();
    SetData(_item);
    effect.Play(UpgradeParticleTemplate, LevelParticleParent.get());
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayButtonSFX();
    AnalyticsManager::RankUp(GeneratorType::BattleNecromancer, _item->Rank);
}

// The value is ignored because OnTick reads the toggle itself.
void ArmoryNecromancerView::PressedEquipment(bool) { _levelDetailsDirty = true; }

// Worn gear feeds HealthWithEquipment and DamageWithEquipment, so a change there outdates the stat
// lines.
void ArmoryNecromancerView::OnEquippedBagChanged(BagObject&, const BagObject::ItemsEventArgs*) {
    _levelDetailsDirty = true;
}

void ArmoryNecromancerView::ClearFodderBag() {
    if (BagObject* fodder = fodderBag.get()) fodder->Clear();
}

void ArmoryNecromancerView::OnTick() {
    if (!_item || !_necromancer) return;
    const Minion& m = *_necromancer;
    // Written every tick, which also brings the text back after OnDisable has emptied it.
    if (engine::ui::Label* l = Level.get())
        l->text = fmt::format("{} {}", L("ArmoryView/Level"), _item->Level);
    ItemFace::ShowRankPips(Ranks.get(), _item->Rank);
    if (_levelDetailsDirty) {
        _levelDetailsDirty = false;
        const bool withEquipment = Equipment && Equipment->isOn();
        const double h = withEquipment ? m.HealthWithEquipment() : m.Health();
        const double d = withEquipment ? m.DamageWithEquipment() : m.Damage();
        const BattleSettings& settings = BattleSettingsConfiguration::InUse();
        // Power is health plus damage, so 300 and 50 show as 350.
        SetStat(Power, StatType::Power, h + d);
        // Mana and its regeneration come from the battle settings, not from the necromancer's
        // model.
        SetStat(Mana, StatType::Mana, settings.ManaCapacity);
        SetStat(ManaRegen, StatType::ManaRegen, settings.ManaRegen);
        SetStat(Health, StatType::Health, h);
        SetStat(Damage, StatType::Damage, d);
    }
    LevelUpRules::Show(NecromancerUpgrade(), m, LevelUp.get(), LevelUpText.get(),
                       RankUpNotification.get());
    const bool belowMaxRank = m.rank < m.maxRank;
    if (RankMax) RankMax->object().SetActive(!belowMaxRank);
    engine::ui::Button* rankUp = RankUp.get();
    if (rankUp) rankUp->object().SetActive(belowMaxRank);
    if (!belowMaxRank || !rankUp) return;
    // Starts out pressable each tick; a single requirement card that is not yet filled turns it
    // off below.
    rankUp->interactable = true;
    // The player picks the fodder: nothing is pressed for them.
    if (engine::SceneObject* area = Requirements.get())
        for (UpgradeMinionCardButton* r :
             area->GetComponentsInChildren<UpgradeMinionCardButton>()) {
            // Set on every tick, so cards built since the last one get it too.
            r->IsNecromancer = true;
            if (!r->IsMaxed()) rankUp->interactable = false;
        }
}

}  // namespace dusk
