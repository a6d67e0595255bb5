// The whole game from an older player's saves: the conversion dialog lists the old minions and
// gear, a scripted tap closes it, the inventory holds the items and the loot feed shows them; a
// restart shows no dialog and the same inventory. Pictures of the dialog and of the feed with
// five toasts go to $DUSK_SHOT_DIR (or the temporary folder) as conversion.png and
// loot_feed.png.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "economy/Generators.h"
#include "economy/IdleSaveFile.h"
#include "economy/LevelSaveFile.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "inventory/BagObject.h"
#include "inventory/CharacterSaveFile.h"
#include "inventory/InventoryManager.h"
#include "inventory/ProgressConversionMinion.h"
#include "platform/DataFolder.h"
#include "platform/Nrbf.h"
#include "tests/ui/home_fixture.h"

namespace dusk::test {
namespace {

constexpr const char* kPopup = "ConversionCanvas/Popup";

class ConversionRun : public GameRunTest {
  protected:
    void WriteOldSaves() {
        std::filesystem::create_directories(dir / "Saves");
        auto zombie = std::make_shared<ZombieGenerator>(nullptr);
        zombie->SetTier(4);
        auto skeleton = std::make_shared<SkeletonGenerator>(zombie);
        skeleton->SetTier(2);
        auto necromancer = std::make_shared<BattleNecromancerGenerator>(skeleton);
        auto idle = std::make_shared<IdleSaveFile>();
        idle->Generators = std::vector<GeneratorRef>{GeneratorRef(zombie), GeneratorRef(skeleton),
                                                     GeneratorRef(necromancer)};
        platform::WriteFileAtomically(SaveFile("idle.save"), platform::nrbf::Write(idle));
        LevelSaveFile levels;
        levels.MinionLevel = platform::Dictionary<GeneratorType, int32_t>{
            {GeneratorType::Zombie, 16}, {GeneratorType::Skeleton, 5}};
        levels.NecromancerLevel = 31;
        platform::WriteFileAtomically(SaveFile("level.save"), platform::nrbf::Write(levels));
        CharacterSaveFile character;
        character.HeadTier = character.HeadTierVisual = 6;
        character.BodyTier = character.BodyTierVisual = 2;
        character.StaffTier = character.StaffTierVisual = 1;
        character.OffHandTier = character.OffHandTierVisual = 10;
        platform::WriteFileAtomically(SaveFile("character.save"), platform::nrbf::Write(character));
    }

    static std::map<std::string, int> Owned() {
        std::map<std::string, int> out;
        for (BagObject* bag : {InventoryManager::FragmentsBag(), InventoryManager::MiscBag(),
                               InventoryManager::EquipmentBag()})
            for (const auto& s : bag->Slots()) out[s->Item->ID] += s->Amount;
        return out;
    }
};

TEST_F(ConversionRun, TheDialogConvertsOnceAndARestartKeepsTheItems) {
    WriteOldSaves();
    Start(true);
    ASSERT_TRUE(RunUntil(
        [] {
            engine::SceneObject* p = engine::InputScript::FindPath(kPopup);
            return p && p->activeInTree();
        },
        300));
    RunFor(0.5);
    // The zombie and the skeleton; the battle necromancer has no row.
    engine::SceneObject& rows =
        Object(std::string(kPopup) + "/Window/Minions Scroll View/Viewport/Content");
    ASSERT_EQ(rows.childCount(), 2u);
    const auto* first = rows.children().front()->GetComponent<ProgressConversionMinion>();
    EXPECT_EQ(first->Type, GeneratorType::Zombie);
    EXPECT_EQ(first->LevelText->text, "Lvl 16");
    EXPECT_EQ(
        Get<engine::ui::Image>(std::string(kPopup) + "/Window/Equipment/Head/Portrait").sprite(),
        "GearHood6");
    Shot("conversion.png");
    const std::map<std::string, int> before = Owned();

    Play(std::string("tap-object ") + kPopup + "/Window/Close");
    EXPECT_FALSE(Object(kPopup).activeSelf());
    const std::map<std::string, int> after = Owned();
    EXPECT_GT(after.size(), before.size()) << "the staged items joined the inventory";
    RunFor(1.2);
    EXPECT_EQ(Object("HomeCanvas/CollectedLoot").childCount(), 5u);
    Shot("loot_feed.png");
    RunFor(3);

    engine::Engine::Get().Reset();
    Start(false);
    RunFor(2);
    EXPECT_FALSE(Object(kPopup).activeSelf()) << "nothing is staged twice";
    EXPECT_EQ(Owned(), after);
}

}  // namespace
}  // namespace dusk::test
