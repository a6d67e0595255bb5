#pragma once
// The inputs of one battle as a configuration asset that outlives scenes: the team, the
// necromancer, the Didozo, the waves, the minion factory's inputs, the pause flag and the
// combat-lost event. CampaignBattleContextAsset adds the stage, kingdom and difficulty.
#include <optional>
#include <string>
#include <vector>

#include "battle/flow/IBattleContext.h"
#include "battle/flow/MinionFactory.h"
#include "battle/flow/WavesReference.h"
#include "core/units/RankModifiersReference.h"
#include "engine/Resources.h"
#include "inventory/BagObject.h"
#include "inventory/MinionBaseValuesReference.h"
#include "inventory/MinionListReference.h"

namespace dusk {
struct Stage;
}

namespace dusk::battle {

// The asset names a context's JSON gives for its references.
struct BattleContextNames {
    std::string fallbackTeam, fallbackNecromancer, fallbackOwnedMinions;
    std::string minions, waves, minionRankModifiers, minionBaseValues;
    double minionStatGrowth = 1.01;
};
DUSK_RECORD(BattleContextNames, "BattleContextNames", (),
            (fallbackTeam, fallbackNecromancer, fallbackOwnedMinions, minions, waves,
             minionRankModifiers, minionBaseValues, minionStatGrowth))

class BattleContext : public engine::ConfigAsset,
                      public virtual IBattleContext,
                      public IMinionFactoryDependencies {
  public:
    const BagObject* fallbackTeam = nullptr;
    const BagObject* fallbackNecromancer = nullptr;
    const BagObject* fallbackOwnedMinions = nullptr;
    MinionListReference* minions = nullptr;
    WavesReference* waves = nullptr;
    const RankModifiersReference* minionRankModifiers = nullptr;
    const IUnitConfigProvider<GeneratorType, MinionConfig>* minionConfigs = nullptr;
    const MinionBaseValuesReference* minionBaseValues = nullptr;
    double minionStatGrowth = 1.01;
    bool animationPaused = false;  // carried; nothing reads it

    void Bind(std::string_view json) override;

    // A minion card of a bag: its definition (rank forced) and the card itself.
    struct CardDefinition {
        MinionDefinition definition;
        const ItemObject* card = nullptr;
    };
    // The definitions of a bag's minion cards, rank forced, in slot order.
    static std::vector<MinionDefinition> Definitions(const BagObject* bag);
    static std::vector<CardDefinition> CardDefinitions(const BagObject* bag);

    void ReloadMinions(const BagObject* teamBag, const BagObject* ownedBag,
                       const BagObject* necroBag) override;
    void ReloadMinions() override;
    void SetTeam(const BagObject* teamBag) { fallbackTeam = teamBag; }
    void ReloadWaves(std::vector<Wave> list);

    bool Paused() const override { return _paused; }
    void SetPaused(bool value) override { _paused = value; }
    bool PausedWithAnimations() const override;
    void SetPausedWithAnimations(bool value) override;
    engine::Event<IBattleContext*>& OnCombatLost() override { return onCombatLost_; }
    void CombatLost() override { onCombatLost_.Raise(this); }

    const std::vector<dusk::Minion>& Minions() const override;
    const std::optional<dusk::Minion>& Necromancer() const override { return _necromancer; }
    const std::optional<dusk::Minion>& Didozo() const override { return _didozo; }
    const std::vector<Wave>& Waves() const override;
    const dusk::Minion* Minion(GeneratorType type) const override;

    const IUnitConfigProvider<GeneratorType, MinionConfig>* Configs() const override {
        return minionConfigs;
    }
    const UnitBaseValues<GeneratorType, MinionBase>& Values() const override;
    const dusk::RankModifiers& RankModifiers() const override;
    double StatGrowth() const override { return minionStatGrowth; }
    // Created on first use with this context as its inputs.
    dusk::MinionFactory& MinionFactory();

  protected:
    std::optional<dusk::Minion> _necromancer;
    std::optional<dusk::Minion> _didozo;
    std::optional<dusk::MinionFactory> _minionFactory;
    bool _paused = false;

  private:
    engine::Event<IBattleContext*> onCombatLost_;
    std::vector<dusk::Minion> noMinions_;
    std::vector<Wave> noWaves_;
    UnitBaseValues<GeneratorType, MinionBase> noValues_;
    dusk::RankModifiers noRanks_;
};

}  // namespace dusk::battle
