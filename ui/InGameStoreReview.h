#pragma once
// The store review as the desktop game offers it: the desktop's store has no in-app review, so
// a granted request launches the game's own rating dialog (RatingPopupView) and completes when
// the player closes it. Without a rating dialog in the loaded scenes the service is
// unavailable.
#include <cstdint>
#include <optional>

#include "platform/app/StoreReview.h"

namespace dusk {

class InGameStoreReview : public platform::StoreReview {
  public:
    platform::Operation<platform::ReviewFlowResult> RequestReviewFlow() override;
    platform::Operation<platform::ReviewErrorCode> LaunchReviewFlow(
        const platform::ReviewInfo& info) override;

  private:
    uint64_t nextId_ = 1;
    std::optional<uint64_t> granted_;  // the one request not launched yet
};

}  // namespace dusk
