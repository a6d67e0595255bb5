#pragma once
// PiggyBankToggleView, PiggyBankNotificationView, PiggyBankShowWhenActiveView: the piggy bank's
// home button, which opens and closes the popup, its badge, shown while the jar is full until the
// button is pressed in this run of the application, and the objects shown only while it is full.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace dusk::engine {
class SceneObject;
}
namespace dusk::engine::ui {
class Button;
}

namespace dusk {

class PiggyBankNotificationView : public engine::Behaviour {
  public:
    // Real seconds since the application started at the last press of the button.
    static constexpr const char* kTimestampKey = "piggyBankTimestamp";

    // The badge: the view's first child.
    engine::Ref<engine::SceneObject> notification;

    // Hides the badge for the rest of the run; `updatePrefs` remembers the press.
    void Seen(bool updatePrefs);
    // Hidden once seen; otherwise shown exactly while the jar is full.
    void _Update();
    bool seen() const { return _seen; }

    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    engine::Routine<> StartUp();
    bool _seen = false;
    bool subscribed_ = false;
};

class PiggyBankToggleView : public engine::Behaviour {
  public:
    engine::Ref<PiggyBankNotificationView> piggyBankNotificationView;
    engine::Ref<engine::ui::Button> _btn;

    void OnClick();
    void OnCreate() override;
};

class PiggyBankShowWhenActiveView : public engine::Behaviour {
  public:
    std::vector<engine::Ref<engine::SceneObject>> objects;

    void OnStart() override;
    void OnTick() override;
};

}  // namespace dusk
