// "idle.save": what the idle manager takes from a stored record (NaN balances, the legacy
// Hearts and reliquary level of old saves, the generator list with its parent links), what it
// writes, and the pause values it keeps in the preferences.
#include <gtest/gtest.h>

#include <cmath>
#include <ctime>
#include <limits>
#include <memory>
#include <vector>

#include "economy/IncomeSystem.h"
#include "engine/Engine.h"
#include "platform/Preferences.h"
#include "tests/economy/EconomyFixture.h"

namespace dusk::test {
namespace {

using platform::DateTime;
using platform::Preferences;

class IdleSaveTest : public EconomyTest {
  protected:
    // The Reliquary balance is 0 and the level is left at its default, so nothing old is there to
    // move unless a test sets it. The emplace makes the generator list present but empty, rather
    // than missing.
    static std::shared_ptr<IdleSaveFile> Record(double nether, double blood, double souls) {
        auto r = std::make_shared<IdleSaveFile>();
        r->SoftCurrency = std::make_shared<Currency>(nether);
        r->PremiumCurrency = std::make_shared<Currency>(blood);
        r->AscensionCurrency = std::make_shared<Currency>(souls);
        r->ReliquaryCurrency = std::make_shared<Currency>(0);
        r->Generators.emplace();
        return r;
    }
    // The record waiting to be saved, or null when none is. It is the queued object itself and
    // shares its currencies.
    static std::shared_ptr<IdleSaveFile> QueuedIdle() {
        auto it = DataManager::Queue().find(IdleManager::StaticKey);
        return it == DataManager::Queue().end() ? nullptr : it->second.Share<IdleSaveFile>();
    }
    // The local time now, as the device keeps it, in ticks.
    static int64_t LocalTicksNow() {
        // time_t counts UTC seconds and tm_gmtoff is the zone's offset in seconds, so at UTC+2
        // 7200 is added to give local time. The last term moves the count from the Unix epoch to
        // the start of DateTime's ticks.
        const std::time_t t = std::time(nullptr);
        std::tm local{};
        localtime_r(&t, &local);
        return (static_cast<int64_t>(t) + local.tm_gmtoff) * DateTime::kTicksPerSecond +
               621355968000000000;
    }
    static void ExpectLocalNow(const DateTime& d) {
        EXPECT_EQ(d.kind, DateTime::Kind::Local);
        // The clock is read a second time here, so the two may differ by the time the test took; 5
        // s allows for that. Present-day ticks are too large for a double to hold exactly, but
        // they are rounded by far less than a millionth of that margin.
        EXPECT_NEAR(static_cast<double>(d.ticks), static_cast<double>(LocalTicksNow()),
                    5.0 * DateTime::kTicksPerSecond);
    }
};

TEST_F(IdleSaveTest, ANaNBalanceLoadsAsZeroAndTheOthersAsStored) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double nether, blood, souls;
    };
    // NaN stands in the first place, in the second and in all three, so one balance's repair
    // cannot hide another's. The infinity shows that only NaN is replaced, not every value that is
    // not finite.
    for (const Case& c : {Case{nan, 500, 7}, Case{12, nan, inf}, Case{nan, nan, nan}}) {
        SCOPED_TRACE(testing::Message() << c.nether << " " << c.blood << " " << c.souls);
        WriteRecord(IdleManager::StaticKey, Record(c.nether, c.blood, c.souls));
        StartIdle(0);
        // NaN never equals itself, so the stored value cannot simply be compared with what was
        // loaded.
        auto expect = [](double got, double stored) {
            if (std::isnan(stored))
                EXPECT_EQ(got, 0);
            else
                EXPECT_EQ(got, stored);
        };
        expect(IdleManager::SoftCurrency(), c.nether);
        expect(IdleManager::PremiumCurrency(), c.blood);
        expect(IdleManager::AscensionCurrency(), c.souls);
        // The next case needs a manager that has not loaded yet, in a scene without the old one.
        Restart();
        LoadEmptyScene();
    }
}

