#pragma once
// A plain UI label kept for older screens whose custom material still samples the font atlas:
// before drawing, the atlas is put into the material's "_MainTex".
#include "engine/ui/Label.h"

namespace dusk {

class CustomText : public engine::ui::Label {
  public:
    // The font's atlas texture last seen.
    engine::TextureKey tempT;

    engine::TextureKey DrawTexture() override;
};

}  // namespace dusk
