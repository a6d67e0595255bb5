/*
 * Opens a desktop editor for one talent branch. Open matches the name against a fixed table, makes
 * that branch use its local talents, then registers and loads a scene whose builder remembers the
 * table entry. The builder lays out the texts and a scaled area with separate containers for lines
 * and nodes, lets the editor view fill them from the configuration, and last attaches the
 * controls, which get the editor, the status label and the path of the branch's file.
 */
#include "scenes/TalentEditorScene.h"

#include <array>
#include <string>

#include "economy/TalentManager.h"
#include "economy/views/NodeBranchEditorView.h"
#include "economy/views/TalentEditorControls.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "engine/fx/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "scenes/GrimoireScreen.h"
#include "ui/DialogLayout.h"
#include "ui/LayoutHelpers.h"

namespace dusk {

namespace {

using engine::Color;
using engine::SceneObject;

// The name does three jobs: it is matched against the requested branch, shown in the title and
// used as the stem of the file name. Renaming an entry therefore also changes which file is
// edited.
struct Branch {
    const char* name;
    RaceType race;
};
// Only these names are opened: the name picks a file of the assets folder.
constexpr std::array<Branch, 5> kBranches{{{"Necromancer", RaceType::Necromancer},
                                           {"Zombie", RaceType::Zombie},
                                           {"Skeletal", RaceType::Skeletal},
                                           {"Ethereal", RaceType::Ethereal},
                                           {"Vampiric", RaceType::Vampiric}}};
constexpr float kScale = 0.55f;  // a whole branch fits the window

void Build(engine::Scene& scene, const Branch& branch) {
    scene.CreateObject("Main Camera").AddComponent<engine::Camera>().backgroundColor =
        Color::FromBytes(20, 14, 30);
    SceneObject& canvas = LayoutHelpers::AddCanvas(scene.CreateObject("EditorCanvas"), 0);
    engine::ui::RectOf(canvas).Stretch();
    SceneObject& title = LayoutHelpers::Child(canvas, "Title", {0.5f, 1}, {0, -30}, {520, 40});
    DialogLayout::AddLabel(title, std::string("<b>") + branch.name + "</b> branch", 26);
    SceneObject& help = LayoutHelpers::Child(canvas, "Help", {0.5f, 1}, {0, -66}, {520, 30});
    DialogLayout::AddLabel(help,
                           "<color=#b49cff>drag: move  N: node  C: child  P: parent  "
                           "Delete: remove  S: renumber and save</color>",
                           16);
    SceneObject& status = LayoutHelpers::Child(canvas, "Status", {0.5f, 0}, {0, 24}, {520, 30});

    // A zero-sized area anchored 90 units above the bottom centre, so its children are placed
    // relative to that one point.
    SceneObject& area = LayoutHelpers::Child(canvas, "Branch", {0.5f, 0}, {0, 90}, {0, 0});
    // The scale applies to everything under the area: a node at {400, 1000} appears at {220, 550}
    // from the area's origin.
    area.transform().SetLocalScale({kScale, kScale, 1});
    SceneObject& lines = LayoutHelpers::Child(area, "Lines", {0.5f, 0.5f}, {0, 0}, {0, 0});
    SceneObject& nodes = LayoutHelpers::Child(area, "Nodes", {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto& editor = area.AddComponent<NodeBranchEditorView>();
    // FromConfig takes no arguments, so the race, both containers and both templates have to be
    // set on the view before it is called.
    editor.faction = branch.race;
    editor.nodeContainer = &nodes;
    editor.lineContainer = &lines;
    editor.nodeTemplate = GrimoireScreen::kMockNodePrefab;
    editor.lineTemplate = GrimoireScreen::kLinePrefab;
    editor.FromConfig();

    auto& controls = canvas.AddComponent<TalentEditorControls>();
    controls.editor = &editor;
    controls.status = &DialogLayout::AddLabel(status, "", 18);
    // For the branch "Zombie" this gives Talents/Zombie.json under the resources root.
    controls.branchFile =
        engine::Resources::Root() / (std::string("Talents/") + branch.name + ".json");
}

}  // namespace

// The match is exact, case included: "zombie" returns false and nothing is registered or loaded.
// If there is no talent manager, or it has no reference for the race, the switch to local talents
// is skipped and the editor still opens.
bool TalentEditorScene::Open(std::string_view name) {
    for (const Branch& branch : kBranches) {
        if (name != branch.name) continue;
        // The file's own talents, not a remote value.
        if (TalentManager* m = TalentManager::Instance())
            if (BranchConfigReference* ref = m->Reference(branch.race)) ref->useRemote = false;
        // The builder may run after Open has returned. Capturing the entry by reference is fine
        // because it belongs to the constant table, which lives as long as the program.
        // Registration comes before Load, which knows the scene only by its number.
        engine::Scenes::Register(kScene, "TalentEditor",
                                 [&branch](engine::Scene& scene) { Build(scene, branch); });
        engine::Scenes::Load(kScene);
        return true;
    }
    return false;
}

}  // namespace dusk
