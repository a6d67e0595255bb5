#include "inventory/MinionCardButton.h"

#include <fmt/format.h>

#include "engine/SceneObject.h"
#include "engine/ui/Label.h"
#include "inventory/BagSlot.h"
#include "inventory/Item.h"

namespace dusk {

void MinionCardButton::Setup(std::shared_ptr<BagSlot> value) {
    slot = std::move(value);
    object().SetActive(slot != nullptr);
    if (engine::ui::Label* l = label.get())
        l->text = slot && slot->Item ? fmt::format("Lv {}", slot->Item->Level) : "";
}

}  // namespace dusk
