#pragma once
// Stand-in for the analytics hub until the online services are built: the level events with
// stage, kingdom and difficulty, kept in order.
#include <array>
#include <string>
#include <vector>

namespace dusk {

class AnalyticsManager {
  public:
    AnalyticsManager() = delete;
    struct LevelEvent {
        std::string name;
        int level, kingdom, difficulty;
    };
    static void LevelStarted(int currentLevel, int currentKingdom, int difficulty) {
        Events().push_back({"LevelStarted", currentLevel, currentKingdom, difficulty});
    }
    static void LevelComplete(int currentLevel, int currentKingdom, int difficulty) {
        Events().push_back({"LevelComplete", currentLevel, currentKingdom, difficulty});
    }
    static void LevelFail(int currentLevel, int currentKingdom, int difficulty) {
        Events().push_back({"LevelFail", currentLevel, currentKingdom, difficulty});
    }
    static std::vector<LevelEvent>& Events();
};

}  // namespace dusk
