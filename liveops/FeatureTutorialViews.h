#pragma once
// The tutorial views of the game's features: each adds the condition under which its tutorial
// may play to the base's (no popup open, the tutorial on, not done, its dependencies done);
// a few start themselves, and the new-stage one prepares the second tutorial battle.
#include <vector>

#include "core/events/EventSender.h"
#include "engine/Ref.h"
#include "liveops/TutorialView.h"

namespace dusk {
class BagObject;
class BagView;
class InventoryPooledDataProvider;
class ItemObject;
class K1StageRewardsReference;
namespace engine {
class SceneObject;
namespace ui {
class Button;
class RectTransform;
class Toggle;
}  // namespace ui
}  // namespace engine
}  // namespace dusk

namespace dusk::tutorial {

bool IsOn(const engine::Ref<engine::ui::Toggle>& toggle);

class ArmoryTutorialView : public TutorialView {
  public:
    engine::Ref<engine::ui::Toggle> campaignToggle;
    bool CanPlay() const override;
};

class CollectRewardTutorialView : public TutorialView {
  public:
    bool CanPlay() const override;
};

class EquipmentTutorialView : public TutorialView {
  public:
    static constexpr int kEquipmentDeal = 7;
    engine::Ref<engine::ui::Toggle> shopToggle;
    engine::Ref<engine::ui::RectTransform> view, content;
    bool CanPlay() const override;
    // For a tap step's Before list: scrolls its target into the shop list's view.
    void ScrollEquipmentIntoView();
};

class GachaTutorialView : public TutorialView {
  public:
    engine::Ref<engine::ui::Toggle> summonToggle;
    bool CanPlay() const override;
    void GachaToggle(bool isOn);
    void OnStart() override;
    void OnDestroy() override;
};

// The grimoire's pages come with the first stage that pays them.
class GrimoireTutorialView : public TutorialView {
  public:
    engine::Ref<engine::ui::Toggle> Toggle;
    const K1StageRewardsReference* k1StageRewardsConfig = nullptr;
    bool CanPlay() const override;
    static bool PagesStageComplete(const K1StageRewardsReference* config);
};

class GrimoireUsageTutorialView : public TutorialView {
  public:
    engine::Ref<engine::ui::Toggle> Toggle;
    const K1StageRewardsReference* k1StageRewardsConfig = nullptr;
    bool CanPlay() const override;
};

class KingdomSwitchingTutorialView : public TutorialView {
  public:
    engine::Ref<engine::ui::Toggle> campaignToggle;
    bool CanPlay() const override;
};

class NewStageTutorialView : public TutorialView {
  public:
    static constexpr int kSecondBattleScene = 6;
    static constexpr int kSecondStage = 1;
    engine::Ref<InventoryPooledDataProvider> bagView;
    engine::Ref<BagView> teamView;
    engine::Ref<BagObject> teamBag, ownedBag;
    engine::Ref<ItemObject> zombie, flyingSkull;
    engine::Ref<engine::ui::Button> startStage;

    bool CanPlay() const override;
    engine::Routine<> SetupStep(int stepIndex) override;
    // Step 0's preparation of the second battle's bags and start button.
    void PrepareBattle();
    void TeamBagChanged(BagObject& bag, const void* args);
    void OnDestroy() override;

  private:
    bool listening_ = false;
};

class PiggyBankTutorialView : public TutorialView {
  public:
    static constexpr int kStage = 21;
    std::vector<engine::Ref<engine::SceneObject>> BlockingPopups;
    engine::Ref<engine::ui::Toggle> Toggle;
    int32_t minimumTutorialVersion = 0;
    bool CanPlay() const override;
};

class QuestsTutorialView : public TutorialView {
  public:
    engine::Ref<engine::ui::Toggle> campaignToggle;
    bool CanPlay() const override;
};

class ReliquaryUpgradeTutorialView : public TutorialView {
  public:
    static constexpr double kCurrency = 20;
    int32_t minimumTutorialVersion = 0;
    engine::Ref<engine::SceneObject> boosterView;
    bool CanPlay() const override;
};

class ReliquaryUsageTutorialView : public TutorialView {
  public:
    int32_t minimumTutorialVersion = 0;
    std::vector<engine::Ref<engine::SceneObject>> BlockingPopups;
    engine::Ref<engine::ui::Toggle> Toggle;
    bool CanPlay() const override;
};

class ShopAndFragmentsTutorialView : public TutorialView {
  public:
    engine::Ref<engine::ui::RectTransform> view, content;
    bool CanPlay() const override;
    void ScrollDailyGiftIntoView();
};

// Starts on the win of stage index 1; its menu button completes the stage and goes home.
class Stage02DefeatedTutorialView : public TutorialView {
  public:
    engine::Ref<engine::ui::Button> menuBtn;
    engine::Ref<BagObject> teamBag, ownedBag;
    void OnStart() override;
    void OnDestroy() override;

  private:
    void OnVictory(const EventSender& sender);
    bool listening_ = false;
};

// Starts two game seconds after its first frame.
class StageSummonTutorialView : public TutorialView {
  public:
    static constexpr double kDelaySeconds = 2;
    void OnStart() override;

  private:
    engine::Routine<> StartLater();
};

// Starts on a win while its tutorial is not done.
class StageVictoryTutorialView : public TutorialView {
  public:
    void OnStart() override;
    void OnDestroy() override;

  private:
    void OnVictory(const EventSender& sender);
    bool listening_ = false;
};

}  // namespace dusk::tutorial
