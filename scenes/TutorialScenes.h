#pragma once
// The two tutorial battle scenes: 5 (the first battle, stage 0, taught to summon) and 6 (the
// second, stage 1, with the team the new-stage tutorial picked), each the campaign battle scene
// with the tutorial's layers and views; the info cards' templates; and the tutorials of the
// main scene.
#include <cstdint>

namespace dusk::engine {
class Scene;
class SceneObject;
}  // namespace dusk::engine

namespace dusk {

class GUIManager;

class TutorialScenes {
  public:
    static constexpr int kFirstBattleScene = 5;
    static constexpr int kSecondBattleScene = 6;
    static constexpr const char* kInfoCardPrefab = "tutorial/InfoCard";
    // The content templates under the tutorial manager's names (these when it has none).
    static constexpr const char* kSimpleTextPrefab = "tutorial/InfoCardContentSimpleText";
    static constexpr const char* kTextAndImagesPrefab = "tutorial/InfoCardContentTextAndImages";
    static constexpr const char* kMinionRevealPrefab =
        "tutorial/InfoCardContentFirstTimeMinionReveal";

    // Registers scenes 5 and 6.
    static void Register();
    static void BuildFirstBattle(engine::Scene& scene);
    static void BuildSecondBattle(engine::Scene& scene);
    static void RegisterInfoCards();
    // The tutorial version that introduces the piggy-bank and reliquary entries and their
    // tutorials: players who started with an older tutorial see both entries at once.
    static constexpr int32_t kEntriesTutorialVersion = 1;
    // The main scene's tutorials: the second battle's team, and the reveals that open the piggy
    // bank, the reliquary and the grimoire; `canvas` is the home screen's.
    static void AddHomeTutorials(engine::Scene& scene, engine::SceneObject& canvas,
                                 const GUIManager& gui);
};

}  // namespace dusk
