/*
 * Polls the Hearts amount and rewrites the label only when it differs from the last one drawn.
 */
#include "economy/views/HeartsCounter.h"

#include "core/text/NumberFilter.h"
#include "economy/IdleManager.h"
#include "engine/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"

namespace dusk {

// Back at -1, the first write after enabling comes without a punch.
void HeartsCounter::OnEnable() { shown = -1; }

void HeartsCounter::OnTick() {
    engine::ui::Label* label = valueTMP.get();
    if (!label || !IdleManager::IsReady()) return;
    const double held = IdleManager::ReliquaryCurrency();
    if (held == shown) return;
    // A change during a running punch updates the text but starts no second scale tween.
    if (shown >= 0 && !engine::Tweens::IsTweening(object()))
        engine::Tweens::PunchScale(object(), {0.2f, 0.2f, 0}, 0.25f).SetUnscaled();
    shown = held;
    label->text = NumberFilter::Format(held, false);
}

}  // namespace dusk
