/*
 * Runs the defeat screen, from the lost signal of the battle context to the retry and menu
 * buttons. On a loss it freezes the game, builds one marker per wave, fills in the portraits,
 * works out and saves the score, and then starts the animations. Those run as routines on real
 * time, because the time scale is zero by then. PlayerAnimation fades the figure in and hands over
 * to BarUpdate, which raises the bar, ticks off passed waves and ends in FinishBar. The score
 * texts are written apart from this, when a frame is going to be drawn.
 */
#include "battle/flow/DefeatView.h"
#include "battle/flow/ICampaignBattleContext.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "battle/components/EndWaveScript.h"
#include "battle/flow/BattleContext.h"
#include "battle/flow/BattleManager.h"
#include "battle/flow/Enemy.h"
#include "battle/flow/WaveController.h"
#include "battle/flow/WaveProgressView.h"
#include "battle/units/BattleNecromancerController.h"
#include "core/audio/AudioManager.h"
#include "core/text/NumberFilter.h"
#include "core/text/TextReplace.h"
#include "core/units/EnemyBaseValuesReference.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "inventory/BagObject.h"
#include "inventory/BagSlot.h"
#include "inventory/InventoryManager.h"
#include "inventory/MinionCardButton.h"
#include "platform/Preferences.h"
#include "platform/localization/Localization.h"
#include "ui/ConfirmationController.h"

namespace dusk::battle {

namespace {

std::string Term(std::string_view term) {
    return platform::Localization::GetTranslation(term).value_or(std::string(term));
}

std::string ScoreText(std::string_view term, int64_t amount) {
    return TextReplace::ProcessDynamicText(
        Term(term), {{DefeatView::LOCALIZATION_DAMAGE_PARAM,
                      NumberFilter::Format(static_cast<double>(amount), true)}});
}

// Keeps empty pieces, so "a##b" gives "a", "" and "b". An empty text gives an empty list and not
// one empty piece, which lets an unsaved team read as no cards.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> out;
    if (text.empty()) return out;
    size_t start = 0;
    for (size_t at; (at = text.find(separator, start)) != std::string::npos; start = at + 1)
        out.push_back(text.substr(start, at - start));
    out.push_back(text.substr(start));
    return out;
}

void SetAlpha(engine::ui::Image* image, float alpha) {
    if (!image) return;
    engine::Color c = image->color;
    c.a = alpha;
    image->color = c;
}

void Show(engine::ui::Image* image, bool shown) {
    if (image) image->object().SetActive(shown);
}

// Runs `step` with a value from `from` to `to` over `seconds` of real time, every frame.
template <class F>
engine::Routine<> RealTween(float from, float to, float seconds, F step) {
    // Unscaled time keeps moving while NecromancerDied holds the time scale at zero; scaled time
    // would leave the tween stuck at its first value.
    const double start = engine::Time::unscaledTime();
    for (;;) {
        const double elapsed = engine::Time::unscaledTime() - start;
        // Capping at 1 makes the last step land on the end value however long the frame took. A
        // duration of zero or less runs the step once, with the end value.
        const float t = seconds > 0 ? std::min(static_cast<float>(elapsed / seconds), 1.0f) : 1;
        step(from + (to - from) * t);
        if (t >= 1) co_return;
        co_await engine::NextFrame();
    }
}

}  // namespace

float DefeatView::BossHealthPercentage() const {
    const WaveProgressView* p = waveProgress.get();
    if (!p || p->totalHealthBoss <= 0) return 0;
    return static_cast<float>(p->currentHealthBoss / p->totalHealthBoss);
}

int DefeatView::CurrentWave() const { return WaveController::Wave(); }

double DefeatView::HealthInWave() const { return WaveController::HealthInWave(); }

bool DefeatView::BossWave() const { return WaveController::BossWave(); }

float DefeatView::WaveProgress() const {
    // A boss wave is measured by the health the boss has lost: with 30 of 120 left, the progress
    // is 0.75.
    if (BossWave()) return 1 - BossHealthPercentage();
    const WaveProgressView* p = waveProgress.get();
    return p ? p->ProgressInWave() : 0;
}

