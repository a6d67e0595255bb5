#include "scenes/AdsScreens.h"

#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Reset.h"
#include "engine/console/DebugConsole.h"
#include "online/AdsManager.h"
#include "platform/app/AppInfo.h"
#include "platform/store/Store.h"
#include "shop/RestoreManager.h"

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

std::string RestoreCommand(const std::vector<std::string>&) {
    if (!RestoreManager::Instance()) return "restore: no restore manager here";
    RestoreManager::Activate();
    return "restore: asked the store";
}

std::string StoreOwnCommand(const std::vector<std::string>& args) {
    if (args.size() != 1 || args[0].empty()) return "store-own: NAME";
    platform::StoreProduct p;
    p.id = std::string(platform::AppInfo::Identifier()) + "." + args[0];
    p.type = platform::ProductType::NonConsumable;
    p.title = args[0];
    p.price = platform::Decimal::Parse("0.99");
    p.isoCurrency = "EUR";
    try {
        platform::Store::Instance().MarkOwned(p);
    } catch (const std::exception& e) {
        return std::string("store-own: ") + e.what();
    }
    return "store-own: " + p.id + " is owned";
}

}  // namespace

void AdsScreens::Register() {
    engine::DebugConsole::Register("ad", "ad [PLACEMENT]: show a rewarded ad as a feature does",
                                   AdCommand);
    engine::DebugConsole::Register("restore", "restore: restore purchases", RestoreCommand);
    engine::DebugConsole::Register("store-own", "store-own NAME: own a one-time product",
                                   StoreOwnCommand);
}

}  // namespace dusk
