#pragma once
// The wallet: Nether (soft), Blood (premium) and Souls (ascension) balances, and the one entry
// point through which features pay or charge them. Hearts and every other currency are items of
// the inventory's misc bag; the add operations forward them there. There is no spend call: a
// caller checks the balance and adds the negative price.
//
// It also keeps the scaled game time since it was created, remembers when the application was
// paused, carries the generator list of the old idle form, moves two legacy values of old saves
// into their new homes, and starts the currency burst of a collected amount.
#include <functional>
#include <memory>
#include <source_location>
#include <string>
#include <vector>

#include "core/save/PersistantManager.h"
#include "core/save/SaveProviders.h"
#include "core/types/CurrencyType.h"
#include "core/types/GeneratorType.h"
#include "economy/Currency.h"
#include "economy/Generators.h"
#include "economy/IdleSaveFile.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "platform/Values.h"

namespace dusk {

class TweenExplosionController;

class IdleManager : public PersistantManager<IdleManager, IdleSaveFile> {
  public:
    static constexpr const char* StaticKey = "idle.save";

    std::shared_ptr<Currency> ascensionCurrency = std::make_shared<Currency>(0);
    // Seconds of scaled game time since this object was created.
    float gameTime = 0;
    std::vector<std::shared_ptr<IGenerator>> generators;
    std::shared_ptr<Currency> premiumCurrency = std::make_shared<Currency>(0);
    int prestigeLevel = 0;  // nothing reads it yet
    // Hearts of old saves; emptied into the inventory at start-up.
    std::shared_ptr<Currency> reliquaryCurrency = std::make_shared<Currency>(0);
    int oldReliquaryLevel = 1;
    std::shared_ptr<Currency> softCurrency = std::make_shared<Currency>(0);
    // The scene's currency burst.
    engine::Ref<TweenExplosionController> tweenExplosion;

    // --- balances (0 without an instance) ---
    static double SoftCurrency();
    static double PremiumCurrency();
    static double AscensionCurrency();
    // Hearts held in the inventory's misc bag.
    static double ReliquaryCurrency();
    static float GameTime();
    // The instance's generator list itself (empty without an instance).
    static std::vector<std::shared_ptr<IGenerator>>& GeneratorsList();

    // Preferences "gamePaused" and "pauseTime".
    bool GamePaused() const;
    void SetGamePaused(bool paused);
    // The time of the last pause; the local time now when none (or no readable one) is kept.
    platform::DateTime PauseTime() const;
    void SetPauseTime(platform::DateTime value);

    // --- adding (amount may be negative: a charge) ---
    // These, the collect calls, AddGenerator and Convert need the instance; without one they
    // log an error and do nothing.
    // With delay > 0 the amount is added that many seconds of game time later, or once the
    // manager is ready when the wait ends before that.
    static void AddSoftCurrency(double amount, float delay);
    static void AddSoftCurrency(double amount);
    static void AddPremiumCurrency(double amount, float delay);
    // `bank` has no effect.
    static void AddAscensionCurrency(double amount, float delay, bool bank);
    static void AddReliquaryCurrency(double amount, float delay);
    static void AddCurrency(CurrencyType currency, double amount, float delay);
    // One grant at once by its kind: the wallet's three, else the item-held ones (hearts, pages,
    // scrolls, tomes, coffins...). Event currencies are their controllers'.
    static void AddAny(CurrencyType currency, double amount);

    // A collected amount: flies it to the counters with the currency burst, which grants it as
    // the sprites land (TomesRandom is split into tome kinds first). Callers add nothing.
    static void AddCurrencyWithAnimation(CurrencyType type, double amount);
    // The same without the tome split.
    static void CollectCurrency(CurrencyType type, double amount);

    // --- the old idle form ---
    static std::shared_ptr<IGenerator> AddGenerator(std::shared_ptr<IGenerator> g);
    // `free` has no effect; null for a minion kind without a generator class.
    static std::shared_ptr<IGenerator> AddGenerator(GeneratorType type,
                                                    std::shared_ptr<IGenerator> parent, bool free);
    // The old progress was converted: the generator list is emptied.
    static void Convert();
    // The founder offer's reset: Nether, Souls and Hearts go to 0; Blood stays.
    static void FoundersReset();

    std::string SAVE_FILE() const override { return StaticKey; }

    void OnCreate() override;
    void OnTick() override;
    void OnPause(bool paused) override;

  protected:
    std::shared_ptr<IdleSaveFile> CreateSaveData() override;
    engine::Routine<> Initialize(bool loadedSaveFile) override;
    void LoadSaveData(std::shared_ptr<IdleSaveFile> save) override;

  private:
    // Starts `later` after `delay` seconds of game time when delay > 0 (and says so).
    bool Deferred(const char* operation, float delay, std::function<void()> later);
    engine::Routine<> Delayed(float delay, std::function<void()> apply);
    // Whether routines can run on the manager's object now.
    bool CanWait() const;
    void Credit(Currency& balance, double amount, void (*gained)(double),
                void (*raise)(double, std::source_location));
    engine::Routine<> CollectAnimation(CurrencyType type, double amount);
};
DUSK_SAVE_PROVIDER(IdleManager, IdleSaveFile)

}  // namespace dusk