// Kingdom 2, stage 5 gives the prefix followed by _2_5, so each stage has its own best score. The
// team key has the same layout, and changing either one loses touch with what players have saved.
std::string DefeatView::HighScorePlayerPrefsKey() {
    ICampaignBattleContext* c = Context();
    return fmt::format("{0}_{1}_{2}", HIGHSCORE_PREFS_KEY, c ? c->KingdomIndex() : 0,
                       c ? c->StageIndex() : 0);
}

std::string DefeatView::HighScoreTeamPlayerPrefsKey() {
    ICampaignBattleContext* c = Context();
    return fmt::format("{0}_{1}_{2}", HIGHSCORE_TEAM_PREFS_KEY, c ? c->KingdomIndex() : 0,
                       c ? c->StageIndex() : 0);
}

// Waves count from 1, so the finished ones are wave - 1. Halfway through wave 3 of 10 this gives
// 0.2 + 0.05 = 0.25. The minimum also covers a battle without waves.
float DefeatView::Progress(int wave, int waveCount, float waveProgress) {
    if (waveCount <= 0) return kMinimumProgress;
    const float n = static_cast<float>(waveCount);
    return std::max(static_cast<float>(wave - 1) / n + waveProgress / n, kMinimumProgress);
}

// The share of the bar, in percent, at which each wave ends: 4 waves give 25, 50, 75 and 100.
std::vector<float> DefeatView::PercentagePoints(int waveCount) {
    std::vector<float> out;
    for (int i = 1; i <= waveCount; ++i)
        out.push_back(100.0f / static_cast<float>(waveCount) * static_cast<float>(i));
    return out;
}

// Adds the full health of the waves before the current one and the beaten share of the current
// one. In wave 3, after waves worth 100 and 150, with 200 health in the wave and progress 0.25,
// the total is 100 + 150 + 50 = 300. Fractions are cut off per wave.
int64_t DefeatView::CalculateTotalDamage(const std::vector<Wave>& waves, int wave,
                                         double healthInWave, float progressInWave) {
    int64_t total = 0;
    for (int i = 0; i < wave - 1 && i < static_cast<int>(waves.size()); ++i) {
        double sum = 0;
        for (const EnemySpawnDetail& d : waves[static_cast<size_t>(i)].enemies)
            if (d.enemy) sum += d.enemy->Health() * d.amount;
        total += static_cast<int64_t>(sum);
    }
    return total + static_cast<int64_t>(healthInWave * progressInWave);
}

IBattleContext* DefeatView::LostContext() { return Context(); }

size_t DefeatView::BackdropIndex() {
    ICampaignBattleContext* c = Context();
    // The kingdom index is used directly as the picture index. A negative one turns into a huge
    // number, which fails the range check in NecromancerDied.
    return c ? static_cast<size_t>(c->KingdomIndex()) : 0;
}

const BagObject* DefeatView::ScoreTeam() { return InventoryManager::TeamBag(); }

void DefeatView::ReportLoss() { BattleManager::LoseAnalytics(); }

void DefeatView::OnCreate() {
    if (engine::SceneObject* v = view.get()) v->SetActive(false);
    if (IBattleContext* c = LostContext()) {
        c->OnCombatLost().Add(this, &DefeatView::NecromancerDied);
        // Remembered so that OnDestroy unsubscribes from this very context, whatever LostContext()
        // returns by then.
        subscribed_ = c;
    }
    if (!waveProgress) waveProgress = engine::Engine::FindObjectOfType<WaveProgressView>(true);
}

void DefeatView::OnStart() { disabled = false; }

void DefeatView::OnTick() { WriteScores(); }

void DefeatView::WriteScores() {
    // Without a frame to draw, the flag stays set and OnTick tries again later, so no text is
    // built that nobody sees.
    if (!scoresStale_ || !engine::DrawList::wanted()) return;
    scoresStale_ = false;
    if (engine::ui::Label* total = totalDamage.get())
        total->text = ScoreText("Battle/LevelScore", shownScore_);
    if (engine::ui::Label* b = bestDamage.get())
        b->text = ScoreText("Battle/HighScore", shownBest_);
}

