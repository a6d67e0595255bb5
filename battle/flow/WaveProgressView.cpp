/*
 * Shows the wave state that _Update receives on a title and health bars. _Update only marks the
 * title stale, and ShowTitle writes it once drawing is wanted, either right then or from a later
 * OnTick. For a campaign bar OnTick also chooses between the health bars and the reinforcement
 * timer, using the totals _Update stored and WaveController's boss flag.
 */
#include "battle/flow/WaveProgressView.h"

#include <fmt/format.h>

#include "battle/flow/WaveController.h"
#include "engine/SceneObject.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "platform/localization/Localization.h"

namespace dusk::battle {

std::string WaveProgressView::WaveTerm() {
    return platform::Localization::GetTranslation(kWaveTerm).value_or("");
}

namespace {
void Show(engine::ui::Slider* bar, bool shown) {
    // Touches the object only when its state differs, since OnTick asks again on every tick.
    if (bar && bar->object().activeSelf() != shown) bar->object().SetActive(shown);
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
    engine::ui::Slider* bar = slider.get();
    if (totalHealth > 0) {
        titleWave_ = wave;
        titleStale_ = true;
        ShowTitle();
        if (bar) {
            // With 300 health in total and 75 left the bar stands at 0.75; the check above keeps
            // the division from a zero total.
            bar->SetValue(static_cast<float>(1 - currentHealth / totalHealth));
            bar->SetEnabled(true);
        }
    } else {
        // Drops a title still waiting, or a later OnTick would write it back over the cleared
        // text.
        titleStale_ = false;
        if (engine::ui::Label* title = tmp.get()) title->text.clear();
        if (bar) bar->SetEnabled(false);
    }
    engine::ui::Slider* bossBar = boss.get();
    if (campaign && bossBar && !WaveController::BossWave()) {
        Show(bossBar, totalHealthBoss > 0);
        if (totalHealthBoss > 0)
            bossBar->SetValue(static_cast<float>(currentHealthBoss / totalHealthBoss));
    }
}

void WaveProgressView::ShowTitle() {
    if (!titleStale_ || !engine::DrawList::wanted()) return;
    titleStale_ = false;
    if (engine::ui::Label* title = tmp.get())
        title->text = fmt::format("{} {}", WaveTerm(), titleWave_);
}

void WaveProgressView::OnTick() {
    ShowTitle();
    if (!campaign) return;
    const bool bossWave = WaveController::BossWave();
    Show(slider.get(), !bossWave && totalHealth > 0);
    Show(boss.get(), !bossWave && totalHealthBoss > 0);
    engine::ui::Slider* timer = reinforcements.get();
    Show(timer, bossWave);
    // The timer bar runs down: with a quarter of the wait gone it shows 0.75.
    if (timer && bossWave) timer->SetValue(1 - WaveController::ReinforcementProgress());
}

}  // namespace dusk::battle
