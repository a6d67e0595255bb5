#pragma once
// The battle scene's own yes/no dialog: one object in a scene that owns a question view and
// shows it by localisation keys, for the scene's controls wired to it. It lives and dies with
// its scene; the game's shared dialog is the global ConfirmationController of ui/.
#include <functional>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Reset.h"

namespace dusk {
class ConfirmationView;
}

namespace dusk::battle {

class ConfirmationController : public engine::Behaviour {
  public:
    engine::Ref<ConfirmationView> view;

    // Nothing happens without an instance or without its view. An empty `noKey` shows the Yes
    // button alone; an empty `extraMessageKey` hides the extra line.
    static void ShowQuestion(const std::string& titleKey, const std::string& questionKey,
                             const std::string& yesKey, const std::string& noKey,
                             std::function<void(bool)> answer, bool centered,
                             const std::string& extraMessageKey);
    static void Close();
    static ConfirmationController* Instance() { return _instance->get(); }

    void OnCreate() override;
    void OnStart() override;

  private:
    static inline engine::ProcessValue<engine::Ref<ConfirmationController>> _instance;
};

}  // namespace dusk::battle
