#pragma once
// Stand-in for the GUI manager until the page framework is built: its instance, the bottom
// menu's tabs and whether a full-screen page covers the battlefield.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace dusk::engine::ui {
class Toggle;
}

namespace dusk {

class GUIManager : public engine::Behaviour {
  public:
    // The bottom menu's tabs, in menu order; the third (index 2) is the campaign tab.
    std::vector<engine::Ref<engine::ui::Toggle>> MenuToggles;

    // The manager created last.
    static GUIManager* Instance() { return instance.get(); }
    // A page other than the campaign page is showing: the campaign tab exists and is off.
    static bool IsFullscreen();

    void OnCreate() override;

  private:
    static inline engine::Ref<GUIManager> instance;
};

}  // namespace dusk
