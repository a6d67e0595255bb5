#pragma once
// Scenes 7 and 8, the tomb battle and the endless battle: scene 2's battlefield with the
// mode's context and waves, and a way back to where the player came from.

namespace dusk::engine {
class Scene;
}

namespace dusk {

class GameModeBattleScenes {
  public:
    static void Register();
    // The tomb the tombs manager's context holds, fought as one wave.
    static void BuildTombBattle(engine::Scene& scene);
    // Waves that grow until the battle is lost.
    static void BuildEndlessBattle(engine::Scene& scene);
};

}  // namespace dusk
