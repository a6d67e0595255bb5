/*
 * Lays out two research panels on the given page and connects each panel's bar, labels and buy
 * button to a ResearchUpgradeView, which is told the upgrade type and the format of its value. A
 * panel has two overlapping layers, one for buying and one for the finished state, and starts on
 * the first. Fixed captions get a sheet and a key, while the value labels stay empty for the view.
 */
#include "scenes/ResearchPage.h"

#include <string>

#include "core/text/Label_i2L.h"
#include "economy/views/ResearchUpgradeView.h"
#include "economy/views/ResearchView.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "scenes/PlacedLabel.h"
#include "ui/LayoutHelpers.h"

namespace dusk {

namespace {

using engine::Color;
using engine::SceneObject;
using engine::TextAlign;
using engine::Vec2;

constexpr Color kPanel = Color::FromBytes(52, 34, 78);
constexpr Color kButton = Color::FromBytes(120, 40, 52);
constexpr Color kTrack = Color::FromBytes(30, 20, 44);
constexpr Color kFill = Color::FromBytes(196, 58, 72);

// No text is set here: the label is empty until the Label_i2L component fills it from the key in
// the "Research" sheet.
engine::ui::Label& Term(SceneObject& parent, const std::string& name, const std::string& key,
                        Vec2 anchor, Vec2 at, Vec2 size, float fontSize) {
    engine::ui::Label& label =
        PlacedLabel(parent, name, anchor, at, size, fontSize, TextAlign::Left);
    auto& i2l = label.object().AddComponent<Label_i2L>();
    i2l.label = &label;
    i2l.sheet = "Research";
    i2l.key = key;
    return label;
}

// `key` serves both as the panel's object name and as the key of its title, so renaming one
// changes the other.
void Panel(SceneObject& page, const std::string& key, ResearchUpgradeType type,
           ResearchUpgradeView::FormatType format, float y) {
    SceneObject& panel = LayoutHelpers::Child(page, key, {0.5f, 0.5f}, {0, y}, {480, 120});
    auto& bg = panel.AddComponent<engine::ui::Image>();
    bg.color = kPanel;
    bg.raycastTarget = false;
    auto& view = panel.AddComponent<ResearchUpgradeView>();
    view.Type = type;
    view.Format = format;
    Term(panel, "Title", key, {0, 1}, {150, -22}, {280, 32}, 24);

    // Hangs on the panel itself, outside both layers, and so stays visible when the view switches
    // between them.
    view.Progress = &PlacedBar(panel, "Progress", {0, 0}, {150, 24}, {280, 16}, kTrack, kFill);

    // Below the last tier: the current value and the button that buys the next one.
    SceneObject& research =
        LayoutHelpers::Child(panel, "Research", {0.5f, 0.5f}, {0, 0}, {480, 120});
    view.Research = &research;
    view.ModifierTMP =
        &PlacedLabel(research, "Modifier", {0, 0.5f}, {150, 0}, {280, 34}, 28, TextAlign::Left);
    SceneObject& buy = LayoutHelpers::Child(research, "Upgrade", {1, 0.5f}, {-82, 0}, {148, 96});
    buy.AddComponent<engine::ui::Image>().color = kButton;
    auto& button = buy.AddComponent<engine::ui::Button>();
    button.onClick.Add(&view, &ResearchUpgradeView::PressedButton);
    view.UpgradeButton = &button;
    view.UpgradeTMP =
        &PlacedLabel(buy, "Caption", {0.5f, 0.5f}, {0, 0}, {144, 92}, 20, TextAlign::Center);

    // At the last tier: the value reached.
    SceneObject& complete =
        LayoutHelpers::Child(panel, "Complete", {0.5f, 0.5f}, {0, 0}, {480, 120});
    // Covers the same rectangle as the Research layer, so only one of them should be active at a
    // time. The view holds both in order to switch.
    view.Complete = &complete;
    view.CompleteModifierTMP =
        &PlacedLabel(complete, "Modifier", {0, 0.5f}, {150, 0}, {280, 34}, 28, TextAlign::Left);
    Term(complete, "Done", "Complete", {1, 0.5f}, {-82, 0}, {148, 40}, 24);
    complete.SetActive(false);
}

}  // namespace

void ResearchPage::Build(SceneObject& page) {
    page.AddComponent<ResearchView>();
    // The last argument is the panel's centre relative to the page's middle. Panels are 120 high,
    // so -175 and -305 leave 10 px between them; a third would go to -435.
    Panel(page, "SummoningStone", ResearchUpgradeType::SummoningStone,
          ResearchUpgradeView::FormatType::Percent, -175);
    Panel(page, "HandOfDidozo", ResearchUpgradeType::HandOfDidozo,
          ResearchUpgradeView::FormatType::Time, -305);
}

}  // namespace dusk
