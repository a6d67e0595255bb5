/*
 * Assembles the shared dialog out of scene objects: Build makes the canvas, backdrop and window,
 * and the other methods add labels and buttons to what it returns. The backdrop and the window are
 * siblings under the canvas, linked by the window's Background component. Both start inactive, so
 * the caller can finish the window before showing it.
 */
#include "ui/DialogLayout.h"
#include "core/text/Label_i2L.h"

#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "ui/Background.h"
#include "ui/LayoutHelpers.h"

namespace dusk {

namespace {

using engine::Color;
using engine::Vec2;

// Canvas units. The title, body and button widths derive from the window's width, while their
// heights and vertical offsets are fixed and must be checked by hand when the height changes.
constexpr Vec2 kWindowSize{480, 600};
constexpr float kButtonHeight = 64;
constexpr float kButtonGap = 14;

}  // namespace

engine::ui::Label& DialogLayout::AddLabel(engine::SceneObject& object, const std::string& text,
                                          float size) {
    engine::ui::RectOf(object);
    auto& label = object.AddComponent<engine::ui::Label>();
    label.text = text;
    label.fontSize = size;
    label.alignment = engine::TextAlign::Center;
    // The label must not catch taps, or a caption would take those meant for the button it covers.
    label.raycastTarget = false;
    return label;
}

// Starts with an empty text and leaves the wording to the Label_i2L component, which is given the
// label, sheet and key.
engine::ui::Label& DialogLayout::AddTerm(engine::SceneObject& object, const std::string& sheet,
                                         const std::string& key, float size) {
    engine::ui::Label& label = AddLabel(object, "", size);
    auto& term = object.AddComponent<Label_i2L>();
    term.label = &label;
    term.sheet = sheet;
    term.key = key;
    return label;
}

engine::SceneObject& DialogLayout::Build(engine::SceneObject& parent, const std::string& name,
                                         const std::string& title, const std::string& body,
                                         bool closable) {
    engine::SceneObject& root = LayoutHelpers::AddCanvas(parent.CreateChild(name), kSortingOrder);
    // Covers its parent, so the backdrop dims (and takes the taps of) the whole screen also
    // when the dialog sits under another canvas.
    engine::ui::RectOf(root).Stretch();

    // Built inactive, so the hooks of the window run when it is first shown.
    engine::SceneObject& backdrop = root.CreateChild("Backdrop");
    backdrop.SetActive(false);
    engine::ui::RectOf(backdrop).Stretch();
    backdrop.AddComponent<engine::ui::Image>().color = Color::FromBytes(6, 4, 12, 190);
    backdrop.AddComponent<engine::ui::Button>();

    engine::SceneObject& window = root.CreateChild("Window");
    window.SetActive(false);
    LayoutHelpers::Place(window, {0.5f, 0.5f}, {0, 0}, kWindowSize);
    window.AddComponent<engine::ui::Image>().color = Color::FromBytes(46, 32, 70);
    auto& background = window.AddComponent<Background>();
    // Gives the Background the backdrop it has to show and hide, which is why the backdrop must
    // exist before this point.
    background.BackgroundTransform = engine::ui::RectOf(backdrop);
    background.backgroundIsInteractable = closable;

    engine::SceneObject& heading = window.CreateChild("Title");
    // Title and body are anchored to the top edge, hence the negative offsets; buttons are
    // anchored to the bottom, so the two groups grow towards each other.
    LayoutHelpers::Place(heading, {0.5f, 1}, {0, -56}, {kWindowSize.x - 40, 70});
    AddLabel(heading, "<b>" + title + "</b>", 30);

    engine::SceneObject& text = window.CreateChild("Body");
    LayoutHelpers::Place(text, {0.5f, 1}, {0, -210}, {kWindowSize.x - 60, 200});
    AddLabel(text, body, 24);
    return window;
}

engine::ui::Button& DialogLayout::AddCloseButton(engine::SceneObject& window) {
    engine::SceneObject& o = window.CreateChild("Close");
    LayoutHelpers::Place(o, {1, 1}, {-36, -36}, {52, 52});
    o.AddComponent<engine::ui::Image>().SetSprite("Close");
    auto& button = o.AddComponent<engine::ui::Button>();
    // Captures a Ref and tests it before use, rather than keeping a bare reference to the window
    // in the handler.
    button.onClick.AddLambda([w = engine::Ref<engine::SceneObject>(&window)] {
        if (w) w->SetActive(false);
    });
    return button;
}

engine::ui::Button& DialogLayout::AddButton(engine::SceneObject& window, const std::string& name,
                                            const std::string& caption, int row) {
    engine::SceneObject& o = window.CreateChild(name);
    // Half the button's height is added because y is its centre: row 0 lies at 62, row 1 at 140
    // and row 2 at 218, leaving 30 units below the lowest and 14 between rows.
    const float y = 30 + kButtonHeight / 2 + static_cast<float>(row) * (kButtonHeight + kButtonGap);
    LayoutHelpers::Place(o, {0.5f, 0}, {0, y}, {kWindowSize.x - 100, kButtonHeight});
    o.AddComponent<engine::ui::Image>().color = Color::FromBytes(106, 70, 160);
    auto& button = o.AddComponent<engine::ui::Button>();
    engine::SceneObject& label = o.CreateChild("Label");
    engine::ui::RectOf(label).Stretch();
    AddLabel(label, caption, 28);
    return button;
}

}  // namespace dusk
