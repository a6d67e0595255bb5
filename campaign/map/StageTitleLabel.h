#pragma once
// "3. Dark Woods": a stage's number and its name in the player's language, rewritten on every
// kingdom change and language change.
#include <cstdint>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace dusk::engine::ui {
class Label;
}

namespace dusk {

class StageTitleLabel : public engine::Behaviour {
  public:
    int32_t StageIndex = 0;
    engine::Ref<engine::ui::Label> tmp;  // found on this object when created

    // Keeps the text while the stage is not built yet.
    void OnKingdomChanged();

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
};

}  // namespace dusk
