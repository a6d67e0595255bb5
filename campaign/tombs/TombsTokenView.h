/*
 * Shows the tomb token count on a label and redraws it from the misc bag's change event.
 */
#pragma once
// The tomb token counter; 0 until the inventory is ready.
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "inventory/BagObject.h"

namespace dusk::engine::ui {
class Label;
}

namespace dusk {

class TombsTokenView : public engine::Behaviour {
  public:
    engine::Ref<engine::ui::Label> textLabel;

    void _Update(BagObject& sender, const BagObject::ItemsEventArgs* eventArgs);
    void OnEnable() override;
    void OnStart() override;
    void OnDestroy() override;

  private:
    void Redraw();
    engine::Routine<> WaitForInventory();
    // The bag being listened to, not owned; null until the inventory is ready, which tells
    // OnDestroy there is no handler to remove.
    BagObject* watched_ = nullptr;
};

}  // namespace dusk
