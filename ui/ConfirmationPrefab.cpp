/*
 * Builds the question dialog's object tree in code and connects it. BuildConfirmationDialog
 * registers the gradient presets, creates the root, has BuildConfirmationView make the closed
 * window beneath it, then adds the controller and gives its helper the view and the sprite and
 * preset names. AddText and AddButton make the repeated parts and hand back the components that
 * the view refers to. At run time the yes and no buttons report to the view's ButtonPressed, while
 * the close button runs the callback passed in.
 */
#include "ui/ConfirmationPrefab.h"

#include <functional>
#include <string>
#include <utility>

#include "core/text/Label_i2L.h"
#include "engine/SceneObject.h"
#include "engine/render/RichText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "ui/ConfirmationController.h"
#include "ui/LayoutHelpers.h"

namespace dusk {

namespace {
using engine::Color;
using engine::SceneObject;
using engine::Vec2;

// A label with its localization component, bound to each other.
Label_i2L& AddText(SceneObject& o, float size, engine::TextAlign align, engine::ui::Label*& out) {
    auto& label = o.AddComponent<engine::ui::Label>();
    label.fontSize = size;
    label.alignment = align;
    // Keeps the label from taking pointer hits, so a caption does not cover its button.
    label.raycastTarget = false;
    auto& i2l = o.AddComponent<Label_i2L>();
    i2l.label = &label;
    i2l.translateOnEnable = false;  // the dialog fills its texts itself
    out = &label;
    return i2l;
}

// Puts the image and the button on one object and the caption on a stretched child.
// ConfirmationView::SetupButton later looks for the image on the button's own object, so the two
// must stay together.
engine::ui::Button& AddButton(SceneObject& window, const char* name, Vec2 pos,
                              const std::string& sprite, Label_i2L*& i2l,
                              engine::ui::Label*& caption) {
    SceneObject& o = window.CreateChild(name);
    LayoutHelpers::Place(o, {0.5f, 0}, pos, {200, 76});
    o.AddComponent<engine::ui::Image>().SetSprite(sprite);
    auto& button = o.AddComponent<engine::ui::Button>();
    SceneObject& text = o.CreateChild("Text");
    engine::ui::RectOf(text).Stretch();
    i2l = &AddText(text, 30, engine::TextAlign::Center, caption);
    return button;
}

// The names registered here must match those that BuildConfirmationDialog assigns to the helper,
// which refers to the presets by name only.
void RegisterGradients() {
    // The four corners are filled as two equal pairs, so the colour changes only from top to
    // bottom.
    auto vertical = [](Color top, Color bottom) {
        return engine::TextGradient{top, top, bottom, bottom};
    };
    engine::RegisterTextGradient("Confirmation/Ability",
                                 vertical({0.75f, 0.9f, 1}, {0.35f, 0.55f, 1}));
    engine::RegisterTextGradient("Confirmation/Celebration",
                                 vertical({1, 0.95f, 0.6f}, {1, 0.55f, 0.2f}));
    engine::RegisterTextGradient("Confirmation/Defeated",
                                 vertical({1, 0.6f, 0.6f}, {0.6f, 0.1f, 0.15f}));
    engine::RegisterTextGradient("Confirmation/Green",
                                 vertical({0.8f, 1, 0.7f}, {0.25f, 0.7f, 0.3f}));
    engine::RegisterTextGradient("Confirmation/NewWave",
                                 vertical({0.95f, 0.8f, 1}, {0.55f, 0.3f, 0.9f}));
    engine::RegisterTextGradient("Confirmation/Yellow",
                                 vertical({1, 0.97f, 0.7f}, {1, 0.7f, 0.1f}));
}
}  // namespace

ConfirmationView& BuildConfirmationView(SceneObject& root, std::function<void()> onClose) {
    // The window starts closed, so that it is created (and its resting scale taken) on its
    // first opening.
    SceneObject& window = root.CreateChild("ConfirmationView");
    window.SetActive(false);
    LayoutHelpers::Place(window, {0.5f, 0.5f}, {0, 0}, {480, 560});
    // At 4000 by 4000 around a 480 by 560 window, the shade reaches 1760 units past it on the left
    // and right and 1720 above and below. As a child of the window it opens and closes with it.
    SceneObject& shade = window.CreateChild("Shade");
    LayoutHelpers::Place(shade, {0.5f, 0.5f}, {0, 0}, {4000, 4000});
    shade.AddComponent<engine::ui::Image>().color = {0, 0, 0, 0.6f};
    SceneObject& panel = window.CreateChild("Panel");
    engine::ui::RectOf(panel).Stretch();
    panel.AddComponent<engine::ui::Image>().color = Color::FromBytes(46, 32, 66);

    // Added while the window is inactive, so the references below are set before the view's
    // OnCreate and OnEnable first run.
    auto& view = window.AddComponent<ConfirmationView>();
    // Reused as the out parameter for each label in turn, so it must be stored in the view before
    // the next AddText or AddButton call.
    engine::ui::Label* label = nullptr;

    SceneObject& title = window.CreateChild("Title");
    LayoutHelpers::Place(title, {0.5f, 1}, {0, -56}, {370, 64});
    view.TitleTranslationComponent = &AddText(title, 40, engine::TextAlign::Center, label);
    view.TitleLabel = label;
    // The view shows and hides this bar together with the title.
    SceneObject& spacer = window.CreateChild("TitleSpacer");
    LayoutHelpers::Place(spacer, {0.5f, 1}, {0, -98}, {380, 4});
    spacer.AddComponent<engine::ui::Image>().color = Color::FromBytes(162, 123, 255, 160);
    view.TitleSpacer = &spacer;

    SceneObject& question = window.CreateChild("Question");
    LayoutHelpers::Place(question, {0.5f, 0.5f}, {0, 40}, {420, 220});
    view.QuestionTranslationComponent = &AddText(question, 30, engine::TextAlign::Center, label);
    view.QuestionText = label;
    SceneObject& message = window.CreateChild("Message");
    LayoutHelpers::Place(message, {0.5f, 0.5f}, {0, -110}, {420, 70});
    view.MessageTranslationComponent = &AddText(message, 22, engine::TextAlign::Center, label);
    view.MessageText = label;
    // Here `label` still points to the message's text.
    label->color = Color::FromBytes(200, 190, 220);

    Label_i2L* i2l = nullptr;
    // The yes and no buttons mirror each other at -112 and 112, so the midpoint that
    // ArrangeButtons computes for a lone button is (-112 + 112) / 2 = 0. At 200 wide, they leave a
    // gap of 24.
    auto& yes = AddButton(window, "YesButton", {-112, 70}, "ButtonGreen", i2l, label);
    view.YesButton = &yes;
    view.YesTranslationComponent = i2l;
    view.YesText = label;
    // A child of the yes button, so it follows when ArrangeButtons moves that button. It stays
    // hidden until TutorialOverride shows it.
    SceneObject& pointer = yes.object().CreateChild("TutorialPointer");
    LayoutHelpers::Place(pointer, {0.5f, 1}, {0, 40}, {56, 56});
    pointer.AddComponent<engine::ui::Image>().SetSprite("Play");
    pointer.transform().SetLocalRotation(-90);
    pointer.SetActive(false);
    view.YesButtonTutorialPointer = &pointer;
    auto& no = AddButton(window, "NoButton", {112, 70}, "ButtonRed", i2l, label);
    view.NoButton = &no;
    view.NoTranslationComponent = i2l;
    view.NoText = label;
    // The handlers hold a Ref and test it before use instead of keeping a bare pointer to the
    // view.
    yes.onClick.AddLambda([v = engine::Ref<ConfirmationView>(&view)] {
        if (v) v->ButtonPressed(true);
    });
    no.onClick.AddLambda([v = engine::Ref<ConfirmationView>(&view)] {
        if (v) v->ButtonPressed(false);
    });

    SceneObject& close = window.CreateChild("CloseButton");
    LayoutHelpers::Place(close, {1, 1}, {-30, -30}, {48, 48});
    close.AddComponent<engine::ui::Image>().SetSprite("Close");
    auto& closeButton = close.AddComponent<engine::ui::Button>();
    // This button gives no answer itself; what closing means is left to the caller.
    closeButton.onClick.AddLambda(std::move(onClose));
    view.CloseButton = &closeButton;
    return view;
}

ConfirmationController& BuildConfirmationDialog(SceneObject& canvas) {
    RegisterGradients();
    SceneObject& root = canvas.CreateChild("ConfirmationController");
    engine::ui::RectOf(root).Stretch();
    // The controller does not exist yet at this point, so the callback goes through the static
    // Close, which looks it up at the time of the click.
    ConfirmationView& view = BuildConfirmationView(root, [] { ConfirmationController::Close(); });

    // The controller's OnCreate either registers it as the shared instance or, when another one is
    // already registered, has this root destroyed.
    auto& controller = root.AddComponent<ConfirmationController>();
    ConfirmationHelper& h = controller.helper;
    h.ConfirmationView = &view;
    // ButtonPreset hands out these names; the green and red ones are those the two buttons are
    // built with.
    h.GreenButtonImage = "ButtonGreen";
    h.BlueButtonImage = "ButtonBlue";
    h.RedButtonImage = "ButtonRed";
    h.YellowButtonImage = "ButtonYellow";
    h.SkyButtonImage = "ButtonSky";
    h.PurpleButtonImage = "ButtonPurple";
    h.AbilityGradient = "Confirmation/Ability";
    h.CelebrationGradient = "Confirmation/Celebration";
    h.DefeatedGradient = "Confirmation/Defeated";
    h.GreenGradient = "Confirmation/Green";
    h.NewWaveGradient = "Confirmation/NewWave";
    h.YellowGradient = "Confirmation/Yellow";
    return controller;
}

}  // namespace dusk
