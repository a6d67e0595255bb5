#pragma once
// The two wave views every wave controller drives: the wave's health bar with its title, and
// the banner that announces a wave.
#include <cstdint>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace dusk::engine::ui {
class Label;
class Slider;
}  // namespace dusk::engine::ui

namespace dusk::battle {

class WaveProgressView : public engine::Behaviour {
  public:
    static constexpr const char* kWaveTerm = "Battle/Wave";

    // The campaign battle's bar, which also shows the boss health still ahead and, in a boss
    // wave, the time to the next reinforcements instead.
    bool campaign = false;
    engine::Ref<engine::ui::Label> tmp;
    engine::Ref<engine::ui::Slider> slider;  // the wave's health
    engine::Ref<engine::ui::Slider> boss;
    engine::Ref<engine::ui::Slider> reinforcements;
    double totalHealth = 0;
    double totalHealthBoss = 0;
    double currentHealthBoss = 0;

    float ProgressInWave() const;
    // The bar fills with the share of the wave's health taken; without health it is empty
    // and switched off.
    void _Update(int wave, double total, double currentHealth, double totalBoss,
                 double currentBoss);
    // A campaign bar picks the wave, boss or reinforcement bar every frame.
    void OnTick() override;
};

class WavePupupTextView : public engine::Behaviour {
  public:
    engine::Ref<engine::ui::Label> TextTMP;
    int32_t textSize = 250;  // the wave number's size, in percent

    void ShowText(int wave);
    void OnCreate() override;
};

}  // namespace dusk::battle
