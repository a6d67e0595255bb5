/*
 * Fills the popup from a view model holding a title, enemies and a submit callback; the overload
 * taking a stage number builds that model from the campaign and hands it to the other. Showing
 * draws title, enemy rows and enemy power once, while the team's power and the start button are
 * refreshed on each tick from the battle context. Being enabled subscribes to the team bag, whose
 * changes make the context reload its minions. Being disabled undoes the subscription and clears
 * the rows, so the next showing starts from an empty container.
 */
#include "campaign/StartLevelPopupView.h"

#include <algorithm>

#include "abilities/AbilityHelper.h"
#include "battle/flow/BattleManager.h"
#include "battle/flow/IBattleContext.h"
#include "campaign/CampaignManager.h"
#include "campaign/kingdoms/Stage.h"
#include "core/text/Label_i2L.h"
#include "core/text/NumberFilter.h"
#include "core/text/TextReplace.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "inventory/Minion.h"

namespace dusk {

StartLevelPopupView::TitleTerm StartLevelPopupView::TermOf(std::string_view titel) {
    TitleTerm term;
    if (titel.find("Tomb") == std::string_view::npos) {
        term.key = AbilityHelper::RemoveSpaces(titel);
        return term;
    }
    // A title without a second word gets an empty index rather than failing.
    const size_t space = titel.find(' ');
    // Without a space, find gives npos and substr takes the whole title as the key. "Tomb 12 b"
    // gives key "Tomb" and index "12"; anything after the second word is dropped.
    term.key = std::string(titel.substr(0, space));
    if (space != std::string_view::npos) {
        const std::string_view rest = titel.substr(space + 1);
        term.index = std::string(rest.substr(0, rest.find(' ')));
    }
    term.dynamic = true;
    return term;
}

// Sums damage plus health, times the amount: 10 damage and 40 health, three times, add 150.
// Entries without an enemy add nothing.
double StartLevelPopupView::EnemyPower(const std::vector<EnemySpawnDetail>& enemies) {
    double power = 0;
    for (const EnemySpawnDetail& d : enemies)
        if (d.enemy) power += (d.enemy->Damage() + d.enemy->Health()) * d.amount;
    return power;
}

std::string StartLevelPopupView::PowerText(double power) {
    return "<size=150%><sprite name=icon_power></size> " + NumberFilter::Format(power, true);
}

void StartLevelPopupView::ShowPopup(ViewModel viewModel) {
    _viewModel = std::move(viewModel);
    const TitleTerm term = TermOf(_viewModel.titel);
    if (Label_i2L* i2l = TitleI2l.get()) {
        if (term.dynamic) {
            TextReplace::KeyValuePairs pairs;
            pairs["index"] = term.index;
            i2l->SetDynamicLabel("LevelNames", term.key, pairs, true);
        } else {
            i2l->SetLabel("LevelNames", term.key, true);
        }
    }

    if (engine::SceneObject* container = EnemyContainer.get(); container && EnemyRowTemplate) {
        // With seven enemies five rows are made, while the power text below still counts all
        // seven.
        const size_t shown =
            std::min(_viewModel.enemies.size(), static_cast<size_t>(MAX_ENEMY_COUNT));
        for (size_t i = 0; i < shown; ++i) {
            engine::SceneObject& row = EnemyRowTemplate.Instantiate(container);
            // Each new row goes in front of the earlier ones, so the last enemy drawn ends up
            // first among the siblings.
            row.SetAsFirstSibling();
            auto* image = row.GetComponentInChildren<engine::ui::Image>(true);
            if (!image) continue;
            const EnemySpawnDetail& d = _viewModel.enemies[i];
            if (d.enemy) image->SetSprite(d.enemy->Preview());
            if (_viewModel.enemies.size() > 1) {
                // Several enemies are staggered, even positions at 0.6 of the width and odd ones
                // at 0.4. A lone enemy keeps the template's own anchors.
                const engine::Vec2 anchor{i % 2 == 0 ? 0.6f : 0.4f, 0.5f};
                engine::ui::RectTransform& rect = engine::ui::RectOf(image->object());
                rect.anchorMin = anchor;
                rect.anchorMax = anchor;
            }
        }
    }
    if (engine::ui::Label* power = EnemyPowerText.get())
        power->text = PowerText(EnemyPower(_viewModel.enemies));
    object().SetActive(true);
    Show();
}

// Stages count from 1 here and from 0 in the campaign, so 1 opens index 0. The enemies come from
// the last wave alone; a stage without waves shows no rows and a power of 0.
void StartLevelPopupView::ShowPopup(int32_t stageIndex) {
    const dusk::Stage& stage = CampaignManager::Stage(stageIndex - 1);
    ViewModel model;
    model.titel = stage.Title();
    if (!stage.Waves().empty()) model.enemies = stage.Waves().back().enemies;
    // The index is captured by value because the callback runs long after this call has returned.
    model.OnSubmit = [index = stageIndex - 1] { battle::BattleManager::EnterCampaign(index); };
    ShowPopup(std::move(model));
}

void StartLevelPopupView::PressedButton() {
    if (!_viewModel.OnSubmit) return;
    // Hidden first, so the battle's load never finds the popup open.
    object().SetActive(false);
    _viewModel.OnSubmit();
}

void StartLevelPopupView::OnEnable() {
    Popup::OnEnable();
    // Remembers the bag subscribed to, so OnDisable leaves that same one even if teamBag is set to
    // another meanwhile.
    watched_ = teamBag;
    if (watched_) watched_->OnItemsChanged.Add(this, &StartLevelPopupView::TeamBagOnItemsChanged);
    ReloadTeam();
}

void StartLevelPopupView::OnDisable() {
    Popup::OnDisable();
    if (engine::SceneObject* container = EnemyContainer.get())
        for (engine::SceneObject* row : container->children()) engine::Engine::Destroy(*row);
    if (watched_)
        watched_->OnItemsChanged.Remove(this, &StartLevelPopupView::TeamBagOnItemsChanged);
    watched_ = nullptr;
}

// Polls the context instead of waiting for an event, so a reloaded team shows on the next tick. An
// empty team, or no context, keeps the start button off.
void StartLevelPopupView::OnTick() {
    battle::IBattleContext* context = Context();
    if (!context) {
        if (engine::ui::Button* start = StartButton.get()) start->interactable = false;
        return;
    }
    double power = 0;
    for (const Minion& m : context->Minions()) power += m.PowerWithEquipment();
    if (engine::ui::Button* start = StartButton.get())
        start->interactable = !context->Minions().empty();
    if (engine::ui::Label* text = MinionPowerText.get()) text->text = PowerText(power);
}

void StartLevelPopupView::TeamBagOnItemsChanged(BagObject&, const BagObject::ItemsEventArgs*) {
    ReloadTeam();
}

void StartLevelPopupView::ReloadTeam() {
    if (battle::IBattleContext* context = Context()) context->ReloadMinions();
}

}  // namespace dusk
