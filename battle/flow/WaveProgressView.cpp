#include "battle/flow/WaveProgressView.h"

#include <fmt/format.h>

#include "engine/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "platform/localization/Localization.h"

namespace dusk::battle {

std::string WaveProgressView::WaveTerm() {
    return platform::Localization::GetTranslation(kWaveTerm).value_or("");
}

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

}  // namespace dusk::battle
