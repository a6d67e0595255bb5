/*
 * Feeds the current font atlas to a custom material before drawing. Without an atlas the last one
 * seen is used; without a material the base label decides.
 */
#include "ui/CustomText.h"

#include "engine/fx/Material.h"
#include "engine/render/Fonts.h"

namespace dusk {

engine::TextureKey CustomText::DrawTexture() {
    using engine::Material;
    if (const Material* font = engine::Fonts::FontMaterial();
        font && font->mainTexture() != engine::TextureKey{})
        tempT = font->mainTexture();
    Material* custom = material.get();
    if (!custom) return Label::DrawTexture();
    custom->SetTexture(Material::kMainTex, tempT);
    return custom->mainTexture();
}

}  // namespace dusk
