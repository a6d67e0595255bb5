#pragma once
// Stand-in for the popup that starts a tomb until the start-level popup is built: it names the
// tomb and its enemies, takes the selected faction's tomb team, and starts.
#include <functional>
#include <string>
#include <vector>

#include "battle/flow/Wave.h"
#include "engine/Ref.h"
#include "ui/Popup.h"

namespace dusk::engine::ui {
class Label;
}

namespace dusk {

class BagObject;
enum class RaceType : int32_t;

class StartTombPopupView : public Popup {
  public:
    // What the start-level popup shows and does on its start button.
    struct ViewModel {
        std::vector<EnemySpawnDetail> enemies;
        std::string titel;
        std::function<void()> OnSubmit;
    };

    engine::Ref<engine::ui::Label> title;
    engine::Ref<engine::ui::Label> enemiesText;

    void Open(ViewModel model);
    // The start button: the faction's tomb team (the main team while it is empty), then the
    // tomb.
    void Submit();
    // The tomb team bag of a faction; null for a race outside the four.
    static BagObject* TombTeam(RaceType faction);

  private:
    ViewModel _model;
};

}  // namespace dusk
