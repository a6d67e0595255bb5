#pragma once
// PlacedLabel, PlacedBar: a one-line label, and a progress bar the player cannot drag, each on a
// new child placed by one anchor point, as the screen builders lay out their panels.
#include <string>

#include "engine/Math.h"
#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "ui/DialogLayout.h"
#include "ui/LayoutHelpers.h"

namespace dusk {

inline engine::ui::Label& PlacedLabel(engine::SceneObject& parent, const std::string& name,
                                      engine::Vec2 anchor, engine::Vec2 at, engine::Vec2 size,
                                      float fontSize,
                                      engine::TextAlign align = engine::TextAlign::Center) {
    engine::SceneObject& o = LayoutHelpers::Child(parent, name, anchor, at, size);
    engine::ui::Label& label = DialogLayout::AddLabel(o, "", fontSize);
    label.alignment = align;
    label.wordWrap = false;
    return label;
}

inline engine::ui::Slider& PlacedBar(engine::SceneObject& parent, const std::string& name,
                                     engine::Vec2 anchor, engine::Vec2 at, engine::Vec2 size,
                                     engine::Color track, engine::Color fill) {
    engine::SceneObject& bar = LayoutHelpers::Child(parent, name, anchor, at, size);
    bar.AddComponent<engine::ui::Image>().color = track;
    engine::SceneObject& filled = bar.CreateChild("Fill");
    engine::ui::RectOf(filled).Stretch();
    filled.AddComponent<engine::ui::Image>().color = fill;
    auto& slider = bar.AddComponent<engine::ui::Slider>();
    slider.interactable = false;
    slider.fillRect = &engine::ui::RectOf(filled);
    return slider;
}

}  // namespace dusk
