#pragma once
// A development test of the tweening base, in no screen of the game: when it starts, its label
// counts down from 100 to 30 over two seconds of game time, logging each number it shows.
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "ui/TweeningBehaviour.h"

namespace dusk::engine::ui {
class Label;
}

namespace dusk {

class AGTest : public TweeningBehaviour {
  public:
    engine::Ref<engine::ui::Label> textField;

    void OnStart() override;

  private:
    // Every frame the value running from 100 to `to` over `duration` seconds, rounded half to
    // even; `to` itself at the end.
    engine::Routine<> CountDown(int to, float duration);
};

}  // namespace dusk
