/*
 * Assembles the tombs screen and wires its parts into one controller: a title per faction, a token
 * counter, a list of stage items, a popup to choose a faction and a popup to start a tomb. The
 * screen is switched off before its parts are added and is returned that way. Taps on the faction
 * ring go to a radial picker, while the Select and Back buttons call the controller directly. The
 * same table of faction names gives the order of titles and ring buttons, so that order must stay
 * common to both.
 */
#include "scenes/TombsScreen.h"

#include <array>
#include <boost/describe/enum_from_string.hpp>
#include <string>

#include "campaign/tombs/StartTombPopupView.h"
#include "campaign/tombs/TombStageListItemView.h"
#include "campaign/tombs/TombsController.h"
#include "campaign/tombs/TombsFactionToggleView.h"
#include "campaign/tombs/TombsTokenView.h"
#include "core/types/RaceType.h"
#include "engine/Prefabs.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RadialLayout.h"
#include "engine/ui/RectTransform.h"
#include "inventory/BagObject.h"
#include "inventory/BagView.h"
#include "inventory/InventoryManager.h"
#include "inventory/InventoryPooledDataProvider.h"
#include "inventory/MinionBaseValuesReference.h"
#include "inventory/views/RewardView.h"
#include "scenes/CampaignMapScreen.h"
#include "scenes/QuestScreens.h"
#include "ui/DialogLayout.h"
#include "ui/LayoutHelpers.h"
#include "ui/RadialLayoutController.h"

