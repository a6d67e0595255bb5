// The authored inventory data: the six item databases, the nineteen bags, the bag settings
// default and the armory settings keep the constraints the code relies on, and a whole
// inventory starts, grants and opens every chest from them.
#include <gtest/gtest.h>

#include <set>

#include "battle/flow/BattleContext.h"
#include "battle/flow/CampaignBattleContextAsset.h"
#include "core/config/EquipmentDustConfigReference.h"
#include "core/config/EquipmentRerollReference.h"
#include "core/config/RemoteConfigurationManager.h"
#include "core/time/DateTimeManager.h"
#include "inventory/NecromancerUpgradeConfigReference.h"
#include "platform/Json.h"
#include "platform/remote/RemoteConfig.h"
#include "tests/inventory/InventoryFixture.h"

namespace dusk::test {
namespace {

using engine::Resources;

const ItemDatabaseObject& Db(const char* name) {
    return Resources::Load<ItemDatabaseObject>(std::string("Inventory/Databases/") + name);
}

// Walks the enum by number, so it relies on the values having no gaps and on Zapstein being the
// last: a type added after it would go unchecked until the bound is moved. None belongs to the
// generic card, and the necromancer has a database of its own.
std::vector<GeneratorType> MinionTypes() {
    std::vector<GeneratorType> types;
    for (int t = 0; t <= static_cast<int>(GeneratorType::Zapstein); ++t)
        if (t != static_cast<int>(GeneratorType::None) &&
            t != static_cast<int>(GeneratorType::BattleNecromancer))
            types.push_back(static_cast<GeneratorType>(t));
    return types;
}

// Currencies the idle economy does not hold (TomesRandom is split into the others).
std::vector<CurrencyType> ItemHeldCurrencies() {
    std::vector<CurrencyType> out;
    // The range includes Hearts and stops just before TomesRandom, so it depends on the order of
    // the enum. A currency placed between the two is expected to have an item of its own.
    for (int c = static_cast<int>(CurrencyType::Hearts);
         c < static_cast<int>(CurrencyType::TomesRandom); ++c)
        out.push_back(static_cast<CurrencyType>(c));
    return out;
}

class AuthoredDataTest : public SaveStoreTest {
  protected:
    void TearDown() override {
        // Problems while reading data may show up only as log lines, so each test also fails on a
        // line containing one of these two phrases, even if its own checks passed.
        for (const auto& line : LogTexts()) {
            EXPECT_EQ(line.find("malformed"), std::string::npos) << line;
            EXPECT_EQ(line.find(": refused,"), std::string::npos) << line;
        }
        SaveStoreTest::TearDown();
    }
};

TEST_F(AuthoredDataTest, CardsHaveTheGenericCardFirstAndOnePerMinionType) {
    const ItemDatabaseObject& cards = Db("Cards");
    // Fetched by index, so the generic card's place in the database matters, not just its
    // presence.
    const auto* generic = dynamic_cast<const MinionCardObject*>(cards.GetItem(0));
    ASSERT_NE(generic, nullptr);
    EXPECT_EQ(generic->GeneratorType, GeneratorType::None);
    EXPECT_NE(dynamic_cast<const MinionCardObject*>(cards.Fallback.get()), nullptr)
        << "the cards bag sorts by minion type";
    std::map<GeneratorType, int> perType;
    for (const auto& d : cards.Items) {
        const auto* card = dynamic_cast<const MinionCardObject*>(d.get());
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->ItemType, ItemType::MinionCard);
        // No shared ID: each card made from it is an item of its own (copies never merge).
        EXPECT_TRUE(card->ID.empty()) << card->name;
        ++perType[card->GeneratorType];
    }
    // Indexing the map creates a zero for a type that was not seen, so a missing card fails as 0
    // instead of being passed over, and a duplicate fails as 2.
    for (GeneratorType t : MinionTypes()) EXPECT_EQ(perType[t], 1) << static_cast<int>(t);
    EXPECT_EQ(perType[GeneratorType::None], 1);
}

TEST_F(AuthoredDataTest, FragmentsAndMiscItemsCoverEveryMinionAndCurrency) {
    // A set, because only presence counts here: unlike cards, more than one fragment may belong to
    // the same minion type.
    std::set<GeneratorType> fragmentTypes;
    for (const auto& d : Db("Fragments").Items) {
        const auto* f = dynamic_cast<const MinionFragmentObject*>(d.get());
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->ItemType, ItemType::MinionFragment) << f->name;
        EXPECT_FALSE(f->ID.empty());
        fragmentTypes.insert(f->GeneratorType);
    }
    for (GeneratorType t : MinionTypes()) EXPECT_TRUE(fragmentTypes.contains(t));

