#pragma once
// A dropped loot object: holds the reward drawn for it, glides to its resting point, shows the
// tap hint until the player has opened loot once, and on a tap grants its reward (a currency,
// or a minion card of a type drawn by its rarity) and goes 2.8 s later.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/rewards/RewardConfig.h"
#include "core/types/GeneratorType.h"
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Reset.h"
#include "engine/Routine.h"

namespace dusk {
class Item;
class RewardMinionCardPooledView;
}  // namespace dusk

namespace dusk::engine {
class Animator;
class CircleCollider;
class Rigidbody;
class SceneObject;
class SpriteRenderer;
namespace ui {
class Button;
class Canvas;
}  // namespace ui
}  // namespace dusk::engine

namespace dusk::battle {

class BattleLootController : public engine::Behaviour {
  public:
    static constexpr float kGlideSeconds = 1;
    static constexpr float kHintDelay = 1.5f;     // game seconds after the set-up
    static constexpr float kDestroyDelay = 2.8f;  // game seconds after the opening
    static constexpr const char* kTutorialSeenKey = "LootableEnemyTutorialSeen";
    // Where on the battle screen the tap canvases go: a layer the scene puts above the field's
    // touch surface and under its panels, so the hint never covers a popup. Without one, the
    // screen canvas itself.
    static inline engine::ProcessValue<engine::Ref<engine::SceneObject>> ScreenLayer;

    RewardConfig reward;
    std::shared_ptr<Item> minionCardData;
    engine::Vec3 endSpawnPosition{};
    int32_t rarity = 0;  // 0 blue, 1 gold; set on each rarity's template
    engine::Ref<engine::ui::Canvas> canvas;
    engine::Ref<engine::ui::Button> button;
    engine::Ref<engine::SceneObject> tutorialHand;
    engine::Ref<engine::Rigidbody> rigidbody;
    engine::Ref<engine::CircleCollider> collider;
    engine::Ref<engine::Animator> animator;
    std::vector<engine::Ref<engine::SpriteRenderer>> rewardCurrencyIcons;
    std::vector<engine::Ref<engine::SceneObject>> rewardCurrencyHolders;
    engine::Ref<RewardMinionCardPooledView> rewardMinionCard;

    // Keeps the reward and glides to the resting point.
    void Setup(const RewardConfig& value, engine::Vec3 restingPoint);
    void OnOpenClick();
    bool Opened() const { return opened_; }
    void ShowTutorialHand();
    void Destroy();
    // Blue (0) draws one of the six basic kinds; any other rarity any kind that battles
    // (neither None, the necromancer nor Zapstein).
    static GeneratorType RandomGeneratorTypeFromRarity(int32_t rarity);

    void OnCreate() override;
    // The tap canvas moves onto the battle screen's loot layer, above the field's touch surface
    // and under the panels, and is kept over the loot.
    void OnStart() override;
    void OnLateTick() override;
    void OnDestroy() override;

  private:
    void SetupCurrencyIcons();
    void Open();
    // The card of that type, granted; null when none could be granted.
    static std::shared_ptr<Item> GrantCard(GeneratorType type);
    engine::Routine<> Later(float seconds, void (BattleLootController::*call)());
    bool opened_ = false;
    engine::Ref<engine::SceneObject> screenTap_;  // the moved tap canvas
};

}  // namespace dusk::battle
