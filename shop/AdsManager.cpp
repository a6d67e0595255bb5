/*
 * Simulates a rewarded ad without any ad service: ShowRewardedAd marks an ad as showing, and
 * Settle, run at the start of a frame, ends it and raises either the finished or the failed event.
 * Both sides share the one state record that State returns. Listeners should be added before the
 * ad settles, since an outcome is raised once and not kept.
 */
#include "shop/AdsManager.h"

#include <cstdint>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Reset.h"
#include "engine/Time.h"

namespace dusk {

namespace {

struct StandIn {
    bool ready = true;
    bool fails = false;
    bool showing = false;
    uint64_t shownFrame = 0;
    std::string placement;
};

engine::ProcessValue<StandIn>& State() {
    static engine::ProcessValue<StandIn> state;
    return state;
}
engine::StaticEvent<>& Finished() {
    static engine::StaticEvent<> e;
    return e;
}
engine::StaticEvent<>& Failed() {
    static engine::StaticEvent<> e;
    return e;
}

// The ad "plays" for one frame: its outcome comes on the frame after it was shown.
void Settle() {
    StandIn& s = (*State());
    // An ad shown in frame 10 is left alone while the count is still 10 and settles in frame 11 at
    // the earliest.
    if (!s.showing || engine::Time::frameCount() <= s.shownFrame) return;
    // Cleared before the event, so a handler can start the next ad at once instead of being turned
    // away.
    s.showing = false;
    if (s.fails)
        Failed().Raise();
    else
        Finished().Raise();
}

void EnsureSystem() {
    // The static initialiser runs once, so repeated ads do not register Settle again.
    static const int id =
        engine::Engine::AddSystem(engine::FramePhase::BeginFrame, "RewardedAdStandIn", Settle);
    (void)id;
}

}  // namespace

bool AdsManager::IsReady() { return (*State()).ready; }

void AdsManager::ShowRewardedAd(const std::string& placement) {
    EnsureSystem();
    StandIn& s = (*State());
    s.placement = placement;
    if (s.showing) return;  // one ad at a time
    engine::Log::Info("ads: rewarded ad started ({})", placement);
    s.showing = true;
    s.shownFrame = engine::Time::frameCount();
}

void AdsManager::AddListeners(const Handler& finished, const Handler& failed) {
    Finished().Add(finished);
    Failed().Add(failed);
}

void AdsManager::RemoveListeners(const Handler& finished, const Handler& failed) {
    Finished().Remove(finished);
    Failed().Remove(failed);
}

void AdsManager::SetStandIn(bool ready, bool fails) {
    (*State()).ready = ready;
    (*State()).fails = fails;
}

const std::string& AdsManager::LastPlacement() { return (*State()).placement; }

void AdsManager::SetIsAgeRestrictedUser(bool restricted) {
    engine::Log::Info("AdsManager: age-restricted user {}", restricted);
}

void AdsManager::SetHasUserConsent(bool consent) {
    engine::Log::Info("AdsManager: user consent {}", consent);
}

}  // namespace dusk
