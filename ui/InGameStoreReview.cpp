#include "ui/InGameStoreReview.h"

#include "engine/Dispatch.h"
#include "engine/Engine.h"
#include "ui/RatingPopupView.h"

namespace dusk {

namespace {
RatingPopupView* FindDialog() { return engine::Engine::FindObjectOfType<RatingPopupView>(true); }
}  // namespace

platform::Operation<platform::ReviewFlowResult> InGameStoreReview::RequestReviewFlow() {
    if (!FindDialog())
        return platform::CompleteNextFrame(
            platform::ReviewFlowResult{platform::ReviewErrorCode::ServiceUnavailable, {}});
    granted_ = nextId_++;
    return platform::CompleteNextFrame(platform::ReviewFlowResult{
        platform::ReviewErrorCode::NoError, platform::ReviewInfo{*granted_}});
}

platform::Operation<platform::ReviewErrorCode> InGameStoreReview::LaunchReviewFlow(
    const platform::ReviewInfo& info) {
    if (!granted_ || info.id != *granted_)
        return platform::CompleteNextFrame(platform::ReviewErrorCode::InvalidRequest);
    granted_.reset();
    RatingPopupView* dialog = FindDialog();
    if (!dialog) return platform::CompleteNextFrame(platform::ReviewErrorCode::ServiceUnavailable);
    auto launch = platform::Operation<platform::ReviewErrorCode>::Pending();
    // Reported at the next frame start, as every platform request is.
    dialog->Open([launch] {
        engine::MainThread::Post([launch] { launch.Complete(platform::ReviewErrorCode::NoError); });
    });
    return launch;
}

}  // namespace dusk
