#pragma once
// The summon page: the four summon buttons of the two altars with their captions, the free
// summon badge, the rune slider of the summon animation, the race altar's icons and toggles,
// the coffin and odds entries, and the result popup the cards show in.
//
// A press pays first and the cards come after (GachaManager::Summon); the cards are drawn on
// the manager, so leaving the page mid-summon still delivers them.
#include <string>

#include "core/types/RaceType.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "inventory/summon/GachaManager.h"

namespace dusk::engine {
class SceneObject;
namespace ui {
class Button;
class Canvas;
class Label;
class Slider;
class Toggle;
}  // namespace ui
}  // namespace dusk::engine

namespace dusk {

class RewardPopupView;

class GachaView : public engine::Behaviour {
  public:
    engine::Ref<engine::SceneObject> Arrow;
    engine::Ref<engine::ui::Slider> RuneSlider;
    engine::Ref<engine::ui::Canvas> NormalButtonsCanvas, RaceButtonsCanvas;
    engine::Ref<engine::ui::Button> NormalSummonSingle, NormalSummonBulk, RaceSummonSingle,
        RaceSummonBulk;
    engine::Ref<engine::ui::Label> NormalSummonSingleText, NormalSummonBulkText,
        RaceSummonSingleText, RaceSummonBulkText;
    engine::Ref<engine::SceneObject> Notification;
    engine::Ref<engine::SceneObject> Zombie, Skeletal, Ethereal, Vampiric;
    engine::Ref<engine::ui::Toggle> ZombieToggle, SkeletalToggle, EtherealToggle, VampiricToggle;
    engine::Ref<RewardPopupView> rewardPopupView;
    bool summonAnimation = false;
    // The card delivery of the summon under way.
    bool activeRoutine = false;

    // The sorting order the button layers take while lifted over the open results.
    int LiftedSortingOrder = 0;

    void SetRaceZombie() { SetRaceQuestion(RaceType::Zombie); }
    void SetRaceSkeletal() { SetRaceQuestion(RaceType::Skeletal); }
    void SetRaceEthereal() { SetRaceQuestion(RaceType::Ethereal); }
    void SetRaceVampiric() { SetRaceQuestion(RaceType::Vampiric); }
    // Offers to switch the race altar for blood; nothing for the race already current.
    void SetRaceQuestion(RaceType type);
    void PopulateNormalOdds() { PopulateOddsBag(RaceType::All); }
    void PopulateRaceOdds();
    // The gacha odds bag lists the released cards a summon of `type` can give.
    static void PopulateOddsBag(RaceType type);
    // Puts the race's icon first, switches on its toggle and stores it.
    void SetRace(RaceType type, bool ignoreOdds);
    static bool IsBagFull(int amount);

    void SummonAnimation();
    void OnSummonAnimationUpdate(float value);
    void OnSummonAnimationComplete();

    engine::Routine<> PressedNormalSummonSingle();
    engine::Routine<> PressedNormalSummonBulk();
    engine::Routine<> PressedRaceSummonSingle();
    engine::Routine<> PressedRaceSummonBulk();
    engine::Routine<> AddCards(SummonAltar altar, SummonSize size);

    // Fills unset references from the page's children by their paths.
    void OnValidate();
    void OnCreate() override;
    void OnStart() override;
    void OnTick() override;
    void OnDisable() override;

  protected:
    // The network time is ready; tests set it.
    virtual bool TimeReady() const;

  private:
    engine::Routine<> FirstFrame();
    engine::Routine<> Press(SummonAltar altar, SummonSize size);
    engine::SceneObject* Icon(RaceType type) const;
    engine::ui::Toggle* ToggleOf(RaceType type) const;
    void UpdateButtons();
    int baseSortingOrder_ = 0;
};

}  // namespace dusk
