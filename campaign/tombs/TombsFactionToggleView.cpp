/*
 * Fills a faction's label on the tombs picker each time the view is enabled, and leaves it alone
 * without a manager or label.
 */
#include "campaign/tombs/TombsFactionToggleView.h"

#include <string>
#include "campaign/tombs/TombsManager.h"
#include "engine/ui/Label.h"
#include "inventory/InventoryTexts.h"

namespace dusk {

void TombsFactionToggleView::OnEnable() {
    const TombsManager* m = TombsManager::Instance();
    engine::ui::Label* label = progressText.get();
    if (!m || !label) return;
    // Progress doubles as the index of the next tomb: 3 in a ladder of 20 shows tomb 4, and 20
    // shows the cleared text.
    const int32_t progress = m->Progress(faction);
    label->text =
        static_cast<size_t>(progress) < m->TombDefinitions().size()
            ? InventoryTexts::Term("LevelNames/Tomb", {{"index", std::to_string(progress + 1)}})
            : InventoryTexts::Term("Common/Cleared");
}

}  // namespace dusk
