#pragma once
// The wave view every wave controller drives: the wave's health bar with its title.
#include <string>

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

    // The localized word for a wave, which both wave views show.
    static std::string WaveTerm();

    float ProgressInWave() const;
    // The bar fills with the share of the wave's health taken; without health it is empty
    // and switched off.
    void _Update(int wave, double total, double currentHealth, double totalBoss,
                 double currentBoss);
    // A campaign bar picks the wave, boss or reinforcement bar every frame.
    void OnTick() override;

  private:
    // The title is written when something is drawn: a simulated battle, which draws nothing,
    // never formats it nor reads the localized word.
    void ShowTitle();
    int titleWave_ = 0;
    bool titleStale_ = false;
};

}  // namespace dusk::battle
