#include "inventory/GiftView.h"

#include "engine/SceneObject.h"

namespace dusk {

void GiftView::OpenPage() { object().SetActive(true); }

}  // namespace dusk