TEST_F(IdleSaveTest, AnOldSaveMovesItsHeartsAndReliquaryLevelOnce) {
    auto r = Record(1, 2, 3);
    // The fraction shows how Hearts are moved: 120.6 is cut to 120 and joins the 5 held, which
    // makes 125. Rounding would give 126.
    r->ReliquaryCurrency = std::make_shared<Currency>(120.6);
    r->ReliquaryLevel = 7;
    WriteRecord(IdleManager::StaticKey, r);
    Start();
    // Given before the idle manager starts, so that the move has to add to a balance and not
    // replace it.
    InventoryManager::AddCurrency(CurrencyType::Hearts, 5);
    IdleManager& m = StartIdle(0);
    EXPECT_GE(IncomeSystem::Instance()->ReliquaryCampaignLevel(), 7);
    // The old level and the old balance are both cleared once moved. That is what keeps a later
    // load from paying them again, and why the cleared record must be queued below.
    EXPECT_EQ(m.oldReliquaryLevel, 0);
    EXPECT_EQ(Misc(CurrencyType::Hearts), 125);
    EXPECT_EQ(m.reliquaryCurrency->Value, 0);
    ASSERT_TRUE(IdleQueued());

    // What was saved loads with nothing left to move.
    Pump();
    // Comes after the pump, so the second start reads the record just written and not the old one.
    Restart();
    LoadEmptyScene();
    StartIdle(0);
    EXPECT_EQ(QueuedIdle(), nullptr) << "nothing left to move, nothing saved";
    EXPECT_EQ(Misc(CurrencyType::Hearts), 125) << "no Hearts moved again";
}

TEST_F(IdleSaveTest, ANewPlayerStartsEmptyAndSavesNothingAtStartUp) {
    IdleManager& m = StartIdle(0);
    EXPECT_EQ(IdleManager::SoftCurrency(), 0);
    EXPECT_TRUE(m.generators.empty());
    // Starting must not queue a record by itself; only a change or a move does.
    EXPECT_FALSE(IdleQueued());
}

TEST_F(IdleSaveTest, TheSavedRecordSharesTheManagersObjects) {
    IdleManager& m = StartIdle();
    // Any change of a balance queues a record, which is how these tests obtain one.
    IdleManager::AddSoftCurrency(10);
    const auto record = QueuedIdle();
    ASSERT_NE(record, nullptr);
    // These compare pointers, not amounts. Since the record holds the manager's own currencies,
    // the 99 set below reaches the file without another save being asked for.
    EXPECT_EQ(record->SoftCurrency, m.softCurrency);
    EXPECT_EQ(record->PremiumCurrency, m.premiumCurrency);
    EXPECT_EQ(record->AscensionCurrency, m.ascensionCurrency);
    EXPECT_EQ(record->ReliquaryCurrency, m.reliquaryCurrency);
    EXPECT_EQ(record->AscensionCurrencyBank, nullptr);
    EXPECT_EQ(record->BoostsInventory, nullptr);
    EXPECT_FALSE(record->IncomeModifiers.has_value());
    m.softCurrency->Value = 99;  // a later change is what the pump writes
    Pump();
    EXPECT_EQ(FileRecord<IdleSaveFile>(IdleManager::StaticKey)->SoftCurrency->Value, 99);
}

TEST_F(IdleSaveTest, GeneratorFactoryCoversTheOldMinionKindsOnly) {
    struct Case {
        GeneratorType type;
        const char* key;  // null: no generator class
    };
    // The keys are spelled out because they do not always follow the type's name: SkeletonWarrior
    // has "lightskeleton".
    const std::vector<Case> cases = {
        {GeneratorType::Zombie, "zombie"},
        {GeneratorType::Skeleton, "skeleton"},
        {GeneratorType::GraveWolf, "gravewolf"},
        {GeneratorType::Ghost, "ghost"},
        {GeneratorType::Ghoul, "ghoul"},
        {GeneratorType::FlyingSkull, "flyingskull"},
        {GeneratorType::SkeletonWarrior, "lightskeleton"},
        {GeneratorType::Frankenzombie, "frankenzombie"},
        {GeneratorType::Wraith, "wraith"},
        {GeneratorType::EliteSkeleton, "eliteskeleton"},
        {GeneratorType::Gargantuan, "gargantuan"},
        {GeneratorType::BattleNecromancer, "battlenecromancer"},
        {GeneratorType::Drinker, nullptr},
        {GeneratorType::None, nullptr},
        {GeneratorType::Fanatic, nullptr},
        {GeneratorType::Zapstein, nullptr},
    };
    IdleManager& m = StartIdle();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // The list grows from case to case, so each one is measured against the size just before
        // it.
        const size_t before = m.generators.size();
        auto g = IdleManager::AddGenerator(c.type, nullptr, true);
        if (!c.key) {
            EXPECT_EQ(g, nullptr);
            // An unsupported type must leave the list as it was, without even a null entry.
            EXPECT_EQ(m.generators.size(), before);
            continue;
        }
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(g->Type(), c.type);
        EXPECT_EQ(g->JSON_KEY(), c.key);
        EXPECT_EQ(g->Tier(), 1);
        EXPECT_FALSE(g->Locked());
        EXPECT_EQ(g->Parent(), nullptr);
        ASSERT_EQ(m.generators.size(), before + 1);
        EXPECT_EQ(m.generators.back(), g);
    }
}

