#pragma once
// The back end that writes stage progress, rank-ups and crash reports as player events of the
// game back end. Every event carries the login kind, the player's id and the game's version.
// It has no switch: it listens whenever its object is in the scene.
#include <string>

#include "engine/Behaviour.h"
#include "online/IAnalyticsManager.h"
#include "platform/Json.h"

namespace dusk::idle_analytics {

class PlayFabAnalyticsManager : public engine::Behaviour, public IAnalyticsManager {
  public:
    // No stage is numbered 999, so the first completion always gets through; not saved.
    int lastLevelSendCompletedFor = 999;

    void OnStart() override;
    void OnDestroy() override;

    void LevelStarted(int currentLevel, int currentKingdom, int difficulty) override;
    void LevelComplete(int currentLevel, int currentKingdom, int difficulty) override;
    void LevelFail(int currentLevel, int currentKingdom, int difficulty) override;
    void RankUp(GeneratorType generatorType, int rank) override;
    void HandleUnhandledException(const UnhandledExceptionArgs& args) override;

    void SendCrashReport(const UnhandledExceptionArgs& e);

  private:
    static nlohmann::ordered_json LevelBody(int level, int kingdom, int difficulty);
    // Adds the login kind, the player's id and the version, then writes the event; the answer
    // is only logged.
    static void Write(const std::string& name, nlohmann::ordered_json body);
};

}  // namespace dusk::idle_analytics
