#pragma once
// The grimoire: five talent branches (remote-backed assets), the tiers bought ("gog.save"),
// and the stats those tiers give, which battle minions read. A configuration asset
// (assets/Managers/TalentManager.json names the branch assets and the minion cards). While the
// grimoire is locked in the settings the stat queries see nothing.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/save/IDataProvider.h"
#include "core/save/SaveProviders.h"
#include "core/save/ScriptableSingletonManager.h"
#include "core/types/GeneratorType.h"
#include "core/types/RaceType.h"
#include "economy/BranchConfigReference.h"
#include "economy/GoGSave.h"
#include "economy/TalentDTO.h"
#include "economy/TalentStat.h"
#include "engine/Event.h"
#include "engine/Ref.h"

namespace dusk {

class ItemDatabaseObject;

class TalentManager : public ScriptableSingletonManager<TalentManager>, public IDataProvider {
  public:
    static constexpr const char* StaticKey = "gog.save";
    // A tier was bought.
    static inline engine::StaticEvent<const NodeEventArgs&> NodeChanged;

    engine::Ref<BranchConfigReference> necroBranchRemote, zombieBranchRemote, etherealBranchRemote,
        vampiricBranchRemote, skeletonBranchRemote;
    GoGSave save;
    std::vector<TalentStat> stats;  // of the bought tiers, rebuilt by Load and Save
    engine::Ref<ItemDatabaseObject> minionDatabase;  // minion cards, for portraits

    // The branch of `faction`; an empty one for All or an unknown race.
    BranchConfig Config(RaceType faction) const;
    // The saved progress of `faction`; for another race a scratch record nobody stores.
    BranchProgress& Progress(RaceType faction);

    // Every configured talent of the branch with its progress, in configuration order; a
    // talent without a progress record gets one at 0, stored with the next save.
    static std::vector<TalentDTO> BranchTalents(RaceType branch);
    static std::optional<dusk::TalentConfig> TalentConfig(RaceType faction, int index);
    static std::optional<dusk::TalentProgress> TalentProgress(RaceType faction, int index);
    static std::optional<TalentDTO> NodeDTO(RaceType branch, int index);
    static bool IsMaxed(const dusk::TalentConfig& config, const dusk::TalentProgress& progress);
    // Not maxed, the inventory ready and the next tier's price in the misc bag.
    static bool CanUpgrade(const dusk::TalentConfig& config, const dusk::TalentProgress& progress);

    // Buys one tier: charges it, then raises the tier, saves and tells NodeChanged. False,
    // changing nothing, when the talent is unknown or cannot be bought.
    bool TryUpgradeTalent(RaceType faction, int index);

    // `stats` while the grimoire is unlocked, else nothing.
    const std::vector<TalentStat>& Stats() const;
    // The stats for a race and minion type (All and None match every one), in order.
    std::vector<TalentStat> GetItems(RaceType race, GeneratorType minion) const;
    double Stat(RaceType race, GeneratorType minion, StatType type) const;
    // Only the stats of exactly this race, minion and stat.
    double ExactStat(RaceType race, GeneratorType minion, StatType type) const;

    void UpdateStats();
    void Save();
    // Takes the stored record; one of another class is logged and the state stays.
    void Load();
    void ResetSave();

    // The sprite name of the minion card of `type`; none without one.
    static std::optional<std::string> MinionPortrait(GeneratorType type);

    std::string Key() const override { return StaticKey; }
    // {"necroBranchRemote": "Talents/Necromancer", ..., "minionDatabase": "..."}.
    void Bind(std::string_view json) override;
    void OnEnable() override;

    // The branch asset of `faction`; null for All or an unknown race.
    BranchConfigReference* Reference(RaceType faction) const;
};
DUSK_SAVE_PROVIDER(TalentManager, GoGSave)

}  // namespace dusk
