/*
 * Holds one battle's inputs and fills them in steps: Bind resolves the asset names in the JSON,
 * ReloadMinions builds units from bags through the factory, and ReloadWaves replaces the wave
 * list. The factory takes its inputs from this same context, so Bind belongs before the first
 * reload. The campaign variant adds a stage index, which SelectStage checks and stores and which
 * the stage and environment lookups then use.
 */
#include "battle/flow/BattleContext.h"

#include <stdexcept>

#include "battle/flow/BattleManager.h"
#include "battle/flow/KingdomBattleEnvironments.h"
#include "battle/flow/MinionConfigurationManager.h"
#include "campaign/CampaignManager.h"
#include "engine/Time.h"
#include "inventory/BagObject.h"
#include "inventory/Item.h"
#include "inventory/ItemDatabaseObject.h"
#include "inventory/MinionCardObject.h"
#include "platform/Json.h"

namespace dusk::battle {

namespace {
// An empty name means the reference is not set and gives null, which is why the readers below test
// their pointers.
template <class T>
T* LoadNamed(const std::string& name) {
    return name.empty() ? nullptr : &engine::Resources::Load<T>(name);
}

// The best of a list of (rank, level) by rank, then level; the first on a full tie.
template <class It>
It Best(It begin, It end) {
    // Here end also stands for "nothing chosen yet", so an empty range returns end. From (2,5),
    // (3,1), (3,4) the last wins: rank 3 beats 2, then level 4 beats 1.
    It best = end;
    for (It it = begin; it != end; ++it) {
        const MinionDefinition& d = it->definition;
        if (best == end || d.Rank() > best->definition.Rank() ||
            (d.Rank() == best->definition.Rank() && d.Level() > best->definition.Level()))
            best = it;
    }
    return best;
}
}  // namespace

void BattleContext::Bind(std::string_view json) {
    BattleContextNames n;
    platform::json::Read(json, n);
    fallbackTeam = LoadNamed<BagObject>(n.fallbackTeam);
    fallbackNecromancer = LoadNamed<BagObject>(n.fallbackNecromancer);
    fallbackOwnedMinions = LoadNamed<BagObject>(n.fallbackOwnedMinions);
    minions = LoadNamed<MinionListReference>(n.minions);
    waves = LoadNamed<WavesReference>(n.waves);
    minionRankModifiers = LoadNamed<RankModifiersReference>(n.minionRankModifiers);
    minionBaseValues = LoadNamed<MinionBaseValuesReference>(n.minionBaseValues);
    // The configurations come from the shared manager, not from a name in the JSON.
    minionConfigs = MinionConfigurationManager::Instance();
    minionStatGrowth = n.minionStatGrowth;
}

// Joins two sources: the slot's item gives rank and level, the database entry gives the type.
// Entries that are not minion cards are dropped, so positions in the result need not match slot
// numbers. A missing bag or database gives an empty list.
std::vector<BattleContext::CardDefinition> BattleContext::CardDefinitions(const BagObject* bag) {
    std::vector<CardDefinition> out;
    if (!bag || !bag->Database) return out;
    for (const auto& slot : bag->Slots()) {
        auto* card =
            dynamic_cast<const MinionCardObject*>(bag->Database->GetItem(slot->Item->Index));
        if (card)
            out.push_back(
                {MinionDefinition(card->GeneratorType, slot->Item->Rank, slot->Item->Level), card});
    }
    return out;
}

std::vector<MinionDefinition> BattleContext::Definitions(const BagObject* bag) {
    std::vector<MinionDefinition> out;
    for (const CardDefinition& c : CardDefinitions(bag)) out.push_back(c.definition);
    return out;
}

// Rebuilds the team, the necromancer and the Didozo in one call, each replaced as a whole.
void BattleContext::ReloadMinions(const BagObject* teamBag, const BagObject* ownedBag,
                                  const BagObject* necroBag) {
    const dusk::MinionFactory& factory = MinionFactory();
    std::vector<dusk::Minion> team;
    for (const CardDefinition& c : CardDefinitions(teamBag))
        team.push_back(factory.Unit(c.definition, c.card));
    if (minions) minions->data = std::move(team);

    // These defaults hold when the bag is missing or empty: the necromancer is then built at rank
    // 1, level 1 and without a card.
    int32_t rank = 1, level = 1;
    const ItemObject* necroCard = nullptr;
    if (necroBag) {
        // Kept in a local until the card is looked up, because best is a bare pointer to one of
        // these items.
        auto items = necroBag->Items();
        const dusk::Item* best = nullptr;
        for (const auto& item : items)
            if (!best || item->Rank > best->Rank ||
                (item->Rank == best->Rank && item->Level > best->Level))
                best = item.get();
        if (best) {
            rank = best->Rank;
            level = best->Level;
            if (necroBag->Database) necroCard = necroBag->Database->GetItem(best->Index);
        }
    }
    _necromancer =
        factory.Unit(MinionDefinition(GeneratorType::BattleNecromancer, rank, level), necroCard);

    // Only the owned bag's flying skulls compete for the Didozo. Without any, a rank 1, level 1
    // skull without a card takes the place, so _didozo is set after every reload.
    std::vector<CardDefinition> skulls;
    for (const CardDefinition& c : CardDefinitions(ownedBag))
        if (c.definition.Type() == GeneratorType::FlyingSkull) skulls.push_back(c);
    auto best = Best(skulls.begin(), skulls.end());
    _didozo = best != skulls.end()
                  ? factory.Unit(best->definition, best->card)
                  : factory.Unit(MinionDefinition(GeneratorType::FlyingSkull, 1, 1));
}

void BattleContext::ReloadMinions() {
    // The three bags share one type, so swapped arguments would still compile: the order is team,
    // owned, necromancer.
    ReloadMinions(fallbackTeam, fallbackOwnedMinions, fallbackNecromancer);
}

void BattleContext::ReloadWaves(std::vector<Wave> list) {
    // Without a waves asset the list is dropped and Waves() stays empty.
    if (waves) waves->data = std::move(list);
}

bool BattleContext::PausedWithAnimations() const {
    // A pause made with SetPaused leaves the time scale alone, so at normal speed this stays false
    // while Paused() is true.
    return _paused && engine::Time::scale() == 0.0f;
}

void BattleContext::SetPausedWithAnimations(bool value) {
    _paused = value;
    // Resuming sets the scale to 1, whatever it was before the pause.
    engine::Time::SetScale(value ? 0.0f : 1.0f);
}

// A reference must be returned even without an asset, so an empty member stands in; the waves,
// base values and rank modifiers work the same way.
const std::vector<dusk::Minion>& BattleContext::Minions() const {
    return minions ? minions->data : noMinions_;
}

const std::vector<Wave>& BattleContext::Waves() const { return waves ? waves->data : noWaves_; }

// The first minion of the type wins. The pointer leads into the minion list, so it must not be
// kept across ReloadMinions, which replaces that list.
const dusk::Minion* BattleContext::Minion(GeneratorType type) const {
    for (const dusk::Minion& m : Minions())
        if (m.Type() == type) return &m;
    return nullptr;
}

const UnitBaseValues<GeneratorType, MinionBase>& BattleContext::Values() const {
    return minionBaseValues ? minionBaseValues->Value() : noValues_;
}

const dusk::RankModifiers& BattleContext::RankModifiers() const {
    return minionRankModifiers ? minionRankModifiers->Value() : noRanks_;
}

dusk::MinionFactory& BattleContext::MinionFactory() {
    if (!_minionFactory) _minionFactory.emplace(*this);
    return *_minionFactory;
}

void CampaignBattleContextAsset::OnEnable() {
    // The bag is held as const, and the cast is there to reach its event for subscribing.
    if (fallbackTeam)
        const_cast<BagObject*>(fallbackTeam)
            ->OnItemsChanged.Add(this, &CampaignBattleContextAsset::OnTeamChanged);
}

void CampaignBattleContextAsset::OnDisable() {
    if (fallbackTeam)
        const_cast<BagObject*>(fallbackTeam)
            ->OnItemsChanged.Remove(this, &CampaignBattleContextAsset::OnTeamChanged);
}

void CampaignBattleContextAsset::SelectStage(int32_t selectedStageIndex) {
    const auto& stages = CampaignManager::Kingdom().stages;
    // Checked before anything is stored, so a bad index throws and leaves the earlier stage and
    // waves in place. With 5 stages, 0 to 4 pass.
    if (selectedStageIndex < 0 || static_cast<size_t>(selectedStageIndex) >= stages.size())
        throw std::out_of_range("selectedStageIndex");
    _stageIndex = selectedStageIndex;
    ReloadWaves(stages[static_cast<size_t>(selectedStageIndex)].waves);
}

void CampaignBattleContextAsset::Bind(std::string_view json) {
    // The base reads its own names from the JSON first; the same text is then read again for the
    // environments.
    BattleContext::Bind(json);
    CampaignContextNames n;
    platform::json::Read(json, n);
    _environments = LoadNamed<KingdomBattleEnvironmentsConfiguration>(n.environments);
}

const std::vector<battle::BattleEnvironment>& CampaignBattleContextAsset::Environments() const {
    return _environments ? _environments->Environments() : noEnvironments_;
}

battle::BattleEnvironment CampaignBattleContextAsset::BattleEnvironment() const {
    const auto& environments = Environments();
    // SelectStage checked the index against the stages, not against this separate list: with 10
    // stages and 8 environments, stage 8 can be selected but throws here.
    if (_stageIndex < 0 || static_cast<size_t>(_stageIndex) >= environments.size())
        throw std::out_of_range("stage index outside the environment list");
    return environments[static_cast<size_t>(_stageIndex)];
}

const dusk::Stage& CampaignBattleContextAsset::Stage() const {
    const auto& stages = CampaignManager::Kingdom().stages;
    // The kingdom is asked for anew on each call and may differ from the one SelectStage saw, so
    // the index is checked again.
    if (_stageIndex < 0 || static_cast<size_t>(_stageIndex) >= stages.size())
        throw std::out_of_range("stage index outside the kingdom's stages");
    return stages[static_cast<size_t>(_stageIndex)];
}

void CampaignBattleContextAsset::CompleteStage(int32_t selectedStageIndex) {
    CampaignManager::CompleteStage(selectedStageIndex);
}

bool CampaignBattleContextAsset::LastStage() const {
    // The size is made signed before the subtraction, so a kingdom without stages gives -1 instead
    // of wrapping around. With 5 stages, index 4 is the last.
    return _stageIndex >= static_cast<int32_t>(CampaignManager::Kingdom().stages.size()) - 1;
}

int32_t CampaignBattleContextAsset::KingdomIndex() const {
    return CampaignManager::Kingdom().kingdomId;
}

StageDifficulty CampaignBattleContextAsset::Difficulty() const {
    return CampaignManager::Get().CurrentDifficulty();
}

}  // namespace dusk::battle
