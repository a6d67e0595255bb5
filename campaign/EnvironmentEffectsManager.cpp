/*
 * Reads the rain and thunder tables from a JSON asset and answers with the entry for the
 * difficulty in force. Rain and Thunder work out the difficulty on each call, so a change in the
 * campaign shows at the next call. A failed lookup gives a warning and a value with speed zero,
 * while a malformed asset throws from Bind.
 */
#include "campaign/EnvironmentEffectsManager.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "campaign/CampaignManager.h"
#include "engine/Log.h"
#include "platform/FormatError.h"
#include "platform/Json.h"

namespace dusk {
namespace {

// A missing key gives an empty table, which later reads as no effect. One malformed entry rejects
// the whole table by throwing.
template <class T>
battle::DifficultySettings<T> ReadTable(const nlohmann::ordered_json& j, const char* key) {
    battle::DifficultySettings<T> table;
    auto it = j.find(key);
    if (it == j.end()) return table;
    if (!it->is_array())
        throw platform::FormatError(
            fmt::format("EnvironmentEffectsManager: \"{}\" is no list", key));
    for (const auto& entry : *it) {
        auto diff = entry.find("Difficulty");
        auto value = entry.find("Value");
        // The lookups may come before the object test because find on a value that is not an
        // object returns end.
        if (!entry.is_object() || diff == entry.end() || !diff->is_number_integer() ||
            value == entry.end())
            throw platform::FormatError(fmt::format(
                "EnvironmentEffectsManager: an entry of \"{}\" lacks its difficulty or value",
                key));
        battle::DifficultySetting<T> setting;
        setting.Difficulty = static_cast<StageDifficulty>(diff->get<int32_t>());
        platform::json::ReadValue(*value, setting.Value);
        table.values.push_back(setting);
    }
    return table;
}

// No entry means no effect: the battle switches an effect of speed 0 off.
template <class T>
T ValueOrNone(const battle::DifficultySettings<T>* table, StageDifficulty diff, const char* what) {
    if (table)
        if (auto v = table->Value(diff)) return *v;
    engine::Log::Warning(
        fmt::format("EnvironmentEffectsManager: no {} for difficulty {}, none shown", what,
                    static_cast<int>(diff)));
    // The two setting types spell the member differently, so each requires test picks the one that
    // exists. Other fields keep their defaults.
    T none{};
    if constexpr (requires { none.Speed; }) none.Speed = 0;
    if constexpr (requires { none.speed; }) none.speed = 0;
    return none;
}

}  // namespace

StageDifficulty EnvironmentEffectsManager::Difficulty() const {
    if (useDebug) return debugDifficulty;
    if (auto* campaign = CampaignManager::Instance()) return campaign->CurrentDifficulty();
    return StageDifficulty::Normal;
}

battle::RainSettings EnvironmentEffectsManager::Rain() {
    auto* self = Instance();
    // Without an instance a null table is passed, which ends in the same warning and zero speed as
    // a missing entry.
    return ValueOrNone(self ? &self->rain : nullptr,
                       self ? self->Difficulty() : StageDifficulty::Normal, "rain");
}

battle::ThunderSetting EnvironmentEffectsManager::Thunder() {
    auto* self = Instance();
    return ValueOrNone(self ? &self->thunder : nullptr,
                       self ? self->Difficulty() : StageDifficulty::Normal, "thunder");
}

void EnvironmentEffectsManager::Bind(std::string_view json) {
    // With exceptions switched off, bad JSON comes back as a discarded value and is reported below
    // as a FormatError.
    const auto j = nlohmann::ordered_json::parse(json, nullptr, false);
    if (j.is_discarded() || !j.is_object())
        throw platform::FormatError("EnvironmentEffectsManager: the asset is not a JSON object");
    auto r = ReadTable<battle::RainSettings>(j, "rain");
    auto t = ReadTable<battle::ThunderSetting>(j, "thunder");
    // Starts from the present values, so an absent debug key keeps its setting, whereas an absent
    // table replaces the old one with an empty one.
    bool debug = useDebug;
    int32_t debugDiff = static_cast<int32_t>(debugDifficulty);
    try {
        debug = j.value("useDebug", debug);
        debugDiff = j.value("debugDifficulty", debugDiff);
    } catch (const nlohmann::ordered_json::exception&) {
        throw platform::FormatError("EnvironmentEffectsManager: a debug value has the wrong type");
    }
    // Members are assigned only after all parsing has succeeded, which keeps the manager unchanged
    // when something above throws.
    rain = std::move(r);
    thunder = std::move(t);
    useDebug = debug;
    debugDifficulty = static_cast<StageDifficulty>(debugDiff);
}

}  // namespace dusk
