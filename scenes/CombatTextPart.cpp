/*
 * Gives battle units floating damage numbers and status icons on world-space canvases. Register
 * sets Attach as the unit decoration hook and registers both prefabs; Attach then equips one unit,
 * creating the number anchor and the icon row and handing them to their components. The table
 * kIcons ties the two halves together: BuildIconRow names a child after each sprite and Attach
 * finds it again by that name, so both loops must keep reading the same table.
 */
#include "scenes/CombatTextPart.h"

#include <array>
#include <string>

#include "battle/components/TargetableComponent.h"
#include "battle/units/UnitPresentation.h"
#include "battle/views/FloatingDamageComponent.h"
#include "battle/views/FloatingStatusEffectComponent.h"
#include "engine/Prefabs.h"
#include "engine/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "ui/DialogLayout.h"
#include "ui/FloatingDamageText.h"
#include "ui/LayoutHelpers.h"
#include "ui/WaveCanvas.h"

namespace dusk {

namespace {

using engine::SceneObject;

constexpr float kCanvasScale = 0.01f;  // 100 canvas units to a world unit
constexpr float kIconSize = 40;

struct Icon {
    battle::StatusEffectType type;
    const char* sprite;
};
// In priority order: the first the unit has is the one shown.
constexpr std::array<Icon, 4> kIcons{{{battle::StatusEffectType::Stunned, "Status_Stunned"},
                                      {battle::StatusEffectType::Fear, "Status_Fear"},
                                      {battle::StatusEffectType::Burn, "Status_Burn"},
                                      {battle::StatusEffectType::Bleed, "Status_Bleed"}}};

// A world canvas of its own, so a number draws above the battlefield wherever it drifts.
void BuildNumber(SceneObject& root) {
    root.SetActive(false);  // set up by the unit before it wakes
    auto& canvas = root.AddComponent<engine::ui::Canvas>();
    canvas.renderMode = engine::ui::RenderMode::WorldSpace;
    canvas.overrideSorting = true;
    canvas.sortingOrder = FloatingDamageText::kSortingOrder;
    // Both the canvas and its text are 200 by 60 canvas units; the prefab sets no scale itself and
    // relies on the anchor made in Attach.
    engine::ui::RectOf(root).sizeDelta = {200, 60};
    SceneObject& text = LayoutHelpers::Child(root, "Text", {0.5f, 0.5f}, {0, 0}, {200, 60});
    auto& number = text.AddComponent<FloatingDamageText>();
    number.Text = &DialogLayout::AddLabel(text, "", 34);
}

void BuildIconRow(SceneObject& root) {
    // Sits 0.9 units above the unit's origin; at a scale of 0.01 a 40-unit icon is 0.4 world units
    // wide.
    root.transform().SetLocalPosition({0, 0.9f, 0});
    root.transform().SetLocalScale({kCanvasScale, kCanvasScale, 1});
    auto& canvas = root.AddComponent<engine::ui::Canvas>();
    canvas.renderMode = engine::ui::RenderMode::WorldSpace;
    canvas.sortingOrder = 30;
    engine::ui::RectOf(root).sizeDelta = {kIconSize, kIconSize};
    SceneObject& icons = root.CreateChild("Icons");
    engine::ui::RectOf(icons).Stretch();
    // The icons all lie on the same spot and start hidden, so two active at once would cover each
    // other.
    for (const Icon& icon : kIcons) {
        SceneObject& o =
            LayoutHelpers::Child(icons, icon.sprite, {0.5f, 0.5f}, {0, 0}, {kIconSize, kIconSize});
        LayoutHelpers::AddImage(o, icon.sprite, engine::Color::White());
        o.SetActive(false);
    }
}

}  // namespace

void CombatTextPart::Register() {
    *battle::UnitPresentation::Decorate = Attach;
    engine::Prefabs::Register(kNumberPrefab, BuildNumber);
    engine::Prefabs::Register(kIconRowPrefab, BuildIconRow);
}

void CombatTextPart::Attach(SceneObject& unit) {
    // Only the battle scenes, which hold a wave canvas, show them.
    if (!WaveCanvas::Instance() || !unit.GetComponent<battle::TargetableComponent>()) return;
    SceneObject& anchor = unit.CreateChild("Numbers");
    // A number under this anchor comes out at 2 by 0.6 world units, from 200 by 60 times 0.01.
    anchor.transform().SetLocalScale({kCanvasScale, kCanvasScale, 1});
    auto& numbers = unit.AddComponent<FloatingDamageComponent>();
    numbers.FloatingText.prefab = kNumberPrefab;
    numbers.anchor = &anchor;

    SceneObject& row = engine::Prefabs::Instantiate(kIconRowPrefab, &unit);
    row.name = "StatusIcons";
    auto& status = unit.AddComponent<FloatingStatusEffectComponent>();
    SceneObject* icons = row.Find("Icons");
    status.Parent = icons;
    // Entries go in with the order of kIcons, which carries the priority. If the row lacks
    // "Icons", the entries are still added, with a null object.
    for (const Icon& icon : kIcons)
        status.TrackedStatusEffects.push_back(
            {icon.type, icons ? icons->Find(icon.sprite) : nullptr});
}

}  // namespace dusk
