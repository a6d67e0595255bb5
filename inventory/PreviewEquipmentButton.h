#pragma once
// A plain equipment face: the equipment view's tile and the upgrade panel's two tiles.
#include "inventory/EquipmentButton.h"

namespace dusk {

class PreviewEquipmentButton : public EquipmentButton {};

}  // namespace dusk
