#pragma once
// A cover that stays up until the seasonal theme is known.
#include "engine/Behaviour.h"
#include "engine/Routine.h"
#include "platform/prefabs/ComponentDescription.h"

namespace dusk::battle {

// A cover that stays up until the seasonal theme is known.
class SplashView : public engine::Behaviour {
  public:
    void OnStart() override;

  private:
    engine::Routine<> HideWhenThemeReady();
};
DUSK_COMPONENT(SplashView, (), ())

}  // namespace dusk::battle
