#pragma once
// The battle pass on the quest fixture's clock: a configuration of the test's own with seasons
// that pay Blood, a fresh save, and the wallet.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "platform/remote/RemoteConfig.h"
#include "shop/BattlePassManager.h"
#include "tests/liveops/QuestFixture.h"

namespace dusk::test {

inline RewardConfig BloodReward(int amount) {
    RewardConfig r;
    r.type = RewardType::Currency;
    r.currencyType = CurrencyType::Blood;
    r.amount = amount;
    return r;
}

// A season of `tiers` tiers paying 1 Blood a free tier and 10 a premium one; the free track
// can be shorter.
inline battle_pass::BattlePassSeason Season(int number, int month, int year, int tiers = 10,
                                            int freeTiers = -1) {
    battle_pass::BattlePassSeason s;
    s.Number = number;
    s.Title = "Season " + std::to_string(number);
    s.Date = {month, year};
    s.Rewards.Free.assign(static_cast<size_t>(freeTiers < 0 ? tiers : freeTiers), BloodReward(1));
    s.Rewards.Premium.assign(static_cast<size_t>(tiers), BloodReward(10));
    return s;
}

// An entry: the pass owned or not, the tier reached, the claims made.
inline battle_pass::SeasonData Data(bool premium, int tier, std::vector<int32_t> free = {},
                                    std::vector<int32_t> premiumClaims = {}) {
    battle_pass::SeasonData d;
    d.Premium = premium;
    d.Tier = tier;
    d.FreeRewardsClaimed = std::move(free);
    d.PremiumRewardsClaimed = std::move(premiumClaims);
    return d;
}

class BattlePassTest : public QuestTest {
  protected:
    void SetUp() override {
        QuestTest::SetUp();
        StartIdle();
        pass = battle_pass::BattlePassManager::Instance();
        ASSERT_NE(pass, nullptr) << "assets/Managers/BattlePassManager.json";
        authored = pass->Configuration;
        pass->Configuration = &config;
        pass->save = std::make_shared<battle_pass::BattlePassSave>();
        Settings().TiersPerDay = 2;
        Settings().TierBloodCost = 50;
        Settings().TierExpCost = {100};
        Settings()._seasonsData = {Season(12, 12, 2026), Season(13, 1, 2027), Season(99, 1, 2027)};
        SetNow(Utc(std::chrono::year(2026) / std::chrono::December / 10, 12));
    }
    void TearDown() override {
        pass->Configuration = authored;
        platform::RemoteConfigService::Install(nullptr);
        QuestTest::TearDown();
    }
    battle_pass::BattlePassReference& Settings() { return config.remoteData; }
    battle_pass::SeasonData& Entry(int number) { return pass->save->Seasons[number]; }

    battle_pass::BattlePassConfiguration config;
    engine::Ref<battle_pass::BattlePassConfiguration> authored;
    battle_pass::BattlePassManager* pass = nullptr;
};

}  // namespace dusk::test
