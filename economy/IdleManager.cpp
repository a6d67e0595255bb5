#include "economy/IdleManager.h"

#include <charconv>
#include <cmath>
#include <ctime>
#include <limits>

#include "core/events/EventManager.h"
#include "core/rewards/ICurrencyCollector.h"
#include "economy/IInventory.h"
#include "economy/IncomeSystem.h"
#include "economy/views/TweenExplosionController.h"
#include "engine/Log.h"
#include "engine/Reset.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/fx/Camera.h"
#include "engine/input/Input.h"
#include "online/AnalyticsManager.h"
#include "online/ICurrencyBalances.h"
#include "platform/FormatError.h"
#include "platform/Preferences.h"
#include "ui/IWallet.h"

namespace dusk {

using platform::Preferences;

namespace {

constexpr const char* kGamePaused = "gamePaused";
constexpr const char* kPauseTime = "pauseTime";
// Ticks from 0001-01-01 to 1970-01-01.
constexpr int64_t kUnixEpochTicks = 621355968000000000;

// The device's local time now.
platform::DateTime LocalNow() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    const auto sinceEpoch =
        std::chrono::duration_cast<std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>>(
            now.time_since_epoch());
    return {kUnixEpochTicks + sinceEpoch.count() +
                static_cast<int64_t>(local.tm_gmtoff) * platform::DateTime::kTicksPerSecond,
            platform::DateTime::Kind::Local};
}

// Truncation toward zero to int, saturating where the double lies outside int's range.
int ToInt(double amount) {
    if (std::isnan(amount)) return 0;
    if (amount >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (amount <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(amount);
}

// The live manager for an operation that needs it; without one the call is a caller's fault,
// reported instead of reaching through null.
IdleManager* Live(const char* operation, double amount) {
    IdleManager* m = IdleManager::Instance();
    if (!m)
        engine::Log::Error("<color=red>IdleManager: {}({}) without an idle manager</color>",
                           operation, amount);
    return m;
}

}  // namespace

// --- balances ---------------------------------------------------------------------------------

double IdleManager::SoftCurrency() {
    IdleManager* m = Instance();
    return m && m->softCurrency ? m->softCurrency->Value : 0;
}
double IdleManager::PremiumCurrency() {
    IdleManager* m = Instance();
    return m && m->premiumCurrency ? m->premiumCurrency->Value : 0;
}
double IdleManager::AscensionCurrency() {
    IdleManager* m = Instance();
    return m && m->ascensionCurrency ? m->ascensionCurrency->Value : 0;
}
double IdleManager::ReliquaryCurrency() {
    IInventory* inventory = IInventory::Registered();
    return inventory ? inventory->CurrencyAmount(CurrencyType::Hearts) : 0;
}
float IdleManager::GameTime() {
    IdleManager* m = Instance();
    return m ? m->gameTime : 0;
}
std::vector<std::shared_ptr<IGenerator>>& IdleManager::GeneratorsList() {
    static std::vector<std::shared_ptr<IGenerator>> none;
    IdleManager* m = Instance();
    if (m) return m->generators;
    none.clear();
    return none;
}

// --- pause preferences ------------------------------------------------------------------------

bool IdleManager::GamePaused() const { return Preferences::GetInt(kGamePaused, 0) == 1; }

void IdleManager::SetGamePaused(bool paused) {
    Preferences::SetInt(kGamePaused, paused ? 1 : 0);
    Preferences::Flush();
}

platform::DateTime IdleManager::PauseTime() const {
    const std::string text = Preferences::GetString(kPauseTime);
    int64_t raw = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, raw);
    if (text.empty() || ec != std::errc() || ptr != end) return LocalNow();
    try {
        return platform::DateTime::FromBinary(raw);
    } catch (const platform::FormatError&) {
        return LocalNow();
    }
}

void IdleManager::SetPauseTime(platform::DateTime value) {
    Preferences::SetString(kPauseTime, std::to_string(value.ToBinary()));
    Preferences::Flush();
}

// --- adding -----------------------------------------------------------------------------------

// Every add: with a delay, later on a routine of the operation's name (and not before the
// manager is ready); else at once, then saved.
bool IdleManager::Deferred(const char* operation, float delay, std::function<void()> later) {
    if (delay <= 0) return false;
    // An inactive manager cannot wait: the amount goes in at once rather than being lost.
    if (!CanWait()) return false;
    StartRoutine(Delayed(delay, std::move(later)), operation);
    return true;
}

bool IdleManager::CanWait() const { return !destroyRequested() && object().activeInTree(); }

engine::Routine<> IdleManager::Delayed(float delay, std::function<void()> apply) {
    co_await engine::Seconds(delay);
    // Before the stored record is in, a credit would land on balances the load replaces.
    if (!initialized) co_await engine::Until([this] { return initialized; });
    apply();
}

void IdleManager::Credit(Currency& balance, double amount, void (*gained)(double),
                         void (*raise)(double, std::source_location)) {
    balance += amount;
    gained(amount);
    raise(amount, std::source_location::current());
    // Every add saves, Souls included: a gain just before a quit would be lost otherwise.
    Save();
}

void IdleManager::AddSoftCurrency(double amount, float delay) {
    IdleManager* m = Live("AddSoftCurrency", amount);
    if (!m || m->Deferred("AddSoftCurrency", delay, [amount] { AddSoftCurrency(amount, 0); }))
        return;
    m->Credit(*m->softCurrency, amount, &AnalyticsManager::GainedNether,
              &EventManager::ON_CURRENCY_SOFT_COLLECTED);
}

void IdleManager::AddSoftCurrency(double amount) { AddSoftCurrency(amount, 0); }

void IdleManager::AddPremiumCurrency(double amount, float delay) {
    IdleManager* m = Live("AddPremiumCurrency", amount);
    if (!m || m->Deferred("AddPremiumCurrency", delay, [amount] { AddPremiumCurrency(amount, 0); }))
        return;
    m->Credit(*m->premiumCurrency, amount, &AnalyticsManager::GainedBlood,
              &EventManager::ON_CURRENCY_PREMIUM_COLLECTED);
}

void IdleManager::AddAscensionCurrency(double amount, float delay, bool /*bank*/) {
    IdleManager* m = Live("AddAscensionCurrency", amount);
    if (!m || m->Deferred("AddAscensionCurrency", delay,
                          [amount] { AddAscensionCurrency(amount, 0, false); }))
        return;
    m->Credit(*m->ascensionCurrency, amount, &AnalyticsManager::GainedSouls,
              &EventManager::ON_CURRENCY_ASCENSION_COLLECTED);
}

// The delayed forms of the item-held currencies round down where the immediate ones truncate.
void IdleManager::AddReliquaryCurrency(double amount, float delay) {
    AddCurrency(CurrencyType::Hearts, amount, delay);
}

void IdleManager::AddCurrency(CurrencyType currency, double amount, float delay) {
    const char* name = currency == CurrencyType::Hearts ? "AddReliquaryCurrency" : "AddCurrency";
    IdleManager* m = Live(name, amount);
    if (!m || m->Deferred(name, delay,
                          [currency, amount] { AddCurrency(currency, std::floor(amount), 0); }))
        return;
    IInventory::Get().AddCurrency(currency, ToInt(amount));
    m->Save();
}

void IdleManager::AddAny(CurrencyType currency, double amount) {
    switch (currency) {
        case CurrencyType::Nether:
            AddSoftCurrency(amount, 0);
            return;
        case CurrencyType::Souls:
            AddAscensionCurrency(amount, 0, false);
            return;
        case CurrencyType::Blood:
            AddPremiumCurrency(amount, 0);
            return;
        default:
            AddCurrency(currency, amount, 0);
            return;
    }
}

// --- collecting -------------------------------------------------------------------------------

void IdleManager::AddCurrencyWithAnimation(CurrencyType type, double amount) {
    if (type == CurrencyType::TomesRandom) {
        // The tomes are items: without an inventory none is drawn.
        if (IInventory* inventory = IInventory::Registered())
            for (const auto& [tome, count] : inventory->ConvertTomes(amount))
                AddCurrencyWithAnimation(tome, count);
        return;
    }
    CollectCurrency(type, amount);
}

void IdleManager::CollectCurrency(CurrencyType type, double amount) {
    IdleManager* m = Live("CollectCurrency", amount);
    if (!m) return;
    if (!m->CanWait()) {
        TweenExplosionController::Grant(type, amount);
        return;
    }
    m->StartRoutine(m->CollectAnimation(type, amount), "CollectAnimation");
}

engine::Routine<> IdleManager::CollectAnimation(CurrencyType type, double amount) {
    if (TweenExplosionController* burst = tweenExplosion.get()) {
        burst->Currency = type;
        burst->CurrencyTotal = amount;
        burst->TargetPosition = {};
        if (engine::Camera* camera = engine::Camera::main()) {
            const engine::Vec2 pointer = engine::Input::mousePosition();
            burst->TargetPosition =
                camera->ScreenToWorldPoint(engine::Vec3(pointer.x, pointer.y, 0));
        }
        burst->Init();
    } else {
        // Without a burst to fly it, a collected amount is granted at once rather than lost.
        TweenExplosionController::Grant(type, amount);
    }
    co_await engine::NextFrame();
}

// --- the old idle form ------------------------------------------------------------------------

std::shared_ptr<IGenerator> IdleManager::AddGenerator(std::shared_ptr<IGenerator> g) {
    IdleManager* m = Live("AddGenerator", 0);
    if (!m) return nullptr;
    m->generators.push_back(g);
    return g;
}

std::shared_ptr<IGenerator> IdleManager::AddGenerator(GeneratorType type,
                                                      std::shared_ptr<IGenerator> parent,
                                                      bool /*free*/) {
    std::shared_ptr<IGenerator> g = CreateGenerator(type, std::move(parent));
    return g ? AddGenerator(g) : nullptr;
}

void IdleManager::Convert() {
    IdleManager* m = Live("Convert", 0);
    if (!m) return;
    m->generators = {};
    m->Save();
}

void IdleManager::FoundersReset() {
    IdleManager* m = Instance();
    if (m) {
        m->softCurrency->Reset();
        m->ascensionCurrency->Reset();
        m->reliquaryCurrency->Reset();
    }
    IInventory::Get().AddCurrency(CurrencyType::Hearts, ToInt(-ReliquaryCurrency()));
    if (m) m->Save();
}

// --- persistence ------------------------------------------------------------------------------

std::shared_ptr<IdleSaveFile> IdleManager::CreateSaveData() {
    auto save = std::make_shared<IdleSaveFile>();
    save->QuitTime = GamePaused() ? PauseTime() : LocalNow();
    save->SoftCurrency = softCurrency;
    save->PremiumCurrency = premiumCurrency;
    save->AscensionCurrency = ascensionCurrency;
    save->ReliquaryCurrency = reliquaryCurrency;
    save->Generators.emplace();
    for (const auto& g : generators) save->Generators->push_back(ToGeneratorRef(g));
    return save;
}

void IdleManager::LoadSaveData(std::shared_ptr<IdleSaveFile> save) {
    if (!save) return;
    if (save->ReliquaryCurrency) reliquaryCurrency = save->ReliquaryCurrency;
    if (save->ReliquaryLevel >= 1) {
        oldReliquaryLevel = save->ReliquaryLevel;
        if (IncomeSystem* income = IncomeSystem::Instance()) {
            // The store is loaded by now; the income system may not have heard of it yet.
            if (!income->Loaded()) income->Load();
            income->LoadOldLevel(oldReliquaryLevel);
        }
        oldReliquaryLevel = 0;
    }
    // A NaN balance is unreadable: the balance starts again from 0.
    auto take = [](std::shared_ptr<Currency>& mine, const std::shared_ptr<Currency>& stored) {
        if (!stored) return;
        if (std::isnan(stored->Value))
            mine->Reset();
        else
            mine = stored;
    };
    take(softCurrency, save->SoftCurrency);
    take(ascensionCurrency, save->AscensionCurrency);
    take(premiumCurrency, save->PremiumCurrency);
    generators.clear();
    if (!save->Generators) return;
    for (const GeneratorRef& stored : *save->Generators) {
        if (auto g = AsGenerator(stored))
            generators.push_back(std::move(g));
        else if (stored)
            engine::Log::Error(
                "<color=red>IdleManager: an entry of the generator list is not a "
                "generator; dropped</color>");
    }
}

engine::Routine<> IdleManager::Initialize(bool loadedSaveFile) {
    if (loadedSaveFile && reliquaryCurrency->Value > 0) {
        IInventory::Get().AddCurrency(CurrencyType::Hearts, ToInt(reliquaryCurrency->Value));
        reliquaryCurrency->Reset();
        Save();
    }
    co_return;
}

// --- engine hooks -----------------------------------------------------------------------------

void IdleManager::OnCreate() {
    PersistantManager::OnCreate();
    RegisterGenerators();
}

void IdleManager::OnTick() { gameTime += engine::Time::delta(); }

void IdleManager::OnPause(bool paused) {
    SetGamePaused(paused);
    if (paused) SetPauseTime(LocalNow());
}

// --- the balances the analytics report --------------------------------------------------------

namespace {
// Forwards to the statics. It registers when the program starts, so the analytics read the
// balances from the first report on.
class AnalyticsBalances final : public ICurrencyBalances {
  public:
    AnalyticsBalances() { Register(this); }

