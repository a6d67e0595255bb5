/*
 * Builds the grimoire page as an object tree and hands the views references to its parts. Register
 * comes first: it stores factories under prefab names, and Build gives each branch view those same
 * names, so the branches can create their nodes and lines later. Build also makes the zoomable
 * canvas, the currency row, the talent popup and the tab's lock, and ties them together through
 * the GoGController. The panel stays inactive during this, so its components start with their
 * fields set. A console command unlocks the grimoire or grants its currencies.
 */
#include "scenes/GrimoireScreen.h"

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "campaign/kingdoms/StageRewards.h"
#include "campaign/views/GrimoireMenuButton.h"
#include "core/settings/SettingsManager.h"
#include "core/types/CurrencyType.h"
#include "economy/TalentManager.h"
#include "economy/views/GoGController.h"
#include "economy/views/LineView.h"
#include "economy/views/NodeBranchView.h"
#include "economy/views/NodePopupView.h"
#include "economy/views/NodeViewBase.h"
#include "economy/views/NodeViewMock.h"
#include "engine/Prefabs.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/console/DebugConsole.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LineRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"
#include "inventory/InventoryManager.h"
#include "inventory/MiscBagCurrencyLabel.h"
#include "ui/AutoRaceImage.h"
#include "ui/DialogLayout.h"
#include "ui/GrimoireView.h"
#include "ui/InteractableToggle.h"
#include "ui/LayoutHelpers.h"
#include "ui/StyleGuide.h"
#include "ui/ZoomContent.h"

