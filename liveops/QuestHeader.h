#pragma once
// The head of a quest list: the complete-all bonus (its progress, or its collect button once
// ready) and the time until the next period. Redrawn every frame from the list.
#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace dusk::engine::ui {
class Button;
class Label;
class Slider;
}  // namespace dusk::engine::ui

namespace dusk::quest {

class QuestService;

class QuestHeader : public engine::Behaviour {
  public:
    engine::Ref<engine::ui::Button> collectBTN;
    engine::Ref<engine::ui::Slider> progressSlider;
    engine::Ref<engine::ui::Label> progressTMP;
    engine::Ref<engine::ui::Label> titleTMP;
    engine::Ref<engine::ui::Label> timeTMP;

    virtual QuestService& Service() = 0;
    virtual std::string Header() const = 0;
    virtual bool Weekly() const { return false; }

    void OnClick();
    float Progress();
    // The progress as a percentage with two decimals, the same on every device.
    std::string ProgressString();
    bool CanCollect();
    bool Collected();
    int Reward();

    void OnCreate() override;
    void OnStart() override { _Update(); }
    void OnTick() override { _Update(); }

  private:
    void _Update();
};

}  // namespace dusk::quest
