#pragma once
// CampaignKingdoms: the title of each campaign kingdom.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Record.h"

namespace dusk {

struct CampaignKingdoms {
    std::optional<std::vector<std::string>> title;
    // The title at the zero-based kingdom index; empty outside the list.
    std::string Title(int32_t kingdom) const;
};
DUSK_RECORD(CampaignKingdoms, "CampaignKingdoms", (), (title))

// A list given must name every kingdom: an empty one (or an empty title) leaves the kingdom
// selection without words.
std::string ValidationError(const CampaignKingdoms& k);

}  // namespace dusk