namespace dusk {

namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vec2;

// Wide enough for all the branches: the outer roots stand at 2 * 320 = 640 from the centre, which
// leaves 850 - 640 = 210 units to the canvas edge on each side.
constexpr Vec2 kCanvasSize{1700, 2300};
constexpr float kBranchSpacing = 320;
// A branch's root, from the canvas centre: the roots show when the page opens.
constexpr float kBranchBottom = -390;
// At this scale the canvas measures 1020 by 1380 and a root stands 390 * 0.6 = 234 below the
// centre. The home screen's panel is 596 high, less 48 for the currency row, so half the viewport
// is 274 and the roots fall inside it. Change this together with kBranchBottom.
constexpr float kInitialScale = 0.6f;
constexpr float kNodeSize = 72;
// One progress bar per slot in the popup. The bars and their fills are pushed in pairs, so the
// same index in both lists means the same tier.
constexpr int kTierSlots = 5;

// One column of the tree. The name only labels the branch's scene object; the race decides which
// controller field the branch fills.
struct BranchPlace {
    RaceType race;
    const char* name;
    float column;  // in branch spacings from the centre
};
constexpr std::array<BranchPlace, 5> kBranches{{
    {RaceType::Zombie, "Zombie", -2},
    {RaceType::Skeletal, "Skeletal", -1},
    {RaceType::Necromancer, "Necromancer", 0},
    {RaceType::Ethereal, "Ethereal", 1},
    {RaceType::Vampiric, "Vampiric", 2},
}};

// Register and Build both get their keys here, so the two cannot drift apart. Zombie gives
// "Grimoire/NodeZombie"; a value without a described name falls back to "Grimoire/NodeAll", the
// generic node.
std::string NodePrefab(RaceType race) {
    const char* name = boost::describe::enum_to_string(race, "All");
    return std::string("Grimoire/Node") + name;
}

// Raycasts are off unless asked for, so stacked decoration does not compete for taps with the
// image meant to take them.
engine::ui::Image& AddImage(SceneObject& o, const std::string& sprite, Color color,
                            bool raycast = false) {
    return LayoutHelpers::AddImage(o, sprite, color, raycast);
}

// The label starts empty; the view that receives it supplies the text.
engine::ui::Label& AddText(SceneObject& parent, const std::string& name, Vec2 anchor, Vec2 at,
                           Vec2 size, float fontSize) {
    SceneObject& o = LayoutHelpers::Child(parent, name, anchor, at, size);
    return DialogLayout::AddLabel(o, "", fontSize);
}

// The ring colours of a node of that race: locked, unlocked, maxed.
Color RaceColor(RaceType race) {
    // BuildNode uses this tone for the outer circle of an unlocked node; the locked and maxed
    // colours are the same for every race. The default case serves the generic node,
    // RaceType::All.
    switch (race) {
        case RaceType::Zombie:
            return Color::FromBytes(120, 190, 100);
        case RaceType::Skeletal:
            return Color::FromBytes(220, 210, 180);
        case RaceType::Ethereal:
            return Color::FromBytes(130, 200, 255);
        case RaceType::Vampiric:
            return Color::FromBytes(215, 60, 80);
        case RaceType::Necromancer:
            return Color::FromBytes(160, 110, 255);
        default:
            return Color::FromBytes(180, 160, 220);
    }
}

// Factory body of a node prefab. The layers are created from back to front: glows, ring, then the
// faction and minion pictures. The race is fixed per prefab, so the faction sprite is set here,
// while the minion sprite is left empty because it depends on the talent.
void BuildNode(SceneObject& root, RaceType race) {
    LayoutHelpers::Place(root, {0.5f, 0.5f}, {0, 0}, {kNodeSize, kNodeSize});
    auto& node = root.AddComponent<NodeViewBase>();
    SceneObject& soft = LayoutHelpers::Child(root, "MaterialGlow", {0.5f, 0.5f}, {0, 0}, {96, 96});
    AddImage(soft, "", Color{1, 1, 1, 0.18f});
    node.materialGlow = &soft;
    SceneObject& glow = LayoutHelpers::Child(root, "Glow", {0.5f, 0.5f}, {0, 0}, {92, 92});
    node.glowGradient.outer = &AddImage(glow, "", Color::White());
    SceneObject& glowInner = LayoutHelpers::Child(glow, "Inner", {0.5f, 0.5f}, {0, 0}, {84, 84});
    node.glowGradient.inner = &AddImage(glowInner, "", Color::White());
    // The ring is the one layer that asks for raycasts, so it is the node's tap area. Its inner
    // disc is 60 wide inside 72, which leaves a 6 unit rim in the outer colour.
    SceneObject& ring = LayoutHelpers::Child(root, "Circle", {0.5f, 0.5f}, {0, 0}, {72, 72});
    node.circleGradient.outer = &AddImage(ring, "", Color::White(), true);
    SceneObject& inner = LayoutHelpers::Child(ring, "Inner", {0.5f, 0.5f}, {0, 0}, {60, 60});
    node.circleGradient.inner = &AddImage(inner, "", Color::White());
    SceneObject& faction = LayoutHelpers::Child(root, "Faction", {0.5f, 0.5f}, {0, 0}, {48, 48});
    node.typeFaction = &AddImage(faction, StyleGuide::RaceSprite(race), Color::White());
    SceneObject& minion = LayoutHelpers::Child(root, "Minion", {0.5f, 0.5f}, {0, 0}, {52, 52});
    node.typeMinion = &AddImage(minion, "", Color::White());

    const Color tone = RaceColor(race);
    node.lockedColors.circleColors = {Color::FromBytes(60, 52, 72), Color::FromBytes(28, 22, 36)};
    node.unlockedColors.circleColors = {tone, Color::FromBytes(44, 30, 64)};
    node.maxedColors.circleColors = {Color::FromBytes(253, 220, 0), Color::FromBytes(70, 46, 96)};
    // Only the maxed state is given glow colours here; the other two keep the defaults of their
    // type.
    node.maxedColors.glowColors = {Color{1, 0.86f, 0.2f, 0.5f}, Color{0, 0, 0, 0}};
    auto& button = root.AddComponent<engine::ui::Button>();
    node._button = &button;
    // The lambda holds the node by reference, so it must not run after the node is gone. The
    // button sits on the same object as the node.
    button.onClick.Add(engine::Event<>::Handler::Of(node, [&node] { node.OnClick(); }));
}

// The line fills its container. Locked and maxed lines use one colour at both ends; an unlocked
// line runs between two tones.
void BuildLine(SceneObject& root) {
    engine::ui::RectOf(root).Stretch();
    auto& view = root.AddComponent<LineView>();
    view.lineRenderer = &root.AddComponent<engine::ui::UILineRenderer>();
    view.lockedSettings = {{Color::FromBytes(70, 60, 84), Color::FromBytes(70, 60, 84)}, 4};
    view.unlockedSettings = {{Color::FromBytes(200, 170, 255), Color::FromBytes(120, 90, 170)}, 6};
    view.maxedSettings = {{Color::FromBytes(253, 220, 0), Color::FromBytes(253, 220, 0)}, 6};
}

// Unlike BuildNode, this prefab serves any race: the faction sprite starts empty and the mock gets
// the AutoRaceImage instead of a plain image. The root's own image takes the raycasts.
void BuildMockNode(SceneObject& root) {
    LayoutHelpers::Place(root, {0.5f, 0.5f}, {0, 0}, {kNodeSize, kNodeSize});
    AddImage(root, "", Color::FromBytes(84, 56, 124), true);
    auto& mock = root.AddComponent<NodeViewMock>();
    SceneObject& faction = LayoutHelpers::Child(root, "Faction", {0.5f, 0.5f}, {0, 0}, {48, 48});
    AddImage(faction, "", Color::White());
    mock.typeFaction = &faction.AddComponent<AutoRaceImage>();
    SceneObject& minion = LayoutHelpers::Child(root, "Minion", {0.5f, 0.5f}, {0, 0}, {52, 52});
    mock.typeMinion = &AddImage(minion, "", Color::White());
}

// Builds the talent window once; the popup component refills it through the references set here. A
// reference left unset would leave that part of the window out of the popup's reach.
NodePopupView& BuildPopup(SceneObject& parent) {
    SceneObject& window = DialogLayout::Build(parent, "TalentPopup", "", "", true);
    auto& popup = window.AddComponent<NodePopupView>();
    popup.titleTMP = &AddText(window, "Tiers", {0.5f, 1}, {0, -56}, {300, 60}, 32);
    popup.descriptionTMP = &AddText(window, "Description", {0.5f, 1}, {0, -98}, {420, 30}, 20);
    // Under the talent's name.
    SceneObject& icons = LayoutHelpers::Child(window, "Icons", {0.5f, 1}, {0, -152}, {80, 80});
    // The race icons and the minion picture all lie on the same spot in the holder, so they are
    // readable only when a single one is active. Nothing is hidden here.
    auto icon = [&](const char* name, RaceType race) {
        SceneObject& o = LayoutHelpers::Child(icons, name, {0.5f, 0.5f}, {0, 0}, {72, 72});
        AddImage(o, StyleGuide::RaceSprite(race), Color::White());
        return engine::Ref<SceneObject>(&o);
    };
    popup.typeAll = icon("All", RaceType::All);
    popup.typeNecromancer = icon("Necromancer", RaceType::Necromancer);
    popup.typeZombie = icon("Zombie", RaceType::Zombie);
    popup.typeSkeletal = icon("Skeletal", RaceType::Skeletal);
    popup.typeEthereal = icon("Ethereal", RaceType::Ethereal);
    popup.typeVampiric = icon("Vampiric", RaceType::Vampiric);
    SceneObject& minion = LayoutHelpers::Child(icons, "Minion", {0.5f, 0.5f}, {0, 0}, {72, 72});
    popup.typeMinion = &AddImage(minion, "", Color::White());

    SceneObject& bars = LayoutHelpers::Child(window, "Tiers", {0.5f, 1}, {0, -200}, {300, 20});
    for (int i = 0; i < kTierSlots; ++i) {
        // Centres the row on its parent: the slots land at -116, -58, 0, 58 and 116. Bars 50 wide
        // at a step of 58 leave gaps of 8 and span 282 of the row's 300.
        const float x = (static_cast<float>(i) - (kTierSlots - 1) / 2.0f) * 58;
        SceneObject& bar =
            LayoutHelpers::Child(bars, "Bar" + std::to_string(i), {0.5f, 0.5f}, {x, 0}, {50, 14});
        AddImage(bar, "", Color::FromBytes(40, 27, 60));
        SceneObject& fill = LayoutHelpers::Child(bar, "Fill", {0.5f, 0.5f}, {0, 0}, {46, 10});
        AddImage(fill, "", Color::FromBytes(253, 220, 0));
        popup.progressBars.emplace_back(&bar);
        popup.progressBarFills.emplace_back(&fill);
    }
    popup.upgradeTMP = &AddText(window, "Upgrade", {0.5f, 1}, {0, -270}, {420, 90}, 24);
    // Shown while tiers are left: what the talent gives now and with the next tier.
    SceneObject& now = LayoutHelpers::Child(window, "Now", {0.5f, 1}, {0, -380}, {440, 90});
    popup.currentTMP = &AddText(now, "Current", {0.5f, 0.5f}, {-110, 0}, {200, 90}, 22);
    popup.newTMP = &AddText(now, "New", {0.5f, 0.5f}, {110, 0}, {200, 90}, 22);
    // Shown once maxed.
    SceneObject& total = LayoutHelpers::Child(window, "Maxed", {0.5f, 1}, {0, -380}, {300, 90});
    popup.totalTMP = &AddText(total, "Total", {0.5f, 0.5f}, {0, 0}, {300, 90}, 22);

    engine::ui::Button& upgrade = DialogLayout::AddButton(window, "UpgradeButton", "", 0);
    popup.upgradeBTN = &upgrade;
    // The button is created with an empty caption, and its label is fetched so the popup can write
    // the text itself.
    popup.upgradeButtonTMP = upgrade.object().GetComponentInChildren<engine::ui::Label>();
    upgrade.onClick.Add(engine::Event<>::Handler::Of(popup, [&popup] { popup.Upgrade(); }));
    engine::ui::Button& close = DialogLayout::AddCloseButton(window);
    popup.closeBTN = &close;
    return popup;
}

// The row spans from 4 to 48 units below the panel's top, which is the strip Build keeps free
// above the viewport. Changing its height means changing that offset too.
void BuildCurrencies(SceneObject& panel, GoGController& controller) {
    SceneObject& row = LayoutHelpers::Child(panel, "Currencies", {0.5f, 1}, {0, -26}, {520, 44});
    AddImage(row, "", Color::FromBytes(34, 22, 52, 220));
    constexpr std::array<CurrencyType, 6> kShown{
        CurrencyType::Pages,         CurrencyType::TomesNecromancer, CurrencyType::TomesZombie,
        CurrencyType::TomesSkeletal, CurrencyType::TomesEthereal,    CurrencyType::TomesVampiric};
    for (size_t i = 0; i < kShown.size(); ++i) {
        // Six cells centred on the row, from -215 to 215. At 84 wide they nearly touch, and the
        // outer edges at 257 stay within the row's half width of 260.
        const float x = -215 + static_cast<float>(i) * 86;
        SceneObject& cell = LayoutHelpers::Child(row, "Currency" + std::to_string(i), {0.5f, 0.5f},
                                                 {x, 0}, {84, 40});
        SceneObject& icon = LayoutHelpers::Child(cell, "Icon", {0, 0.5f}, {18, 0}, {32, 32});
        AddImage(icon, StyleGuide::CurrencySprite(kShown[i]), StyleGuide::CurrencyColor(kShown[i]));
        SceneObject& value = LayoutHelpers::Child(cell, "Value", {0, 0.5f}, {58, 0}, {48, 36});
        DialogLayout::AddLabel(value, "0", 20);
        // The label shows "0" until this component, which is told its currency here, updates it.
        value.AddComponent<MiscBagCurrencyLabel>().Type = kShown[i];
    }
    controller.skilltreeCurrencyHolder = &row;
}

// "grimoire unlock" and "grimoire give N" (N Pages and N of every tome), for trying the tree
// before the campaign has unlocked it.
std::string Command(const std::vector<std::string>& args) {
    constexpr const char* kUsage = "usage: grimoire unlock | grimoire give <amount>";
    if (args.empty()) return kUsage;
    if (args[0] == "unlock") {
        if (!SettingsManager::Instance()) return "grimoire: no settings";
        SettingsManager::SetGrimoireUnlocked(true);
        return "grimoire: unlocked";
    }
    // A missing amount or an extra word falls through to the usage text.
    if (args[0] == "give" && args.size() == 2) {
        int amount = 0;
        // stoi throws both for text that is no number and for a number too large for int, and both
        // answer with the usage. It stops at the first non-digit, so "12x" counts as 12.
        try {
            amount = std::stoi(args[1]);
        } catch (const std::exception&) {
            return kUsage;
        }
        // Zero and negative amounts are refused, so the command cannot take currency away.
        if (amount <= 0 || !InventoryManager::IsReady()) return "grimoire: nothing given";
        for (CurrencyType type : {CurrencyType::Pages, CurrencyType::TomesNecromancer,
                                  CurrencyType::TomesZombie, CurrencyType::TomesSkeletal,
                                  CurrencyType::TomesEthereal, CurrencyType::TomesVampiric})
            InventoryManager::AddCurrency(type, amount);
        return "grimoire: gave " + std::to_string(amount) + " pages and tomes";
    }
    return kUsage;
}

}  // namespace

