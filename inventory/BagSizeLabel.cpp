#include "inventory/BagSizeLabel.h"

#include <fmt/format.h>

#include "engine/SceneObject.h"
#include "engine/ui/Label.h"
#include "inventory/BagObject.h"

namespace dusk {

void BagSizeLabel::OnCreate() { label_ = GetComponent<engine::ui::Label>(); }

void BagSizeLabel::OnTick() {
    const BagObject* bag = Bag.get();
    engine::ui::Label* label = label_.get();
    if (bag && label) label->text = fmt::format("{}/{}", bag->Count(), bag->Size());
}

}  // namespace dusk
