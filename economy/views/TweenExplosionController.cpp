/*
 * Splits a currency total into pieces and sends each off on a sprite that pays it through Grant.
 * Init hides the chosen objects and calls Explode, which launches the sprites, shrinks the burst
 * to nothing and schedules Exit to restore or destroy it. Grant pays at once when the currency can
 * be paid, and otherwise parks the amount in a shared list that a system at the start of each
 * frame works through. A piece whose sprite cannot be made is granted directly, so payment does
 * not depend on the animation.
 */
#include "economy/views/TweenExplosionController.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

#include "core/rewards/ISeasonalEvent.h"
#include "economy/IdleManager.h"
#include "economy/views/TweenController.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Reset.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/tween/Tweens.h"
#include "ui/CanvasController.h"
#include "ui/GUIManager.h"
#include "ui/ParticleManager.h"

namespace dusk {

namespace {

// A grant made before its currency could be paid, held until PayPending finds that it can.
struct PendingGrant {
    CurrencyType currency;
    double amount;
};

// One list for all bursts, so a parked grant does not depend on the burst or sprite it came from.
std::vector<PendingGrant>& Pending() {
    static engine::ProcessValue<std::vector<PendingGrant>> pending;
    return *pending;
}

bool IsEventCurrency(CurrencyType c) {
    return c == CurrencyType::Pumpkins || c == CurrencyType::Cookies;
}

// The event totals take grants at any time; everything else goes through the wallet.
bool CanPay(CurrencyType c) { return IsEventCurrency(c) || IdleManager::IsReady(); }

// Exceptions are logged and stop here, so one failing grant does not keep PayPending from paying
// the rest.
void Pay(CurrencyType currency, double amount) {
    try {
        switch (currency) {
            case CurrencyType::Pumpkins:
            case CurrencyType::Cookies:
                if (ISeasonalEvent* event = ISeasonalEvent::Of(currency))
                    event->AddCurrency(amount);
                return;
            default:
                // Tomes of a random race are split by the inventory.
                IdleManager::AddAny(currency, amount);
                return;
        }
    } catch (const std::exception& e) {
        engine::Log::Error("TweenExplosionController: could not grant {} of currency {}: {}",
                           amount, static_cast<int>(currency), e.what());
    }
}

void PayPending() {
    auto& pending = Pending();
    if (pending.empty()) return;
    // Due grants are moved out of the list before the first is paid. Paying runs other code, and
    // if that code called Grant it could grow the list while it was being walked.
    std::vector<PendingGrant> due;
    std::erase_if(pending, [&](const PendingGrant& g) {
        if (!CanPay(g.currency)) return false;
        due.push_back(g);
        return true;
    });
    for (const PendingGrant& g : due) Pay(g.currency, g.amount);
}

void EnsurePendingSystem() {
    // The static makes the registration happen once, at the first parked grant. From then on
    // PayPending runs each frame and returns early when nothing waits.
    static const int id = engine::Engine::AddSystem(engine::FramePhase::BeginFrame,
                                                    "CurrencyBurstGrants", PayPending);
    (void)id;
}

// The currencies whose pieces may be fractions; the others are paid in whole units by Explode.
bool IsWallet(CurrencyType c) {
    return c == CurrencyType::Nether || c == CurrencyType::Souls || c == CurrencyType::Blood;
}

bool Contains(const std::vector<CurrencyType>& list, CurrencyType c) {
    return std::find(list.begin(), list.end(), c) != list.end();
}

// A null result is allowed: a sprite without a target destroys itself at its start and pays its
// piece as it goes. TomesRandom takes that path, as it has no case here.
engine::SceneObject* CounterFor(CurrencyType c) {
    GUIManager* gui = GUIManager::Instance();
    if (!gui) return nullptr;
    switch (c) {
        case CurrencyType::Nether:
            return gui->NetherCurrency.get();
        case CurrencyType::Souls:
            return gui->SoulsCurrencyTop.get();
        case CurrencyType::Blood:
            return gui->BloodCurrency.get();
        case CurrencyType::Hearts:
            return gui->HeartsCurrency.get();
        case CurrencyType::Pumpkins:
            return gui->PumpkinsCurrency.get();
        case CurrencyType::Cookies:
            return gui->CookiesCurrency.get();
        case CurrencyType::Pages:
        case CurrencyType::Scrolls:
        case CurrencyType::TomesNecromancer:
        case CurrencyType::TomesZombie:
        case CurrencyType::TomesSkeletal:
        case CurrencyType::TomesEthereal:
        case CurrencyType::TomesVampiric:
            return gui->PagesCurrency.get();
        default:
            return nullptr;  // no counter shows these
    }
}

}  // namespace

void TweenExplosionController::Grant(CurrencyType currency, double amount) {
    // The empty pieces of a stacked burst end here.
    if (amount == 0) return;
    if (!std::isfinite(amount)) {
        // A balance plus NaN would clamp to nothing: refuse rather than wipe it.
        engine::Log::Error("TweenExplosionController: refused a grant of {} of currency {}", amount,
                           static_cast<int>(currency));
        return;
    }
    if (CanPay(currency)) {
        Pay(currency, amount);
        return;
    }
    EnsurePendingSystem();
    Pending().push_back({currency, amount});
}

size_t TweenExplosionController::PendingGrantCount() { return Pending().size(); }

bool TweenExplosionController::IsMisc(CurrencyType currency) {
    // Compares enum values, so the order of CurrencyType decides the result; Blood itself is not
    // misc.
    return static_cast<int>(currency) > static_cast<int>(CurrencyType::Blood);
}

const platform::PrefabRef& TweenExplosionController::TweenTemplate() const {
    switch (Currency) {
        case CurrencyType::Souls:
            return SoulsTweenTemplate;
        case CurrencyType::Blood:
            return BloodTweenTemplate;
        case CurrencyType::Hearts:
            return HeartsTweenTemplate;
        case CurrencyType::Pumpkins:
            return PumpkinsTweenTemplate;
        case CurrencyType::Cookies:
            return CookiesTweenTemplate;
        case CurrencyType::Pages:
            return PagesTweenTemplate;
        case CurrencyType::Scrolls:
            return ScrollsTweenTemplate;
        case CurrencyType::TomesNecromancer:
        case CurrencyType::TomesZombie:
        case CurrencyType::TomesSkeletal:
        case CurrencyType::TomesEthereal:
        case CurrencyType::TomesVampiric:
        case CurrencyType::TomesRandom:
            return TomesTweenTemplate;
        default:
            // Covers Nether and every currency without a case above.
            return NetherTweenTemplate;
    }
}

void TweenExplosionController::OnCreate() {
    // Gives Explode and Exit a scale to restore even if Init has not run yet.
    initScale = transform().localScale();
    DefineHandler("Exit", [this] { Exit(); });
}

void TweenExplosionController::Init() {
    // A burst started while another is still under way keeps the scale saved by the first:
    // the object is at zero scale now.
    if (!Animating) initScale = transform().localScale();
    Animating = true;
    // Exit shows these again, unless the burst is destroyed on completion.
    for (auto& o : HideObjects)
        if (o) o->SetActive(false);
    Explode();
}

void TweenExplosionController::Explode() {
    transform().SetLocalScale(initScale);
    for (auto& o : ShakeObjects)
        if (o) engine::Tweens::ShakeScale(*o, ShakeAmount, ShakeTime);

    if (!std::isfinite(CurrencyTotal)) {
        engine::Log::Error("TweenExplosionController: no burst of {} of currency {}", CurrencyTotal,
                           static_cast<int>(Currency));
        // A zero total launches no sprites, but the burst still shrinks and Exit is still
        // scheduled.
        CurrencyTotal = 0;
    }
    // There are never more sprites than whole units: 10 steps for a total of 3.7 give 3 sprites,
    // and a total below 1 gives none in the loop. The cap keeps the conversion to int in range and
    // leaves room for the extra sprite's index.
    const double steps = std::min(CurrencySteps, CurrencyTotal);
    const int count =
        steps >= 1
            ? static_cast<int>(std::min(std::trunc(steps),
                                        static_cast<double>(std::numeric_limits<int>::max() - 1)))
            : 0;
    // For a total of 10 in 4 steps, a stacked currency puts 10 on the first sprite and 0 on the
    // others, a wallet currency puts 2.5 on each, and any other puts 2 on each and leaves 2 for
    // the extra sprite below.
    const bool stacked = Contains(CurrencyStacked, Currency);
    double sum = 0;
    for (int i = 0; i < count; ++i) {
        double amount;
        if (stacked)
            amount = i == 0 ? CurrencyTotal : 0;
        else if (IsWallet(Currency))
            // The last piece takes what the even split leaves, so the pieces add up to the
            // total exactly rather than to a rounding error beside it.
            amount = i == count - 1 ? CurrencyTotal - sum : CurrencyTotal / count;
        else
            amount = std::floor(CurrencyTotal / count);
        TweenController* sprite = CreateTween(i, amount);
        sum += amount;
        if (i == count - 1) {
            // The last sprite of the loop has the highest index and so the last turn in the
            // staggered start. Its delay plus its flight time is how long the counter's canvas has
            // to follow the burst.
            target = sprite ? sprite->Target : engine::Ref<engine::SceneObject>();
            if (engine::SceneObject* t = target.get())
                if (auto* canvas = t->GetComponent<CanvasController>())
                    canvas->Tick(sprite->Duration + sprite->Delay);
        }
    }
    // When the loop made no sprites, this is the whole total, so 0.5 Souls fly as one piece.
    // Currencies paid in whole units send only the whole part of what is left: 2.7 gives a sprite
    // with 2.
    const double remainder = CurrencyTotal - sum;
    if (IsWallet(Currency)) {
        // Wallet balances are fractional: a part below one unit still reaches the player
        // (a parked 0.5 Souls would otherwise vanish). Rounding noise of the even split is not
        // a part.
        if (remainder > 1e-9 * std::max(1.0, std::abs(CurrencyTotal)))
            CreateTween(count, remainder);
    } else if (remainder >= 1) {
        CreateTween(count, std::floor(remainder));
    }

    // The burst vanishes while its sprites fly.
    transform().SetLocalScale(engine::Vec3{0, 0, 0});
    // Drops the timer of an earlier burst, which would otherwise end this one too soon.
    CancelInvoke("Exit");
    Invoke("Exit", RecoverTime);
}

// The index only sets the start delay. A null result means that no sprite flies and that any piece
// due has already been passed to Grant, so the caller must not pay it again.
TweenController* TweenExplosionController::CreateTween(int index, double amount) {
    // With CurrencyIsTime set, Nether and Souls sprites are only for show: they fly and display
    // their amount but carry no grant.
    const bool grants =
        !(CurrencyIsTime && (Currency == CurrencyType::Nether || Currency == CurrencyType::Souls));
    const float angle = 2 * engine::kPi * engine::Random::Value();
    // The square root spreads the sprites evenly over the disc, where a plain random radius would
    // crowd the centre. A random value of 0.25 gives half the explosion radius.
    const float radius = ExplosionRadius * std::sqrt(engine::Random::Value());

    TweenController* sprite = nullptr;
    if (const platform::PrefabRef& tmpl = TweenTemplate()) {
        try {
            ParticleManager* particles = ParticleManager::Instance();
            engine::SceneObject& made =
                tmpl.Instantiate(particles ? &particles->object() : nullptr);
            sprite = made.GetComponent<TweenController>();
            if (!sprite) {
                engine::Log::Error("TweenExplosionController: template {} has no TweenController",
                                   tmpl.prefab);
                // The object is of no use without its controller. The sprite pointer stays null,
                // so the piece is paid directly below.
                engine::Engine::Destroy(made);
            }
        } catch (const std::exception& e) {
            engine::Log::Error("TweenExplosionController: no sprite from {}: {}", tmpl.prefab,
                               e.what());
        }
    }
    if (!sprite) {
        // Nothing flies; the piece is still the player's.
        if (grants) Grant(Currency, amount);
        return nullptr;
    }

    // A target position within about 0.00001 of zero counts as unset, and the burst then starts
    // from its own position.
    const engine::Vec3 origin = TargetPosition.SqrLength() < 1e-10f
                                    ? transform().position()
                                    : engine::Vec3{TargetPosition.x, TargetPosition.y, 0};
    sprite->transform().SetPosition(
        origin + engine::Vec3{std::cos(angle) * radius, std::sin(angle) * radius, 0});
    sprite->FloatingTextAmount = amount;
    sprite->FloatingTextType = Currency;
    // Sprites leave one after another: index 3 waits TweenDelay plus three individual delays.
    sprite->Delay = TweenDelay + TweenIndividualDelay * static_cast<float>(index);
    sprite->Target = CounterFor(Currency);
    // From here the sprite owns the piece and pays it on landing, or earlier if it is paused,
    // quits or is destroyed.
    if (grants) sprite->CarryGrant(amount);
    return sprite;
}

// Sprites may still be in the air now. They are not children of the burst and carry their own
// grants, so destroying the burst takes nothing from them.
void TweenExplosionController::Exit() {
    transform().SetLocalScale(initScale);
    if (DestroyOnComplete)
        engine::Engine::Destroy(object());
    else
        for (auto& o : HideObjects)
            if (o) o->SetActive(true);
    // Lets the next Init read the scale afresh, now that it has been restored.
    Animating = false;
}

TweenExplosionController& BuildCurrencyBurst(engine::SceneObject& parent) {
    // The templates are registered first, so the names given to the burst below can be resolved.
    // Repeating this for each new burst is harmless.
    RegisterCurrencyTweenTemplates();
    engine::SceneObject& o = parent.CreateChild("CurrencyBurst");
    // Only the template references are filled in here; the other settings keep their defaults
    // until the caller changes them.
    auto& burst = o.AddComponent<TweenExplosionController>();
    burst.NetherTweenTemplate = {CurrencyTweenTemplate("Nether")};
    burst.SoulsTweenTemplate = {CurrencyTweenTemplate("Souls")};
    burst.BloodTweenTemplate = {CurrencyTweenTemplate("Blood")};
    burst.HeartsTweenTemplate = {CurrencyTweenTemplate("Hearts")};
    burst.PumpkinsTweenTemplate = {CurrencyTweenTemplate("Pumpkins")};
    burst.CookiesTweenTemplate = {CurrencyTweenTemplate("Cookies")};
    burst.PagesTweenTemplate = {CurrencyTweenTemplate("Pages")};
    burst.TomesTweenTemplate = {CurrencyTweenTemplate("Tomes")};
    burst.ScrollsTweenTemplate = {CurrencyTweenTemplate("Scrolls")};
    return burst;
}

}  // namespace dusk
