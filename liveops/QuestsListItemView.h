#pragma once
// One entry of a quest list: title, progress, reward tile and collect button. The entry pays the
// reward, and marks the quest collected only once the payment went through.
#include <functional>
#include <memory>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "liveops/IQuest.h"

namespace dusk::engine::ui {
class Button;
class Label;
class Slider;
}  // namespace dusk::engine::ui

namespace dusk::quest {

class RewardView;

class QuestsListItemView : public engine::Behaviour {
  public:
    engine::Ref<engine::ui::Button> Button;
    engine::Ref<engine::ui::Label> ButtonTMP;
    engine::Ref<engine::ui::Slider> ProgressSlider;
    engine::Ref<engine::ui::Label> ProgressTMP;
    engine::Ref<engine::ui::Label> TitleTMP;
    engine::Ref<RewardView> rewardView;
    // Raised after every redraw but the forced ones (the list re-sorts).
    engine::Event<> Updated;

    void SetData(std::shared_ptr<IQuest> quest, QuestsType type);
    const std::shared_ptr<IQuest>& Model() const { return _model; }
    bool Collected() const { return _model && _model->Collected(); }
    float Progress() const { return _model ? _model->Progress() : 0; }
    void QuestUpdated() { _Update(false); }
    void UpdateLabels();
    // The button: pays the reward while the quest can be collected, then collects it. True
    // when it paid.
    bool OnCollect();
    // Pays `reward` into the wallet or a bag; false when nothing took it.
    static bool Grant(const RewardConfig& reward);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void _Update(bool force);
    void OnClick() { OnCollect(); }

    std::shared_ptr<IQuest> _model;
    QuestsType _type = QuestsType::None;
    bool _labelsHooked = false;
};

}  // namespace dusk::quest
