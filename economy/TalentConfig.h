#pragma once
// TalentConfig, BranchConfig: one grimoire node and the nodes of one branch, as authored.
#include <cstdint>
#include <string>
#include <vector>

#include "core/types/GeneratorType.h"
#include "core/types/RaceType.h"
#include "core/types/StatType.h"
#include "economy/CurrencyInt.h"
#include "engine/Math.h"
#include "platform/Record.h"

namespace dusk {

struct TalentConfig {
    int32_t index = 0;
    std::vector<int32_t> links;  // parent indices; empty for a root
    engine::Vec2 position;
    bool requireAllLinks = false;  // every parent maxed, else one is enough
    StatType type = StatType::Power;
    float statModifier = 0;  // per tier
    RaceType faction = RaceType::All;
    GeneratorType minion = GeneratorType::None;
    std::vector<CurrencyInt> cost;  // one price per tier
    bool operator==(const TalentConfig&) const = default;
};
DUSK_RECORD(TalentConfig, "Quillmoss.Viri.GoG.TalentConfig", (),
            (index, links, position, requireAllLinks, type, statModifier, faction, minion, cost))

struct BranchConfig {
    std::vector<TalentConfig> talents;
    bool operator==(const BranchConfig&) const = default;
};
DUSK_RECORD(BranchConfig, "Quillmoss.Viri.GoG.BranchConfig", (), (talents))

// Why the branch cannot be drawn or bought from (an index twice, a link to no node), else "".
std::string ValidationError(const BranchConfig& branch);

}  // namespace dusk
