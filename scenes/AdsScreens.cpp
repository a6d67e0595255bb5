#include "scenes/AdsScreens.h"

#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Reset.h"
#include "engine/console/DebugConsole.h"
#include "shop/AdsManager.h"

namespace dusk {

namespace {

// The console's feature: its listeners are attached around its own ad only.
struct ConsoleAd {
    std::string placement;
    bool waiting = false;
    void Finished();
    void Failed();
    AdsManager::Handler finished{this, &ConsoleAd::Finished};
    AdsManager::Handler failed{this, &ConsoleAd::Failed};
};

ConsoleAd& Feature() {
    static engine::ProcessValue<ConsoleAd> feature;
    return *feature;
}

void ConsoleAd::Finished() {
    AdsManager::RemoveListeners(finished, failed);
    waiting = false;
    engine::Log::Info("ad: finished ({})", placement);
}

void ConsoleAd::Failed() {
    AdsManager::RemoveListeners(finished, failed);
    waiting = false;
    engine::Log::Info("ad: failed ({})", placement);
}

std::string AdCommand(const std::vector<std::string>& args) {
    ConsoleAd& f = Feature();
    if (f.waiting) return "ad: one is already showing";
    if (!AdsManager::IsReady()) return "ad: no ad is ready";
    std::string placement;
    for (const std::string& a : args) placement += (placement.empty() ? "" : " ") + a;
    f.placement = placement.empty() ? "Console" : placement;
    f.waiting = true;
    AdsManager::AddListeners(f.finished, f.failed);
    AdsManager::ShowRewardedAd(f.placement);
    return "ad: showing (" + f.placement + ")";
}

}  // namespace

void AdsScreens::Register() {
    engine::DebugConsole::Register("ad", "ad [PLACEMENT]: show a rewarded ad as a feature does",
                                   AdCommand);
}

}  // namespace dusk
