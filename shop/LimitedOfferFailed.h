#pragma once
// A limited offer whose purchase failed, kept until it is offered again.
#include <cstdint>
#include <optional>
#include <string>

#include "online/LimitedOffer.h"

namespace dusk {

struct LimitedOfferFailed {
    std::optional<LimitedOffer> Offer;
    int32_t Size = 0;
    std::optional<std::string> Message;
    bool operator==(const LimitedOfferFailed&) const = default;
};
DUSK_RECORD(LimitedOfferFailed, "LimitedOfferFailed", (), (Offer, Size, Message))

}  // namespace dusk
