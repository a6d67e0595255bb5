#pragma once
// Stand-in for the periodic minion-speed boost, which nothing starts yet: its speed bonus while
// active, 0 otherwise.
namespace dusk {

class BoosterMinionSpeedController {
  public:
    BoosterMinionSpeedController() = delete;
    static double SpeedModifier() { return speedModifier_; }
    static void SetSpeedModifier(double value) { speedModifier_ = value; }

  private:
    static inline double speedModifier_ = 0;
};

}  // namespace dusk
