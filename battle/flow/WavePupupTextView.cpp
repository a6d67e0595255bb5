/*
 * Hides the label until ShowText announces a wave, then turns it on and leaves the text to
 * WriteText, which OnTick repeats until drawing is wanted.
 */
#include "battle/flow/WavePupupTextView.h"

#include <fmt/format.h>

#include "battle/flow/WaveProgressView.h"
#include "engine/SceneObject.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Label.h"

namespace dusk::battle {

void WavePupupTextView::OnCreate() {
    if (engine::ui::Label* t = TextTMP.get()) t->object().SetActive(false);
}

void WavePupupTextView::ShowText(int wave) {
    engine::ui::Label* t = TextTMP.get();
    if (!t) return;
    wave_ = wave;
    stale_ = true;
    WriteText();
    t->object().SetActive(true);
}

void WavePupupTextView::WriteText() {
    if (!stale_ || !engine::DrawList::wanted()) return;
    // Cleared only after the check above, so a text that cannot be drawn yet stays pending.
    stale_ = false;
    if (engine::ui::Label* t = TextTMP.get())
        t->text =
            fmt::format("{}\n<size={}%>{}</size>", WaveProgressView::WaveTerm(), textSize, wave_);
}

void WavePupupTextView::OnTick() { WriteText(); }

}  // namespace dusk::battle
