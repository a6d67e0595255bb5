// The authored conversion data: every rule needs 2 or more (new players have level and tiers of
// 1, and a converted save 0 and 1, so lower rules would grant at every start), every item it
// names exists, and the dialog has a picture for each gear tier and a portrait for each minion.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>
#include <nlohmann/json.hpp>

#include "core/types/GeneratorType.h"
#include "engine/Resources.h"
#include "inventory/ConversionManager.h"
#include "inventory/EquipmentObject.h"
#include "inventory/ItemDatabaseObject.h"
#include "tests/support/EngineTest.h"

namespace dusk::test {
namespace {

// Reads the shipped Conversion.json as text for two of the tests, which parse it differently: one
// through ConversionManager, as rules, and one as raw JSON for the dialog's pictures. The third
// test loads the equipment database through Resources instead.
class ConversionData : public EngineTest {
  protected:
    static std::string Text() {
        // A file that cannot be opened gives an empty string, which the JSON parser rejects with
        // an exception, so a missing file fails the test.
        std::ifstream in(engine::Resources::Root() / "Inventory/Conversion/Conversion.json");
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

TEST_F(ConversionData, RulesNeedTwoOrMoreAndNameRealItems) {
    ConversionManager m;
    ASSERT_NO_THROW(m.ReadRules(Text()));
    // The exact counts catch a rule lost in reading; adding a rule to the data means changing them
    // here.
    EXPECT_EQ(m.LevelConversions.size(), 3u);
    EXPECT_EQ(m.TierConversions.size(), 3u);
    EXPECT_EQ(m.EquipmentConversions.size(), 5u);
    for (const auto* list : {&m.LevelConversions, &m.TierConversions, &m.EquipmentConversions})
        for (const auto& rule : *list) {
            EXPECT_GE(rule.Requirement, 2);
            EXPECT_FALSE(rule.Items.empty());
        }
    // Equipment rules are left out, so an item there may lack an ItemObject.
    for (const auto* list : {&m.LevelConversions, &m.TierConversions})
        for (const auto& rule : *list)
            for (const auto& item : rule.Items) EXPECT_TRUE(item.ItemObject) << rule.Requirement;
}

TEST_F(ConversionData, TheEquipmentDatabaseHoldsEquipmentWithEverySlot) {
    auto& db = engine::Resources::Load<ItemDatabaseObject>("Inventory/Databases/Equipment");
    std::set<EquipmentType> slots;
    for (const auto& item : db.Items) {
        const auto* piece = dynamic_cast<const EquipmentObject*>(item.get());
        // Fatal, since the pointer is used on the next line.
        ASSERT_NE(piece, nullptr) << "only equipment";
        slots.insert(piece->EquipmentType);
    }
    for (EquipmentType t :
         {EquipmentType::Head, EquipmentType::Body, EquipmentType::Staff, EquipmentType::OffHand})
        EXPECT_TRUE(slots.contains(t)) << static_cast<int>(t);
}

TEST_F(ConversionData, TheDialogHasEveryTierPictureAndEveryMinionPortrait) {
    const auto root = nlohmann::json::parse(Text());
    for (const char* key : {"HeadSprites", "BodySprites", "StaffSprites", "OffHandSprites"})
        EXPECT_EQ(root.at(key).size(), 10u) << key;
    std::set<std::string> portraits;
    for (const auto& p : root.at("Portraits")) portraits.insert(p.at("Type").get<std::string>());
    // Walks the enumerators described for the type, so a newly described minion fails here until
    // it has a portrait.
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<GeneratorType>>([&](auto e) {
        // Returning from the lambda skips just this enumerator; these two need no portrait.
        if (e.value == GeneratorType::None || e.value == GeneratorType::BattleNecromancer) return;
        EXPECT_TRUE(portraits.contains(e.name)) << e.name;
    });
}

}  // namespace
}  // namespace dusk::test