    const ItemDatabaseObject& misc = Db("Misc");
    for (CurrencyType c : ItemHeldCurrencies()) {
        int holders = 0;
        for (const auto& d : misc.Items) {
            const auto* m = dynamic_cast<const MiscObject*>(d.get());
            ASSERT_NE(m, nullptr);
            EXPECT_EQ(m->ItemType, ItemType::Misc);
            // Consumables are left out, since they list the currencies they pay and not one they
            // hold. The condition adds 0 or 1 per item, so a total of 1 means one clear holder; 0
            // would leave the currency without an item and 2 would make the choice ambiguous.
            holders += !m->Consumable && std::count(m->Currencies.begin(), m->Currencies.end(), c);
        }
        EXPECT_EQ(holders, 1) << static_cast<int>(c);
    }
}

// The bag screen's consumable popup has something to use: a consumable paying hours of income
// of currencies the idle economy holds.
TEST_F(AuthoredDataTest, TheMiscDatabaseHoldsAConsumable) {
    const auto held = ItemHeldCurrencies();
    int consumables = 0;
    for (const auto& d : Db("Misc").Items) {
        const auto* m = dynamic_cast<const MiscObject*>(d.get());
        // Other items are skipped without a failure; the test above already requires each entry to
        // be a MiscObject.
        if (!m || !m->Consumable) continue;
        ++consumables;
        EXPECT_GT(m->Hours, 0) << m->name;
        EXPECT_FALSE(m->Currencies.empty()) << m->name;
        EXPECT_FALSE(m->ID.empty()) << m->name;
        for (CurrencyType c : m->Currencies)
            EXPECT_EQ(std::count(held.begin(), held.end(), c), 0)
                << m->name << " pays an item-held currency " << static_cast<int>(c);
    }
    // Without this, a database with no consumables would pass, as the checks in the loop would
    // never run.
    EXPECT_GE(consumables, 1);
}

TEST_F(AuthoredDataTest, ChestsKeepTheirSpecialIndicesAndIdentities) {
    const ItemDatabaseObject& chests = Db("Chests");
    // The checks at the end use indices 7 and 8, so at least nine entries have to exist.
    ASSERT_GE(chests.Items.size(), 9u);
    std::set<std::string> payouts;
    for (const auto& d : chests.Items) {
        const auto* c = dynamic_cast<const ChestObject*>(d.get());
        ASSERT_NE(c, nullptr);
        // Compares two booleans: a selection chest must have no ID, and a chest of the other kind
        // must have one.
        EXPECT_EQ(c->ID.empty(), c->Selection) << c->name;
        // Inserting a repeated value reports false, so two chests with the same payout ID fail
        // here. Chests are granted by that ID, which therefore has to name a single one.
        EXPECT_TRUE(payouts.insert(c->PayoutID).second) << c->PayoutID;
        EXPECT_GT(c->TotalCards, 0) << c->name;
    }
    // These positions are fixed: a chest inserted earlier in the list shifts both and breaks the
    // checks. The cast to a reference throws if the entry is not a chest.
    const auto& first = dynamic_cast<const ChestObject&>(*chests.GetItem(7));
    ASSERT_FALSE(first.GuaranteedCards.empty()) << "the first stage's chest gives set minions";
    EXPECT_NE(first.GuaranteedCards[0].MinionType, GeneratorType::None);
    EXPECT_EQ(dynamic_cast<const ChestObject&>(*chests.GetItem(8)).PayoutID, "chest_book");
}

