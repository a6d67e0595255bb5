/*
 * Runs the jar from filling to sale. Every tenth frame OnTick takes one name from
 * PiggyBankEventService, looks up its drop in the configuration and adds it through SetBlood,
 * which caps, saves and raises OnChange. Initialize makes sure a record exists and then loads the
 * configuration, on which capacity, drops and the right to collect all depend. OnCollected pays
 * the jar out to the wallet and moves it up a level.
 */
#include "shop/PiggyBankManager.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "core/config/RangeCheck.h"
#include "core/events/EventManager.h"
#include "economy/IdleManager.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "platform/Json.h"
#include "platform/remote/RemoteConfig.h"
#include "shop/PiggyBankEventService.h"

namespace dusk {

// Searches a table built on each call. The strings must stay equal to the field names and to the
// names PiggyBankEventService queues, since a name without a match earns nothing.
std::optional<float> PiggyBankEventRewards::operator[](std::string_view name) const {
    const std::array<std::pair<std::string_view, float>, 12> fields{{
        {"rankUpMinion", rankUpMinion},
        {"rankUpNecromancer", rankUpNecromancer},
        {"rankUpEquipment", rankUpEquipment},
        {"stageCleared", stageCleared},
        {"boosterActivated", boosterActivated},
        {"dailyQuestCompleted", dailyQuestCompleted},
        {"weeklyQuestCompleted", weeklyQuestCompleted},
        {"achievementUnlocked", achievementUnlocked},
        {"researched", researched},
        {"equipmentRerolled", equipmentRerolled},
        {"gifCollected", gifCollected},
        {"piggyBankRedeemed", piggyBankRedeemed},
    }};
    for (const auto& [field, value] : fields)
        if (field == name) return value;
    return std::nullopt;
}

std::string ValidationError(const PiggyBankConfig& c) {
    constexpr double kMost = 10'000'000;  // capacity, growth, drops: far above the shipped ones
    RangeCheck check;
    // At these limits the largest capacity is 10,000,000 + 1000 * 10,000 = 20,000,000, well inside
    // an int32_t.
    check.Field("percentageRequiredToCollect", c.percentageRequiredToCollect, 0, 1)
        .Field("baseReward", c.baseReward, 0, kMost)
        .Field("maxLevel", c.maxLevel, 0, 1000)
        .Field("rewardGrowthPerLevel", c.rewardGrowthPerLevel, 0, kMost / 1000);
    if (c.eventRewards)
        for (std::string_view name : {"rankUpMinion", "rankUpNecromancer", "rankUpEquipment",
                                      "stageCleared", "boosterActivated", "dailyQuestCompleted",
                                      "weeklyQuestCompleted", "achievementUnlocked", "researched",
                                      "equipmentRerolled", "gifCollected", "piggyBankRedeemed"})
            check.Field(name, (*c.eventRewards)[name].value_or(0), 0, kMost);
    return check.Error();
}

void PiggyBankManager::SetBlood(float value) {
    if (!data) return;
    // What does not fit is lost: with a capacity of 100, a jar at 95 that gets 10 stops at 100.
    const float next = std::min(value, static_cast<float>(Capacity()));
    // An unchanged value, such as after an event whose drop is 0, causes no save and no OnChange.
    if (next == data->Blood) return;
    data->Blood = next;
    Save();
    OnChange.Raise();
}

// Levels count from 0: a base of 500 with a growth of 100 holds 500 at level 0 and 700 at level 2.
int32_t PiggyBankManager::Capacity() const {
    return config.baseReward + Level() * config.rewardGrowthPerLevel;
}

float PiggyBankManager::FillAmount() const {
    const int32_t capacity = Capacity();
    return capacity > 0 ? Blood() / static_cast<float>(capacity) : 0;
}

// With a capacity of 500 and a required share of 0.5, the jar can be collected from 250 Blood on.
bool PiggyBankManager::CanCollect() const {
    // An empty jar, or one without a capacity (no configuration), is never sold.
    return Capacity() > 0 && Blood() > 0 &&
           Blood() >= config.percentageRequiredToCollect * static_cast<float>(Capacity());
}

std::string PiggyBankManager::PercentageRequiredString() const {
    // Two decimals guarantee a point, which stops the zero stripping: 0.125 gives "12.50" and then
    // "12.5", 0.8 gives "80.00" and then "80", and 0 ends as "0", not as an empty string.
    std::string s = fmt::format("{:.2f}", config.percentageRequiredToCollect * 100);
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    return s;
}

// At the last level this returns that same level, so buying the jar there empties it without
// raising its capacity.
int32_t PiggyBankManager::NextLevel() const { return std::min(Level() + 1, config.maxLevel); }

int32_t PiggyBankManager::NextLevelCapacity() const {
    return config.baseReward + NextLevel() * config.rewardGrowthPerLevel;
}

float PiggyBankManager::GetEventReward(const std::string& eventName) const {
    if (!config.eventRewards) return 0;
    return (*config.eventRewards)[eventName].value_or(0);
}

void PiggyBankManager::OnCollected() {
    if (!data) return;
    // In the wallet at once and saved with the jar: the store finishes the purchase only after.
    IdleManager::AddAny(CurrencyType::Blood, std::floor(data->Blood));
    // The payout above drops the fraction, so 120.7 pays 120. Blood and Level are both written
    // before the event and OnChange, so listeners see the emptied jar at its new level.
    data->Blood = 0;
    data->Level = NextLevel();
    EventManager::ON_PIGGY_BANK_PURCHASED();
    Save();
    OnChange.Raise();
}

void PiggyBankManager::LoadConfig(const std::string& json) {
    // Read into a local value, so that a refused configuration leaves the one in use untouched.
    PiggyBankConfig next;
    try {
        platform::json::Read(json, next);
    } catch (const std::exception& e) {
        engine::Log::Warning("PiggyBank: \"{}\" does not read ({}); the jar is not sold",
                             CONFIG_KEY, e.what());
        // A failed read may have filled some fields already, so the whole value goes back to
        // defaults. These pass the check below and replace the current configuration.
        next = PiggyBankConfig{};
    }
    if (const std::string why = ValidationError(next); !why.empty()) {
        engine::Log::Warning("PiggyBank: \"{}\" was refused ({}); the previous value stays",
                             CONFIG_KEY, why);
        return;
    }
    config = next;
}

engine::Routine<> PiggyBankManager::Initialize(bool /*loadedSaveFile*/) {
    // A record that LoadSaveData has already stored is kept; only a missing one is created.
    if (!data) data = std::make_shared<PiggyBankSaveFile>();
    const auto remote = platform::RemoteConfigService::Instance().appConfig();
    LoadConfig(remote ? remote->GetJson(CONFIG_KEY, "{}") : "{}");
    co_await engine::NextFrame();
}

void PiggyBankManager::OnTick() {
    if (!IsLoaded || !data || engine::Time::frameCount() % 10 != 0) return;
    // The name is taken before the Full test, so events that reach a full jar are used up and do
    // not fill the next one.
    const std::string name = PiggyBankEventService::Dequeue();
    if (name.empty() || Full()) return;
    SetBlood(Blood() + GetEventReward(name));
}

}  // namespace dusk