TEST_F(IdleSaveTest, GeneratorsKeepTheirParentThroughSaveAndLoad) {
    StartIdle();
    auto zombie = IdleManager::AddGenerator(GeneratorType::Zombie, nullptr, false);
    auto ghoul = IdleManager::AddGenerator(GeneratorType::Ghoul, zombie, false);
    auto necro = IdleManager::AddGenerator(GeneratorType::BattleNecromancer, ghoul, false);
    // Changed after the generators were added, so the file has to hold their state at the time of
    // saving and not the one they were created with.
    ghoul->SetTier(4);
    zombie->SetLocked(true);
    // Queues the record, so that the test does not depend on the setters above doing it.
    IdleManager::AddSoftCurrency(1);
    Pump();
    Restart();
    LoadEmptyScene();

    IdleManager& m = StartIdle(0);
    ASSERT_EQ(m.generators.size(), 3u);
    const auto& list = IdleManager::GeneratorsList();
    EXPECT_EQ(list[0]->Type(), GeneratorType::Zombie);
    EXPECT_TRUE(list[0]->Locked());
    EXPECT_EQ(list[0]->Parent(), nullptr);
    EXPECT_EQ(list[1]->Type(), GeneratorType::Ghoul);
    EXPECT_EQ(list[1]->Tier(), 4);
    EXPECT_EQ(list[1]->Parent(), list[0]) << "one object, not a copy";
    EXPECT_EQ(list[2]->Parent(), list[1]);

    // Emptied first, so the record found below can only be the one Convert queued.
    ClearQueue();
    IdleManager::Convert();
    EXPECT_TRUE(IdleManager::GeneratorsList().empty());
    EXPECT_TRUE(IdleQueued());
}

TEST_F(IdleSaveTest, PauseTimeAndGamePausedLiveInThePreferences) {
    IdleManager& m = StartIdle();
    struct Case {
        const char* name;
        std::optional<std::string> text;  // "pauseTime"; nullopt: missing
    };
    // Text that gives no valid date must read as the present local time. "12ab" must be refused
    // whole, not read as 12, and the last case is a proper number whose ticks no date can have.
    for (const Case& c :
         {Case{"missing", std::nullopt}, Case{"empty", ""}, Case{"not a number", "soon"},
          Case{"number then text", "12ab"}, Case{"ticks out of range", "4611686018427387903"}}) {
        SCOPED_TRACE(c.name);
        if (c.text)
            Preferences::SetString("pauseTime", *c.text);
        else
            Preferences::Delete("pauseTime");
        ExpectLocalNow(m.PauseTime());
    }
    // A UTC date far from now, so it cannot be mistaken for the local present that the fallback
    // gives.
    const DateTime stored{638000000000000000, DateTime::Kind::Utc};
    m.SetPauseTime(stored);
    // ToBinary packs the kind into the same number as the ticks, so one preference is enough for
    // both.
    EXPECT_EQ(Preferences::GetString("pauseTime"), std::to_string(stored.ToBinary()));
    EXPECT_EQ(m.PauseTime(), stored);

    Preferences::SetInt("gamePaused", 2);
    EXPECT_FALSE(m.GamePaused()) << "only 1 means paused";
    m.SetGamePaused(true);
    EXPECT_EQ(Preferences::GetInt("gamePaused"), 1);
    EXPECT_TRUE(m.GamePaused());

    // While paused the record's quit time is the pause time.
    IdleManager::AddSoftCurrency(1);
    EXPECT_EQ(QueuedIdle()->QuitTime, stored);
    // Only the flag is cleared. The stored pause time is still there, and the next record must
    // pass over it for the present time.
    m.SetGamePaused(false);
    IdleManager::AddSoftCurrency(1);
    ExpectLocalNow(QueuedIdle()->QuitTime);
}

TEST_F(IdleSaveTest, PausingTheApplicationStampsThePause) {
    IdleManager& m = StartIdle();
    // Removed first, so that finding it below proves the pause wrote it.
    Preferences::Delete("pauseTime");
    // Goes through the engine, not the manager's setters, to cover the path a real pause takes.
    engine::Engine::Get().SetPaused(true);
    EXPECT_TRUE(m.GamePaused());
    ASSERT_TRUE(Preferences::Has("pauseTime"));
    ExpectLocalNow(m.PauseTime());
    engine::Engine::Get().SetPaused(false);
    EXPECT_FALSE(m.GamePaused());
}

}  // namespace
}  // namespace dusk::test
