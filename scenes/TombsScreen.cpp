#include "scenes/TombsScreen.h"

#include <array>
#include <string>

#include "campaign/tombs/StartTombPopupView.h"
#include "campaign/tombs/TombStageListItemView.h"
#include "campaign/tombs/TombsController.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RadialLayout.h"
#include "engine/ui/RectTransform.h"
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
constexpr int kListItems = 5;
// In the picker's child order; the controller finds a faction's button by this index.
constexpr std::array<const char*, 4> kFactions{"Vampiric", "Ethereal", "Skeletal", "Zombie"};

engine::ui::Button& AddTextButton(SceneObject& parent, const std::string& name,
                                  const std::string& caption, engine::Vec2 anchor,
                                  engine::Vec2 position, engine::Vec2 size) {
    SceneObject& o = LayoutHelpers::Child(parent, name, anchor, position, size);
    o.AddComponent<engine::ui::Image>().color = kButton;
    DialogLayout::AddLabel(LayoutHelpers::Child(o, "Caption", {0.5f, 0.5f}, {0, 0}, size), caption,
                           22);
    return o.AddComponent<engine::ui::Button>();
}

TombStageListItemView& BuildListItem(SceneObject& list, int i) {
    SceneObject& o = LayoutHelpers::Child(list, "Tomb" + std::to_string(i + 1), {0.5f, 1},
                                          {0, -70.f - 124.f * i}, {460, 110});
    o.AddComponent<engine::ui::Image>().color = kItem;
    auto& item = o.AddComponent<TombStageListItemView>();
    item.button = &o.AddComponent<engine::ui::Button>();
    item.Title = &DialogLayout::AddLabel(
        LayoutHelpers::Child(o, "Title", {0, 0.5f}, {110, 0}, {200, 60}), "", 28);
    SceneObject& mark = LayoutHelpers::Child(o, "Cleared", {1, 0.5f}, {-90, 0}, {150, 60});
    DialogLayout::AddLabel(mark, "Cleared", 24);
    mark.SetActive(false);
    item.cleared = &mark;
    return item;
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
    layout.radius = 160;
    layout.startAngle = 90;
    layout.angleStep = 90;
    for (const char* faction : kFactions) {
        SceneObject& o = LayoutHelpers::Child(ring, faction, {0.5f, 0.5f}, {0, 0}, {130, 90});
        o.AddComponent<engine::ui::Image>().color = kItem;
        DialogLayout::AddLabel(LayoutHelpers::Child(o, "Caption", {0.5f, 0.5f}, {0, 0}, {130, 90}),
                               faction, 22);
        o.AddComponent<engine::ui::Button>();
    }
    auto& picker = ring.AddComponent<RadialLayoutController>();
    for (SceneObject* child : ring.children()) {
        auto* button = child->GetComponent<engine::ui::Button>();
        button->onClick.AddLambda([p = engine::Ref<RadialLayoutController>(&picker),
                                   b = engine::Ref<engine::ui::Button>(button)] {
            if (p && b) p->PressedButton(b.get());
        });
    }
    controller.factionPicker = &picker;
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
    screen.SetActive(false);
    screen.AddComponent<engine::ui::Image>().color = kScreen;
    auto& controller = screen.AddComponent<TombsController>();

    SceneObject& title = LayoutHelpers::Child(screen, "TitleRace", {0.5f, 1}, {0, -40}, {300, 50});
    for (const char* faction : kFactions) {
        SceneObject& o = LayoutHelpers::Child(title, faction, {0.5f, 0.5f}, {0, 0}, {300, 50});
        DialogLayout::AddLabel(o, std::string("Tombs of the ") + faction, 28);
    }
    controller.titleRace = &title;
    AddTextButton(screen, "Back", "Back", {0, 1}, {60, -40}, {100, 50})
        .onClick.Add(&controller, &TombsController::Back);

    SceneObject& list = LayoutHelpers::Child(screen, "List", {0.5f, 1}, {0, -380}, {480, 640});
    for (int i = 0; i < kListItems; ++i) controller.list.emplace_back(&BuildListItem(list, i));

    controller.factionPopup = &BuildFactionPopup(screen, controller);

    SceneObject& window = DialogLayout::Build(screen, "StartTombPopup", "", "", true);
    auto& start = window.AddComponent<StartTombPopupView>();
    start.title = &DialogLayout::AddLabel(
        LayoutHelpers::Child(window, "Tomb", {0.5f, 1}, {0, -60}, {440, 60}), "", 32);
    start.enemiesText = &DialogLayout::AddLabel(
        LayoutHelpers::Child(window, "Enemies", {0.5f, 0.5f}, {0, 20}, {440, 260}), "", 24);
    DialogLayout::AddButton(window, "Start", "Start", 0)
        .onClick.Add(&start, &StartTombPopupView::Submit);
    DialogLayout::AddCloseButton(window);
    controller.selectTeamPopup = &start;
    return controller;
}

}  // namespace dusk