void DefeatView::OnDestroy() {
    // The context is an asset that outlives the scene.
    if (subscribed_) subscribed_->OnCombatLost().Remove(this, &DefeatView::NecromancerDied);
}

// Finds who struck last by comparing the type of the last hit with the enemies in the waves, and
// returns the picture of the first match. An empty result means there was no hit or no enemy of
// that type, and the screen then shows no killer.
std::string DefeatView::Killer() const {
    const BattleNecromancerController* necro = BattleNecromancerController::Instance();
    IBattleContext* c = const_cast<DefeatView*>(this)->LostContext();
    if (!necro || !necro->hasLastHit || !c) return {};
    for (const Wave& w : c->Waves())
        for (const EnemySpawnDetail& d : w.enemies)
            if (d.enemy && static_cast<int>(d.enemy->type) == necro->LastHit.type)
                return d.enemy->Preview();
    return {};
}

// The order matters in places: the view is active before its routines start, and the markers exist
// before SetData gives them portraits and before the bar animation ticks them off.
void DefeatView::NecromancerDied(IBattleContext* context) {
    AudioManager::MuteSfx();
    ConfirmationController::Close();
    const std::string killer = Killer();
    IBattleContext* c = LostContext();
    if (engine::ui::Image* background = kingdomBackground.get(); background && c) {
        const size_t k = BackdropIndex();
        if (k < kingdomImages.size()) background->SetSprite(kingdomImages[k]);
    }
    if (engine::SceneObject* v = view.get()) v->SetActive(true);
    Show(playerSprite.get(), false);
    if (context) context->SetPausedWithAnimations(true);
    engine::Time::SetScale(0);
    ReportLoss();

    const size_t waveCount = c ? c->Waves().size() : 0;
    // A new list: the markers of an earlier loss go with the old one.
    for (const auto& old : waves)
        if (EndWaveScript* marker = old.get()) engine::Engine::DestroyNow(marker->object());
    waves.clear();
    if (engine::SceneObject* holder = wavesHolder.get(); holder && waveTemplate)
        for (size_t i = 0; i < waveCount; ++i) {
            engine::SceneObject& marker = waveTemplate.Instantiate(holder);
            waves.emplace_back(marker.GetComponent<EndWaveScript>());
        }
    // The new markers were added behind it, so it is moved to the end of the holder again.
    if (engine::SceneObject* top = emptyWave.get()) top->SetAsLastSibling();
    const std::vector<float> points = PercentagePoints(static_cast<int>(waveCount));
    percentagePoints.insert(percentagePoints.end(), points.begin(), points.end());

    const DefeatViewModel model(CurrentWave(), killer);
    SetData(&model);
    HighScore();
    StartRoutine(PlayerAnimation());
    StartRoutine(GlowLater());
}

void DefeatView::SetData(const IDefeatViewModel* model) {
    if (!model) {
        viewModel.reset();
        return;
    }
    // The model is copied, which lets NecromancerDied pass a local object.
    viewModel = dynamic_cast<const DefeatViewModel&>(*model);  // another model: a cast error
    Refresh();
}

void DefeatView::Refresh() {
    if (!viewModel) return;
    std::string portrait = viewModel->DefeatedBy();
    // In a boss wave the markers show the kingdom's boss instead of the killer. If the boss has no
    // base values, the killer's picture stays. The separate picture of the killer below is not
    // affected.
    if (BossWave() && enemyBaseValues) {
        const EnemyType boss = BackdropIndex() == 0 ? EnemyType::HammerGuyBoss : EnemyType::Takon;
        if (const EnemyBase* base = enemyBaseValues->UnitBase(boss)) portrait = base->Portrait();
    }
    // No portrait shows nothing rather than a blank square.
    for (const auto& ref : waves)
        if (EndWaveScript* marker = ref.get())
            if (engine::ui::Image* image = marker->enemyImage.get()) {
                image->SetSprite(portrait);
                image->SetEnabled(!portrait.empty());
            }
    if (engine::ui::Image* by = defeatedByImg.get()) {
        by->SetSprite(viewModel->DefeatedBy());
        by->SetEnabled(false);  // shown when the bar has run
    }
    if (engine::SceneObject* caption = defeatedByCaption.get()) caption->SetActive(false);
}

