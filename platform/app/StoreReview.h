#pragma once
// The in-app store review: ask the store for a review flow, then launch it with the
// information that came back. Both steps complete on a later frame with an error code; the
// store alone decides whether the player sees anything. The desktop has no in-app review, so
// the embedded default grants every request, records each launch and shows nothing.
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/app/Operation.h"

namespace dusk::platform {

enum class ReviewErrorCode : int32_t {
    NoError = 0,
    ServiceUnavailable = 1,  // no store on this device
    InvalidRequest = 2,      // a launch without information from a request, or used twice
    InternalError = 3,
};
std::string_view ToString(ReviewErrorCode code);

// What a granted request hands to the launch; opaque to the game.
struct ReviewInfo {
    uint64_t id = 0;
};

struct ReviewFlowResult {
    ReviewErrorCode error = ReviewErrorCode::NoError;
    std::optional<ReviewInfo> info;  // set when error is NoError
};

class StoreReview {
  public:
    virtual ~StoreReview() = default;
    virtual Operation<ReviewFlowResult> RequestReviewFlow() = 0;
    virtual Operation<ReviewErrorCode> LaunchReviewFlow(const ReviewInfo& info) = 0;

    // The review service: the embedded default unless another was installed.
    static StoreReview& Instance();
    // Replaces the service (null: back to the default) until the next process reset.
    static void Install(std::unique_ptr<StoreReview> service);
};

class EmbeddedStoreReview : public StoreReview {
  public:
    Operation<ReviewFlowResult> RequestReviewFlow() override;
    Operation<ReviewErrorCode> LaunchReviewFlow(const ReviewInfo& info) override;
    // Review flows launched so far.
    int launches() const { return launches_; }

  private:
    uint64_t nextId_ = 1;
    std::optional<uint64_t> granted_;  // the one request not launched yet
    int launches_ = 0;
};

}  // namespace dusk::platform
