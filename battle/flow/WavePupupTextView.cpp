#include "battle/flow/WavePupupTextView.h"

#include <fmt/format.h>

#include "battle/flow/WaveProgressView.h"
#include "engine/SceneObject.h"
#include "engine/ui/Label.h"

namespace dusk::battle {

void WavePupupTextView::OnCreate() {
    if (engine::ui::Label* t = TextTMP.get()) t->object().SetActive(false);
}

void WavePupupTextView::ShowText(int wave) {
    engine::ui::Label* t = TextTMP.get();
    if (!t) return;
    t->text = fmt::format("{}\n<size={}%>{}</size>", WaveProgressView::WaveTerm(), textSize, wave);
    t->object().SetActive(true);
}

}  // namespace dusk::battle
