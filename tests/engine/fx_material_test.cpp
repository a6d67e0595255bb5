// Shader values: property block over material over global, and materials from JSON.
#include <gtest/gtest.h>

#include <string>

#include "engine/fx/Material.h"
#include "engine/fx/SpriteRenderer.h"
#include "engine/render/Fonts.h"
#include "tests/engine/physics_test_scene.h"

namespace dusk::test {
namespace {

using namespace engine;

class MaterialTest : public SceneTest {};

TEST_F(MaterialTest, BlockThenMaterialThenGlobalThenFallback) {
    Material m;
    m.SetFloat("_Opacity", 0.8f);
    m.SetFloat("_Glow", 2);
    Material::SetGlobalFloat("_Opacity", 0.1f);
    Material::SetGlobalFloat("_Wind", 3);
    Material::SetGlobalColor("_Tint", {1, 0, 0, 1});
    auto& o = Make("o");
    auto& r = o.AddComponent<SpriteRenderer>();
    r.material = &m;
    MaterialPropertyBlock block;
    block.SetFloat("_Opacity", 0.5f);
    r.SetPropertyBlock(block);
    block.SetFloat("_Opacity", 0.25f);  // the renderer keeps its own copy
    struct {
        const char* name;
        float expected;
    } cases[] = {{"_Opacity", 0.5f}, {"_Glow", 2}, {"_Wind", 3}, {"_Missing", -1}};
    for (auto& c : cases) EXPECT_FLOAT_EQ(r.ResolveFloat(c.name, -1), c.expected) << c.name;
    EXPECT_EQ(r.ResolveColor("_Tint"), Color(1, 0, 0, 1));
    EXPECT_EQ(r.ResolveVector("_None", {1, 2, 3, 4}), (Vec4{1, 2, 3, 4}));
    r.material = nullptr;
    r.SetPropertyBlock({});
    EXPECT_FLOAT_EQ(r.ResolveFloat("_Opacity"), 0.1f);
    EXPECT_FALSE(r.HasPropertyBlock());
}

TEST_F(MaterialTest, GlobalsEndWithTheProcessReset) {
    Material::SetGlobalFloat("_Rain", 1);
    Engine::Get().Reset();
    EXPECT_FALSE(Material::Globals().Has("_Rain"));
}

TEST_F(MaterialTest, FromJson) {
    Material m;
    m.Bind(R"({"shader": "Sprites/Fade", "floats": {"_Opacity": 0.5},
               "colors": {"_Tint": [1, 0.5, 0.25]}, "vectors": {"_Wind": [0, 1]}})");
    EXPECT_EQ(m.shader, "Sprites/Fade");
    EXPECT_FLOAT_EQ(m.GetFloat("_Opacity"), 0.5f);
    EXPECT_EQ(m.GetColor("_Tint"), Color(1, 0.5f, 0.25f, 1));
    EXPECT_EQ(m.GetVector("_Wind"), (Vec4{0, 1, 0, 0}));
    for (const char* bad : {"{", R"({"floats": {"_A": "x"}})", R"({"colors": {"_T": [1]}})",
                            R"({"vectors": {"_V": [1, 2, 3, 4, 5]}})", R"({"shader": 3})"}) {
        Material kept;
        kept.SetFloat("_Keep", 1);
        EXPECT_THROW(kept.Bind(bad), std::runtime_error) << bad;
        EXPECT_FLOAT_EQ(kept.GetFloat("_Keep"), 1.0f) << bad;
    }
}

TEST_F(MaterialTest, TexturesByName) {
    Material m;
    EXPECT_FALSE(m.HasTexture(Material::kMainTex));
    EXPECT_EQ(m.mainTexture(), TextureKey{});  // none until set
    m.SetTexture("_MainTex", TextureKey::Sprite(4, 32));
    m.SetTexture("_Mask", TextureKey::Glyph(1));
    m.SetTexture("_MainTex", TextureKey::Glyph(0));  // replaces, never adds a second
    EXPECT_EQ(m.mainTexture(), TextureKey::Glyph(0));
    EXPECT_EQ(m.GetTexture("_Mask"), TextureKey::Glyph(1));
    EXPECT_FALSE(m.Has("_MainTex")) << "textures are not shader values";
}

TEST_F(MaterialTest, TheFontMaterialDrawsFromTheFirstAtlasPage) {
    if (!Fonts::Available()) GTEST_SKIP() << "no font files";
    Material* font = Fonts::FontMaterial();
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->mainTexture(), TextureKey::Glyph(0));
    font->SetTexture(Material::kMainTex, TextureKey::Sprite(1, 1));
    Engine::Get().Reset();
    EXPECT_EQ(Fonts::FontMaterial()->mainTexture(), TextureKey::Glyph(0));
    Fonts::SetFontFolder("/nonexistent-font-folder");
    EXPECT_EQ(Fonts::FontMaterial(), nullptr) << "no font files: no font";
    Fonts::SetFontFolder("/usr/share/fonts/truetype/dejavu");
}

}  // namespace
}  // namespace dusk::test
