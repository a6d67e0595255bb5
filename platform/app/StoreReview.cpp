#include "platform/app/StoreReview.h"

#include "engine/Log.h"
#include "engine/Reset.h"

namespace dusk::platform {

std::string_view ToString(ReviewErrorCode code) {
    switch (code) {
        case ReviewErrorCode::NoError:
            return "NoError";
        case ReviewErrorCode::ServiceUnavailable:
            return "ServiceUnavailable";
        case ReviewErrorCode::InvalidRequest:
            return "InvalidRequest";
        case ReviewErrorCode::InternalError:
            return "InternalError";
    }
    return "Unknown";
}

namespace {
std::unique_ptr<StoreReview>& Slot() {
    static engine::ProcessValue<std::unique_ptr<StoreReview>> slot;
    return *slot;
}
}  // namespace

StoreReview& StoreReview::Instance() {
    auto& slot = Slot();
    if (!slot) slot = std::make_unique<EmbeddedStoreReview>();
    return *slot;
}

void StoreReview::Install(std::unique_ptr<StoreReview> service) { Slot() = std::move(service); }

Operation<ReviewFlowResult> EmbeddedStoreReview::RequestReviewFlow() {
    granted_ = nextId_++;
    return CompleteNextFrame(ReviewFlowResult{ReviewErrorCode::NoError, ReviewInfo{*granted_}});
}

Operation<ReviewErrorCode> EmbeddedStoreReview::LaunchReviewFlow(const ReviewInfo& info) {
    if (!granted_ || *granted_ != info.id)
        return CompleteNextFrame(ReviewErrorCode::InvalidRequest);
    granted_.reset();
    ++launches_;
    engine::Log::Info("store review: review flow {} launched", info.id);
    return CompleteNextFrame(ReviewErrorCode::NoError);
}

}  // namespace dusk::platform