TEST_F(AuthoredDataTest, EquipmentCoversEveryReachableRank) {
    const EquipmentSettings& settings =
        Resources::Load<EquipmentSettingsReference>("Config/EquipmentSettingsReference").Value();
    const EquipmentDustConfig& dust =
        Resources::Load<EquipmentDustConfigReference>("Config/EquipmentDustConfigReference")
            .Value();
    // The dust table has one cost per rank, so its length serves as the highest rank the other
    // tables are measured against.
    const int maxRank = static_cast<int>(dust.UpgradeCosts.size());
    ASSERT_GT(maxRank, 0);
    std::set<EquipmentType> slots;
    for (const auto& d : Db("Equipment").Items) {
        const auto* e = dynamic_cast<const EquipmentObject*>(d.get());
        ASSERT_NE(e, nullptr);
        slots.insert(e->EquipmentType);
        for (int rank = 1; rank <= maxRank; ++rank) {
            const int rarity = static_cast<int>(EquipmentObject::CurrentItemRarity(rank));
            EXPECT_NO_THROW(settings.SlotsAmount(static_cast<ItemRarity>(rarity))) << rank;
            // An item may have no sprite lists at all. Once it has one, it needs an entry for the
            // rarity of each rank from 1 to the highest.
            if (e->EquipmentSprites.empty()) continue;
            EXPECT_TRUE(std::any_of(e->EquipmentSprites.begin(), e->EquipmentSprites.end(),
                                    [&](const EquipmentSprite& s) { return s.Rarity == rarity; }))
                << e->name << " rank " << rank;
        }
    }
    for (EquipmentType t :
         {EquipmentType::Head, EquipmentType::Body, EquipmentType::Staff, EquipmentType::OffHand})
        EXPECT_TRUE(slots.contains(t));
    // The length must match exactly, not merely suffice: with 15 dust costs, each of these seven
    // tables needs 15 values.
    for (const auto* table :
         {&settings.Health, &settings.Damage, &settings.AttackSpeed, &settings.CritRate,
          &settings.CritDamage, &settings.HealthPercent, &settings.DamagePercent})
        EXPECT_EQ(table->size(), static_cast<size_t>(maxRank));
}

TEST_F(AuthoredDataTest, UpgradeRulesCoverEveryRankAMinionReaches) {
    // The limits are kept per rarity, and the largest decides. Limits of 10, 15, 20 and 25 would
    // give 25.
    int maxRank = 0;
    for (const auto& r : battle::BattleManager::Context()->RankModifiers().maxRanks)
        maxRank = std::max(maxRank, r.max);
    ASSERT_GT(maxRank, 1);
    // Minions and the necromancer use the same config type, so one loop holds both to the same
    // rules.
    for (const MinionUpgradeConfig* c :
         {&Resources::Load<MinionUpgradeConfigReference>("Config/MinionUpgradeConfigReference")
               .Value(),
          &Resources::Load<NecromancerUpgradeConfigReference>(
               "Config/NecromancerUpgradeConfigReference")
               .Value()}) {
        EXPECT_GE(c->maxLevel.size(), static_cast<size_t>(maxRank));
        // Going from rank 1 to the highest takes one step fewer than there are ranks: 25 ranks
        // need 25 level caps but only 24 requirements.
        EXPECT_GE(c->rankUpRequirements.size(), static_cast<size_t>(maxRank - 1));
        EXPECT_GT(c->baseLevelUpgradeCost, 0);
        // A higher rank must not lower the level cap; equal neighbours are accepted.
        EXPECT_TRUE(std::is_sorted(c->maxLevel.begin(), c->maxLevel.end()));
    }
    const EquipmentReroll& reroll =
        Resources::Load<EquipmentRerollReference>("Config/EquipmentRerollReference").Value();
    EXPECT_GT(reroll.WatchAdsAmount, 0);
    EXPECT_GT(reroll.PremiumCost, 0);
}

// The remote values of the settings assets are what the assets hold, in both environments
// the game may read.
TEST_F(AuthoredDataTest, RemoteValuesMatchTheLocalOnes) {
    const char* environments[] = {"remote/2c6e9d14-83a7-4b5f-b0d2-7e4a1f9c3856.json",
                                  "remote/b8d41e27-0c9a-4f53-a6e2-91c7d3f05a68.json"};
    for (const char* file : environments) {
        const auto env = platform::RuntimeConfig::Parse("env", Resources::ReadText(file));
        // The fatal assertion inside leaves only the lambda, so a missing key for one asset does
        // not stop the others from being compared.
        auto expect = [&](const auto& asset) {
            ASSERT_TRUE(env.HasKey(asset.remoteKey)) << file << " " << asset.remoteKey;
            std::decay_t<decltype(asset.data)> remote{};
            platform::json::Read(env.GetJson(asset.remoteKey), remote);
            // Both sides are written out by the same writer before comparing, so spacing and the
            // order of fields in the source do not matter, and the config types need no comparison
            // operator.
            EXPECT_EQ(platform::json::Write(remote), platform::json::Write(asset.data))
                << asset.remoteKey;
            // The asset also keeps a remote copy of its own, which has to agree with the local
            // data as the environment does.
            EXPECT_EQ(platform::json::Write(asset.remoteData), platform::json::Write(asset.data));
        };
        expect(Resources::Load<EquipmentSettingsReference>("Config/EquipmentSettingsReference"));
        expect(Resources::Load<EquipmentRerollReference>("Config/EquipmentRerollReference"));
        expect(
            Resources::Load<EquipmentDustConfigReference>("Config/EquipmentDustConfigReference"));
        expect(
            Resources::Load<MinionUpgradeConfigReference>("Config/MinionUpgradeConfigReference"));
        expect(Resources::Load<NecromancerUpgradeConfigReference>(
            "Config/NecromancerUpgradeConfigReference"));
        // The bag settings are not compared with an asset here, so only the presence of the key is
        // checked.
        EXPECT_TRUE(env.HasKey(InventoryManager::kBagsRemoteKey)) << file;
    }
}

