/*
 * Switches the tombs screen between its faction picker and its stage list, and fills that list.
 * Show starts either page afresh; ShowToR and ShowFactionPicker change the page and record in
 * history where Back goes, judged by the _state they find. SelectFaction moves from the picker to
 * the list, hands the faction to TombsManager and calls Init, which turns the manager's tombs and
 * progress into one view model per list item.
 */
#include "campaign/tombs/TombsController.h"

#include <fmt/format.h>

#include <algorithm>
#include <boost/describe/enum_from_string.hpp>
#include <stdexcept>

#include "campaign/tombs/StartTombPopupView.h"
#include "campaign/tombs/TombsManager.h"
#include "core/startup/SceneIndices.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "engine/ui/Button.h"
#include "ui/RadialLayoutController.h"

namespace dusk {

namespace {

// Matches exact enumerator names only, so the scene objects' names are tied to those in RaceType.
bool FactionNamed(const std::string& name, RaceType& out) {
    return boost::describe::enum_from_string(name.c_str(), out);
}

}  // namespace

void TombsController::Show(bool showPicker) {
    history = {};
    // Set to the page asked for, so opening that page records no step and Back leaves the screen.
    // When a pending reward diverts Show(true) to the stage list, the state FACTION makes ShowToR
    // record the picker as the way back.
    _state = showPicker ? State::FACTION : State::STAGE;
    if (!showPicker || TombsManager::PendingRewards())
        ShowToR(true);
    else
        ShowFactionPicker(true);
}

void TombsController::ShowToR(bool historyEnabled) {
    if (TombsManager* m = TombsManager::Instance()) m->DisableNotification();
    // Emptied before a push, so history never holds more than one step.
    history = {};
    if (engine::SceneObject* p = factionPopup.get()) p->SetActive(false);
    object().SetActive(true);
    if (historyEnabled && _state != State::STAGE) history.push(State::FACTION);
    _state = State::STAGE;
}

void TombsController::ShowFactionPicker(bool historyEnabled) {
    history = {};
    object().SetActive(true);
    if (engine::SceneObject* p = factionPopup.get()) p->SetActive(true);
    if (historyEnabled && _state != State::FACTION) history.push(State::STAGE);
    _state = State::FACTION;
}

void TombsController::Back() {
    if (history.empty()) {
        // With no step left, Back hides the screen in the main scene and leaves through
        // TombsManager in others.
        const engine::Scene* active = engine::Scenes::Active();
        if (active && active->buildIndex() == kMainScene)
            Close();
        else
            TombsManager::Back();
        return;
    }
    const State previous = history.top();
    history.pop();
    // Returning to the picker records nothing, so the next Back leaves. Returning to the list from
    // the picker records the picker, so one more Back shows it again.
    if (previous == State::FACTION)
        ShowFactionPicker(false);
    else
        ShowToR(true);
}

void TombsController::Close() {
    object().SetActive(false);
    if (engine::SceneObject* p = factionPopup.get()) p->SetActive(false);
}

// Finds the button by position, while SelectFaction reads the faction from the button's name, so
// the picker's children must keep the order Vampiric, Ethereal, Skeletal, Zombie. Null when the
// picker or that child is missing.
engine::ui::Button* TombsController::SelectedFactionToggle(RaceType faction) {
    int index = 0;
    switch (faction) {
        case RaceType::Vampiric:
            index = 0;
            break;
        case RaceType::Ethereal:
            index = 1;
            break;
        case RaceType::Skeletal:
            index = 2;
            break;
        case RaceType::Zombie:
            index = 3;
            break;
        default:
            throw std::invalid_argument(fmt::format("TombsController: no picker button for race {}",
                                                    static_cast<int32_t>(faction)));
    }
    RadialLayoutController* picker = factionPicker.get();
    if (!picker) return nullptr;
    const auto& children = picker->object().children();
    if (index >= static_cast<int>(children.size())) return nullptr;
    return children[index]->GetComponent<engine::ui::Button>();
}

void TombsController::SelectFaction() {
    RadialLayoutController* picker = factionPicker.get();
    engine::ui::Button* current = picker ? picker->CurrentButton.get() : nullptr;
    RaceType faction{};
    if (!current || !FactionNamed(current->object().name, faction)) return;
    ShowToR(true);
    // Init reads the faction and its tombs from the manager, so the faction is set first.
    if (TombsManager* m = TombsManager::Instance()) m->Faction(faction);
    Init();
}

void TombsController::Init() {
    TombsManager* m = TombsManager::Instance();
    if (!m) return;
    const std::vector<Tomb> tombs = m->ViewModel();
    // With progress 3 the current level is 4: levels 1 to 3 are cleared, 4 is open and 5 is
    // locked.
    const int32_t current = m->Progress() + 1;
    const std::vector<int32_t>& waiting = m->JustCleared();
    const std::size_t shown = std::min(list.size(), tombs.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        TombStageListItemView* item = list[i].get();
        if (!item) continue;
        // A ladder under five levels leaves the last items hidden.
        item->object().SetActive(i < shown);
        if (i >= shown) continue;
        const bool justCleared =
            std::find(waiting.begin(), waiting.end(), tombs[i].Level()) != waiting.end();
        item->Init(ListViewModel(tombs[i], current, justCleared));
    }
    if (engine::SceneObject* title = titleRace.get())
        for (engine::SceneObject* child : title->children()) {
            RaceType race{};
            if (FactionNamed(child->name, race)) child->SetActive(race == m->Faction());
        }
}

TombStageListItemViewModel TombsController::ListViewModel(const Tomb& stage, int32_t currentStage,
                                                          bool justCleared) {
    std::vector<EnemySpawnDetail> enemies;
    if (!stage.Waves().empty()) enemies = stage.Waves().back().enemies;
    TombStageListItemViewModel model;
    model.reward = stage.Reward();
    model.stage = stage.Level();
    // True for cleared levels as well; the list item is playable only with both flags false.
    model.locked = currentStage != stage.Level();
    model.cleared = stage.Level() < currentStage;
    model.justCleared = justCleared;
    for (const EnemySpawnDetail& d : enemies)
        if (d.enemy) model.enemyPreviews.push_back(d.enemy->Preview());
    const int32_t level = stage.Level();
    // Enemies and level are captured by value, since the tombs are local to Init and gone when the
    // button is pressed. EnterTomb gets a zero-based number: level 3 enters as 2.
    model.Challenge = [popup = selectTeamPopup, enemies, level] {
        StartTombPopupView* p = popup.get();
        if (!p) return;
        p->ShowPopup(
            StartLevelPopupView::ViewModel{fmt::format("Tomb {0}", level), enemies, [level] {
                                               if (TombsManager* m = TombsManager::Instance())
                                                   m->EnterTomb(level - 1);
                                           }});
    };
    return model;
}

void TombsController::OnEnable() {
    // Skipped until OnStart has done the first fill; later showings refresh the list here.
    if (initialized) Init();
}

void TombsController::OnStart() {
    if (TombsManager* m = TombsManager::Instance()) {
        if (RadialLayoutController* picker = factionPicker.get())
            if (engine::ui::Button* b = SelectedFactionToggle(m->Faction()))
                picker->PressedButtonInstant(b);
    }
    Init();
    initialized = true;
}

}  // namespace dusk
