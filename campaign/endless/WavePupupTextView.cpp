/*
 * Keeps the wave label hidden until a wave starts, then fills and shows it, listening only while
 * enabled.
 */
#include "campaign/endless/WavePupupTextView.h"

#include <fmt/format.h>

#include "engine/SceneObject.h"
#include "engine/ui/Label.h"

namespace dusk {

void WavePupupTextView::OnCreate() {
    if (engine::ui::Label* t = TextLabel.get()) t->object().SetActive(false);
}

void WavePupupTextView::OnEnable() {
    EventManager::WAVE_STARTED.Add(this, &WavePupupTextView::OnWaveStarted);
}

void WavePupupTextView::OnDisable() {
    EventManager::WAVE_STARTED.Remove(this, &WavePupupTextView::OnWaveStarted);
}

void WavePupupTextView::OnWaveStarted(const EventSender&, int wave) {
    engine::ui::Label* t = TextLabel.get();
    if (!t) return;
    // Wave 7 with textSize 250 puts the word on one line and 7 below it at 250 percent.
    t->text = fmt::format("wave\n<size={}%>{}</size>", textSize, wave);
    t->object().SetActive(true);
}

}  // namespace dusk
