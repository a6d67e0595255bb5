/*
 * Holds the save as plain values in three nested levels: the save has one record per branch, and
 * each branch has a list of talent entries. A default-built save has five empty lists, and
 * equality runs down through all levels.
 */
#pragma once
// TalentProgress, BranchProgress, GoGSave: the tiers bought, per branch, saved as "gog.save".
#include <cstdint>
#include <vector>

#include "platform/Record.h"

namespace dusk {

struct TalentProgress {
    int32_t index = 0;
    int32_t progress = 0;  // tiers bought
    bool operator==(const TalentProgress&) const = default;
};
DUSK_RECORD(TalentProgress, "Quillmoss.Viri.GoG.TalentProgress", (), (index, progress))

struct BranchProgress {
    std::vector<TalentProgress> talents;
    // List order counts: entries (0, 2), (1, 1) differ from (1, 1), (0, 2).
    bool operator==(const BranchProgress&) const = default;
};
DUSK_RECORD(BranchProgress, "Quillmoss.Viri.GoG.BranchProgress", (), (talents))

struct GoGSave {
    BranchProgress necroProgress;
    BranchProgress zombieProgress;
    BranchProgress etherealProgress;
    BranchProgress vampiricProgress;
    BranchProgress skeletonProgress;
    bool operator==(const GoGSave&) const = default;
};
DUSK_RECORD(GoGSave, "Quillmoss.Viri.GoG.GoGSave", (),
            (necroProgress, zombieProgress, etherealProgress, vampiricProgress, skeletonProgress))

}  // namespace dusk
