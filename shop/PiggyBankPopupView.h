#pragma once
// The piggy bank's popup: the jar's Blood, its level, this level's capacity (and the next
// level's below the last), what the player has to do next, and the store entry that buys the
// jar, pressable only while the jar can be sold. It only reads the piggy bank's manager.
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace dusk::engine {
class SceneObject;
}
namespace dusk::engine::ui {
class Button;
class Label;
}  // namespace dusk::engine::ui

namespace dusk {

class ShopItemViewDefaultText;

class PiggyBankPopupView : public engine::Behaviour {
  public:
    engine::Ref<engine::ui::Label> bloodTMP, levelTMP, capacityTMP, infoTMP;
    engine::Ref<engine::ui::Button> buyBTN;
    // Shown while the jar is full.
    engine::Ref<engine::SceneObject> fullRef;
    // The entry that sells the jar; its text while it cannot be bought says how full it must be.
    engine::Ref<ShopItemViewDefaultText> shopItemView;

    // The popup registered when created, else the first in the scene, inactive ones included.
    static PiggyBankPopupView* Instance();
    // Shows the popup when hidden, hides it when shown.
    void Toggle();

    void OnCreate() override;
    void OnStart() override;
    void OnTick() override;

  private:
    void Refresh();
};

}  // namespace dusk
