#pragma once
// One wave's marker on a defeat screen: "Win" for a cleared wave; for the wave that was lost,
// "Loss" and a count of the wave's remaining health from 100% down to the share left, in real
// time so it runs while the game is paused.
#include <string>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "ui/TweeningBehaviour.h"

namespace dusk::engine {
class Animator;
namespace ui {
class Image;
class Label;
}  // namespace ui
}  // namespace dusk::engine

namespace dusk::battle {

class EndWaveScript : public TweeningBehaviour {
  public:
    static constexpr int MAX_PERCENTAGE = 100;
    static constexpr double kStep = 0.1;  // real seconds between two counts

    bool countingDown = false;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::ui::Image> enemyImage;
    engine::Ref<engine::ui::Label> healthText;
    float countDownHealthDuration = 2;

    // `progress` is the share of the wave that was cleared, in [0, 1].
    void SetUp(bool victory, float progress);
    // The number shown `elapsed` real seconds into a count that ends on 100 - `endNumber`.
    static int CountValue(int endNumber, double elapsed, double duration);

  private:
    engine::Routine<> CountDown(int endNumber, float duration);
    void ShowNumber(int value);
};

}  // namespace dusk::battle
