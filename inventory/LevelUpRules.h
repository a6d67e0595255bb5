#pragma once
// LevelUpRules and UpgradeEffect: what the minion and necromancer upgrade views share, the
// level-up's price, payment and button, and the upgrade effect's rate.
#include <string>

#include "engine/Ref.h"

namespace dusk {

namespace engine {
class SceneObject;
namespace ui {
class Button;
class Label;
}  // namespace ui
}  // namespace engine
class Minion;
struct MinionUpgradeConfig;

class LevelUpRules {
  public:
    LevelUpRules() = delete;
    // Below the level cap and the balance of the level's currency covers its price.
    static bool CanAfford(const MinionUpgradeConfig& config, const Minion& minion);
    // Takes the next level's price; false, with nothing taken, when it cannot be paid (the
    // button repeats on a state a frame old, so the balance is checked here again).
    static bool Pay(const MinionUpgradeConfig& config, const Minion& minion);
    // The level-up button: hidden at the level cap and the last rank; below the cap the price
    // and the currency's icon, pressable while affordable; at the cap "LevelMax" and the
    // rank-up badge while ranks remain.
    static void Show(const MinionUpgradeConfig& config, const Minion& minion,
                     engine::ui::Button* levelUp, engine::ui::Label* text,
                     engine::SceneObject* rankUpNotification);
};

// The effect of an upgrade: one instance under its parent, played at most once per `rate`
// seconds of game time.
class UpgradeEffect {
  public:
    float rate = 0.5f;
    int played = 0;  // effects played so far

    // Plays it unless the last one is more recent than `rate`; an empty prefab plays nothing
    // but still counts.
    void Play(const std::string& prefab, engine::SceneObject* parent);
    // Destroys the effects under `parent`; the next play makes a fresh one.
    void Clear(engine::SceneObject* parent);

  private:
    double last = -1e9;
    engine::Ref<engine::SceneObject> instance;
};

}  // namespace dusk
