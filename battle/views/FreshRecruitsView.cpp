/*
 * Runs the wheel from the dealing of portraits to the grant. OnEnable deals the spenders out and
 * records the deal in indexLookup; Activate starts Spin. Spin and OnTick share speed and angle:
 * Spin sets both, OnTick turns and brakes the wheel, and Spin resumes once speed has run out.
 * Explode then grants through indexLookup and sets exploded, which Spin waits for before it calls
 * Base::Activate.
 */
#include "battle/views/FreshRecruitsView.h"

#include <cmath>

#include "battle/flow/IManaSpenderView.h"
#include "battle/flow/ManaControllerBase.h"
#include "battle/second_generation/ManaControllerV2.h"
#include "battle/second_generation/RouletteMinionView.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/tween/Tweens.h"

namespace dusk {

namespace {
// An empty list counts as no list, so callers need a single null check.
const std::vector<battle::IManaSpenderView*>* SpendersOf(const battle::ManaControllerBase* mana) {
    return mana && !mana->Spenders().empty() ? &mana->Spenders() : nullptr;
}
}  // namespace

int FreshRecruitsView::WinnerIndex(float stopAngle) {
    // Adding 22 puts each portrait inside its sector: angle 22 gives 44 / 45, index 0; 23 gives 45
    // / 45, index 1; 338 gives 8, which fmod wraps to 0. fmod keeps the sign, so a negative angle
    // needs kPortraits added: -30 gives -0.18, then 7.82, index 7.
    const float sectors = std::fmod((stopAngle + 22) / kSector, static_cast<float>(kPortraits));
    return static_cast<int>(std::floor(sectors < 0 ? sectors + kPortraits : sectors));
}

void FreshRecruitsView::OnCreate() {
    Base::OnCreate();
    manaController = combat_v2::ManaControllerV2::EitherInstance();
}

void FreshRecruitsView::OnEnable() {
    if (engine::ui::Button* button = no.get()) button->interactable = true;
    disableButtons = false;
    Base::OnEnable();
    FillPortraits();
}

void FreshRecruitsView::FillPortraits() {
    indexLookup.clear();
    const auto* spenders = SpendersOf(manaController.get());
    if (!spenders) return;
    // Each minion once before any repeats.
    std::vector<int> pool;
    // Draws without replacement and refills an empty pool: three spenders over eight portraits
    // give two full rounds and two picks of a third.
    for (size_t i = 0; i < portraits.size(); ++i) {
        if (pool.empty())
            for (int s = 0; s < static_cast<int>(spenders->size()); ++s) pool.push_back(s);
        const int pick = engine::Random::Range(0, static_cast<int>(pool.size()));
        const int spender = pool[static_cast<size_t>(pick)];
        pool.erase(pool.begin() + pick);
        if (combat_v2::RouletteMinionView* p = portraits[i].get())
            p->Init((*spenders)[static_cast<size_t>(spender)]->Minion(),
                    IsDouble(static_cast<int>(i)));
        // Recorded even where the portrait slot is empty, so Explode can still grant.
        indexLookup[static_cast<int>(i)] = spender;
    }
    if (engine::SceneObject* w = wheel.get())
        w->transform().SetLocalRotation(kSector * static_cast<float>(engine::Random::Range(0, 8)));
}

void FreshRecruitsView::Activate() {
    if (rotating || disableButtons) return;
    if (!SpendersOf(manaController.get())) {
        engine::Log::Warning("[Fresh Recruits] No summon cards to add recruits to");
        object().SetActive(false);
        return;
    }
    StartRoutine(Spin());
}

engine::Routine<> FreshRecruitsView::Spin() {
    PauseBattle(true);
    if (engine::ui::Button* button = no.get()) button->interactable = false;
    disableButtons = true;
    angle = static_cast<float>(engine::Random::Range(0, 360));
    rotating = true;
    speed = startSpeed;
    co_await engine::Until([this] { return speed <= 0; });
    rotating = false;
    co_await engine::NextFrame();

    _index = WinnerIndex(angle);
    // Reset before the tween starts: left true by an earlier spin, it would end the wait below at
    // once.
    exploded = false;
    combat_v2::RouletteMinionView* winner = _index < static_cast<int>(portraits.size())
                                                ? portraits[static_cast<size_t>(_index)].get()
                                                : nullptr;
    if (winner) {
        engine::Ref<FreshRecruitsView> self(this);
        engine::Tweens::ScaleTo(winner->object(), ScaleMax, ScaleTime)
            .SetEase(ScaleEaseType)
            .SetUnscaled()
            .OnComplete([self] {
                if (self) self->Explode();
            });
        co_await engine::Until([this] { return exploded; });
    } else {
        Explode();
    }
    // Longer than the default ShakeTime of 0.2, so the scale is put back after the shake has
    // ended.
    co_await engine::RealSeconds(0.25);
    if (winner) winner->object().transform().SetLocalScale({1, 1, 1});
    Base::Activate();
}

void FreshRecruitsView::Explode() {
    combat_v2::RouletteMinionView* winner = _index < static_cast<int>(portraits.size())
                                                ? portraits[static_cast<size_t>(_index)].get()
                                                : nullptr;
    if (winner) engine::Tweens::ShakeScale(winner->object(), ShakeAmount, ShakeTime).SetUnscaled();
    const auto* spenders = SpendersOf(manaController.get());
    const auto lookup = indexLookup.find(_index);
    const FreshRecruitsController* c = controller.get();
    // The index was stored by FillPortraits, so it is checked against the list's present size. A
    // Percentage of 0.1 grants 0.2 on portrait 1 or 5.
    if (spenders && c && lookup != indexLookup.end() &&
        lookup->second < static_cast<int>(spenders->size())) {
        const float share = c->Percentage() * (IsDouble(_index) ? 2.0f : 1.0f);
        (*spenders)[static_cast<size_t>(lookup->second)]->AddRecruits(
            share, winner ? &winner->object() : nullptr);
    }
    // Set even when nothing was granted, or Spin would wait for ever.
    exploded = true;
}

void FreshRecruitsView::OnTick() {
    Base::OnTick();
    if (speed <= 0) return;
    angle = std::fmod(angle + speed, 360.0f);
    if (engine::SceneObject* w = wheel.get()) w->transform().SetLocalRotation(angle);
    // Uses real time, so a paused battle does not hold up the braking. With the defaults the spin
    // lasts 20 / 8 = 2.5 seconds.
    speed -= engine::Time::unscaledDelta() * friction;
}

}  // namespace dusk
