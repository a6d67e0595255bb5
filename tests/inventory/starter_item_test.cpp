// The first card: a first run puts it in the cards bag and both teams; a saved player, whose
// bags may be empty, never gets another.
#include <gtest/gtest.h>

#include "inventory/ItemDatabaseObject.h"
#include "tests/inventory/InventoryFixture.h"

namespace dusk::test {
namespace {

struct StarterCase {
    const char* name;
    bool saved;
    int cards;
    int teams;  // in the team and in the endless team
};
void PrintTo(const StarterCase& c, std::ostream* os) { *os << c.name; }

class StarterItemTest : public InventoryTest, public ::testing::WithParamInterface<StarterCase> {};

TEST_P(StarterItemTest, GivesTheFirstCardOnlyOnAFirstRun) {
    const StarterCase& c = GetParam();
    if (c.saved) WriteRecord(InventoryManager::StaticKey, InventorySaveFile{});
    InventoryManager& m = Start([](TestInventory& t) {
        t.cardsBag->SetSize(50);  // as its asset is made, before the settings size it
        t.starterBag = t.cardsBag;
        t.starterItemObject = t.cardsDatabase->Find("Zombie");
    });
    ASSERT_EQ(m.cardsBag->Count(), c.cards);
    for (BagObject* team : {m.teamBag.get(), m.endlessTeamBag.get()}) {
        ASSERT_EQ(team->Count(), c.teams) << team->name;
        if (c.teams) {
            EXPECT_EQ(team->Items().front(), m.cardsBag->Items().front()) << team->name;
        }
    }
    if (c.cards == 1) {
        EXPECT_EQ(m.cardsBag->Items().front()->ID, "card-zombie");
        EXPECT_EQ(m.cardsBag->Items().front()->Rank, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Runs, StarterItemTest,
                         ::testing::Values(StarterCase{"FirstRun", false, 1, 1},
                                           StarterCase{"SavedWithEmptyBags", true, 0, 0}),
                         [](const auto& run) { return std::string(run.param.name); });

}  // namespace
}  // namespace dusk::test
