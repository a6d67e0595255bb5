#pragma once
// One grimoire branch: the authored nodes, replaced by the remote value of its key. A remote
// branch that links to no node or repeats an index is refused and the previous one stays.
#include <string>
#include <vector>

#include "core/config/CheckedRemoteReferenceData.h"
#include "economy/TalentConfig.h"

namespace dusk {

class BranchConfigReference : public CheckedRemoteReferenceData<BranchConfig> {
  public:
    // Authoring only: a spreadsheet export (a JSON list of talents) and its merged result.
    std::string GoogleSheetJson;
    std::vector<TalentConfig> GoogleSheetConfig;

    // Parses GoogleSheetJson into GoogleSheetConfig and gives each sheet row the layout
    // (position, links, join rule) of the local talent at the same place; a minion's race
    // wins over the sheet's. Throws std::runtime_error ("Empty") or platform::FormatError,
    // after logging the sheet.
    void TryLoadGoogleSheetJson();
};

}  // namespace dusk
