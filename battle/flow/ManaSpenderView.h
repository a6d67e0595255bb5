#pragma once
// One summon card of the battle's bottom bar: portrait, race badge, rank pips, rarity colours
// and the summons left; tapping it selects it, unless auto battle runs.
#include <unordered_map>
#include <vector>

#include "battle/flow/IManaSpenderView.h"
#include "battle/flow/ManaSpenderModel.h"
#include "battle/second_generation/MinionView.h"
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace dusk::engine::ui {
class Button;
class Image;
class Label;
}  // namespace dusk::engine::ui

namespace dusk {
class CurrencyGainLabel;
}
namespace dusk::combat_v2 {
class TweenExplosionController;
}

namespace dusk::battle {

class IAutoBattleController;
class IManaController;

class ManaSpenderView : public engine::Behaviour, public IManaSpenderView {
  public:
    std::vector<engine::Ref<engine::ui::Image>> images;
    ManaSpenderModel model;
    engine::Ref<engine::ui::Button> selectBtn;
    engine::Ref<engine::SceneObject> selectedUI;
    engine::Ref<engine::ui::Label> countTMP;
    engine::Ref<engine::ui::Image> Background, Portrait, Frame;
    engine::Ref<engine::ui::Label> Level;
    engine::Ref<engine::ui::Image> Types;
    engine::Ref<engine::SceneObject> Zombie, Skeletal, Ethereal, Vampiric;
    engine::Ref<engine::SceneObject> Ranks;  // pip groups of five
    engine::Color Disabled = engine::Color::FromBytes(89, 202, 97);
    engine::Color Uncommon = engine::Color::FromBytes(89, 202, 97);
    engine::Color Rare = engine::Color::FromBytes(83, 111, 241);
    engine::Color Epic = engine::Color::FromBytes(184, 63, 221);
    engine::Color Legendary = engine::Color::FromBytes(250, 187, 18);
    engine::Ref<CurrencyGainLabel> _gainLabel;
    engine::Ref<combat_v2::TweenExplosionController> explosionController;

    dusk::GeneratorType GeneratorType() const override { return model.GeneratorType; }
    int32_t SpawnCap() const override;
    const dusk::Minion* Minion() const override;
    int32_t Count() const override { return model.count; }
    bool TrySpend() override;
    void AddRecruits(float percentage, engine::SceneObject* from) override;
    virtual IManaController* ManaController() const;
    virtual IAutoBattleController* AutoBattleController() const;

    void Init(ManaSpenderModel value);
    void _Update();
    void UpdateSelection();
    void OnClick();
    void OnGain(int amount);

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

  private:
    combat_v2::MinionView::Look Look() const;
    void OnSelectedChanged(IManaSpenderView* sender, IManaSpenderView* e);
    void OnAutoBattleChanged() { UpdateSelection(); }
    std::unordered_map<const engine::ui::Image*, engine::Color> _colorCache;
    IManaController* subscribedMana_ = nullptr;
    IAutoBattleController* subscribedAuto_ = nullptr;
};

}  // namespace dusk::battle
