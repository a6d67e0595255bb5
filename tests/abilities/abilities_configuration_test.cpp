// The ability list managers: lists read from their assets, lookups by type, and the remote
// values of every completed fetch, parsed on a worker and applied between frames.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "abilities/records/AbilityReferences.h"
#include "abilities/records/EnemyAbilitiesConfigurationManager.h"
#include "abilities/records/MinionAbilitiesConfigurationManager.h"
#include "core/config/RemoteConfigurationManager.h"
#include "engine/Resources.h"
#include "tests/core/RemoteConfigTest.h"

namespace dusk::test {
namespace {

using namespace dusk::abilities;

// Ghoul lists an attack and a frenzy, Ghoul again only the frenzy; the Mage a fireball.
class AbilitiesConfigurationTest : public RemoteConfigTest {
  protected:
    // Everything is on disk before a test first asks for a manager. The managers read their lists
    // only then, which lets a test overwrite a list file after this.
    void SetUp() override {
        RemoteConfigTest::SetUp();
        // Version 1.5 matches the redirect entry below, so fetches read the "prod" environment
        // that Fetch writes.
        platform::AppInfo::SetVersion("1.5");
        WriteEnv(kRedirectEnv, RedirectJson("prod", {{1.5, "prod"}}));
        Write("abilities/GhoulAttack.json", R"({"ability": {"title": "Normal Attack"}})");
        Write("abilities/GhoulFrenzy.json", R"({"ability": {"stackGrowth": 0.1}})");
        Write("abilities/MageFireball.json", R"({"ability": {"cooldown": 4}})");
        // The two Ghoul lists differ in length, two against one, so a lookup shows which of them
        // it found.
        Write("Managers/MinionAbilitiesConfigurationManager.json", R"({"minionAbilities": [
            {"minionType": "Ghoul", "abilities": [
                {"kind": "AutoAttackAbilityReference", "asset": "abilities/GhoulAttack"},
                {"kind": "FrenzyAbilityReference", "asset": "abilities/GhoulFrenzy"}]},
            {"minionType": "Ghoul", "abilities": [
                {"kind": "FrenzyAbilityReference", "asset": "abilities/GhoulFrenzy"}]}],
            "ExcludeFromPreview": [
                {"kind": "FrenzyAbilityReference", "asset": "abilities/GhoulFrenzy"}]})");
        Write("Managers/EnemyAbilitiesConfigurationManager.json", R"({"enemyAbilities": [
            {"enemyType": "Mage", "abilities": [
                {"kind": "FireballReference", "asset": "abilities/MageFireball"}]}]})");
    }
    static MinionAbilitiesConfigurationManager& Minions() {
        return *MinionAbilitiesConfigurationManager::Instance();
    }
    // The assets as a template's component names them.
    static AbilityReferenceData<AutoAttackAbility>& Attack() {
        return engine::Resources::Load<AbilityReferenceData<AutoAttackAbility>>(
            "abilities/GhoulAttack");
    }
    static AbilityReferenceData<FrenzyAbility>& Frenzy() {
        return engine::Resources::Load<AbilityReferenceData<FrenzyAbility>>(
            "abilities/GhoulFrenzy");
    }
    void Fetch(const std::string& minions, int frames) {
        // The argument is the raw JSON array for the key, not a quoted string.
        WriteEnv("prod", R"({"minion_abilities": )" + minions + "}");
        RemoteConfigurationManager::FetchRemote();
        RunFrames(frames);
    }
    // Frames until the fetch has completed; the worker's values are not applied yet.
    static constexpr int kFetched = 2;
};

TEST_F(AbilitiesConfigurationTest, ListsNameTheirAssetsAndTheFirstListOfATypeServes) {
    const MinionAbilities* ghoul = Minions().GetByType(GeneratorType::Ghoul);
    ASSERT_NE(ghoul, nullptr);
    ASSERT_EQ(ghoul->abilities.size(), 2u);
    // Compares addresses: the list must point at the very asset a template's component loads, or
    // remote values written through the list would never reach the units.
    EXPECT_EQ(ghoul->abilities[0], &Attack());
    EXPECT_EQ(ghoul->abilities[0]->ability().title, "Normal Attack");
    EXPECT_FLOAT_EQ(Frenzy().record.stackGrowth, 0.1f);
    EXPECT_EQ(Minions().GetByType(GeneratorType::Zombie), nullptr);
    EXPECT_TRUE(Minions().ExcludedFromPreview(&Frenzy()));
    EXPECT_FALSE(Minions().ExcludedFromPreview(&Attack()));
    const auto* mage = EnemyAbilitiesConfigurationManager::Instance()->GetByType(EnemyType::Mage);
    ASSERT_NE(mage, nullptr);
    // The cast holds because the entry's kind is FireballReference; ability() itself gives only
    // the base type.
    EXPECT_FLOAT_EQ(static_cast<const Fireball&>(mage->abilities[0]->ability()).cooldown, 4);
}

