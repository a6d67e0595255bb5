#include "battle/flow/VictoryView.h"
#include "battle/flow/ICampaignBattleContext.h"

#include <fmt/format.h>
#include <boost/describe/enum_to_string.hpp>

#include "battle/flow/BattleContext.h"
#include "battle/flow/BattleManager.h"
#include "battle/flow/CurrencyView.h"
#include "battle/flow/ICampaign.h"
#include "battle/second_generation/RespawnController.h"
#include "core/audio/AudioManager.h"
#include "core/config/BattleSettings.h"
#include "core/events/EventManager.h"
#include "core/text/TextReplace.h"
#include "economy/CurrencyDouble.h"
#include "economy/IncomeSystem.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "platform/Preferences.h"
#include "platform/localization/Localization.h"
#include "ui/ConfirmationController.h"

namespace dusk::battle {

namespace {

std::string Term(std::string_view term) {
    return platform::Localization::GetTranslation(term).value_or(std::string(term));
}

std::vector<CurrencyDouble> RewardsOf(const BattleStage& stage) {
    ICampaign* campaign = ICampaign::Registered();
    if (!campaign) return {};
    return campaign->StageRewards(stage.kingdom, stage.difficulty, stage.stage);
}

}  // namespace

std::string VictoryView::HighScorePlayerPrefsKey() const {
    return fmt::format("{0}_{1}_{2}", "HighScore", data.kingdom, data.stage);
}
std::string VictoryView::HighScoreTeamPlayerPrefsKey() const {
    return fmt::format("{0}_{1}_{2}", "HighScoreTeam", data.kingdom, data.stage);
}

void VictoryView::SetData(const ICampaignBattleContext& stageData) {
    data = BattleStage(stageData.KingdomIndex(), stageData.StageIndex(), stageData.Difficulty(),
                       stageData.LastStage());
}

void VictoryView::SetDataFromContext() {
    if (ICampaignBattleContext* c = Context()) SetData(*c);
}

void VictoryView::OnCreate() {
    SetDataFromContext();
    if (engine::SceneObject* v = view.get()) v->SetActive(false);
}

void VictoryView::OnStart() {
    if (engine::ui::Button* toggle = autoNextBtn.get())
        toggle->onClick.Add(this, &VictoryView::ToggleAutoNext);
    disabled = false;
}

void VictoryView::Refresh() {
    if (engine::SceneObject* container = rewardContainer.get()) {
        for (engine::SceneObject* child : container->children()) engine::Engine::Destroy(*child);
        for (const CurrencyDouble& reward : RewardsOf(data)) {
            if (reward.amount <= 0 || !rewardTemplate) continue;
            engine::SceneObject& line = rewardTemplate.Instantiate(container);
            if (auto* currency = line.GetComponent<CurrencyView>()) currency->Setup(reward);
        }
    }
    if (engine::ui::Label* stage = stageTMP.get()) {
        const std::string difficulty = boost::describe::enum_to_string(data.difficulty, "Normal");
        stage->text = TextReplace::ProcessDynamicText(
            Term("Battle/VictoryStage"), {{"difficulty", Term("Common/" + difficulty)},
                                          {"kingdomIndex", std::to_string(data.kingdom + 1)},
                                          {"stageIndex", std::to_string(data.stage + 1)}});
    }
    if (engine::ui::Button* toggle = autoNextBtn.get()) toggle->object().SetActive(false);
    if (engine::ui::Label* next = nextBtnTMP.get()) next->text = "Next";
    if (engine::SceneObject* next = nextBtnObj.get()) next->SetActive(false);
}

void VictoryView::Show() {
    // A second call (the wave controller asking again) grants and completes nothing.
    if (granted_) return;
    granted_ = true;
    // Filled when won, not when the battle starts: a lost battle (and the simulator) never
    // formats the rewards nor reads the texts they need.
    Refresh();
    ConfirmationController::Close();
    AudioManager::MuteSfx();
    if (IncomeSystem* income = IncomeSystem::Instance(); income && income->Loaded())
        income->AddTemp(RewardsOf(data));
    else
        engine::Log::Error("Victory: the income is not loaded; the stage rewards were not added");
    if (engine::SceneObject* check = autoNextCheck.get()) check->SetActive(false);
    if (tutorial) {
        Reveal();
    } else {
        if (auto* respawn = combat_v2::RespawnController::Instance())
            respawn->currentStageComplete = true;
        StartRoutine(RevealLater());
    }
    EventManager::ON_STAGE_VICTORY();
    BattleManager::Victory();
    BattleManager::VictoryAnalytics();
    platform::Preferences::Delete(HighScorePlayerPrefsKey());
    platform::Preferences::Delete(HighScoreTeamPlayerPrefsKey());
}

engine::Routine<> VictoryView::RevealLater() {
    co_await engine::Seconds(kShowDelay);
    Reveal();
}

void VictoryView::Reveal() {
    if (engine::SceneObject* v = view.get()) v->SetActive(true);
    if (ICampaignBattleContext* c = Context()) c->SetPausedWithAnimations(true);
    engine::Time::SetScale(0);
}

void VictoryView::Next() {
    if (disabled) return;
    StopCountdown();
    disabled = true;
    BattleManager::Next();
}

void VictoryView::Menu() {
    // The stage was completed when the screen was shown: the menu only leaves.
    if (disabled) return;
    StopCountdown();
    disabled = true;
    BattleManager::Menu(false);
}

void VictoryView::ToggleAutoNext() { SetAutoNext(!AutoNext()); }

void VictoryView::SetAutoNext(bool value) {
    platform::Preferences::SetInt(kAutoNextPrefsKey, value ? 1 : 0);
    if (engine::SceneObject* check = autoNextCheck.get()) check->SetActive(value);
    StopCountdown();
    if (engine::ui::Label* next = nextBtnTMP.get()) next->text = "Next";
    if (value) countdown_ = StartRoutine(AutoNextCountdown());
    platform::Preferences::Flush();
}

void VictoryView::StopCountdown() {
    StopRoutine(countdown_);
    countdown_ = {};
}

engine::Routine<> VictoryView::AutoNextCountdown() {
    for (int n = BattleManager::Settings().AutoNextDelay; n > 0; --n) {
        if (engine::ui::Label* next = nextBtnTMP.get()) next->text = fmt::format("Auto ({0})", n);
        co_await engine::RealSeconds(1);
    }
    if (engine::SceneObject* next = nextBtnObj.get())
        if (auto* button = next->GetComponent<engine::ui::Button>()) button->Submit();
}

}  // namespace dusk::battle
