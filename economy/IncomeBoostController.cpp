#include "economy/IncomeBoostController.h"

#include <chrono>
#include <cmath>

#include "core/config/ReliquaryBoostConfigReference.h"
#include "core/settings/SettingsManager.h"
#include "economy/IdleManager.h"
#include "economy/IncomeSystem.h"
#include "engine/Reset.h"
#include "engine/Resources.h"

namespace dusk {

namespace {
struct State {
    bool exists = false;
    DateTime finishedAt{};
    int32_t step = 0;
    ReliquaryBoostConfig config;
};
// The authored boost, until a test or the real controller sets another.
ReliquaryBoostConfig AuthoredConfig() {
    auto* asset = engine::Resources::TryLoad<ReliquaryBoostConfigReference>(
        "Config/ReliquaryBoostConfigReference");
    if (!asset || !asset->Value().bosterWithCharges) return {};
    return asset->Config();
}
State& Get() {
    static engine::ProcessValue<State> s;
    static engine::ProcessValue<bool> loaded;
    if (!*loaded) {
        *loaded = true;
        s->config = AuthoredConfig();
    }
    return *s;
}

double Hearts() { return IdleManager::ReliquaryCurrency(); }
}  // namespace

void IncomeBoostController::Start(DateTime finishedAt, int32_t step) {
    State& s = Get();
    s.exists = true;
    s.finishedAt = finishedAt;
    s.step = step;
}

void IncomeBoostController::SetConfig(const ReliquaryBoostConfig& config) { Get().config = config; }

bool IncomeBoostController::Exists() { return Get().exists; }
int32_t IncomeBoostController::MaxCharges() { return Get().config.charges; }
int32_t IncomeBoostController::DurationPerCharge() { return Get().config.duration; }

double IncomeBoostController::SecondsLeft() {
    if (!Exists()) return 0;
    const auto left = std::chrono::duration<double>(Get().finishedAt - DateTimeManager::UtcNow());
    return std::max(0.0, left.count());
}

bool IncomeBoostController::Active() { return Exists() && SecondsLeft() > 0; }
int32_t IncomeBoostController::CurrentCharge() { return Get().step; }

bool IncomeBoostController::Interactable() {
    return Exists() &&
           SecondsLeft() < static_cast<double>(DurationPerCharge()) * (MaxCharges() - 1) &&
           SettingsManager::RemoveAds();
}

bool IncomeBoostController::Premium() {
    const IncomeSystem* income = IncomeSystem::Instance();
    return income && income->Loaded() && income->PremiumUnlocked();
}

bool IncomeBoostController::CanBuy() {
    const IncomeSystem* income = IncomeSystem::Instance();
    if (!income || !income->Loaded()) return false;
    const double hearts = Hearts();
    return (!income->ReliqaryCampaignMaxed() && hearts >= income->CampaignReliquaryCost()) ||
           (!income->ReliqaryBloodMaxed() && hearts >= income->BloodReliquaryCost());
}

int32_t IncomeBoostController::UpgradesAvailable() {
    const IncomeSystem* income = IncomeSystem::Instance();
    if (!income || !income->Loaded()) return 0;
    const double hearts = Hearts();
    return (income->ReliqaryCampaignMaxed() ? 0 : income->CampaignReliquaryUpgrades(hearts)) +
           (income->ReliqaryBloodMaxed() ? 0 : income->BloodReliquaryUpgrades(hearts));
}

}  // namespace dusk