TEST_F(AbilitiesConfigurationTest, AnUnknownAssetKindRefusesTheWholeList) {
    // Replaces the list from SetUp, and must come before the first Minions() call, which reads it.
    Write("Managers/MinionAbilitiesConfigurationManager.json", R"({"minionAbilities": [
        {"minionType": "Ghoul", "abilities": [{"kind": "Tea", "asset": "abilities/x"}]}]})");
    EXPECT_TRUE(Minions().minionAbilities.empty());
    EXPECT_EQ(LinesStartingWith("resources: asset").size(), 1u);
}

TEST_F(AbilitiesConfigurationTest, FetchedValuesApplyBetweenFramesAfterTheWorkersParse) {
    // Creates the manager up front, so that it is there to receive the fetch.
    Minions();
    // Starts as true so that the check below also fails if the handler never runs.
    bool appliedInTheFetch = true;
    auto handler = RemoteConfigurationManager::OnFetchCompleted.AddLambda(
        [&](RemoteConfigurationManager&, const platform::ConfigResponse&) {
            appliedInTheFetch = Attack().record.cooldown == 2;
        });
    // Values go to the type's abilities by position: the first object to the attack, the second to
    // the frenzy.
    Fetch(R"([{"type": 4, "abilities": [{"cooldown": 2}, {"maxStacks": 3}]}])", kFetched);
    // The handler holds a reference to a local variable, so it has to go before the test ends.
    RemoteConfigurationManager::OnFetchCompleted.Remove(handler);
    EXPECT_FALSE(appliedInTheFetch);
    // The attack's asset sets no cooldown, so 0 means not applied yet. Each round sleeps at least
    // 1 ms for the worker and runs a frame for the applying, and 2000 rounds bound the wait.
    for (int i = 0; i < 2000 && Attack().record.cooldown == 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        RunFrames(1);
    }
    EXPECT_FLOAT_EQ(Attack().record.cooldown, 2);
    // Checked without further frames: both values have to arrive in the same step.
    EXPECT_EQ(Frenzy().record.maxStacks, 3);
}

TEST_F(AbilitiesConfigurationTest, AForcedLoadAppliesWithinTheFetchItself) {
    Minions().forceUpdate = true;
    // Starts as false here, the reverse of the test before, so a handler that never runs fails
    // this one too.
    bool appliedInTheFetch = false;
    auto handler = RemoteConfigurationManager::OnFetchCompleted.AddLambda(
        [&](RemoteConfigurationManager&, const platform::ConfigResponse&) {
            appliedInTheFetch = Attack().record.cooldown == 5;
        });
    Fetch(R"([{"type": 4, "abilities": [{"cooldown": 5}]}])", kFetched);
    RemoteConfigurationManager::OnFetchCompleted.Remove(handler);
    EXPECT_TRUE(appliedInTheFetch);
    // The load clears the flag, so forcing counts for one load only.
    EXPECT_FALSE(Minions().forceUpdate);
}

TEST_F(AbilitiesConfigurationTest, ABreakingValueIsLoggedAndStopsTheLoadThere) {
    // Forced, so the result can be checked right after the fetch without waiting for the worker.
    Minions().forceUpdate = true;
    // The first object is valid, the second has text where a number belongs, and the second entry
    // is valid again but comes after the break.
    Fetch(R"([{"type": 4, "abilities": [{"cooldown": 6}, {"maxStacks": "many"}]},
              {"type": 4, "abilities": [{"maxStacks": 1}]}])",
          kFetched);
    // What was applied before the break stays; nothing is rolled back.
    EXPECT_FLOAT_EQ(Attack().record.cooldown, 6);
    // The frenzy's asset sets only stackGrowth, so an untouched maxStacks equals that of a new
    // FrenzyAbility. A 1 here would mean that the load went on to the second entry.
    EXPECT_EQ(Frenzy().record.maxStacks, FrenzyAbility{}.maxStacks);
    EXPECT_EQ(LinesStartingWith("Remote \"minion_abilities\" not applied").size(), 1u);
}

TEST_F(AbilitiesConfigurationTest, AMissingKeyChangesNothing) {
    Minions().forceUpdate = true;
    // Written directly because Fetch would always put the key in.
    WriteEnv("prod", "{}");
    RemoteConfigurationManager::FetchRemote();
    RunFrames(kFetched);
    EXPECT_FLOAT_EQ(Attack().record.cooldown, 0);
    // A missing key is reported with the same line as a value that cannot be read, and once only.
    EXPECT_EQ(LinesStartingWith("Remote \"minion_abilities\" not applied").size(), 1u);
}

}  // namespace
}  // namespace dusk::test
