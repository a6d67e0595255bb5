/*
 * Extends the minion card with a recruit count, which is recomputed on each UpdateData from the
 * fresh-recruits boost and the model's spawn cap.
 */
#include "battle/second_generation/RouletteMinionView.h"

#include <fmt/format.h>

#include <cmath>

#include "battle/flow/FreshRecruitsController.h"
#include "engine/SceneObject.h"
#include "engine/ui/Label.h"
#include "inventory/Minion.h"

namespace dusk::combat_v2 {

void RouletteMinionView::Init(const Minion* model, bool isDoubled) {
    minion = model;
    // Set before SetModel, which calls UpdateData at once and reads it for the label.
    doubled = isDoubled;
    if (engine::SceneObject* badge = DoubledBadge.get()) badge->SetActive(isDoubled);
    SetModel(model);
}

// Doubles before rounding up: 0.25 of a cap of 10 is 2.5 and gives 3, while doubled it gives 5,
// not 6.
int RouletteMinionView::Recruits(float percentage, int spawnCap, bool isDoubled) {
    return static_cast<int>(
        std::ceil(static_cast<double>(percentage) * spawnCap * (isDoubled ? 2 : 1)));
}

void RouletteMinionView::UpdateData() {
    MinionView::UpdateData();
    engine::ui::Label* label = capacityTMP.get();
    if (!label) return;
    // Without a boost or a model the label reads "+0".
    const FreshRecruitsController* boost = FreshRecruitsController::Instance();
    const int cap = viewModel ? viewModel->SpawnCap() : 0;
    label->text = fmt::format("+{0}", Recruits(boost ? boost->Percentage() : 0, cap, doubled));
}

}  // namespace dusk::combat_v2
