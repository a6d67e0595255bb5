#pragma once
// Puts a scroll view back at its left and top end when shown and when hidden.
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace dusk::engine::ui {
class ScrollView;
}

namespace dusk {

class ResetScrollRect : public engine::Behaviour {
  public:
    bool WhenEnabled = true;
    bool WhenDisabled = true;
    engine::Ref<engine::ui::ScrollView> _scrollRect;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Reset();
};

}  // namespace dusk
