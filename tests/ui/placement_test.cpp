// Every component class of the game is placed: the whole game is started, every scene loaded and
// every prefab built, and the component types met on the way are listed. A class is placed when
// it, or a class derived from it, is met; the classes nothing in the game's design uses are named
// below with the reason. A new class that is neither fails the test.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/PrefabNames.h"
#include "engine/Prefabs.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "engine/TypeName.h"
#include "scenes/TalentEditorScene.h"
#include "shop/BattlePassPopupView.h"
#include "tests/ui/home_fixture.h"

namespace dusk::test {
namespace {

namespace fs = std::filesystem;

// The classes the design gives no user, each with the part of the design that leaves it so.
const std::map<std::string, std::string> kNoUser = {
    {"AGTest", "Tweening base: a development test behaviour, not used by the game's screens"},
    {"AgAnimation", "Tweening base: a development test behaviour, not used by the game's screens"},
    {"AgAnimationTester",
     "Tweening base: a development test behaviour, not used by the game's screens"},
    {"CurrencyTimeLabel", "Income view and currency labels: a retired view with no behaviour"},
    {"AscensionPopupView", "Income view and currency labels: a retired view with no behaviour"},
    {"MinionUnlockView", "Income view and currency labels: a retired view with no behaviour"},
    {"WelcomeBackView", "Income view and currency labels: a retired view with no behaviour"},
    {"WaveManager", "Scene helper components: a retired wave spawner that no code uses"},
    {"UnscaledTimeForShader",
     "Scene helper components: feeds \"_UnscaledT\" to a sprite's shader; no shader of the game "
     "reads it (sprites draw with the plain sprite shader, whose values are its tint and fades)"},
    {"MaterialOffset",
     "Scene helper components: feeds \"_WorldPosOffset\" to materials; no material's shader of "
     "the game reads it"},
    {"HitEffect",
     "Battle overlays: the second generation's necromancer-hit overlay; every battle scene draws "
     "the hit with HitEffectV2 on the same material, which also clears at the battle's end"},
    {"ClosestTargetBurst",
     "Battle context provider and second-generation waves: an empty behaviour no battle part "
     "uses"},
    {"OcclusionManager",
     "Camera and scene managers: a singleton that only holds settings; no code reads them and "
     "nothing registers it"},
    {"ColliderFitterComponent",
     "Battlefield positioning and lookup: a holder of a renderer and a collider with no "
     "behaviour at run time"},
    {"StageController",
     "Campaign map: the map in use is built of the second forms; this earlier sprite-world stage "
     "item has no scene"},
    {"ChestController",
     "Campaign map: the map in use is built of the second forms; this earlier sprite-world chest "
     "item has no scene"},
    {"WavePopupView",
     "Endless screens: a view that carries only configured references; no use of it is settled"},
    {"RespawnView",
     "Endless screens: a view that carries only configured references; the battles respawn "
     "through the second-generation respawn popup"},
    {"TargetingComponent",
     "Targeting: the older target finder; no unit template carries it, the units find their "
     "targets through their target provider"},
    {"ExplsionAttackComponent",
     "Unit attacks: the exploding form of the plain area attack; no unit template names it"},
    {"PlatformDetails",
     "Save records: a retired piece of the old generator platforms, carried so the type exists; "
     "nothing creates it"},
    {"AOEAttackComponent",
     "Unit attacks: every area attacker fights with the framework's auto attack and its area of "
     "effect; no unit template names the plain area attack"},
    {"ArmoryEquipmentButton_Deprecated",
     "Equipment screen and equipment item views: the older tier toggles; no part of the game "
     "creates or addresses them"},
    {"ArmoryMinionButton",
     "Equipment screen and equipment item views: fields only; no part of the game creates or "
     "addresses it"},
    {"LevelUpIndicator", "Layout and input widgets: carries data only, no behaviour of its own"},
    {"FillImage",
     "Layout and input widgets: its fill is bound to a value event in the editor; no screen of "
     "the game has a slider or another value event, every fill is set by its view's own code"},
    {"GridLayoutScale",
     "Layout and input widgets: stretches grid cells to a page each; the game's paged strips "
     "(the main screen, the kingdoms) are laid out by the page swiper, no screen has a grid of "
     "pages"},
    {"SafePaddingStretch",
     "Layout and input widgets: makes room for a safe-area panel; the desktop window's safe area "
     "is the whole window and no screen has such a panel"},
    {"TitleTreeView",
     "Menu and navigation buttons: the header of a collapsible list; no screen of the game has a "
     "collapsible list"},
    {"MinionUpgradeIndicator",
     "Layout and input widgets: carries data only, no behaviour of its own"},
    {"GrimoireMinionButton", "Talent tree views: editor-set fields only and no behaviour"},
    {"ProgressButton",
     "Menu and navigation buttons: a holder of a disabled look with no behaviour of its own"},
    {"MenuButton", "Menu and navigation buttons: the tabs use its animated successor MenuButtonV2"},
    {"References", "Audio: an empty component with no fields and no behaviour"},
    {"ReliquaryUpgradesToggle",
     "Reliquary views: takes its toggle and label when created and does nothing else"},
    {"ChestGiftItemView", "Daily gift chest: an amount label the gift flow does not use"},
    {"Dropdown", "Dropdown widget: no part of the game uses the sliding panel"},
    {"CustomText",
     "Style guide: a legacy text label; every label of the game is the rich-text label"},
    {"BookController",
     "Campaign map: sits on the earlier sprite-world chest; the map in use has ChestControllerV2 "
     "chests"},
    {"UnitController",
     "Second-generation unit model: a self-contained unit model nothing in a battle creates"},
    {"MinionController",
     "Second-generation unit model: a self-contained unit model nothing in a battle creates"},
    {"EnemyController",
     "Second-generation unit model: a self-contained unit model nothing in a battle creates"},
    {"ControlledUnitComponent",
     "Second-generation unit model: a self-contained unit model nothing in a battle creates"},
    {"StatusEffectsComponentV2",
     "Second-generation unit model: a self-contained unit model nothing in a battle creates"},
    {"TargetableComponentV2",
     "Second-generation unit model: a self-contained unit model nothing in a battle creates"},
    {"FollowTarget",
     "Battlefield positioning and lookup: the first generation's camera follower; the battle "
     "camera climbs with the second generation's FollowMinion (camera follow), and a second "
     "follower on the one camera would pull it against the first"},
    {"InstantiateEffect",
     "Scene helper components: a spawn-an-effect helper that no part of the design puts on an "
     "object; the battle's effects spawn through their own owners"},
    {"InstantiateTemplate",
     "Scene helper components: a spawn-on-create-and-destroy helper that no part of the design "
     "puts on an object; the buildings leave their debris through Debris"},
    {"WeightedRandomSpawner",
     "Scene helper components: a weighted pickup drop that no part of the design puts on an "
     "object or calls; the battle's loot drops through the loot spawner"},
    {"FixChildrenScale",
     "Scene helper components: no part of the design puts it on an object or calls Fix(); no "
     "object of ours has children scaled unevenly in depth"},
    {"ContentSizeFitterEx",
     "Layout and input widgets: a size cap set in the editor; no part of the design names an "
     "element that carries one, and every self-sizing text of ours fits its box"},
    {"FollowBackground",
     "Layout and input widgets: follows the lower edge of a background whose height changes; no "
     "part of the design names one, and no screen of ours has a background that grows"},
    {"Label_i2L_3DText",
     "Localized labels: the world-space form of the localized label; no part of the design names "
     "a world text that reads a term (the map's stage titles write their own text), and the "
     "battle's world texts are numbers"},
    {"BagChestButton",
     "Item buttons: the bag's tile twin of BagChestPooledView; the inventory screen lists its "
     "chests through the pooled list providers (Inventory list data), no screen has a grid of "
     "bag tiles"},
    {"BagMinionFragmentButton",
     "Item buttons: the bag's tile twin of BagMinionFragmentPooledView; the inventory screen "
     "lists its fragments through the pooled list providers, no screen has a grid of bag tiles"},
    {"BagMiscButton",
     "Item buttons: the bag's tile twin of BagMiscPooledView; the inventory screen lists its "
     "misc items through the pooled list providers, no screen has a grid of bag tiles"},
    {"FodderSelectionMinionCardButton",
     "Item buttons: the tile twin of FodderSelectionMinionCardView; the quick upgrade fills the "
     "fodder selection's list provider (Quick upgrade), whose cells are the pooled views"},
    {"UpgradeEquipmentButton",
     "Equipment screen and equipment item views: a requirement tile counting fodder pieces; the "
     "equipment upgrade is fed dust (Equipment upgrade and dust): its panel has two preview "
     "tiles and a fodder list, no requirement tiles"},
    {"EquipmentFodderPopupView",
     "Equipment screen and equipment item views: the fodder popup of a requirement tile; the "
     "dust-fed equipment upgrade picks its fodder in the panel's own list"},
    {"EquipmentPowerLabel",
     "Equipment screen and equipment item views: a gear tier's power gain, shown beside the "
     "older tier toggles; no screen of the game offers a gear tier (tiers are raised on the "
     "debug page only)"},
    {"EffectBase",
     "Unit prefabs: a unit's spawn or death effect, which any unit may go without; no unit "
     "template of the game names one"},
};

// Classes the design places that no scene or prefab carries yet. This list only shrinks: a class
// leaves it when it is placed (the test then asks for its removal).
const std::set<std::string> kAwaitingPlacement = {};

// Top-level folders whose component classes must be placed or listed. A new game folder has to be
// added here, or its classes are never checked. Each name must exist under the source root,
// because the directory iterator in ReadHeads throws when it can't open one.
const std::vector<std::string> kGameFolders = {"core",      "online",    "ui",     "economy",
                                               "inventory", "abilities", "battle", "campaign",
                                               "shop",      "liveops",   "scenes"};

// What ReadHeads gathers from the headers. Classes are keyed by their bare name, without
// namespace, so two classes of one name share an entry: their bases are merged and the header read
// last is kept. A class declared without a base appears in neither map.
struct Declared {
    std::map<std::string, std::set<std::string>> bases;  // class -> direct bases
    std::map<std::string, std::string> header;           // class -> header, game classes only
};

// The name a base is written with: "public engine::ui::Popup" and "Base<T>" give "Popup", "Base".
std::string BaseName(std::string part) {
    // Template arguments are cut off first, so that spaces and colons inside them can't be taken
    // for the ones searched for below. Without a '<' the whole text is kept.
    part = part.substr(0, part.find('<'));
    while (!part.empty() && std::isspace(static_cast<unsigned char>(part.back()))) part.pop_back();
    // The trailing blanks must be gone by now: in "public Popup " the last blank would be the
    // final character, and the name after it would be empty. What this step drops is the access
    // word, or "virtual", before the name.
    const auto space = part.find_last_of(" \t\n");
    if (space != std::string::npos) part = part.substr(space + 1);
    // Only the text after the last colon stays: "engine::ui::Popup" has its last colon just before
    // "Popup". The names then compare equal to the bare class names caught by the head pattern.
    const auto colon = part.rfind(':');
    return colon == std::string::npos ? part : part.substr(colon + 1);
}

// Class heads "class X : public A, B {" of every header under `root`/`folder`.
void ReadHeads(const fs::path& root, const std::string& folder, bool game, Declared& out) {
    // Group 1 is the class name and group 2 the raw base list. The list may hold neither '{' nor
    // ';', so a match can't run on past its own declaration. An enum class with an underlying type
    // matches too, which does no harm: an integer type leads to no component. The regex is static
    // so that it is built once, and it has to outlive the iterators that point to it.
    static const std::regex head(R"(\b(?:class|struct)\s+(\w+)\s*(?:final\s*)?:\s*([^{;]*)\{)");
    for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
        if (entry.path().extension() != ".h") continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        // The file is read whole, not line by line, so a head whose bases run over several lines
        // still matches. The text needs a name of its own because the regex iterators point into
        // it for the whole loop.
        const std::string s = text.str();
        for (std::sregex_iterator it(s.begin(), s.end(), head), end; it != end; ++it) {
            const std::string name = (*it)[1];
            // The bases, split at the commas outside template arguments.
            int depth = 0;
            // For "public Base<A, B>, C " the comma after A comes at depth 1 and stays in the
            // part, while the one after '>' comes at depth 0 and ends it. The parts are "public
            // Base<A, B>" and " C ", which BaseName turns into "Base" and "C". The comma added to
            // the end of the list closes the last part, which would otherwise be lost.
            std::string part;
            for (char c : (*it)[2].str() + ",") {
                // Each comparison counts as 0 or 1, so '<' adds one, '>' takes one away and other
                // characters leave the depth as it is.
                depth += (c == '<') - (c == '>');
                if (c != ',' || depth > 0) {
                    part += c;
                    continue;
                }
                // An empty base list leaves only the added comma, hence an empty name, which is
                // not recorded.
                if (const std::string b = BaseName(part); !b.empty()) out.bases[name].insert(b);
                part.clear();
            }
            // Engine classes are read for their bases only. Without a header entry they are never
            // asked to be placed, yet they can still link a game class to Component.
            if (game) out.header[name] = fs::relative(entry.path(), root).string();
        }
    }
}

// The game's component classes: every class whose bases lead to the engine's Component.
std::map<std::string, std::string> GameComponents(const Declared& d) {
    // The two roots the search grows from. They are not returned themselves unless a game header
    // declares a class of that name.
    std::set<std::string> components{"Component", "Behaviour"};
    // Repeats until a whole round adds nothing, because the map runs in name order and not from
    // base to derived. With A : B, B : C and C : Component, the first round adds C, the second B,
    // the third A, and the fourth finds nothing new and ends the loop.
    for (bool grew = true; grew;) {
        grew = false;
        for (const auto& [name, bases] : d.bases)
            if (!components.count(name))
                for (const auto& b : bases)
                    if (components.count(b)) {
                        // Inserting here is allowed while looping: the loops walk the declared
                        // bases, not this set. One base that leads to Component is enough, so the
                        // rest are skipped.
                        components.insert(name);
                        grew = true;
                        break;
                    }
    }
    // Engine classes drop out here, after they have served as links in the chains.
    std::map<std::string, std::string> game;
    for (const auto& [name, header] : d.header)
        if (components.count(name)) game[name] = header;
    return game;
}

// Walks an object and its whole subtree. It doesn't ask whether an object is active, so hidden
// popups count as well.
void Collect(const engine::SceneObject& o, std::set<std::string>& found) {
    // typeid on the dereferenced component gives its actual class, not the type it is held by.
    // Only that most derived class is recorded; its bases are added at the end of the test.
    for (const auto& c : o.components()) found.insert(engine::ShortTypeName(typeid(*c)));
    for (size_t i = 0; i < o.childCount(); ++i) Collect(o.child(i), found);
}

// Adds to what is already in the set, so snapshots taken at different moments of the run pile up
// and a component needs to be alive during just one of them.
void CollectLoaded(std::set<std::string>& found) {
    std::vector<engine::Scene*> scenes = engine::Scenes::Loaded();
    // The list is a local copy, so adding the kept scene leaves the engine's own list alone. A
    // scene listed twice would do no harm, as the names go into a set.
    scenes.push_back(&engine::Scenes::KeptScene());
    for (engine::Scene* scene : scenes)
        for (engine::SceneObject* root : scene->roots()) Collect(*root, found);
}

// Adds nothing to its base; it gives the suite its own name, since TEST_F names the suite after
// the fixture class.
class PlacementTest : public GameRunTest {};

TEST_F(PlacementTest, EveryComponentClassIsPlacedOrHasNoUser) {
    // Two levels up from the fixtures folder: "/src/tests/fixtures" gives "/src". The macro must
    // not end in a slash, or the first step would only remove that slash. The headers are read at
    // run time, so the source tree has to be there when the test runs.
    const fs::path root = fs::path(DUSK_FIXTURES_DIR).parent_path().parent_path();
    Declared declared;
    // The engine's heads are needed too: a game class may reach Component only through an engine
    // class, and without that link it would not be recognised as a component. The order of the
    // folders doesn't matter, as the chains are followed only after all are read.
    ReadHeads(root, "engine", false, declared);
    for (const auto& folder : kGameFolders) ReadHeads(root, folder, true, declared);
    const auto classes = GameComponents(declared);
    // Stops before the long run when too few classes were recognised. The comparison at the end
    // would otherwise have little to check and could miss unplaced classes.
    ASSERT_GT(classes.size(), 100u) << "the class heads were not read from " << root;

    // A first start, its tutorials still to come: the new stage's tutorial lifts the card to
    // tap with a highlight that lives only while its tap step shows.
    Start(true, false);
    // Holds names, not objects, so what was met stays counted after its scene is unloaded or its
    // object destroyed.
    std::set<std::string> found;
    // Not an assertion: if the step doesn't show within the limit, the run goes on, and a class
    // found only there is reported as missing at the end. The snapshot has to be taken while the
    // hand shows, before the tutorials are finished below.
    if (RunUntil([] { return Active("TutorialSteps/Didozo/Touch"); }, 600)) {
        TapNow("TutorialSteps/Didozo/Touch");
        if (RunUntil([] { return Active("TutorialSteps/Tap/Hand"); }, 600)) CollectLoaded(found);
    }
    FinishTutorials();
    RunFor(0.5);
    CollectLoaded(found);
    // The screens that fill their long lists only when first opened, opened once.
    if (auto* pass = engine::Engine::FindObjectOfType<battle_pass::BattlePassPopupView>(true)) {
        // The popup is given time to fill its lists before the snapshot. If it isn't found the
        // step is skipped, and classes met only in those lists end up among the missing ones.
        pass->Show();
        RunFor(3);
        CollectLoaded(found);
        pass->Hide();
    }
    // Every other scene, as the game loads it.
    for (int index = 0; index < 64; ++index) {
        // Scene indices may have gaps, which are skipped. A scene registered at 64 or above would
        // not be visited, so the loop's limit must grow with the indices.
        if (!engine::Scenes::IsRegistered(index) || index == kBootScene) continue;
        engine::Scenes::Load(index);
        // Also as built: a part may take itself away on its first frame (the second
        // generation's summoning without a team).
        CollectLoaded(found);
        // The second snapshot catches what the scene creates in its first second. Both are needed,
        // since either may hold a class the other lacks.
        RunFor(1);
        CollectLoaded(found);
    }
    // The branch editor the game opens with --talent-editor.
    ASSERT_TRUE(TalentEditorScene::Open("Zombie"));
    RunFor(1);
    CollectLoaded(found);
    // Every prefab, built under a switched-off holder so none of it starts running.
    engine::Scenes::Load(kMainScene);
    RunFor(0.5);
    engine::SceneObject& holder = engine::Scenes::Active()->CreateObject("PrefabHolder");
    // Has to come before the first prefab is built, or that prefab would be made under an active
    // parent.
    holder.SetActive(false);
    for (const std::string& name : engine::PrefabNames()) {
        engine::SceneObject& made = engine::Prefabs::Instantiate(name, &holder);
        // Read at once, with no frame run in between, and from the new object alone, so the
        // prefabs already under the holder aren't walked again for each name.
        Collect(made, found);
    }
    engine::Engine::Destroy(holder);
    RunFor(0.1);

    // A base class is placed through the classes derived from it.
    std::set<std::string> placed = found;
    // GameComponents goes from base to derived; this goes the other way. If C derives from B and B
    // from A, and only C was met, the first round adds B and the second adds A. insert() reports
    // true only for a new name, so the loop ends once a round adds none.
    for (bool grew = true; grew;) {
        grew = false;
        for (const auto& [name, bases] : declared.bases)
            if (placed.count(name))
                for (const auto& b : bases) grew |= placed.insert(b).second;
    }

    // Two opposite errors: a class that is neither placed nor listed, and a listed class that has
    // been placed after all. The other two combinations are as they should be.
    std::vector<std::string> missing, listedButPlaced;
    for (const auto& [name, header] : classes) {
        const bool isPlaced = placed.count(name) > 0;
        // Dropdown, for example, is listed and passes as long as it isn't met. Once a screen
        // carries it, or a class derived from it, it lands in listedButPlaced and the test fails
        // until its entry is removed.
        const bool listed = kNoUser.count(name) > 0 || kAwaitingPlacement.count(name) > 0;
        if (!isPlaced && !listed) missing.push_back(name + " (" + header + ")");
        if (isPlaced && listed) listedButPlaced.push_back(name);
    }
    // Catches entries left behind when a class is renamed, deleted or no longer a component. Only
    // the name is checked; the reason is there for the reader.
    for (const auto& [name, why] : kNoUser)
        EXPECT_TRUE(classes.count(name)) << name << " is listed but is no component class";
    for (const auto& name : kAwaitingPlacement)
        EXPECT_TRUE(classes.count(name)) << name << " is listed but is no component class";
    // Joined into one text, a name to a line, so that a single failure shows every class at once,
    // each with the header that declares it.
    std::string report;
    for (const auto& m : missing) report += "\n  " + m;
    EXPECT_TRUE(missing.empty()) << missing.size()
                                 << " component classes are neither placed nor listed:" << report;
    std::string stale;
    for (const auto& m : listedButPlaced) stale += "\n  " + m;
    EXPECT_TRUE(listedButPlaced.empty()) << "listed as unplaced, yet placed:" << stale;
}

}  // namespace
}  // namespace dusk::test