namespace dusk {

namespace {

using engine::Color;
using engine::SceneObject;

constexpr Color kScreen = Color::FromBytes(24, 16, 34);
constexpr Color kItem = Color::FromBytes(52, 34, 78);
constexpr Color kButton = Color::FromBytes(90, 60, 130);
// The number of items built and put into the controller's list; the list's height of 640 is laid
// out for it, the last item sitting at -70 - 124 * 4 = -566.
constexpr int kListItems = 5;
// In the picker's child order; the controller finds a faction's button by this index.
constexpr std::array<const char*, 4> kFactions{"Vampiric", "Ethereal", "Skeletal", "Zombie"};

// Returns the button and not its object, so callers can attach their handler in the same
// expression. The caption's area is as large as the button.
engine::ui::Button& AddTextButton(SceneObject& parent, const std::string& name,
                                  const std::string& caption, engine::Vec2 anchor,
                                  engine::Vec2 position, engine::Vec2 size) {
    SceneObject& o = LayoutHelpers::Child(parent, name, anchor, position, size);
    o.AddComponent<engine::ui::Image>().color = kButton;
    DialogLayout::AddLabel(LayoutHelpers::Child(o, "Caption", {0.5f, 0.5f}, {0, 0}, size), caption,
                           22);
    return o.AddComponent<engine::ui::Button>();
}

constexpr const char* kPreviewRowPrefab = "campaign/ui/TombEnemyRow";

// One enemy preview: a picture the item staggers when it shows two.
void RegisterPreviewRow() {
    // Only the builder is stored here, under the prefab's key. The list items carry that key as
    // their row template, so both have to use the same constant.
    engine::Prefabs::Register(kPreviewRowPrefab, [](SceneObject& root) {
        engine::ui::RectOf(root).Stretch();
        SceneObject& picture =
            LayoutHelpers::Child(root, "Preview", {0.5f, 0.5f}, {0, 0}, {56, 56});
        LayoutHelpers::AddImage(picture, "", Color::White());
    });
}

// Builds item `i`, counted from 0 but named from 1: item 0 is "Tomb1" at -70 and item 1 is "Tomb2"
// at -194. The step of 124 against a height of 110 leaves a gap of 14 between neighbours.
TombStageListItemView& BuildListItem(SceneObject& list, int i) {
    SceneObject& o = LayoutHelpers::Child(list, "Tomb" + std::to_string(i + 1), {0.5f, 1},
                                          {0, -70.f - 124.f * i}, {460, 110});
    o.AddComponent<engine::ui::Image>().color = kItem;
    auto& item = o.AddComponent<TombStageListItemView>();
    item.button = &o.AddComponent<engine::ui::Button>();
    SceneObject& glow = LayoutHelpers::Child(o, "Interaction", {0.5f, 0.5f}, {0, 0}, {460, 110});
    auto& highlight = glow.AddComponent<engine::ui::Image>();
    // Alpha 0: the highlight is there from the start but invisible until its colour is changed.
    highlight.color = Color::FromBytes(255, 230, 160, 0);
    // The highlight covers the whole item, so it is kept out of hit testing and the taps stay with
    // the item.
    highlight.raycastTarget = false;
    item.interaction = &highlight;
    SceneObject& enemies = LayoutHelpers::Child(o, "Enemies", {0, 0.5f}, {50, 0}, {90, 110});
    item.enemyContainer = &enemies;
    item.enemyRowTemplate.prefab = kPreviewRowPrefab;
    item.Title = &DialogLayout::AddLabel(
        LayoutHelpers::Child(o, "Title", {0, 0.5f}, {170, 0}, {140, 60}), "", 26);
    SceneObject& reward = LayoutHelpers::Child(o, "Reward", {1, 0.5f}, {-150, 0}, {90, 90});
    // The reward's builder returns an object; the item needs the RewardView on it, so the
    // component is fetched here.
    item.rewardView =
        QuestScreens::BuildRewardView(reward, 0.45f).GetComponent<quest::RewardView>();
    SceneObject& mark = LayoutHelpers::Child(o, "Cleared", {1, 0.5f}, {-55, 0}, {100, 60});
    DialogLayout::AddLabel(mark, "Cleared", 22);
    // A new item is not marked as cleared; the item keeps a reference so that the mark can be
    // switched on later.
    mark.SetActive(false);
    item.cleared = &mark;
    return item;
}

// The tomb form of the start-level popup: the faction's team and cards above the enemies.
StartTombPopupView& BuildStartTombPopup(SceneObject& screen) {
    SceneObject& window = DialogLayout::Build(screen, "StartTombPopup", "", "", true);
    // The window is enlarged before the layout, as the team and the cards take room above the
    // enemies.
    engine::ui::RectOf(window).sizeDelta = {500, 900};
    auto& popup = window.AddComponent<StartTombPopupView>();
    CampaignMapScreen::LayOutStartLevelPopup(window, popup, 170);
    // No bag is passed, because the team depends on the faction: the popup gets one bag for each
    // of the four factions below. The picker itself is a local bundle of references; the view and
    // the list it names live on in the window.
    const CampaignMapScreen::TeamPicker picker = CampaignMapScreen::AddTeamPicker(window, nullptr);
    popup.teamView = &picker.team;
    popup.list = &picker.cards;
    // The race filters need the minions' races.
    popup.list->SetMinionBase(
        &engine::Resources::Load<MinionBaseValuesReference>("battle/MinionBaseValues"));
    popup.ZombieTeam = &engine::Resources::Load<BagObject>("Inventory/Bags/TombsTeamBagZombie");
    // The field and the asset say "Skeleton" where the faction table says "Skeletal", so these
    // paths cannot be put together from the faction names.
    popup.SkeletonTeam = &engine::Resources::Load<BagObject>("Inventory/Bags/TombsTeamBagSkeleton");
    popup.EtherealTeam = &engine::Resources::Load<BagObject>("Inventory/Bags/TombsTeamBagEthereal");
    popup.VampiricTeam = &engine::Resources::Load<BagObject>("Inventory/Bags/TombsTeamBagVampiric");
    return popup;
}

// The four faction buttons on a ring, the confirm button below it.
SceneObject& BuildFactionPopup(SceneObject& screen, TombsController& controller) {
    SceneObject& popup = screen.CreateChild("FactionPopup");
    engine::ui::RectOf(popup).Stretch();
    popup.AddComponent<engine::ui::Image>().color = kScreen;
    DialogLayout::AddLabel(LayoutHelpers::Child(popup, "Heading", {0.5f, 1}, {0, -60}, {460, 60}),
                           "Choose a faction", 32);
    SceneObject& ring = LayoutHelpers::Child(popup, "Picker", {0.5f, 0.5f}, {0, 60}, {10, 10});
    auto& layout = ring.AddComponent<engine::ui::RadialLayout>();
    // Four buttons at steps of 90 degrees fill the ring: starting at 90, the factions of the table
    // take 90, 180, 270 and 360 degrees, each 160 units from the centre. A fifth faction would
    // need a smaller step.
    layout.radius = 160;
    layout.startAngle = 90;
    layout.angleStep = 90;
    for (const char* faction : kFactions) {
        SceneObject& o = LayoutHelpers::Child(ring, faction, {0.5f, 0.5f}, {0, 0}, {130, 90});
        o.AddComponent<engine::ui::Image>().color = kItem;
        DialogLayout::AddLabel(LayoutHelpers::Child(o, "Caption", {0.5f, 0.5f}, {0, 12}, {130, 50}),
                               faction, 22);
        auto& progress = o.AddComponent<TombsFactionToggleView>();
        progress.progressText = &DialogLayout::AddLabel(
            LayoutHelpers::Child(o, "Progress", {0.5f, 0.5f}, {0, -22}, {130, 30}), "", 16);
        // Looks up the enumerator whose name equals the text exactly. Without a match the field
        // keeps its value and the call returns false, which is not checked here, so the names in
        // the table must be spelled like the enumerators.
        boost::describe::enum_from_string(faction, progress.faction);
        o.AddComponent<engine::ui::Button>();
    }
    auto& picker = ring.AddComponent<RadialLayoutController>();
    // The button is used without a null check: every child of the ring at this point was made by
    // the loop above, which gives each one a Button. Anything else placed on the ring has to come
    // after this loop.
    for (SceneObject* child : ring.children()) {
        auto* button = child->GetComponent<engine::ui::Button>();
        // Both sides are held as references that can be tested, so a tap that arrives after the
        // picker or the button is gone does nothing.
        button->onClick.AddLambda([p = engine::Ref<RadialLayoutController>(&picker),
                                   b = engine::Ref<engine::ui::Button>(button)] {
            if (p && b) p->PressedButton(b.get());
        });
    }
    controller.factionPicker = &picker;
    // Choosing takes two steps: a ring button only tells the picker, and the controller acts when
    // Select is tapped.
    AddTextButton(popup, "Select", "Select", {0.5f, 0}, {0, 220}, {220, 70})
        .onClick.Add(&controller, &TombsController::SelectFaction);
    AddTextButton(popup, "Back", "Back", {0, 1}, {60, -40}, {100, 50})
        .onClick.Add(&controller, &TombsController::Back);
    popup.SetActive(false);
    return popup;
}

}  // namespace

TombsController& TombsScreen::Build(engine::Scene& scene) {
    SceneObject& screen =
        LayoutHelpers::AddCanvas(scene.CreateObject("TombsScreen"), kSortingOrder);
    engine::ui::RectOf(screen).Stretch();
    // Switched off before the controller is added, so the controller's fields are all set by the
    // time the screen is first opened.
    screen.SetActive(false);
    screen.AddComponent<engine::ui::Image>().color = kScreen;
    auto& controller = screen.AddComponent<TombsController>();

    SceneObject& title = LayoutHelpers::Child(screen, "TitleRace", {0.5f, 1}, {0, -40}, {300, 50});
    // The titles lie on the same spot in the order of the faction table, so they can be read only
    // while no more than one is active.
    for (const char* faction : kFactions) {
        SceneObject& o = LayoutHelpers::Child(title, faction, {0.5f, 0.5f}, {0, 0}, {300, 50});
        DialogLayout::AddLabel(o, std::string("Tombs of the ") + faction, 28);
    }
    controller.titleRace = &title;
    AddTextButton(screen, "Back", "Back", {0, 1}, {60, -40}, {100, 50})
        .onClick.Add(&controller, &TombsController::Back);

    SceneObject& tokens = LayoutHelpers::Child(screen, "Tokens", {1, 0}, {-80, 60}, {110, 44});
    LayoutHelpers::AddImage(LayoutHelpers::Child(tokens, "Icon", {0, 0.5f}, {20, 0}, {36, 36}),
                            "Currency_TombsToken", Color::White());
    tokens.AddComponent<TombsTokenView>().textLabel = &DialogLayout::AddLabel(
        LayoutHelpers::Child(tokens, "Amount", {0, 0.5f}, {70, 0}, {60, 40}), "", 24);

    RegisterPreviewRow();
    SceneObject& list = LayoutHelpers::Child(screen, "List", {0.5f, 1}, {0, -380}, {480, 640});
    // The items are appended in building order, so index 0 of the controller's list is the topmost
    // item, "Tomb1".
    for (int i = 0; i < kListItems; ++i) controller.list.emplace_back(&BuildListItem(list, i));

    controller.factionPopup = &BuildFactionPopup(screen, controller);

    // Built last and handed to the controller, which from then on holds every part it works with;
    // the caller gets only the controller.
    StartTombPopupView& start = BuildStartTombPopup(screen);
    controller.selectTeamPopup = &start;
    return controller;
}

}  // namespace dusk