void GrimoireScreen::Register() {
    engine::DebugConsole::Register("grimoire", "grimoire unlock | give N: try the talent tree",
                                   Command);
    for (RaceType race : {RaceType::All, RaceType::Necromancer, RaceType::Zombie,
                          RaceType::Skeletal, RaceType::Ethereal, RaceType::Vampiric})
        engine::Prefabs::Register(NodePrefab(race), [race](SceneObject& o) { BuildNode(o, race); });
    engine::Prefabs::Register(kLinePrefab, BuildLine);
    engine::Prefabs::Register(kMockNodePrefab, BuildMockNode);
}

void GrimoireScreen::Build(SceneObject& panel, engine::ui::Toggle& tab) {
    // Wired while inactive: the controller and the branches start once it is first shown.
    const bool wasActive = panel.activeSelf();
    panel.SetActive(false);
    panel.AddComponent<GrimoireView>();
    auto& controller = panel.AddComponent<GoGController>();

    SceneObject& view = LayoutHelpers::Child(panel, "Viewport", {0.5f, 0.5f}, {0, -22}, {520, 560});
    engine::ui::RectOf(view).Stretch();
    // After stretching to the panel, the top edge is pulled down by 48 to leave room for the
    // currency row.
    engine::ui::RectOf(view).SetOffsetMax({0, -48});
    AddImage(view, "", Color::FromBytes(20, 14, 30), true);
    view.AddComponent<engine::ui::RectMask>();
    auto& scroll = view.AddComponent<engine::ui::ScrollView>();
    scroll.movementType = engine::ui::MovementType::Clamped;
    SceneObject& content = LayoutHelpers::Child(view, "Content", {0.5f, 0.5f}, {0, 0}, kCanvasSize);
    // Invisible but hit by raycasts, so a drag that begins between the nodes still lands on the
    // content.
    AddImage(content, "", Color::Clear(), true);
    scroll.content = &engine::ui::RectOf(content);
    controller.ScrollRect = &scroll;
    auto& zoom = content.AddComponent<ZoomContent>();
    zoom.scrollRect = &scroll;
    zoom.initialScale = kInitialScale;

    for (const BranchPlace& place : kBranches) {
        SceneObject& branch =
            LayoutHelpers::Child(content, std::string(place.name) + "Branch", {0.5f, 0.5f},
                                 {place.column * kBranchSpacing, kBranchBottom}, {0, 0});
        // Lines are created before nodes, so they are drawn behind them.
        SceneObject& lines = LayoutHelpers::Child(branch, "Lines", {0.5f, 0.5f}, {0, 0}, {0, 0});
        SceneObject& nodes = LayoutHelpers::Child(branch, "Nodes", {0.5f, 0.5f}, {0, 0}, {0, 0});
        auto& b = branch.AddComponent<NodeBranchView>();
        b.branchFaction = place.race;
        b.nodeContainer = &nodes;
        b.lineContainer = &lines;
        // Every branch gets the full set of templates, by prefab name, whatever its own race.
        // These names must have been registered before the branch creates its nodes.
        b.zombieTemplate = NodePrefab(RaceType::Zombie);
        b.skeletalTemplate = NodePrefab(RaceType::Skeletal);
        b.vampiricTemplate = NodePrefab(RaceType::Vampiric);
        b.etherealTemplate = NodePrefab(RaceType::Ethereal);
        b.necromancerTemplate = NodePrefab(RaceType::Necromancer);
        b.genericTemplate = NodePrefab(RaceType::All);
        b.lineTemplate = kLinePrefab;
        // Necromancer is handled by the default case. A race added to kBranches without a case of
        // its own would therefore replace the necromancer branch in the controller.
        switch (place.race) {
            case RaceType::Zombie:
                controller.zombieBranchView = &b;
                break;
            case RaceType::Skeletal:
                controller.skeletonBranchView = &b;
                break;
            case RaceType::Ethereal:
                controller.etherealBranchView = &b;
                break;
            case RaceType::Vampiric:
                controller.vampiricBranchView = &b;
                break;
            default:
                controller.necroBranchView = &b;
                break;
        }
    }
    BuildCurrencies(panel, controller);
    // Built after the viewport and the currencies, so the window is drawn over both. As a child of
    // the panel it also disappears with the page.
    controller.popup = &BuildPopup(panel);
    // The search includes inactive objects, since the panel itself is inactive at this point.
    controller.skillTreeCanvas = panel.GetComponentInParent<engine::ui::Canvas>(true);
    // This is the sub-tab for the whole page with all five branches, not for one branch.
    controller.necromancerToggle = &tab;

    // The tab's lock: over the tab until the grimoire is unlocked, and it says how.
    SceneObject& tabObject = tab.object();
    auto& menuButton = tabObject.AddComponent<GrimoireMenuButton>();
    menuButton.Toggle = &tab;
    // The tab's book goes dark while the tab cannot be chosen.
    SceneObject& book = LayoutHelpers::Child(tabObject, "Icon", {0, 0.5f}, {24, 0}, {30, 30});
    tabObject.AddComponent<InteractableToggle>().Icon = &AddImage(book, "Research", Color::White());
    // As large as the tab and created after the icon, so it covers both. Its image takes the
    // raycasts, so a tap reaches the lock's button and LockClicked instead of switching the
    // toggle.
    SceneObject& lock = LayoutHelpers::Child(tabObject, "Locked", {0.5f, 0.5f}, {0, 0}, {200, 52});
    AddImage(lock, "", Color::FromBytes(20, 14, 30, 200), true);
    SceneObject& padlock = LayoutHelpers::Child(lock, "Lock", {0, 0.5f}, {28, 0}, {36, 36});
    AddImage(padlock, "Lock", Color::White());
    menuButton.levelReachText = &AddText(lock, "Level", {1, 0.5f}, {-34, 0}, {60, 40}, 22);
    lock.AddComponent<engine::ui::Button>().onClick.Add(
        engine::Event<>::Handler::Of(menuButton, [&menuButton] { menuButton.LockClicked(); }));
    menuButton.LockedVisuals = &lock;
    menuButton.k1StageRewardsConfig =
        engine::Resources::TryLoad<K1StageRewardsReference>("Campaign/K1StageRewards");
    // Must stay last: if the panel was active, this is where its components start, and they need
    // everything wired above.
    panel.SetActive(wasActive);
}

}  // namespace dusk
