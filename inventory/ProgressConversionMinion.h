#pragma once
// One row of the conversion dialog's minion list: an old minion's portrait, generator tier and
// level. A row removes itself when disabled, so each showing of the dialog builds the list anew.
#include <cstdint>
#include <string>
#include <vector>

#include "core/types/GeneratorType.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace dusk::engine::ui {
class Image;
class Label;
}  // namespace dusk::engine::ui

namespace dusk {

class ProgressConversionMinion : public engine::Behaviour {
  public:
    struct PortraitSprite {
        GeneratorType Type = GeneratorType::None;
        std::string Sprite;
    };

    GeneratorType Type = GeneratorType::None;
    int32_t Tier = 0;
    int32_t Level = 0;
    std::vector<PortraitSprite> Sprites;
    engine::Ref<engine::ui::Image> Portrait;
    engine::Ref<engine::ui::Label> TierText, LevelText;

    void UpdateVisuals();
    void OnDisable() override;
};

}  // namespace dusk
