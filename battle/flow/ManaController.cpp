#include "battle/flow/ManaController.h"

#include "battle/flow/AutoBattleController.h"
#include "battle/flow/IBattleContext.h"
#include "battle/flow/ManaSpenderView.h"
#include "battle/flow/TouchArea.h"
#include "battle/second_generation/CombatContextProvider.h"
#include "battle/units/MinionSpawnController.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"

namespace dusk::battle {

void ManaController::Select(IManaSpenderView* selected) {
    ManaController* self = Instance() ? Instance() : this;
    self->selected_ = selected == self->selected_ ? nullptr : selected;
    self->selectedChanged_.Raise(self->selected_, self->selected_);
}

void ManaController::SelectType(GeneratorType type) {
    for (IManaSpenderView* s : manaSpenders)
        if (s->GeneratorType() == type) return Select(s);
    Select(nullptr);
}

bool ManaController::SpawnMinion(engine::Vec3 position) {
    IManaSpenderView* card = selected_;
    combat_v2::MinionSpawnerBase* s = spawner.get();
    // Checked before the card is spent: nothing is spent when nothing can be summoned.
    if (!card || !s || !card->Minion() || !card->TrySpend()) return false;
    s->SpawnMinion(*card->Minion(), {position.x, position.y});
    return true;
}

void ManaController::SetupGrid() {
    if (engine::SceneObject* c = container.get())
        for (engine::SceneObject* child : c->children()) engine::Engine::DestroyNow(*child);
    viewModels.clear();
    if (IBattleContext* context = combat_v2::CombatContextProvider::Context()) {
        for (const dusk::Minion& m : context->Minions()) {
            ManaSpenderModel model;
            model.minion = m;
            model.cost = m.ManaCost();
            model.count = model.maxCount = m.SpawnCap();
            model.icon = m.Portrait();
            model.rarity = m.Rarity();
            model.GeneratorType = m.Type();
            model.race = m.Race();
            model.rank = m.rank;
            model.level = m.level;
            viewModels.push_back(std::move(model));
        }
    }
    manaSpenders.clear();
    for (const ManaSpenderModel& model : viewModels) {
        if (!viewTemplate) break;
        engine::SceneObject& card = viewTemplate.Instantiate(container.get());
        auto* view = card.GetComponent<ManaSpenderView>();
        if (!view) continue;
        view->Init(model);
        manaSpenders.push_back(view);
    }
}

void ManaController::OnStart() {
    SetupGrid();
    if (TouchArea* area = touchArea.get()) {
        area->PointerDown().Add(this, &ManaController::OnPointerDown);
        area->PointerUp().Add(this, &ManaController::OnPointerUp);
    }
    if (AutoBattleController* a = AutoBattleController::Instance())
        a->AutoBattleStateChanged().Add(this, &ManaController::OnAutoBattleStateChanged);
    subscribed_ = true;
    if (!manaSpenders.empty())
        Select(manaSpenders.front());
    else if (engine::SceneObject* bar = verticalLayout.get())
        bar->SetActive(false);
}

void ManaController::OnDestroy() {
    if (!subscribed_) return;
    if (TouchArea* area = touchArea.get()) {
        area->PointerDown().Remove(this, &ManaController::OnPointerDown);
        area->PointerUp().Remove(this, &ManaController::OnPointerUp);
    }
    if (AutoBattleController* a = AutoBattleController::Instance())
        a->AutoBattleStateChanged().Remove(this, &ManaController::OnAutoBattleStateChanged);
}

void ManaController::OnPointerDown(ITouchArea*, engine::ui::PointerEventData*) {
    if (!selected_) return;
    StopTouch();
    touchLooked_ = false;
    touch_ = StartRoutine(TouchRoutine());
}

// A press and release within one frame end the hold before it looked at the finger: that tap
// summons once at the release point, when the release is over the field.
void ManaController::OnPointerUp(ITouchArea*, engine::ui::PointerEventData* e) {
    const bool tap = touch_ && !touchLooked_;
    StopTouch();
    TouchArea* area = touchArea.get();
    if (tap && e && area && area->Contains(e->position)) SpawnMinion(area->WorldPoint(e->position));
}

void ManaController::StopTouch() {
    if (touch_) StopRoutine(touch_);
    touch_ = {};
}

void ManaController::OnAutoBattleStateChanged() {
    AutoBattleController* a = AutoBattleController::Instance();
    if (!a || !a->IsActive()) return;
    StopTouch();
    if (selected_) Select(selected_);  // selecting it again clears it
}

engine::Routine<> ManaController::TouchRoutine() {
    co_await engine::NextFrame();
    touchLooked_ = true;
    for (;;) {
        TouchArea* area = touchArea.get();
        if (!area || !area->Touching()) co_return;
        if (area->IsValid()) {
            if (!SpawnMinion(area->WorldPosition())) co_return;
            co_await engine::Seconds(0.1);
        } else {
            co_await engine::NextFrame();  // the finger left the field: wait for it
        }
    }
}

}  // namespace dusk::battle
