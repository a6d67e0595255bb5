#pragma once
// The two tutorial battle scenes: 5 (the first battle, stage 0) and 6 (the second, stage 1),
// each the campaign battle scene with an object for the scene's tutorial to come. Until a
// battle can be won there, scene 5 wins itself a moment after it begins.
namespace dusk::engine {
class Scene;
}

namespace dusk {

class TutorialScenes {
  public:
    static constexpr int kFirstBattleScene = 5;
    static constexpr int kSecondBattleScene = 6;

    // Registers scenes 5 and 6.
    static void Register();
    static void BuildFirstBattle(engine::Scene& scene);
    static void BuildSecondBattle(engine::Scene& scene);
};

}  // namespace dusk
