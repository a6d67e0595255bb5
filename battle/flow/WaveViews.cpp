/*
 * Puts a wave's number and health on screen as soon as they are reported: _Update sets the title
 * and the health bar, and ShowText fills the banner that OnCreate hid. Both texts take their
 * localized word from WaveTerm and are formatted during the call itself.
 */
#include "battle/flow/WaveViews.h"

#include <fmt/format.h>

#include "engine/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "platform/localization/Localization.h"

namespace dusk::battle {

namespace {
std::string WaveTerm() {
    // Without a translation the word is empty and the number still shows.
    return platform::Localization::GetTranslation(WaveProgressView::kWaveTerm).value_or("");
}
}  // namespace

float WaveProgressView::ProgressInWave() const {
    const engine::ui::Slider* s = slider.get();
    return s ? s->value() : 0;
}

void WaveProgressView::_Update(int wave, double total, double currentHealth, double totalBoss,
                               double currentBoss) {
    totalHealth = total;
    totalHealthBoss = totalBoss;
    currentHealthBoss = currentBoss;
    engine::ui::Label* title = tmp.get();
    engine::ui::Slider* bar = slider.get();
    // Also guards the division: 200 in total with 50 left gives 0.75, while a total of 0 clears
    // the title instead.
    if (totalHealth > 0) {
        if (title) title->text = fmt::format("{} {}", WaveTerm(), wave);
        if (bar) {
            bar->SetValue(static_cast<float>(1 - currentHealth / totalHealth));
            bar->SetEnabled(true);
        }
    } else {
        if (title) title->text.clear();
        if (bar) bar->SetEnabled(false);
    }
}

void WavePupupTextView::OnCreate() {
    if (engine::ui::Label* t = TextTMP.get()) t->object().SetActive(false);
}

void WavePupupTextView::ShowText(int wave) {
    engine::ui::Label* t = TextTMP.get();
    if (!t) return;
    t->text = fmt::format("{}\n<size={}%>{}</size>", WaveTerm(), textSize, wave);
    t->object().SetActive(true);
}

}  // namespace dusk::battle
