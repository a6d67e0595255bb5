/*
 * Turns analytics notifications into player events of the back end, each a JSON body under an
 * event name. Subscribing at start makes the object a listener until it is destroyed; a
 * notification builds its own body and hands it to Write, which completes and sends it. Nothing
 * waits for the answer, so an event that fails is logged and not sent again. The state kept
 * between notifications is the index of the last completed stage.
 */
#include "online/PlayFabAnalyticsManager.h"

#include <boost/describe/enum_to_string.hpp>
#include <chrono>
#include <ctime>
#include <exception>

#include "engine/Scene.h"
#include "engine/Scenes.h"
#include "online/AnalyticsManager.h"
#include "online/AutoBattlePreference.h"
#include "online/PlayFabManager.h"
#include "platform/Preferences.h"
#include "platform/app/AppInfo.h"
#include "platform/backend/GameBackend.h"

namespace dusk::idle_analytics {

namespace {
using play_fab::PlayFabManager;

// Local time without a zone marker. The format gives 19 characters for a four-digit year, which
// fits the 32 bytes with its terminator. localtime_r fills the struct passed in rather than a
// shared static one.
std::string LocalTimeText() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}
}  // namespace

void PlayFabAnalyticsManager::OnStart() { AnalyticsManager::Subscribe(this); }
void PlayFabAnalyticsManager::OnDestroy() { AnalyticsManager::UnSubscribe(this); }

nlohmann::ordered_json PlayFabAnalyticsManager::LevelBody(int level, int kingdom, int difficulty) {
    nlohmann::ordered_json body;
    body["Level"] = level;
    body["Kingdom"] = kingdom;
    body["Difficulty"] = difficulty;
    body["AutoSpawn"] = platform::Preferences::GetInt(kAutoBattlePreferenceKey, 0);
    return body;
}

void PlayFabAnalyticsManager::LevelStarted(int currentLevel, int currentKingdom, int difficulty) {
    Write("player_started_level", LevelBody(currentLevel, currentKingdom, difficulty));
}

void PlayFabAnalyticsManager::LevelComplete(int currentLevel, int currentKingdom, int difficulty) {
    // Only the stage index counts: the same index won twice in a row is one event.
    if (currentLevel == lastLevelSendCompletedFor) return;
    // Set before the write, so a completion whose event fails is not repeated either. Winning 4,
    // 4, 5, 4 sends three events: the second 4 equals the stored index, the last one meets 5.
    lastLevelSendCompletedFor = currentLevel;
    Write("player_completed_level", LevelBody(currentLevel, currentKingdom, difficulty));
}

void PlayFabAnalyticsManager::LevelFail(int currentLevel, int currentKingdom, int difficulty) {
    Write("player_failed_level", LevelBody(currentLevel, currentKingdom, difficulty));
}

void PlayFabAnalyticsManager::RankUp(GeneratorType generatorType, int rank) {
    nlohmann::ordered_json body;
    body["Rank"] = rank;
    // A value without a described enumerator goes out as "Unknown".
    body["Minion"] = boost::describe::enum_to_string(generatorType, "Unknown");
    Write("player_minion_rank_up", std::move(body));
}

void PlayFabAnalyticsManager::HandleUnhandledException(const UnhandledExceptionArgs& args) {
    SendCrashReport(args);
}

void PlayFabAnalyticsManager::SendCrashReport(const UnhandledExceptionArgs& e) {
    // Without a component the object path is left out too. The text ends the Exception field and
    // is also the whole StackTrace.
    const std::string caughtAt =
        e.component.empty() ? "at " + e.where
                            : "at " + e.component + "." + e.where + " on '" + e.objectPath + "'";
    const engine::Scene* scene = engine::Scenes::Active();
    nlohmann::ordered_json body;
    body["Time"] = LocalTimeText();
    body["CurrentScene"] = scene ? scene->name() : std::string();
    body["Exception"] = e.type + ": " + e.message + "\n" + caughtAt;
    body["Message"] = e.message;
    body["StackTrace"] = caughtAt;
    body["Source"] = e.component;
    Write("crash_report", std::move(body));
}

void PlayFabAnalyticsManager::Write(const std::string& name, nlohmann::ordered_json body) {
    // dump() throws on text that is not valid UTF-8, which an exception's message may hold. Caught
    // here, a failed event ends in the log and does not throw into the code that raised it.
    try {
        const play_fab::PlayFabAuthService* auth = PlayFabManager::AuthService();
        const std::string id = auth ? auth->PlayFabId() : std::string();
        body["AuthenticationType"] = play_fab::ToString(play_fab::PlayFabAuthService::AuthType());
        // Before a login the id is empty, and UserID is then JSON null rather than an empty
        // string.
        body["UserID"] = id.empty() ? nlohmann::ordered_json() : nlohmann::ordered_json(id);
        body["AppVersion"] = platform::AppInfo::Version();
        // The callback holds a copy of the name and no pointer to the object, so the answer may
        // come after the behaviour is destroyed.
        platform::GameBackend::Instance()
            .WritePlayerEvent(name, body.dump())
            .Then([name](const auto& done) {
                const auto& answer = done.Get();
                if (answer.ok())
                    PlayFabManager::Log("Success");
                else
                    PlayFabManager::Log(name + ": " + answer.error.Report(), true);
            });
    } catch (const std::exception& ex) {
        PlayFabManager::Log(name + " not written: " + ex.what(), true);
    }
}

}  // namespace dusk::idle_analytics