TEST_F(AuthoredDataTest, AWholeInventoryStartsGrantsAndOpensEveryChest) {
    LoadEmptyScene();
    // A seeded run: every platform request completes at the next frame start.
    const auto seed = engine::Application::seed;
    engine::Application::seed = 1;
    RemoteConfigurationManager::FetchRemote();
    // Runs one frame at a time and stops as soon as the values are there. The limit of 20 turns a
    // fetch that never completes into a failed assertion instead of an endless loop.
    for (int i = 0; i < 20 && !RemoteConfigurationManager::IsReady(); ++i) RunFrames(1);
    // Put back before the assertion, so that a failed fetch does not leave the seed changed for
    // the tests that follow.
    engine::Application::seed = seed;
    ASSERT_TRUE(RemoteConfigurationManager::IsReady());
    // Directs the time query at the local machine, so the test does not depend on a public time
    // server; the next statement sets the time directly.
    DateTimeManager::SetNtpServer("127.0.0.1", 9);
    engine::Scenes::Active()->CreateObject("Time").AddComponent<DateTimeManager>().SetTime(
        DateTimeManager::ToTicks(DateTimeManager::UtcNow()));
    Store().Load();
    // Unlike InventoryTest::Start, this adds the manager to an active object and hands it no bags
    // or databases, so it has to start from the authored ones.
    auto& m = engine::Scenes::Active()->CreateObject("Inventory").AddComponent<InventoryManager>();
    RunFrames(3);
    ASSERT_TRUE(InventoryManager::IsReady());

    EXPECT_EQ(m.cardsBag->Size(), 50) << "the remote default carries real sizes";
    EXPECT_GT(InventoryManager::FragmentsBagSize(), 0);
    EXPECT_FALSE(InventoryManager::CardsBagUpgradeMaxed());
    std::set<std::string> paths;
    for (auto* bag : {&m.necromancerBag, &m.cardsBag, &m.miscBag, &m.fragmentsBag, &m.chestsBag,
                      &m.equipmentBag, &m.equippedBag, &m.teamBag, &m.endlessTeamBag,
                      &m.tombsTeamBagSkeleton, &m.tombsTeamBagVampiric, &m.tombsTeamBagEthereal,
                      &m.tombsTeamBagZombie, &m.minionRewardBag, &m.quickUpgradeBag, &m.oddsBag,
                      &m.gachaOddsBag, &m.selectionBag, &m.tempBag}) {
        ASSERT_TRUE(*bag);
        // Two bags with one save path would overwrite each other, so a repeated path fails here.
        EXPECT_TRUE(paths.insert((*bag)->SavePath).second) << (*bag)->SavePath;
        // A bag that sorts its items from a database needs a fallback item there. Bags with
        // sorting off or without a database are exempt.
        if (!(*bag)->IgnoreSorting && (*bag)->Database) {
            EXPECT_NE((*bag)->Database->Fallback, nullptr) << (*bag)->name;
        }
    }
    EXPECT_EQ(m.cardsBag->ChildBags.size(), 6u);
    EXPECT_EQ(m.necromancerBag->Count(), 1);

    // The count follows the authored release dates, so releasing another minion type changes it.
    ASSERT_EQ(m.quickUpgradeBag->Count(), 23) << "one switch per released minion type";
    // The slot's item index leads back to its card. Rarities below Epic start switched on and the
    // others off: a Rare card has amount 1, an Epic or Legendary one 0.
    for (const auto& slot : m.quickUpgradeBag->Slots())
        EXPECT_EQ(
            slot->Amount,
            m.cardsDatabase->GetItem(slot->Item->Index)->ItemRarity < ItemRarity::Epic ? 1 : 0);

    for (CurrencyType c : ItemHeldCurrencies()) InventoryManager::AddCurrency(c, 2);
    // Random tomes are split among the real tome currencies, so the exact tome amounts are not
    // known afterwards. Hearts are not touched by the split, which is why the check below can
    // expect exactly 2.
    InventoryManager::AddCurrency(CurrencyType::TomesRandom, 4);
    RunFrames(1);
    EXPECT_EQ(InventoryManager::MiscBagCurrency()->Amount(CurrencyType::Hearts), 2);
    // Five types at three ranks make fifteen grants, with Random included so that the choice among
    // real pieces runs as well.
    for (EquipmentType t : {EquipmentType::Head, EquipmentType::Body, EquipmentType::Staff,
                            EquipmentType::OffHand, EquipmentType::Random})
        for (int rank : {1, 7, 20}) InventoryManager::AddEquipment(t, rank, 1);
    for (GeneratorType t : MinionTypes()) EXPECT_TRUE(InventoryManager::AddFragments(t, 1, 1, 1));

    for (const auto& d : m.chestsDatabase->Items) {
        const auto& chest = dynamic_cast<const ChestObject&>(*d);
        if (chest.Selection) continue;
        InventoryManager::AddPayoutChest(chest.PayoutID, 1);
        // Emptied for each chest, so that the count below contains the cards of this chest alone.
        m.minionRewardBag->Clear();
        m.StartRoutine(InventoryManager::OpenChest(chest, 1, std::nullopt));
        // Opening is a routine spread over frames. An opening that needs more than 40 would show
        // up as too few cards, not as a hang.
        RunFrames(40);
        int cards = 0;
        for (const auto& s : m.minionRewardBag->Slots()) cards += s->Amount;
        int guaranteed = 0;
        for (const auto& g : chest.GuaranteedCards) guaranteed += g.Amount;
        // Guaranteed cards count towards the total and are not added on top: a total of 5 with 2
        // guaranteed gives 5 cards, while a total of 1 with 2 guaranteed gives 2.
        EXPECT_EQ(cards, std::max(chest.TotalCards, guaranteed)) << chest.name;
    }
    // The reward bag still holds the cards of the last chest opened; they are passed on here, so
    // the cards bag must then have something in it.
    InventoryManager::ProcessMinionRewardBag();
    EXPECT_GT(m.cardsBag->Count(), 0);
}

}  // namespace
}  // namespace dusk::test