    bool IsReady() override { return PersistantManager<IdleManager, IdleSaveFile>::IsReady(); }
    double Blood() override { return IdleManager::PremiumCurrency(); }
    double Nether() override { return IdleManager::SoftCurrency(); }
    double Souls() override { return IdleManager::AscensionCurrency(); }
};

AnalyticsBalances analyticsBalances;
}  // namespace

// --- the wallet the GUI reads -----------------------------------------------------------------

namespace {
// Forwards to the statics, which answer without an instance too. It registers when the program
// starts, so the main screen's splash and menu read the wallet from their first frame.
class GUIWallet final : public IWallet {
  public:
    GUIWallet() { Register(this); }

    bool IsReady() override { return IdleManager::IsReady(); }
    double Blood() override { return IdleManager::PremiumCurrency(); }
    float GameTime() override { return IdleManager::GameTime(); }
};

GUIWallet guiWallet;
}  // namespace

// --- the collector the code below the economy pays through --------------------------------

namespace {
// Forwards to the static, which logs and pays nothing without an instance. It registers when
// the program starts, so a reward paid through it is paid as it always was.
class CurrencyCollector final : public ICurrencyCollector {
  public:
    CurrencyCollector() { Register(this); }

    void AddCurrencyWithAnimation(CurrencyType type, double amount) override {
        IdleManager::AddCurrencyWithAnimation(type, amount);
    }
};

CurrencyCollector currencyCollector;
}  // namespace

}  // namespace dusk
