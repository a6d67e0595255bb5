#include "battle/second_generation/RouletteMinionView.h"

#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "inventory/Minion.h"

namespace dusk::combat_v2 {

void RouletteMinionView::Init(const Minion* model, bool isDoubled) {
    minion = model;
    doubled = isDoubled;
    if (engine::ui::Image* p = Portrait.get()) p->SetSprite(model ? model->Portrait() : "");
    if (engine::SceneObject* badge = DoubledBadge.get()) badge->SetActive(isDoubled);
}

}  // namespace dusk::combat_v2
