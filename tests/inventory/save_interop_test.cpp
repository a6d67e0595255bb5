// "inventory.save" against the reference formatter: the game's own record classes write the
// record the Mono peer expects (tests/platform/interop/Interop.cs, case "inventory"), and read
// back, and load into the inventory, the one Mono writes.
#include <gtest/gtest.h>

#include "platform/DataFolder.h"
#include "platform/Nrbf.h"
#include "tests/inventory/InventoryFixture.h"
#include "tests/platform/MonoPeer.h"

namespace dusk::test {
namespace {

namespace fs = std::filesystem;
using interop::MonoFolders;
using interop::MonoPeer;
using interop::MonoResult;
using interop::MonoVerdicts;

constexpr const char* kNecromancerPath = "/Saves/Bags/Necromancer.bag";
constexpr const char* kCardsPath = "/Saves/Bags/Cards.bag";

// The peer's case: one item in two bags. Its stat enum declares only the first names, so its
// Damage is the number 1, the game's Health.
InventorySaveFile PeerInventory() {
    InventorySaveFile inv;
    inv.CardsBagLevel = 3;
    auto item = std::make_shared<Item>("battle-necromancer", 0, 6, 12);
    item->SpriteIndex = {1, 0};
    item->AddStat(ItemStat(RaceType::All, StatType::Health, 12.5));
    item->MinionsAvailable = {GeneratorType::Skeleton};
    item->Locked = true;
    dusk::Bag necromancer;
    necromancer.Size = 1;
    necromancer.Items = {std::make_shared<BagSlot>(item->ID, item, 1)};
    dusk::Bag cards;
    cards.Items = {std::make_shared<BagSlot>(item->ID, item, -3)};
    inv.Bags[kNecromancerPath] = necromancer;
    inv.Bags[kCardsPath] = cards;
    return inv;
}

void ExpectPeerInventory(const InventorySaveFile& got) {
    EXPECT_EQ(platform::nrbf::Write(got), platform::nrbf::Write(PeerInventory()));
    auto a = got.Bags.find(kNecromancerPath), b = got.Bags.find(kCardsPath);
    ASSERT_TRUE(a != got.Bags.end() && b != got.Bags.end());
    EXPECT_EQ(a->second.Items.at(0)->Item, b->second.Items.at(0)->Item) << "one shared item";
    EXPECT_EQ(b->second.Items.at(0)->Amount, -3);
}

class SaveInteropTest : public InventoryTest {
  protected:
    void SetUp() override {
        InventoryTest::SetUp();
        const std::string error = MonoPeer::Prepare();
        ASSERT_EQ(error, "");
    }
    fs::path Folder(const std::string& name) { return mono.New(name); }
    MonoFolders mono;
};

TEST_F(SaveInteropTest, MonoReadsTheRecordTheGameWrites) {
    const fs::path folder = Folder("inventory-from-us");
    const InventorySaveFile inv = PeerInventory();
    const auto bytes = platform::nrbf::Write(inv);
    ExpectPeerInventory(platform::nrbf::Read<InventorySaveFile>(bytes));
    platform::WriteFileAtomically(folder / "inventory.bin", bytes);
    const MonoVerdicts check = MonoPeer::Check(folder);
    EXPECT_EQ(check.Of("inventory"), "OK")
        << check.run.output;  // the peer's other cases have no file here
}

TEST_F(SaveInteropTest, TheRecordMonoWritesReadsAndLoadsIntoTheInventory) {
    const fs::path folder = Folder("inventory-from-mono");
    const MonoResult r = MonoPeer::Run("write", folder);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const auto bytes = platform::ReadFileBytes(folder / "inventory.bin");
    ExpectPeerInventory(platform::nrbf::Read<InventorySaveFile>(bytes));

    WriteFile(InventoryManager::StaticKey, bytes);
    InventoryManager& m = Start([](TestInventory& t) {
        t.necromancerBag->SavePath = kNecromancerPath;
        t.cardsBag->SavePath = kCardsPath;
    });
    EXPECT_EQ(m.cardsBagLevel, 3);
    auto necromancer = m.necromancerBag->GetItem("battle-necromancer");
    ASSERT_NE(necromancer, nullptr);
    EXPECT_EQ(necromancer->Rank, 6);
    EXPECT_EQ(necromancer->Level, 12);
    EXPECT_EQ(necromancer->SpriteIndex, ArrayIndex2D(1, 0));
    EXPECT_EQ(m.necromancerBag->Count(), 1) << "the stored necromancer, no new one";
    EXPECT_EQ(m.cardsBag->GetItem("battle-necromancer"), necromancer);
}

}  // namespace
}  // namespace dusk::test
