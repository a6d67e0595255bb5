// The authored ability lists: every asset reads cleanly into its record, every record kind is
// used, the titles the previews describe per type are where they belong, every title has its
// English terms, and the remote defaults carry the local lists' values.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "abilities/AbilityHelper.h"
#include "abilities/records/EnemyAbilitiesConfigurationManager.h"
#include "abilities/records/MinionAbilitiesConfigurationManager.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "tests/support/EngineTest.h"

namespace dusk::test {
namespace {

using namespace dusk::abilities;

// The path is relative to the resource root and includes the extension. A file that can't be
// opened leaves nothing to parse, so parse throws and the test fails there rather than going on
// with empty data.
nlohmann::ordered_json ReadJson(const std::string& relative) {
    std::ifstream in(engine::Resources::Root() / relative);
    return nlohmann::ordered_json::parse(in);
}

class AuthoredAbilitiesTest : public EngineTest {
  protected:
    static MinionAbilitiesConfigurationManager& Minions() {
        return *MinionAbilitiesConfigurationManager::Instance();
    }
    static EnemyAbilitiesConfigurationManager& Enemies() {
        return *EnemyAbilitiesConfigurationManager::Instance();
    }
    // A type without a list gives an empty result, so a missing list shows up as a missing title
    // in the caller's check instead of a null access.
    static std::vector<std::string> Titles(GeneratorType type) {
        std::vector<std::string> out;
        if (const MinionAbilities* m = Minions().GetByType(type))
            for (const AbilityReferenceDataBase* a : m->abilities)
                out.push_back(a->ability().title);
        return out;
    }
};

TEST_F(AuthoredAbilitiesTest, EveryAssetKeyIsAFieldOfItsRecord) {
    const nlohmann::ordered_json names =
        ReadJson("Managers/MinionAbilitiesConfigurationManager.json");
    // Minion and enemy entries have the same shape, so they are joined and checked by one loop.
    std::vector<nlohmann::ordered_json> lists(names["minionAbilities"].begin(),
                                              names["minionAbilities"].end());
    const nlohmann::ordered_json enemies =
        ReadJson("Managers/EnemyAbilitiesConfigurationManager.json");
    lists.insert(lists.end(), enemies["enemyAbilities"].begin(), enemies["enemyAbilities"].end());
    std::set<std::string> kinds;
    for (const auto& list : lists)
        for (const auto& entry : list["abilities"]) {
            const std::string asset = entry["asset"];
            kinds.insert(entry["kind"].get<std::string>());
            // The raw asset is compared with the record it was loaded into, so a misspelt key in
            // an asset is reported by name. The check runs one way: a record may have fields that
            // an asset leaves out.
            const nlohmann::ordered_json record =
                LoadAbilityReference(entry["kind"].get<std::string>(), asset).RecordJson();
            for (const auto& [key, value] : ReadJson(asset + ".json")["ability"].items())
                EXPECT_TRUE(record.contains(key)) << asset << ": " << key;
        }
    // The set drops repeats, so this counts distinct kinds and not entries. Adding a kind, or
    // removing the last asset of one, means changing the number.
    EXPECT_EQ(kinds.size(), 64u);  // every asset class
}

TEST_F(AuthoredAbilitiesTest, TheTypesWithTheirOwnDescriptionsListThoseTitles) {
    struct Case {
        const char* title;
        std::vector<GeneratorType> types;
    };
    using enum GeneratorType;
    // Each title is required of the types listed beside it. Other types may carry the same title
    // without failing, so a new type with its own description has to be added here to be covered.
    for (const Case& c :
         {Case{"Normal Attack", {WitchDoctor, Possessor, Pyrogheist, SoulCatcher}},
          Case{"Lifesteal", {Drinker, ScarletSword}}, Case{"Dodge", {Fanatic, Possessor}},
          Case{"Frenzy", {Ghoul}}, Case{"Heal", {WitchDoctor}}})
        for (GeneratorType t : c.types) {
            const auto titles = Titles(t);
            EXPECT_NE(std::find(titles.begin(), titles.end(), c.title), titles.end())
                << c.title << " " << static_cast<int>(t);
        }
}

TEST_F(AuthoredAbilitiesTest, EveryFightingMinionAndEveryBossHasAList) {
    // Walks the enum by its numbers, so it relies on the values running without gaps from 0 and on
    // Zapstein being the last. A type added after it would not be checked.
    for (int t = 0; t <= static_cast<int>(GeneratorType::Zapstein); ++t) {
        const auto type = static_cast<GeneratorType>(t);
        // These two are the only values allowed to have no list.
        if (type == GeneratorType::None || type == GeneratorType::BattleNecromancer) continue;
        EXPECT_NE(Minions().GetByType(type), nullptr) << t;
    }
    for (EnemyType boss :
         {EnemyType::HammerGuyBoss, EnemyType::HammerGuyFlamingBoss, EnemyType::Takon})
        EXPECT_NE(Enemies().GetByType(boss), nullptr) << static_cast<int>(boss);
}

TEST_F(AuthoredAbilitiesTest, EveryTitleHasEnglishTerms) {
    const nlohmann::ordered_json terms = ReadJson("localization/terms.json")["terms"];
    // Generic because the minion and enemy lists are different types that both offer an abilities
    // member.
    auto check = [&](const auto& lists) {
        for (const auto& list : lists)
            for (const AbilityReferenceDataBase* a : list.abilities) {
                // Each title needs two terms. Lifesteal, for example, needs Abilities/Lifesteal
                // for the name and Abilities/LifestealDescription for the text.
                const std::string term =
                    "Abilities/" + AbilityHelper::RemoveSpaces(a->ability().title);
                EXPECT_TRUE(terms.contains(term)) << term;
                EXPECT_TRUE(terms.contains(term + "Description")) << term;
            }
    };
    check(Minions().minionAbilities);
    check(Enemies().enemyAbilities);
}

TEST_F(AuthoredAbilitiesTest, EveryUnitTemplateCarriesItsSidesAbilitySystemOnAChild) {
    namespace fs = std::filesystem;
    int templates = 0;
    // Pairs each folder with the system its templates must carry, so an enemy template with the
    // minion system fails as surely as one with none.
    for (const auto& [folder, system] :
         {std::pair{"minions", "AbilitySystem"}, std::pair{"enemies", "EnemyAbilitySystem"}})
        for (const auto& file :
             fs::directory_iterator(engine::Resources::Root() / "battle/prefabs/battle" / folder)) {
            ++templates;
            std::ifstream in(file.path());
            const nlohmann::ordered_json unit = nlohmann::ordered_json::parse(in);
            // The forwarder sits beside the animator, whose events reach only its own object:
            // on the sprite child the unit's look-at turns.
            int systems = 0, forwarders = 0, animators = 0;
            // Counts are kept rather than flags, so a duplicated component fails the checks below
            // just like a missing one. Only direct children are looked at, and a component on a
            // child of another name does not count.
            for (const auto& child : unit["children"]) {
                if (child["name"] == "Abilities")
                    for (const auto& c : child["components"])
                        systems += c["$type"] == system ? 1 : 0;
                if (child["name"] == "Sprite")
                    for (const auto& c : child["components"]) {
                        forwarders += c["$type"] == "AbilityAnimationForwarder" ? 1 : 0;
                        animators += c["$type"] == "Animator" ? 1 : 0;
                    }
            }
            EXPECT_EQ(animators, 1) << file.path();
            EXPECT_EQ(systems, 1) << file.path();
            EXPECT_EQ(forwarders, 1) << file.path();
        }
    // An empty folder would let every check above pass without running, so this makes sure a real
    // number of templates was read.
    EXPECT_GT(templates, 40);
}

TEST_F(AuthoredAbilitiesTest, EveryUnitAnimatorChannelsWhenToldAndAgainAfterAStun) {
    namespace fs = std::filesystem;
    engine::Scene& scene = LoadEmptyScene();
    for (const char* folder : {"minions", "enemies"})
        for (const auto& file :
             fs::directory_iterator(engine::Resources::Root() / "battle/animators" / folder)) {
            // The stem drops the file extension, because resources are loaded by their name
            // relative to the root without it.
            const std::string name =
                std::string("battle/animators/") + folder + "/" + file.path().stem().string();
            auto& animator = scene.CreateObject(name).AddComponent<engine::Animator>();
            animator.controller = &engine::Resources::Load<engine::AnimatorController>(name);
            // Gives the animator time to get through whatever it plays on entry before the first
            // flag is set. The shorter waits below leave a few frames for each transition.
            RunFrames(60);
            animator.SetBool("isChanneling", true);
            RunFrames(2);
            EXPECT_TRUE(animator.GetCurrentStateInfo().IsName("Channeling")) << name;
            // The channelling flag stays set during the stun, so the stun has to win while it
            // lasts, and the animator must return to Channeling afterwards without being told
            // again.
            animator.SetBool("isStunned", true);
            RunFrames(2);
            EXPECT_FALSE(animator.GetCurrentStateInfo().IsName("Channeling")) << name;
            animator.SetBool("isStunned", false);
            RunFrames(3);
            EXPECT_TRUE(animator.GetCurrentStateInfo().IsName("Channeling")) << name;
            animator.SetBool("isChanneling", false);
            RunFrames(3);
            EXPECT_FALSE(animator.GetCurrentStateInfo().IsName("Channeling")) << name;
        }
}

// The remote defaults are the local values, so a fetch of them changes nothing.
template <class TList>
nlohmann::ordered_json Serialized(const std::vector<TList>& lists) {
    // Starts as an array so that no lists at all gives [] and not null, which would compare as
    // different.
    nlohmann::ordered_json out = nlohmann::ordered_json::array();
    for (const TList& l : lists) {
        // The enum type is taken from the list's own type field, so one template serves both
        // minions and enemies. The enum is then written as its number.
        const SerializedAbilities<decltype(TList::type)> s(l);
        out.push_back({{"type", static_cast<int>(s.type)}, {"abilities", s.abilities}});
    }
    return out;
}

TEST_F(AuthoredAbilitiesTest, TheRemoteDefaultsCarryTheLocalLists) {
    const nlohmann::ordered_json minions = Serialized(Minions().minionAbilities);
    const nlohmann::ordered_json enemies = Serialized(Enemies().enemyAbilities);
    for (const char* env : {"remote/2c6e9d14-83a7-4b5f-b0d2-7e4a1f9c3856.json",
                            "remote/b8d41e27-0c9a-4f53-a6e2-91c7d3f05a68.json"}) {
        const nlohmann::ordered_json values = ReadJson(env);
        // A missing key yields null, which never equals an array, so it fails here instead of
        // being skipped. Arrays compare element by element, so the lists must also be in the local
        // order. The dump prints the full expected value on failure.
        EXPECT_EQ(values.value("minion_abilities", nlohmann::ordered_json()), minions)
            << env << "\n"
            << minions.dump();
        EXPECT_EQ(values.value("enemy_abilities", nlohmann::ordered_json()), enemies)
            << env << "\n"
            << enemies.dump();
    }
}

}  // namespace
}  // namespace dusk::test
