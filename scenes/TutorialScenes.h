#pragma once
// The two tutorial battle scenes: 5 (the first battle, stage 0, taught to summon) and 6 (the
// second, stage 1, with the team the new-stage tutorial picked), each the campaign battle scene
// with the tutorial's layers and views; the info cards' templates; and the tutorials of the
// main scene.
namespace dusk::engine {
class Scene;
}

namespace dusk {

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
};

}  // namespace dusk
