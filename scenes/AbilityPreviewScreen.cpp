#include "scenes/AbilityPreviewScreen.h"

#include <string>
#include <vector>

#include <boost/describe/enum_from_string.hpp>

#include "abilities/preview/AbilityPreviewButton.h"
#include "abilities/preview/AbilityPreviewList.h"
#include "abilities/preview/AbilityPreviewPopup.h"
#include "engine/Prefabs.h"
#include "engine/SceneObject.h"
#include "engine/console/DebugConsole.h"
#include "engine/input/InputScript.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "ui/DialogLayout.h"
#include "ui/LayoutHelpers.h"
#include "ui/Popup.h"

namespace dusk {

namespace {
using engine::Color;
using engine::SceneObject;

constexpr const char* kWindowPath = "HomeCanvas/HomePopups/AbilityPreviewWindow/Window";
constexpr Color kIcon = Color::FromBytes(96, 64, 140);

void BuildButton(SceneObject& root) {
    engine::ui::RectOf(root).sizeDelta = {84, 84};
    auto& image = root.AddComponent<engine::ui::Image>();
    image.color = kIcon;
    auto& button = root.AddComponent<engine::ui::Button>();
    auto& view = root.AddComponent<AbilityPreviewButton>();
    view.button = &button;
    view.icon = &image;
}

std::string OpenCommand(const std::vector<std::string>& args) {
    SceneObject* window = engine::InputScript::FindPath(kWindowPath);
    if (!window) return "abilities: only on the home screen";
    GeneratorType type = GeneratorType::WitchDoctor;
    if (args.size() > 1 && !boost::describe::enum_from_string(args[1].c_str(), type))
        return "abilities: no minion type " + args[1];
    window->SetActive(true);
    if (auto* list = window->GetComponentInChildren<AbilityPreviewList>()) list->SetData(type);
    return "abilities: shown";
}
}  // namespace

void AbilityPreviewScreen::BuildWindows(SceneObject& popups) {
    SceneObject& window =
        DialogLayout::Build(popups, "AbilityPreviewWindow", "Abilities", "", true);
    engine::ui::RectOf(window).sizeDelta = {510, 300};
    window.AddComponent<Popup>();
    DialogLayout::AddCloseButton(window);
    BuildRow(window, "Row", {0.5f, 0.5f}, {0, -20}, popups);
}

AbilityPreviewList& AbilityPreviewScreen::BuildRow(SceneObject& parent, const char* name,
                                                   engine::Vec2 anchor, engine::Vec2 position,
                                                   SceneObject& popups) {
    if (!engine::Prefabs::Exists(kButtonPrefab))
        engine::Prefabs::Register(kButtonPrefab, BuildButton);
    SceneObject& row = LayoutHelpers::Child(parent, name, anchor, position, {480, 90});
    auto& layout = row.AddComponent<engine::ui::HorizontalLayoutGroup>();
    layout.spacing = 10;
    layout.childForceExpandWidth = layout.childForceExpandHeight = false;
    layout.childAlignment = engine::ui::ChildAlignment::Center;
    auto& list = row.AddComponent<AbilityPreviewList>();
    list.container = &row;
    list.abilityTemplate = kButtonPrefab;

    SceneObject& box = DialogLayout::Build(popups, "AbilityPreviewPopup", "", "", true);
    engine::ui::RectOf(box).sizeDelta = {460, 380};
    engine::ui::RectOf(box).SetAnchoredPosition({0, -240});  // below the row it opens from
    auto& popup = box.AddComponent<AbilityPreviewPopup>();
    DialogLayout::AddCloseButton(box);
    SceneObject& icon = LayoutHelpers::Child(box, "Icon", {0.5f, 1}, {0, -80}, {96, 96});
    auto& image = icon.AddComponent<engine::ui::Image>();
    image.color = kIcon;
    popup.icon = &image;
    SceneObject& title = LayoutHelpers::Child(box, "Title", {0.5f, 1}, {0, -160}, {420, 40});
    popup.titleText = &DialogLayout::AddLabel(title, "", 30);
    SceneObject& text =
        LayoutHelpers::Child(box, "Description", {0.5f, 0.5f}, {0, -70}, {400, 150});
    popup.descriptionText = &DialogLayout::AddLabel(text, "", 22);
    list.popup = &popup;
    return list;
}

void AbilityPreviewScreen::Register() {
    engine::Prefabs::Register(kButtonPrefab, BuildButton);
    engine::DebugConsole::Register(
        "abilities", "abilities [type]: a minion type's ability preview (WitchDoctor)",
        OpenCommand);
}

}  // namespace dusk
