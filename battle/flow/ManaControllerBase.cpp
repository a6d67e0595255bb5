/*
 * Turns a context's team into summon cards and touches on the field into summons of the selected
 * card. SetupGrid fills the view models and then the cards; Subscribe connects the touch area and
 * auto battle, whose events start or stop one hold routine. The hold and the tap both end in
 * SpawnMinion, which reads the selection that Select toggles.
 */
#include "battle/flow/ManaControllerBase.h"

#include "battle/flow/AutoBattleControllerBase.h"
#include "battle/flow/IBattleContext.h"
#include "battle/flow/ManaSpenderView.h"
#include "battle/flow/TouchArea.h"
#include "battle/second_generation/CombatContextProvider.h"
#include "battle/second_generation/MinionSpawnerBase.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"

namespace dusk::battle {

void ManaControllerBase::Select(IManaSpenderView* selected) {
    ManaControllerBase& self = Published();
    self.selected_ = selected == self.selected_ ? nullptr : selected;
    self.selectedChanged_.Raise(self.selected_, self.selected_);
}

// Goes through Select, so asking for the type already selected clears the selection; a type
// without a card clears it too.
void ManaControllerBase::SelectType(GeneratorType type) {
    for (IManaSpenderView* s : manaSpenders)
        if (s->GeneratorType() == type) return Select(s);
    Select(nullptr);
}

bool ManaControllerBase::SpawnMinion(engine::Vec3 position) {
    IManaSpenderView* card = selected_;
    combat_v2::MinionSpawnerBase* s = spawner.get();
    // Checked before the card is spent: nothing is spent when nothing can be summoned.
    if (!card || !s || !card->Minion() || !card->TrySpend()) return false;
    // One spend can give several minions at the same point: an override returning 3 summons three
    // for one charge.
    for (int i = SummonsPerSpend(*card); i > 0; --i)
        s->SpawnMinion(*card->Minion(), {position.x, position.y});
    return true;
}

void ManaControllerBase::SetupGrid() {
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
        // Without a template the view models stay filled but no card is made, so the spender list
        // is empty.
        if (!viewTemplate) break;
        engine::SceneObject& card = viewTemplate.Instantiate(container.get());
        auto* view = card.GetComponent<ManaSpenderView>();
        if (!view) continue;
        view->Init(model);
        manaSpenders.push_back(view);
    }
}

void ManaControllerBase::Subscribe() {
    if (TouchArea* area = touchArea.get()) {
        area->PointerDown().Add(this, &ManaControllerBase::OnPointerDown);
        area->PointerUp().Add(this, &ManaControllerBase::OnPointerUp);
        // Remembered so that Unsubscribe removes the handlers from the object they were added to,
        // even if touchArea has been reassigned since.
        subscribedArea_ = area;
    }
    if (AutoBattleControllerBase* a = AutoBattle()) {
        a->AutoBattleStateChanged().Add(this, &ManaControllerBase::OnAutoBattleStateChanged);
        subscribedAuto_ = a;
    }
}

void ManaControllerBase::Unsubscribe() {
    if (TouchArea* area = subscribedArea_.get()) {
        area->PointerDown().Remove(this, &ManaControllerBase::OnPointerDown);
        area->PointerUp().Remove(this, &ManaControllerBase::OnPointerUp);
    }
    if (AutoBattleControllerBase* a = subscribedAuto_.get())
        a->AutoBattleStateChanged().Remove(this, &ManaControllerBase::OnAutoBattleStateChanged);
    // Cleared so that a second call finds nothing to remove.
    subscribedArea_ = nullptr;
    subscribedAuto_ = nullptr;
}

void ManaControllerBase::OnPointerDown(ITouchArea*, engine::ui::PointerEventData*) {
    if (!selected_) return;
    // Ends an earlier hold first, so two routines never summon for one controller at once.
    StopTouch();
    touchLooked_ = false;
    touch_ = StartRoutine(TouchRoutine());
}

// A press and release within one frame end the hold before it looked at the finger: that tap
// summons once at the release point, when the release is over the field.
void ManaControllerBase::OnPointerUp(ITouchArea*, engine::ui::PointerEventData* e) {
    // Read before StopTouch, which empties the handle this test depends on.
    const bool tap = touch_ && !touchLooked_;
    StopTouch();
    TouchArea* area = touchArea.get();
    if (tap && e && area && area->Contains(e->position)) SpawnMinion(area->WorldPoint(e->position));
}

void ManaControllerBase::StopTouch() {
    if (touch_) StopRoutine(touch_);
    // The emptied handle also keeps a later release from counting as a tap, for example after auto
    // battle has ended the hold.
    touch_ = {};
}

void ManaControllerBase::OnAutoBattleStateChanged() {
    AutoBattleControllerBase* a = subscribedAuto_.get();
    if (!a || !a->IsActive()) return;
    StopTouch();
    if (selected_) Select(selected_);  // selecting it again clears it
}

// The first wait leaves a frame in which a release still counts as a tap. With 2 charges left and
// a steady finger, it summons twice, 0.1 s apart; the third try gets false from SpawnMinion and
// ends the hold.
engine::Routine<> ManaControllerBase::TouchRoutine() {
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
