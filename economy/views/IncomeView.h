#pragma once
// The tappable pile of campaign income that accrued while the player was away. It shows a
// small, medium or large pile by the hours since the last collection and refreshes itself every
// few seconds; a tap flies the whole amounts to the counters with the currency burst and settles
// the collection. When it first starts it pays the last battle's parked gains and schedules the
// "storage is full" notification.
#include "economy/IncomeSystem.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/ui/EventSystem.h"

namespace dusk {

class IncomeView : public engine::Behaviour, public engine::ui::IPointerClickHandler {
  public:
    IncomeViewModel viewModel;
    // Seconds of game time between two refreshes.
    int updateRateInSeconds = 10;
    engine::Ref<engine::SceneObject> smallObj, MediumObj, LargeObj;

    // The pile under `parent` (a canvas or one of its rectangles): a tappable area near the
    // bottom of the screen with the three pictures.
    static IncomeView& Build(engine::SceneObject& parent);

    const IncomeViewModel& ViewModel() const { return viewModel; }
    // Stores the model and shows its pile.
    void SetViewModel(IncomeViewModel model);

    // A tap on the pile.
    void OnPointerClick(engine::ui::PointerEventData& e) override;
    // What a tap does; nothing until the wallet and network time are ready.
    void Collect();

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

  private:
    void Refresh();
    engine::Routine<> FetchPeriodicly();
    engine::Routine<> StartUp();
};

}  // namespace dusk
