/*
 * Starts, repeats, completes and leaves campaign stages through static calls that all work on one
 * manager asset. Entering a stage reloads the minions, keeps the campaign context in _context and
 * then asks for the scene; calls about the running battle read that context through Context().
 * Minion models come from the campaign context's factory, which gets a type, rank and level plus
 * the matching card. Two objects at the end register themselves at program start, so other code
 * can get settings and models through interfaces instead of this class.
 */
#include "battle/flow/BattleManager.h"

#include <stdexcept>

#include "battle/flow/BattleContext.h"
#include "battle/flow/CampaignBattleContextAsset.h"
#include "core/config/IBattleSettingsSource.h"
#include "core/events/EventManager.h"
#include "core/startup/SceneTransitioner.h"
#include "engine/Resources.h"
#include "inventory/BagObject.h"
#include "inventory/IMinionModels.h"
#include "inventory/InventoryManager.h"
#include "inventory/ItemDatabaseObject.h"
#include "inventory/MinionCardObject.h"
#include "online/AnalyticsManager.h"
#include "platform/Json.h"
#include "ui/GUIManager.h"

namespace dusk::battle {

// The names start from the defaults in BattleManagerNames. An empty name skips the load and leaves
// the pointer as it was, so a manager without a bag keeps null there and Cards() turns to the
// inventory.
void BattleManager::Bind(std::string_view json) {
    BattleManagerNames n;
    platform::json::Read(json, n);
    if (!n.campaignContext.empty())
        campaignContext = &engine::Resources::Load<CampaignBattleContextAsset>(n.campaignContext);
    if (!n.bag.empty()) bag = &engine::Resources::Load<BagObject>(n.bag);
    if (!n.settings.empty())
        settings = &engine::Resources::Load<BattleSettingsConfiguration>(n.settings);
}

BattleManager& BattleManager::Required() {
    BattleManager* m = Instance();
    if (!m) throw std::logic_error("no BattleManager asset in Managers");
    return *m;
}

CampaignBattleContextAsset* BattleManager::Context() {
    BattleManager& m = Required();
    // EnterCampaign also sets _context; this line serves a caller that asks before a stage was
    // entered. The result is still null when the manager has no campaign context.
    if (!m._context) m._context = m.campaignContext;
    return m._context;
}

const BattleSettings& BattleManager::Settings() { return BattleSettingsConfiguration::InUse(); }

dusk::MinionFactory& BattleManager::MinionFactory() {
    // Reads campaignContext rather than _context, so models can be built before a battle has been
    // entered.
    CampaignBattleContextAsset* c = Required().campaignContext;
    if (!c) throw std::logic_error("the BattleManager has no campaign context");
    return c->MinionFactory();
}

// SelectStage goes first because it throws for a stage without waves, and then no minions are
// reloaded, no scene is loaded and no event fires. ON_STAGE_ENTERED comes last, after the scene
// was asked for.
void BattleManager::EnterCampaign(int selectedStageIndex) {
    Required().campaignContext->SelectStage(selectedStageIndex);
    EnterCampaign();
    EventManager::ON_STAGE_ENTERED(selectedStageIndex);
}

void BattleManager::EnterCampaign() {
    BattleManager& m = Required();
    m.campaignContext->ReloadMinions();
    // Must be set before the analytics call, which reads stage, kingdom and difficulty through
    // Context().
    m._context = m.campaignContext;
    LevelStartedAnalytics();
    SceneTransitioner::LoadScene(2, false);
}

void BattleManager::EnterCampaign(int selectedStageIndex, const BagObject* teamBag,
                                  const BagObject* ownedBag, const BagObject* necroBag,
                                  int sceneIndex) {
    Required().campaignContext->SelectStage(selectedStageIndex);
    EnterCampaign(teamBag, ownedBag, necroBag, sceneIndex);
    EventManager::ON_STAGE_ENTERED(selectedStageIndex);
}

// The caller picks the bags and the scene. Unlike the overload without bags, this one reports no
// level start.
void BattleManager::EnterCampaign(const BagObject* teamBag, const BagObject* ownedBag,
                                  const BagObject* necroBag, int sceneIndex) {
    BattleManager& m = Required();
    m.campaignContext->ReloadMinions(teamBag, ownedBag, necroBag);
    m._context = m.campaignContext;
    SceneTransitioner::LoadScene(sceneIndex, false);
}

// Only marks the stage as complete. It neither reports the win nor changes the scene;
// VictoryAnalytics and Next are separate calls.
void BattleManager::Victory() { Context()->CompleteStage(Context()->StageIndex()); }
// The selected stage index stays as it is, so the same stage starts again with reloaded minions
// and counts as a new level start.
void BattleManager::TryAgain() { EnterCampaign(); }
// From stage 4 this enters stage 5. If the campaign has no waves for the next index, SelectStage
// throws before anything is loaded.
void BattleManager::Next() { EnterCampaign(Context()->StageIndex() + 1); }

void BattleManager::Menu(bool showConfirmation) {
    if (!showConfirmation) {
        SceneTransitioner::LoadScene(1, false);
        return;
    }
    // The answer callback captures nothing, so it stays valid after this call has returned.
    // Answering no leaves the scene as it is.
    GUIManager::ShowQuestion({.titleKey = "MainMenu",
                              .questionKey = "ExitToMenu",
                              .yesKey = "Yes",
                              .noKey = "No",
                              .answer = [](bool yes) {
                                  if (yes) SceneTransitioner::LoadScene(1, false);
                              }});
}

void BattleManager::ReloadMinions(const BagObject* teamBag, const BagObject* ownedBag,
                                  const BagObject* necroBag) {
    Context()->ReloadMinions(teamBag, ownedBag, necroBag);
}

void BattleManager::ReloadMinions() { Context()->ReloadMinions(); }

const std::vector<dusk::Minion>& BattleManager::Minions() { return Context()->Minions(); }

namespace {
// The bag's card database, or the inventory's when the manager names no bag.
const ItemDatabaseObject* Cards() {
    BattleManager* m = BattleManager::Instance();
    if (m && m->bag && m->bag->Database) return m->bag->Database.get();
    return InventoryManager::CardsDatabase();
}
// Returns the first card of the type in list order; null means no database or no such card.
const MinionCardObject* CardOf(GeneratorType type) {
    const ItemDatabaseObject* cards = Cards();
    if (!cards) return nullptr;
    for (const auto& definition : cards->Items)
        if (const auto* card = dynamic_cast<const MinionCardObject*>(definition.get());
            card && card->GeneratorType == type)
            return card;
    return nullptr;
}
}  // namespace

dusk::Minion BattleManager::MinionData(const Item& item) {
    const ItemDatabaseObject* cards = Cards();
    auto* card =
        dynamic_cast<const MinionCardObject*>(cards ? cards->GetItem(item.Index) : nullptr);
    // Also reached without a card database, because card is null then too.
    if (!card) throw std::invalid_argument("the item is not a minion card");
    return MinionData(card->GeneratorType, item.Rank, item.Level);
}

dusk::Minion BattleManager::MinionData(GeneratorType type, int rank, int level) {
    // A type without a card hands null to the factory instead of failing here.
    return MinionFactory().Unit(MinionDefinition(type, rank, level), CardOf(type));
}

void BattleManager::LevelStartedAnalytics() {
    auto* c = Context();
    AnalyticsManager::LevelStarted(c->StageIndex(), c->KingdomIndex(),
                                   static_cast<int>(c->Difficulty()));
}
void BattleManager::VictoryAnalytics() {
    auto* c = Context();
    AnalyticsManager::LevelComplete(c->StageIndex(), c->KingdomIndex(),
                                    static_cast<int>(c->Difficulty()));
}
void BattleManager::LoseAnalytics() {
    auto* c = Context();
    AnalyticsManager::LevelFail(c->StageIndex(), c->KingdomIndex(),
                                static_cast<int>(c->Difficulty()));
}

// The manager's statics load its asset on first use. The sources below forward to them and
// register when the program starts, so asking through them loads the asset at the same moment.
namespace {

class SettingsSource final : public IBattleSettingsSource {
  public:
    SettingsSource() { Register(this); }
    const BattleSettingsConfiguration* Settings() override {
        // Looked up on each call and not in the constructor, so registering at program start does
        // not load the asset.
        BattleManager* m = BattleManager::Instance();
        return m ? m->settings : nullptr;
    }
};

class MinionModels final : public IMinionModels {
  public:
    MinionModels() { Register(this); }
    dusk::Minion MinionData(const Item& item) override { return BattleManager::MinionData(item); }
    dusk::Minion MinionData(GeneratorType type, int rank, int level) override {
        return BattleManager::MinionData(type, rank, level);
    }
};

// Nothing refers to these two by name. They exist for their constructors, and removing them would
// leave both interfaces without these sources.
SettingsSource settingsSource;
MinionModels minionModels;

}  // namespace

}  // namespace dusk::battle
