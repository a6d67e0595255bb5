#include "platform/ads/AdMediation.h"

#include <nlohmann/json.hpp>

#include "platform/ads/LocalAdNetwork.h"
#include "platform/detail/ServiceSlot.h"

namespace dusk::platform {

namespace {
detail::ServiceSlot<AdMediation>& Slot() {
    static detail::ServiceSlot<AdMediation> slot([] { return std::make_shared<LocalAdNetwork>(); });
    return slot;
}
}  // namespace

std::string MediationAdInfo::ToJson() const {
    nlohmann::ordered_json j{{"networkName", networkName},
                             {"networkPlacement", networkPlacement},
                             {"adUnitId", adUnitId},
                             {"revenue", revenue}};
    return j.dump();
}

AdMediation& AdMediation::Instance() { return Slot().Get(); }

void AdMediation::Install(std::shared_ptr<AdMediation> mediation) {
    Slot().Set(std::move(mediation));
}

}  // namespace dusk::platform