void DefeatView::HighScore() {
    IBattleContext* c = LostContext();
    const int64_t score =
        c ? CalculateTotalDamage(c->Waves(), CurrentWave(), HealthInWave(),
                                 waveProgress ? waveProgress->ProgressInWave() : 0)
          : 0;
    ShowHighScore(score);
}

void DefeatView::ShowHighScore(int64_t score) {
    int64_t best = platform::Preferences::GetInt(HighScorePlayerPrefsKey(), 0);
    std::vector<std::string> ids =
        Split(platform::Preferences::GetString(HighScoreTeamPlayerPrefsKey(), ""), '#');
    // Only a strictly higher score replaces the record, so a tie keeps the team saved earlier.
    if (best < score) {
        // The preference holds 32 bits: a larger score is stored as the largest it can hold.
        const int64_t stored = std::min<int64_t>(score, std::numeric_limits<int32_t>::max());
        platform::Preferences::SetInt(HighScorePlayerPrefsKey(), static_cast<int32_t>(stored));
        // From here ids holds the present team, so the cards below show it without reading the
        // preference again.
        ids.clear();
        if (const BagObject* team = ScoreTeam())
            for (const auto& slot : team->Slots()) ids.push_back(slot->ID);
        std::string joined;
        // Three slots a, b and c are saved as "a#b#c". Split cuts at every #, so a slot ID must
        // not contain one.
        for (size_t i = 0; i < ids.size(); ++i) joined += (i ? "#" : "") + ids[i];
        platform::Preferences::SetString(HighScoreTeamPlayerPrefsKey(), joined);
        // The screen shows the full score even where the saved one was capped.
        best = score;
    }
    shownScore_ = score;
    shownBest_ = best;
    scoresStale_ = true;
    WriteScores();

    const BagObject* bag = BattleManager::Instance() ? BattleManager::Instance()->Bag() : nullptr;
    if (ids.size() > minions.size())
        engine::Log::Warning("Defeat: {} saved team cards, the screen shows {}", ids.size(),
                             minions.size());
    for (size_t i = 0; i < minions.size(); ++i) {
        MinionCardButton* card = minions[i].get();
        if (!card) continue;
        // Saved IDs are looked up in the manager's bag. Cards beyond the saved team, and all cards
        // when there is no bag, get no slot and are hidden.
        card->Slot = i < ids.size() && bag ? bag->GetBagSlot(ids[i]) : nullptr;
        card->object().SetActive(card->Slot != nullptr);
    }
}

// Brings the glow back after PlayerAnimation has faded it out. Both write the same alpha, so they
// overlap if beginAnimationDelay is shorter than fadeDuration.
engine::Routine<> DefeatView::GlowLater() {
    co_await engine::RealSeconds(beginAnimationDelay);
    engine::ui::Image* glow = glowSprite.get();
    Show(glow, true);
    // The step asks the reference for the image on every frame instead of keeping a pointer across
    // the waits.
    co_await RealTween(0, maxGlowAlpha, beginFadeDuration,
                       [this](float a) { SetAlpha(glowSprite.get(), a); });
}

engine::Routine<> DefeatView::PlayerAnimation() {
    Show(glowSprite.get(), true);
    Show(playerSprite.get(), true);
    co_await RealTween(0, 1, fadeDuration, [this](float v) {
        // The glow fades out from its maximum while the figure fades in: at v = 0.25 the glow is
        // at three quarters of maxGlowAlpha.
        SetAlpha(glowSprite.get(), maxGlowAlpha * (1 - v));
        SetAlpha(playerSprite.get(), v);
    });
    IBattleContext* c = LostContext();
    const int n = c ? static_cast<int>(c->Waves().size()) : 0;
    co_await BarUpdate(Progress(CurrentWave(), n, WaveProgress()));
}

