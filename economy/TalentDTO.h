#pragma once
// TalentDTO, NodeEventArgs: a talent with its progress, and the node-changed event's argument.
#include "core/types/RaceType.h"
#include "economy/GoGSave.h"
#include "economy/TalentConfig.h"
#include "economy/TalentStat.h"

namespace dusk {

struct TalentDTO {
    RaceType Branch = RaceType::All;
    TalentConfig Config;
    TalentProgress Progress;

    // The bonus of the tiers bought; the product is taken in single precision, as the tree
    // shows it, then widened.
    TalentStat Modifier() const {
        const float amount = Config.statModifier * static_cast<float>(Progress.progress);
        return TalentStat(Config.faction, Config.minion, Config.type, static_cast<double>(amount));
    }
};

struct NodeEventArgs {
    RaceType branchFaction = RaceType::All;
    TalentConfig config;
    TalentProgress progress;
};

}  // namespace dusk
