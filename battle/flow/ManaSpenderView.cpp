#include "battle/flow/ManaSpenderView.h"

#include <fmt/format.h>

#include <cmath>

#include "battle/flow/AutoBattleController.h"
#include "battle/flow/ManaController.h"
#include "battle/second_generation/MinionView.h"
#include "battle/second_generation/TweenExplosionController.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/CurrencyGainLabel.h"

namespace dusk::battle {

namespace {
void Show(engine::SceneObject* o, bool shown) {
    if (o && o->activeSelf() != shown) o->SetActive(shown);
}
void Show(engine::Component* c, bool shown) {
    if (c) Show(&c->object(), shown);
}
}  // namespace

int32_t ManaSpenderView::SpawnCap() const { return model.minion ? model.minion->SpawnCap() : 0; }

const dusk::Minion* ManaSpenderView::Minion() const {
    return model.minion ? &*model.minion : nullptr;
}

IManaController* ManaSpenderView::ManaController() const { return ManaController::Instance(); }

IAutoBattleController* ManaSpenderView::AutoBattleController() const {
    return AutoBattleController::Instance();
}

void ManaSpenderView::OnCreate() {
    for (auto& image : images)
        if (const engine::ui::Image* i = image.get()) _colorCache[i] = i->color;
}

void ManaSpenderView::OnStart() {
    if (engine::ui::Button* b = selectBtn.get()) {
        b->onClick.Clear();
        b->onClick.Add(this, &ManaSpenderView::OnClick);
    }
    Show(Level.get(), false);
    Show(Ranks.get(), false);
    _Update();
    if (IAutoBattleController* a = AutoBattleController()) {
        a->AutoBattleStateChanged().Add(this, &ManaSpenderView::OnAutoBattleChanged);
        subscribedAuto_ = a;
    }
    if (IManaController* m = ManaController()) {
        m->SelectedChanged().Add(this, &ManaSpenderView::OnSelectedChanged);
        subscribedMana_ = m;
        OnSelectedChanged(m->Selected(), m->Selected());
    }
}

void ManaSpenderView::OnDestroy() {
    // Only while the controllers still live: a scene unload may take them first.
    if (subscribedAuto_ && subscribedAuto_ == AutoBattleController())
        subscribedAuto_->AutoBattleStateChanged().Remove(this,
                                                         &ManaSpenderView::OnAutoBattleChanged);
    if (subscribedMana_ && subscribedMana_ == ManaController())
        subscribedMana_->SelectedChanged().Remove(this, &ManaSpenderView::OnSelectedChanged);
}

combat_v2::MinionView::Look ManaSpenderView::Look() const {
    return {Types.get(), Zombie.get(), Skeletal.get(), Ethereal.get(), Vampiric.get(), Ranks.get(),
            Level.get(), Uncommon,     Rare,           Epic,           Legendary};
}

void ManaSpenderView::Init(ManaSpenderModel value) {
    model = std::move(value);
    _Update();
}

void ManaSpenderView::_Update() {
    if (engine::ui::Image* p = Portrait.get()) p->SetSprite(model.icon);
    combat_v2::MinionView::ShowKind(Look(), model.GeneratorType, model.race, model.rank,
                                    model.level);
    UpdateSelection();
}

void ManaSpenderView::UpdateSelection() {
    const bool left = model.count > 0;
    if (engine::ui::Label* c = countTMP.get()) {
        c->text = fmt::format("<sprite name=\"icon_capacity\"> {}", model.count);
        c->SetEnabled(left);
    }
    const IAutoBattleController* a = AutoBattleController();
    const bool autoOn = a && a->IsActive();
    if (engine::ui::Button* b = selectBtn.get()) b->interactable = left && !autoOn;
    Show(selectedUI.get(), model.selected && left);
    for (auto& image : images) {
        engine::ui::Image* i = image.get();
        if (!i) continue;
        const auto cached = _colorCache.find(i);
        i->color = !left ? Disabled : cached != _colorCache.end() ? cached->second : i->color;
    }
    if (!left) {
        if (engine::ui::Image* f = Frame.get()) f->color = Disabled;
        return;
    }
    const auto colour = combat_v2::MinionView::RarityColour(Look(), model.rarity);
    if (!colour) return;
    const engine::Color rarity = *colour;
    if (engine::ui::Image* t = Types.get()) t->color = rarity;
    if (engine::ui::Image* f = Frame.get()) f->color = rarity;
}

bool ManaSpenderView::TrySpend() {
    if (model.count <= 0) return false;
    --model.count;
    UpdateSelection();
    return true;
}

void ManaSpenderView::OnSelectedChanged(IManaSpenderView*, IManaSpenderView* e) {
    model.selected = e == this;
    UpdateSelection();
}

void ManaSpenderView::OnClick() {
    const IAutoBattleController* a = AutoBattleController();
    if (a && a->IsActive()) return;
    if (IManaController* m = ManaController()) m->Select(this);
}

void ManaSpenderView::AddRecruits(float percentage, engine::SceneObject* from) {
    const int n = static_cast<int>(std::ceil(static_cast<double>(model.maxCount) * percentage));
    if (!from || n <= 0) return;
    engine::SceneObject* to = _gainLabel.get() ? &_gainLabel->object() : nullptr;
    // The burst may pay after this card is gone (a scene change): a weak handle then pays no one.
    const auto gain = [self = engine::Ref<ManaSpenderView>(this)](int amount) {
        if (ManaSpenderView* v = self.get()) v->OnGain(amount);
    };
    if (combat_v2::TweenExplosionController* burst = explosionController.get()) {
        burst->Start = from;
        burst->Target = to;
        burst->Label = _gainLabel.get();
        burst->Explode(n, gain);
    } else {
        gain(n);
    }
}

void ManaSpenderView::OnGain(int amount) {
    model.count += amount;  // may pass the capacity
    UpdateSelection();
}

}  // namespace dusk::battle