engine::Routine<> DefeatView::BarUpdate(float p) {
    const float h = barParent ? barParent->size().y : 0;
    // The full bar is the parent's height less the offset, and p is the share to fill.
    newHeight = (h - BAR_HEIGHT_OFFSET) * p;
    waveAnimationStep = 0;
    finished_ = false;
    if (engine::ui::RectTransform* fill = barFill.get())
        fill->sizeDelta = {barParent ? barParent->size().x : fill->sizeDelta.x, 0};
    startedFade = false;
    if (engine::ui::Image* player = playerSprite.get()) player->color = engine::Color::White();
    co_await engine::RealSeconds(PROGRESS_ANIMATION_DELAY);
    // The duration shrinks with p as the height does, so the bar rises at the same speed after a
    // short battle and a long one.
    co_await RealTween(0, newHeight, progressAnimationDuration * p, [this, h](float v) {
        if (engine::ui::RectTransform* fill = barFill.get()) fill->sizeDelta.y = v;
        // The walk follows the height of the bar and not the clock: the picture changes on frames
        // where the whole part of the height is a multiple of WALK_ANIMATION_SPEED.
        if (!playerAnim.empty() && static_cast<int>(v) % WALK_ANIMATION_SPEED == 0) {
            animStep = (animStep + 1) % static_cast<int>(playerAnim.size());
            if (engine::ui::Image* player = playerSprite.get())
                player->SetSprite(playerAnim[static_cast<size_t>(animStep)]);
        }
        // The flag starts the fade once, although this condition holds for the rest of the rise.
        if (!startedFade && v > 0.75f * newHeight) {
            startedFade = true;
            // The object is passed as a parameter because a coroutine keeps its parameters but not
            // the captures of its lambda. This lambda is a temporary, so a captured this would be
            // gone after the first wait.
            StartRoutine([](DefeatView* self) -> engine::Routine<> {
                co_await engine::RealSeconds(1);
                co_await RealTween(1, 0, self->fadeDuration,
                                   [self](float a) { SetAlpha(self->playerSprite.get(), a); });
                self->FinishBar();
            }(this));
        }
        // Reached rather than equal: a frame's step of the bar can pass over a whole percent.
        const int last = static_cast<int>(waves.size()) - 1;
        // One frame can pass several waves. With a height of 400 and points 25, 50, 75 and 100, v
        // = 210 is 52 percent and ticks off the first two markers. The last marker is left to
        // FinishBar, and h > 0 prevents a division by zero.
        while (h > 0 && waveAnimationStep < last &&
               static_cast<size_t>(waveAnimationStep) < percentagePoints.size() &&
               std::floor(v / h * 100) >=
                   std::floor(percentagePoints[static_cast<size_t>(waveAnimationStep)])) {
            if (EndWaveScript* marker = waves[static_cast<size_t>(waveAnimationStep)].get())
                marker->SetUp(true, 0);
            ++waveAnimationStep;
        }
    });
    FinishBar();
}

// Called at the end of the bar and again after the figure has faded, so everything here has to
// stand being run twice. The marker the bar stopped at belongs to the lost wave and gets its
// partial progress.
void DefeatView::FinishBar() {
    if (static_cast<size_t>(waveAnimationStep) < waves.size())
        if (EndWaveScript* marker = waves[static_cast<size_t>(waveAnimationStep)].get())
            marker->SetUp(false, WaveProgress());
    Show(playerSprite.get(), false);
    const bool named = viewModel && !viewModel->DefeatedBy().empty();
    if (engine::ui::Image* by = defeatedByImg.get(); by && viewModel) by->SetEnabled(named);
    if (engine::SceneObject* caption = defeatedByCaption.get()) caption->SetActive(named);
}

void DefeatView::TryAgain() {
    // The first press of either button blocks both, so a double press cannot ask for two scenes.
    // OnStart opens them again.
    if (disabled) return;
    disabled = true;
    BattleManager::TryAgain();
}

void DefeatView::Menu() {
    if (disabled) return;
    disabled = true;
    // Passing false leaves at once, without the confirmation question.
    BattleManager::Menu(false);
}

}  // namespace dusk::battle
