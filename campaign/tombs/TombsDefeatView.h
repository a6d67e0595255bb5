#pragma once
// The end of a lost tomb battle: the defeat bar, the score against the tomb's best with the
// tomb team that made it, and the ways back to the stage list or into the tomb again.
#include <string>

#include "battle/flow/DefeatView.h"
#include "engine/Ref.h"

namespace dusk::engine::ui {
class Button;
}

namespace dusk {

class ITombsCombatContext;
class TombsController;

class TombsDefeatView : public battle::DefeatView {
  public:
    static constexpr const char* kScoreKeyPrefix = "HighScore_Tomb";
    static constexpr const char* kTeamKeyPrefix = "HighScoreTeam_Tomb";

    engine::Ref<engine::ui::Button> backBtn, retryBtn;
    engine::Ref<TombsController> popup;

    // "HighScore_Tomb_Zombie_12" for the Zombie faction's tomb 12.
    std::string HighScorePlayerPrefsKey() override;
    std::string HighScoreTeamPlayerPrefsKey() override;

    void NecromancerDied(battle::IBattleContext* context) override;
    void Back();
    void Retry();
    // Asks first; yes goes back to the stage list with the panel left as it is.
    void ExitToR();

    void OnStart() override;

  protected:
    battle::IBattleContext* LostContext() override;
    size_t BackdropIndex() override { return 0; }
    const BagObject* ScoreTeam() override;
    void ReportLoss() override {}
    // A tomb runs its waves with the second generation's controller, which has no boss wave.
    int CurrentWave() const override;
    double HealthInWave() const override;
    bool BossWave() const override { return false; }

  private:
    ITombsCombatContext* TombContext();
    std::string Key(const char* prefix);
    void ToStageList();
};

}  // namespace dusk
