#include "core/config/CampaignKingdoms.h"

namespace dusk {

std::string CampaignKingdoms::Title(int32_t kingdom) const {
    if (!title || kingdom < 0 || static_cast<size_t>(kingdom) >= title->size()) return {};
    return (*title)[static_cast<size_t>(kingdom)];
}

}  // namespace dusk
