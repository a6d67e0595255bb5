/*
 * Adds up play time on every tick and runs a store review request as a routine when a threshold is
 * reached or RATING_PROMPT is raised. OnCreate loads the stored time and flags and collects the
 * popups that a request waits for. ReviewRequest keeps _isShowing set while it works, and the
 * automatic and event paths test it before starting another.
 */
#include "core/rating/RatingManager.h"

#include "core/events/EventManager.h"
#include "core/rating/IPopupFinder.h"
#include "core/save/DataManager.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "platform/Nrbf.h"

namespace dusk {

std::shared_ptr<RatingSaveFile> RatingManager::CreateSaveData() const {
    auto save = std::make_shared<RatingSaveFile>();
    save->TotalTime = totalTime;
    save->FirstRequest = firstRequest;
    save->SecondRequest = secondRequest;
    return save;
}

// False covers two cases: nothing stored, where the values go back to their defaults, and a record
// of another class, where they are kept.
bool RatingManager::LoadSaveFile() {
    const platform::Object record = DataManager::LoadSave(*this);
    std::shared_ptr<RatingSaveFile> save = record.Share<RatingSaveFile>();
    if (record && !save) {
        engine::Log::Error("<color=red>RatingManager: {} does not hold a RatingSaveFile</color>",
                           StaticKey);
        return false;
    }
    if (!save) save = std::make_shared<RatingSaveFile>();
    totalTime = save->TotalTime;
    firstRequest = save->FirstRequest;
    secondRequest = save->SecondRequest;
    return record.HasValue();
}

void RatingManager::Save() { DataManager::Enqueue(StaticKey, Data()); }

// A reference that yields null counts as closed, so it cannot hold a request back forever. With no
// popups collected the result is true.
bool RatingManager::PopupClosed() const {
    for (const auto& popup : popups)
        if (const engine::SceneObject* o = popup.get(); o && o->activeInTree()) return false;
    return true;
}

void RatingManager::OnCreate() {
    Behaviour::OnCreate();
    LoadSaveFile();
    if (IPopupFinder* finder = IPopupFinder::Registered())
        for (engine::SceneObject* popup : finder->PopupObjects()) popups.emplace_back(popup);
}

void RatingManager::OnStart() {
    Behaviour::OnStart();
    EventManager::RATING_PROMPT.Add(this, &RatingManager::RatingPromptEvent);
    subscribed_ = true;
}

void RatingManager::OnDestroy() {
    // The flag is set in OnStart, so an object destroyed before it started has no handler to
    // remove.
    if (subscribed_) EventManager::RATING_PROMPT.Remove(this, &RatingManager::RatingPromptEvent);
    // The scene is going: what was played in it since the last save would be lost.
    Save();
    Behaviour::OnDestroy();
}

void RatingManager::OnTick() {
    // The flag is set and saved before the request starts, so a request that the service fails is
    // not repeated, even after a restart. The first is due at 600 seconds of play, the second at
    // 6000.
    if (totalTime >= firstRequestTime && !firstRequest && !_isShowing) {
        firstRequest = true;
        Save();
        StartRequest();
    }
    if (totalTime >= secondRequestTime && !secondRequest && !_isShowing) {
        secondRequest = true;
        Save();
        StartRequest();
    }
    // Added after the checks, so a threshold reached by this tick's time is acted on in the next
    // tick.
    totalTime += engine::Time::delta();
}

void RatingManager::OnPause(bool paused) {
    Behaviour::OnPause(paused);
    if (paused) Save();
}

void RatingManager::OnQuit() {
    Behaviour::OnQuit();
    Save();
}

void RatingManager::RatingPromptEvent(const EventSender&) {
    if (!_isShowing) StartRequest();
}

void RatingManager::ShowRequestDebug() { StartRequest(); }

void RatingManager::StartRequest() { StartRoutine(ReviewRequest(), "ReviewRequest"); }

engine::Routine<> RatingManager::ReviewRequest() {
    // Set before the wait for popups, so a prompt raised while a popup is still open is ignored
    // rather than queued.
    _isShowing = true;
    while (!PopupClosed()) co_await engine::NextFrame();
    // A request the service could not even answer counts as its internal error.
    platform::ReviewErrorCode error = platform::ReviewErrorCode::InternalError;
    const auto flow = platform::StoreReview::Instance().RequestReviewFlow();
    while (!flow.IsDone()) co_await engine::NextFrame();
    if (!flow.Failed()) error = flow.Get().error;
    if (error == platform::ReviewErrorCode::NoError) {
        _playReviewInfo = flow.Get().info;
        // Back to a failure until the launch proves otherwise: a missing info or a failed launch
        // then ends in the warning below.
        error = platform::ReviewErrorCode::InternalError;
        if (_playReviewInfo) {
            const auto launch =
                platform::StoreReview::Instance().LaunchReviewFlow(*_playReviewInfo);
            while (!launch.IsDone()) co_await engine::NextFrame();
            if (!launch.Failed()) error = launch.Get();
        }
        _playReviewInfo.reset();
    }
    if (error != platform::ReviewErrorCode::NoError) {
        engine::Log::Warning("[RatingManager]{}", platform::ToString(error));
        _isShowing = false;
        co_return;
    }
    _isShowing = false;
    co_await engine::NextFrame();
}

}  // namespace dusk
