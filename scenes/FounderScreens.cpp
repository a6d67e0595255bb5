/*
 * Builds the founder offer's dialog and the campaign page button that goes with it. Register
 * stores a builder for the button under a prefab name and Build instantiates that prefab, so
 * registration has to come first; Build therefore calls Register itself. The dialog's texts,
 * figure and two button clicks are wired to a FounderPopup component, while the page button's own
 * components get no pointer to it.
 */
#include "scenes/FounderScreens.h"

#include "core/text/Label_i2L.h"
#include "engine/Prefabs.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "shop/FounderPopup.h"
#include "ui/DialogLayout.h"
#include "ui/LayoutHelpers.h"

namespace dusk {

namespace {

using engine::Color;
using engine::SceneObject;

constexpr Color kGold = Color::FromBytes(255, 210, 120);
constexpr Color kFounder = Color::FromBytes(70, 46, 110);
constexpr const char* kButtonPrefab = "Founder/Button";

// A dialog button whose caption is the term "Button/<key>".
engine::ui::Button& Button(SceneObject& window, const char* key, int row) {
    engine::ui::Button& button = DialogLayout::AddButton(window, key, key, row);
    // Without a child called Label no term is attached, and the button is returned as AddButton
    // made it.
    if (SceneObject* caption = button.object().Find("Label")) {
        auto& i2l = caption->AddComponent<Label_i2L>();
        i2l.label = caption->GetComponent<engine::ui::Label>();
        i2l.sheet = "Button";
        i2l.key = key;
    }
    return button;
}

}  // namespace

void FounderScreens::Build(SceneObject& popups, SceneObject& page) {
    // Also for screens built without the game's registration (the home screen alone).
    Register();
    SceneObject& window = DialogLayout::Build(popups, "FounderPopup", "", "", true);
    engine::ui::RectOf(window).sizeDelta = {480, 760};
    DialogLayout::AddCloseButton(window);
    DialogLayout::AddTerm(LayoutHelpers::Child(window, "Title", {0.5f, 1}, {0, -50}, {400, 50}),
                          "Title", "FounderPopup", 34)
        .color = kGold;
    SceneObject& figure =
        LayoutHelpers::Child(window, "Animation", {0.5f, 1}, {0, -170}, {150, 150});
    LayoutHelpers::AddImage(figure, "Founder's Skin", Color::White());
    figure.SetActive(false);
    // The window is switched off before FounderPopup is added, and Build leaves it off, so the
    // component's pointers are filled in while the dialog is inactive.
    window.SetActive(false);
    auto& popup = window.AddComponent<FounderPopup>();
    popup.FounderAnimation = &figure;
    popup.descriptionTMP = &DialogLayout::AddLabel(
        LayoutHelpers::Child(window, "Description", {0.5f, 1}, {0, -385}, {430, 250}), "", 21);
    popup.descriptionTMP->wordWrap = true;
    popup.timeLeftTMP = &DialogLayout::AddLabel(
        LayoutHelpers::Child(window, "TimeLeft", {0.5f, 0}, {0, 190}, {300, 36}), "", 26);
    popup.timeLeftTMP->color = kGold;
    engine::ui::Button& claim = Button(window, "Claim", 1);
    claim.object().GetComponent<engine::ui::Image>()->color = Color::FromBytes(60, 150, 80);
    claim.onClick.Add(&popup, &FounderPopup::Accept);
    Button(window, "NotNow", 0).onClick.Add(&popup, &FounderPopup::Decline);

    // Between the account row and the limited offers, under the battle pass.
    SceneObject& toggle = engine::Prefabs::Instantiate(kButtonPrefab, &page);
    toggle.name = "FounderButton";
    // Sets the size again after the prefab has set the same 150 by 60, so a new size in Register
    // has to be repeated here to take effect on the page.
    LayoutHelpers::Place(toggle, {0.5f, 1}, {0, -168}, {150, 60});
}

void FounderScreens::Register() {
    // The builder captures nothing, so it stays valid after Register returns and does not depend
    // on any particular page or popup.
    engine::Prefabs::Register(kButtonPrefab, [](SceneObject& toggle) {
        engine::ui::RectOf(toggle).sizeDelta = {150, 60};
        toggle.AddComponent<engine::ui::Image>().color = kFounder;
        toggle.AddComponent<engine::ui::Button>();
        DialogLayout::AddTerm(
            LayoutHelpers::Child(toggle, "Caption", {0.5f, 1}, {0, -18}, {146, 28}), "Title",
            "Founder", 18)
            .color = kGold;
        SceneObject& left = LayoutHelpers::Child(toggle, "TimeLeft", {0.5f, 0}, {0, 14}, {146, 24});
        DialogLayout::AddLabel(left, "", 15);
        left.AddComponent<FounderTimeLeft>();
        toggle.AddComponent<FounderToggle>();
    });
}

}  // namespace dusk