namespace dusk::test {
namespace {

// The odds a chest publishes are its draw: at least one card, the rates by place Uncommon to
// Legendary (the draw reads the place, the odds the field), and a chest of one rarity (its odds
// list only that rarity's cards) weighs only that rarity.
TEST_F(AuthoredDataTest, ChestRatesReadTheSameByPlaceAndByRarity) {
    for (const auto& entry : Db("Chests").Items) {
        const auto* chest = dynamic_cast<const ChestObject*>(entry.get());
        if (!chest || chest->Selection) continue;
        SCOPED_TRACE(chest->name);
        EXPECT_GE(chest->TotalCards, 1);
        // Fatal, because the places checked below only make sense with exactly four rates.
        ASSERT_EQ(chest->RarityRates.size(), 4u);
        for (size_t i = 0; i < chest->RarityRates.size(); ++i) {
            const RarityRate& r = chest->RarityRates[i];
            // Place 0 has to hold Uncommon, whose value is 1, and place 3 Legendary, whose value
            // is 4. Common has no rate.
            EXPECT_EQ(static_cast<size_t>(r.Rarity), i + 1) << "place " << i;
            EXPECT_GE(r.Rate, 0);
            // Common on the chest itself marks one of mixed rarities, which may weigh several
            // rates. An Epic chest may have a rate above 0 only at place 2.
            if (chest->ItemRarity != ItemRarity::Common && r.Rarity != chest->ItemRarity) {
                EXPECT_EQ(r.Rate, 0) << "a chest of one rarity weighs only that one";
            }
        }
    }
}

}  // namespace
}  // namespace dusk::test
