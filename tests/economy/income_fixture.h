#pragma once
// The income system on a save folder of the test's own, with network time the test moves,
// campaign progress it sets, and rate curves of its own (the authored ones are tested apart).
// Tests that pay start the wallet (StartIdle); without a burst it grants at once.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <vector>

#include "campaign/CampaignManager.h"
#include "core/time/DateTimeManager.h"
#include "economy/IncomeBoostController.h"
#include "economy/IncomeSystem.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "tests/economy/EconomyFixture.h"

namespace dusk::test {

// 2026-06-01 00:00 UTC.
inline constexpr int64_t kStartTicks = 639'158'688'000'000'000;

inline KingdomCurrencyIncomeDefinition Flat(CurrencyType currency, double perDay) {
    KingdomCurrencyIncomeDefinition d;
    d.currency = currency;
    d.startValue = perDay;
    d.unlocked = {StageDifficulty::Normal, 0};
    return d;
}

class IncomeTest : public EconomyTest {
  protected:
    void SetUp() override {
        EconomyTest::SetUp();
        DateTimeManager::SetNtpServer("127.0.0.1", 9);
        clock = &engine::Scenes::Active()->CreateObject("Time").AddComponent<DateTimeManager>();
        SetNow(Start());
        ASSERT_NE(IncomeSystem::Instance(), nullptr) << "assets/Managers/IncomeSystem.json";
        income = IncomeSystem::Instance();
        k1 = std::make_unique<KingdomCurrencyIncomeDefinitionReference>();
        k2 = std::make_unique<KingdomCurrencyIncomeDefinitionReference>();
        config = std::make_unique<CampaignIncomeConfigurationReference>();
        income->remoteK1IncomeDefinition = k1.get();
        income->remoteK2IncomeDefinition = k2.get();
        income->remoteConfiguration = config.get();
        Store().Load();
        ASSERT_TRUE(income->Loaded());
    }
    void TearDown() override {
        income->remoteK1IncomeDefinition = nullptr;
        income->remoteK2IncomeDefinition = nullptr;
        income->remoteConfiguration = nullptr;
        EconomyTest::TearDown();
    }

    static DateTime Start() { return DateTimeManager::FromTicks(kStartTicks); }
    void SetNow(DateTime t) { clock->SetTime(DateTimeManager::ToTicks(t)); }
    void Advance(double hours) {
        SetNow(DateTimeManager::UtcNow() +
               std::chrono::duration_cast<Ticks>(
                   std::chrono::duration<double, std::ratio<3600>>(hours)));
    }
    void SetK1(std::vector<KingdomCurrencyIncomeDefinition> defs) {
        k1->remoteData.currencyDefinitions = std::move(defs);
    }
    void SetK2(std::vector<KingdomCurrencyIncomeDefinition> defs) {
        k2->remoteData.currencyDefinitions = std::move(defs);
    }
    IncomeRuntimeData& Data() { return income->RuntimeData(); }
    double Stash(CurrencyType type) {
        for (const CurrencyDouble& e : Data().stash)
            if (e.type == type) return e.amount;
        return 0;
    }
    // The boost controller, loaded and ready at once: its object stays inactive, so no frame
    // runs (frames move the test's clock).
    struct ReadyBooster : IncomeBoostController {
        void MakeReady() {
            SetInstance(this);
            LoadSaveFile();
            initialized = true;
        }
    };
    static IncomeBoostController& Booster() {
        if (IncomeBoostController* c = IncomeBoostController::Instance()) return *c;
        engine::SceneObject& o = engine::Scenes::Active()->CreateObject("IncomeBoostController");
        o.SetActive(false);
        auto& c = o.AddComponent<ReadyBooster>();
        c.MakeReady();
        return c;
    }
    // The boost runs for `hours` more.
    static void Boost(double hours) {
        const DateTime end =
            DateTimeManager::UtcNow() + std::chrono::duration_cast<Ticks>(
                                            std::chrono::duration<double, std::ratio<3600>>(hours));
        Booster().save->finishedAtDateTime = {DateTimeManager::ToTicks(end),
                                              platform::DateTime::Kind::Utc};
    }

    DateTimeManager* clock = nullptr;
    IncomeSystem* income = nullptr;
    std::unique_ptr<KingdomCurrencyIncomeDefinitionReference> k1, k2;
    std::unique_ptr<CampaignIncomeConfigurationReference> config;
};

}  // namespace dusk::test
