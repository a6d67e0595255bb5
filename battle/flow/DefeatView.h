#pragma once
// The end of a lost campaign battle: how far the player got on an animated bar of the waves
// with the necromancer walking up it, the run's score against the stage's best and the team
// that made it, and who dealt the last blow; then Try again or Menu. The animation runs in
// real time, as the game is stopped while the screen shows.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "battle/flow/BehaviourWithBattleContext.h"
#include "battle/flow/DefeatViewModel.h"
#include "battle/flow/Wave.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "platform/prefabs/PrefabRef.h"

namespace dusk {
class BagObject;
class EnemyBaseValuesReference;
class MinionCardButton;
}  // namespace dusk

namespace dusk::engine {
class SceneObject;
namespace ui {
class Image;
class Label;
class RectTransform;
}  // namespace ui
}  // namespace dusk::engine

namespace dusk::battle {

class EndWaveScript;
class IBattleContext;
class WaveProgressView;

class DefeatView : public BehaviourWithBattleContext {
  public:
    static constexpr int WALK_ANIMATION_SPEED = 10;
    static constexpr float BAR_HEIGHT_OFFSET = 18;
    static constexpr float PROGRESS_ANIMATION_DELAY = 0.5f;
    static constexpr const char* HIGHSCORE_PREFS_KEY = "HighScore";
    static constexpr const char* HIGHSCORE_TEAM_PREFS_KEY = "HighScoreTeam";
    static constexpr const char* LOCALIZATION_DAMAGE_PARAM = "amount";
    static constexpr float kMinimumProgress = 0.04f;

    std::optional<DefeatViewModel> viewModel;
    float progressAnimationDuration = 1;
    float fadeDuration = 0.75f;
    float maxGlowAlpha = 0.6f;
    engine::Ref<engine::SceneObject> emptyWave;
    engine::Ref<engine::SceneObject> wavesHolder;
    engine::Ref<engine::ui::RectTransform> barFill;
    engine::Ref<engine::ui::RectTransform> barParent;
    engine::Ref<engine::SceneObject> view;
    platform::PrefabRef waveTemplate;  // builds an EndWaveScript
    engine::Ref<engine::ui::Image> playerSprite;
    engine::Ref<engine::ui::Image> glowSprite;
    engine::Ref<engine::ui::Image> defeatedByImg;
    // The words over the killer's portrait, shown only with a portrait to name.
    engine::Ref<engine::SceneObject> defeatedByCaption;
    engine::Ref<engine::ui::Image> kingdomBackground;
    engine::Ref<WaveProgressView> waveProgress;
    engine::Ref<EndWaveScript> lastWave;
    engine::Ref<engine::ui::Label> totalDamage;
    engine::Ref<engine::ui::Label> bestDamage;
    std::vector<engine::Ref<MinionCardButton>> minions;
    std::vector<std::string> playerAnim;     // the walking necromancer's frames
    std::vector<std::string> kingdomImages;  // one per kingdom
    const EnemyBaseValuesReference* enemyBaseValues = nullptr;
    bool disabled = false;
    bool startedFade = false;
    int32_t animStep = 0;
    int32_t waveAnimationStep = 0;
    float previousWaveHeights = 0;
    float newHeight = 0;
    std::vector<engine::Ref<EndWaveScript>> waves;
    std::vector<float> percentagePoints;
    float beginAnimationDelay = 2;
    float beginFadeDuration = 1.2f;

    float BossHealthPercentage() const;
    float WaveProgress() const;
    virtual std::string HighScorePlayerPrefsKey();
    virtual std::string HighScoreTeamPlayerPrefsKey();

    // The bar's share: the waves before the current one and the part of it cleared, at least
    // kMinimumProgress.
    static float Progress(int wave, int waveCount, float waveProgress);
    // 100 / n x i for i = 1 ... n.
    static std::vector<float> PercentagePoints(int waveCount);
    // The run's score: each earlier wave's health (truncated per wave) and the cleared part of
    // the current one, in 64 bits.
    static int64_t CalculateTotalDamage(const std::vector<Wave>& waves, int wave,
                                        double healthInWave, float progressInWave);

    virtual void NecromancerDied(IBattleContext* context);
    void TryAgain();
    void Menu();
    void SetData(const IDefeatViewModel* model);
    // The run's score against the stage's best, stored with the team when it is higher. The
    // two score texts are written on the first frame drawn (a simulated battle, which draws
    // nothing, never formats them nor loads the term table for them).
    void ShowHighScore(int64_t score);

    void OnCreate() override;
    void OnStart() override;
    void OnTick() override;
    void OnDestroy() override;

  protected:
    // What another mode's defeat panel reads in place of the campaign's.
    virtual IBattleContext* LostContext();
    virtual size_t BackdropIndex();
    // The team stored with a new best score.
    virtual const BagObject* ScoreTeam();
    virtual void ReportLoss();
    // The wave the battle stood at, its full health and whether it is a boss's: from the wave
    // controller of the battle's scene.
    virtual int CurrentWave() const;
    virtual double HealthInWave() const;
    virtual bool BossWave() const;

  private:
    void Refresh();
    std::string Killer() const;
    void HighScore();
    engine::Routine<> PlayerAnimation();
    engine::Routine<> GlowLater();
    engine::Routine<> BarUpdate(float p);
    void FinishBar();
    void WriteScores();
    IBattleContext* subscribed_ = nullptr;
    int64_t shownScore_ = 0;
    int64_t shownBest_ = 0;
    bool scoresStale_ = false;
    bool finished_ = false;
};

}  // namespace dusk::battle
