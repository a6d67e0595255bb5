/*
 * Creates the conversion manager and the dialog that shows its result, both fed from a single JSON
 * text. Build loads the three conversion bags, lets the manager read its rules and ReadDialog
 * collect the sprite lists, then registers the minion row prefab and assembles the canvas. Manager
 * and view point at the same three bags. An exception while reading leaves empty rule and sprite
 * lists, but the objects are still built, so other code finds the manager and the view in either
 * case.
 */
#include "scenes/ConversionScreen.h"

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/text/Label_i2L.h"
#include "engine/Log.h"
#include "engine/Prefabs.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "inventory/BagObject.h"
#include "inventory/ConversionManager.h"
#include "inventory/ConversionPopupView.h"
#include "inventory/ProgressConversionMinion.h"
#include "platform/Json.h"
#include "ui/DialogLayout.h"
#include "ui/LayoutHelpers.h"

namespace dusk {

namespace {

using engine::Color;
using engine::SceneObject;

struct DialogData {
    std::vector<std::string> HeadSprites, BodySprites, StaffSprites, OffHandSprites;
    std::vector<ProgressConversionMinion::PortraitSprite> Portraits;
};

// Reads the whole asset into one string. A file that cannot be opened yields an empty string,
// which the JSON parser rejects with an exception that Build catches.
std::string ReadData() {
    std::ifstream in(engine::Resources::Root() / ConversionScreen::kDataAsset);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Collects the sprite names and portraits from the same text the rules come from. A missing list
// key leaves its list empty, while malformed JSON or a list of the wrong type throws; the caller's
// DialogData then stays untouched, because the result is assigned only on return.
DialogData ReadDialog(const std::string& text) {
    DialogData d;
    const auto root = nlohmann::json::parse(text);
    for (auto [key, list] :
         {std::pair{"HeadSprites", &d.HeadSprites}, std::pair{"BodySprites", &d.BodySprites},
          std::pair{"StaffSprites", &d.StaffSprites},
          std::pair{"OffHandSprites", &d.OffHandSprites}})
        if (root.contains(key)) *list = root[key].get<std::vector<std::string>>();
    if (root.contains("Portraits"))
        for (const auto& p : root["Portraits"]) {
            GeneratorType type = GeneratorType::None;
            // The reader takes JSON text, so the parsed value is written back to text first. The
            // type starts as None, and a missing "Sprite" gives an empty name.
            platform::json::Read(p["Type"].dump(), type);
            d.Portraits.push_back({type, p.value("Sprite", "")});
        }
    return d;
}

// Adds a one-line label centred on its parent, offset by `at`. With a term, a Label_i2L on the
// same object is given the key in the "Conversion" sheet; without one the label stays empty for
// its owner to fill, as the tier and level texts of a minion row do.
engine::ui::Label& AddText(SceneObject& parent, const std::string& name, engine::Vec2 at,
                           engine::Vec2 size, float textSize, const std::string& term = "") {
    SceneObject& o = LayoutHelpers::Child(parent, name, {0.5f, 0.5f}, at, size);
    engine::ui::Label& label = DialogLayout::AddLabel(o, "", textSize);
    label.wordWrap = false;
    if (!term.empty()) {
        auto& i2l = o.AddComponent<Label_i2L>();
        i2l.label = &label;
        i2l.sheet = "Conversion";
        i2l.key = term;
    }
    return label;
}

// Prefab body of one converted minion. The root is 150 by 56, the same as the grid's cell size in
// Build, so change the two together. The row gets its own copy of the portrait table and pointers
// to the parts it fills.
void BuildMinionRow(SceneObject& root,
                    const std::vector<ProgressConversionMinion::PortraitSprite>& portraits) {
    engine::ui::RectOf(root).sizeDelta = {150, 56};
    root.AddComponent<engine::ui::Image>().color = Color::FromBytes(52, 34, 78);
    auto& row = root.AddComponent<ProgressConversionMinion>();
    row.Sprites = portraits;
    SceneObject& portrait = LayoutHelpers::Child(root, "Portrait", {0, 0.5f}, {28, 0}, {48, 48});
    row.Portrait = &portrait.AddComponent<engine::ui::Image>();
    row.TierText = &AddText(root, "Tier", {30, 12}, {90, 26}, 18);
    row.LevelText = &AddText(root, "Level", {30, -12}, {90, 26}, 16);
}

// Returns the inner 80 by 80 image, not the 96 by 96 frame, so the view can swap the portrait
// while the frame keeps its colour.
engine::ui::Image& AddGear(SceneObject& equipment, const char* name, float x) {
    SceneObject& slot = LayoutHelpers::Child(equipment, name, {0.5f, 0.5f}, {x, 0}, {96, 96});
    slot.AddComponent<engine::ui::Image>().color = Color::FromBytes(52, 34, 78);
    SceneObject& portrait = LayoutHelpers::Child(slot, "Portrait", {0.5f, 0.5f}, {0, 0}, {80, 80});
    return portrait.AddComponent<engine::ui::Image>();
}

}  // namespace

// The order matters here: the bags and rules go to the manager first, because the view copies the
// manager's bag pointers and the dialog data further down.
void ConversionScreen::Build(engine::Scene& scene) {
    const std::string text = ReadData();
    auto& manager = scene.CreateObject("ConversionManager").AddComponent<ConversionManager>();
    manager.FragmentsBag =
        &engine::Resources::Load<BagObject>("Inventory/Bags/ConversionFragmentsBag");
    manager.MiscBag = &engine::Resources::Load<BagObject>("Inventory/Bags/ConversionMiscBag");
    manager.EquipmentBag =
        &engine::Resources::Load<BagObject>("Inventory/Bags/ConversionEquipmentBag");
    DialogData dialog;
    try {
        // Rules come before dialog data, and both share one handler: a fault in either part
        // discards the whole conversion.
        manager.ReadRules(text);
        dialog = ReadDialog(text);
    } catch (const std::exception& e) {
        // Without its rules the conversion stages nothing and the dialog stays hidden.
        engine::Log::Error("ConversionScreen: {}: {}", kDataAsset, e.what());
        // The rules may already have been read in full when ReadDialog throws, so all three lists
        // are emptied rather than left half usable.
        manager.LevelConversions.clear();
        manager.TierConversions.clear();
        manager.EquipmentConversions.clear();
    }
    // The portraits are captured by value because the registered builder is kept after this
    // function and its local dialog data are gone.
    engine::Prefabs::Register(kMinionPrefab, [portraits = dialog.Portraits](SceneObject& root) {
        BuildMinionRow(root, portraits);
    });

    SceneObject& canvas =
        LayoutHelpers::AddCanvas(scene.CreateObject("ConversionCanvas"), kSortingOrder);
    engine::ui::RectOf(canvas).Stretch();
    auto& view = canvas.AddComponent<ConversionPopupView>();
    view.FragmentsBag = manager.FragmentsBag;
    view.MiscBag = manager.MiscBag;
    view.EquipmentBag = manager.EquipmentBag;
    view.HeadSprites = dialog.HeadSprites;
    view.BodySprites = dialog.BodySprites;
    view.StaffSprites = dialog.StaffSprites;
    view.OffHandSprites = dialog.OffHandSprites;
    // The view receives the prefab's name, so the registration above has to stand under the same
    // constant.
    view.MinionTemplate = kMinionPrefab;

    SceneObject& popup = canvas.CreateChild("Popup");
    engine::ui::RectOf(popup).Stretch();
    // The dim backdrop takes every tap: only the close button leaves the dialog.
    popup.AddComponent<engine::ui::Image>().color = Color{0, 0, 0, 0.6f};
    view.Popup = &popup;
    SceneObject& window = LayoutHelpers::Child(popup, "Window", {0.5f, 0.5f}, {0, 0}, {500, 820});
    window.AddComponent<engine::ui::Image>().color = Color::FromBytes(30, 22, 44);
    AddText(window, "Title", {0, 370}, {460, 50}, 30, "Title");
    AddText(window, "Body", {0, 322}, {460, 40}, 18, "Body");
    AddText(window, "MinionsCaption", {0, 280}, {460, 34}, 22, "Minions");

    SceneObject& scroll =
        LayoutHelpers::Child(window, "Minions Scroll View", {0.5f, 0.5f}, {0, 40}, {470, 440});
    SceneObject& viewport = scroll.CreateChild("Viewport");
    engine::ui::RectOf(viewport).Stretch();
    SceneObject& content = viewport.CreateChild("Content");
    engine::ui::RectOf(content).Stretch();
    auto& grid = content.AddComponent<engine::ui::GridLayoutGroup>();
    // Three columns need 3 x 150 + 2 x 6 = 462 units, which fits the 470-wide scroll area; a wider
    // cell or gap would spill over.
    grid.cellSize = {150, 56};
    grid.spacing = {6, 6};
    grid.constraint = engine::ui::GridLayoutGroup::Constraint::FixedColumnCount;
    grid.constraintCount = 3;
    view.MinionsContent = &content;

    AddText(window, "GearCaption", {0, -210}, {460, 34}, 22, "Gear");
    SceneObject& equipment =
        LayoutHelpers::Child(window, "Equipment", {0.5f, 0.5f}, {0, -280}, {460, 100});
    // The slots are 110 apart and 96 wide, which leaves 14 between neighbours and centres the four
    // on the window.
    view.Head = &AddGear(equipment, "Head", -165);
    view.Body = &AddGear(equipment, "Body", -55);
    view.Staff = &AddGear(equipment, "Staff", 55);
    view.OffHand = &AddGear(equipment, "OffHand", 165);

    SceneObject& close = LayoutHelpers::Child(window, "Close", {0.5f, 0}, {0, 50}, {220, 64});
    close.AddComponent<engine::ui::Image>().color = Color::FromBytes(70, 150, 80);
    close.AddComponent<engine::ui::Button>().onClick.Add(&view, &ConversionPopupView::PressedClose);
    AddText(close, "Caption", {0, 0}, {210, 60}, 24, "Close");
    // Only the popup child is switched off, after everything in it is wired. The canvas that
    // carries the view stays active, and the view holds the popup through its Popup field.
    popup.SetActive(false);
}

}  // namespace dusk
