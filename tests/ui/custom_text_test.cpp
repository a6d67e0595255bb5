// The legacy label whose custom material samples the font atlas: which texture it answers, what
// it remembers, and that it draws its glyphs from the atlas.
#include <gtest/gtest.h>

#include <string>

#include "engine/fx/Material.h"
#include "engine/render/DrawList.h"
#include "engine/render/Fonts.h"
#include "tests/engine/ui_fixture.h"
#include "ui/CustomText.h"

namespace dusk {
namespace {

using engine::Fonts;
using engine::Material;
using engine::TextureKey;

const TextureKey kAtlas = TextureKey::Glyph(0);
const TextureKey kOldAtlas = TextureKey::Sprite(7, 32);  // stands for an atlas seen earlier
const TextureKey kOther = TextureKey::Sprite(3, 64);

class CustomTextTest : public test::UiTest {
  protected:
    void TearDown() override {
        Fonts::SetFontFolder("/usr/share/fonts/truetype/dejavu");
        UiTest::TearDown();
    }
    CustomText& MakeText() {
        auto& t = Box(MakeCanvas("Canvas"), "Text", 0, 0, 200, 50).AddComponent<CustomText>();
        t.text = "Hi";
        return t;
    }
};

struct RuleCase {
    const char* name;
    bool font;
    bool customMaterial;
    TextureKey tempT;    // afterwards
    TextureKey answer;   // what the label draws with
    TextureKey mainTex;  // the material's "_MainTex" afterwards (left alone when not the label's)
    friend void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.name; }
};

class CustomTextRules : public CustomTextTest, public ::testing::WithParamInterface<RuleCase> {};

TEST_P(CustomTextRules, AnswerAndRemember) {
    const RuleCase& c = GetParam();
    if (!Fonts::Available()) GTEST_SKIP() << "no font files";
    if (!c.font) Fonts::SetFontFolder("/nonexistent-font-folder");
    ASSERT_EQ(Fonts::FontMaterial() != nullptr, c.font);

    CustomText& text = MakeText();
    text.tempT = kOldAtlas;
    Material custom;
    custom.SetTexture(Material::kMainTex, kOther);
    if (c.customMaterial) text.material = &custom;

    EXPECT_EQ(text.DrawTexture(), c.answer);
    EXPECT_EQ(text.tempT, c.tempT);
    EXPECT_EQ(custom.mainTexture(), c.mainTex);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, CustomTextRules,
    ::testing::Values(
        RuleCase{"FontWithoutMaterialGivesTheOrdinaryTexture", true, false, kAtlas, kAtlas, kOther},
        RuleCase{"FontWithMaterialPutsTheAtlasIntoMainTex", true, true, kAtlas, kAtlas, kAtlas},
        // Without a font the atlas seen last still goes into the material.
        RuleCase{"NoFontKeepsTheAtlasSeenLast", false, true, kOldAtlas, kOldAtlas, kOldAtlas},
        RuleCase{"NoFontNoMaterialGivesNoTexture", false, false, kOldAtlas, TextureKey{}, kOther}),
    [](const ::testing::TestParamInfo<RuleCase>& p) { return std::string(p.param.name); });

TEST_F(CustomTextTest, DrawsItsGlyphsFromTheAtlasThroughItsMaterial) {
    if (!Fonts::Available()) GTEST_SKIP() << "no font files";
    CustomText& text = MakeText();
    Material custom;
    custom.SetTexture(Material::kMainTex, kOther);
    text.material = &custom;
    RunFrames(1);
    const engine::DrawList& list = engine::DrawList::Current();
    EXPECT_EQ(list.quadCount(), 2u);
    ASSERT_FALSE(list.batches().empty());
    for (const auto& b : list.batches()) EXPECT_EQ(b.texture, kAtlas);
    EXPECT_EQ(custom.mainTexture(), kAtlas);
    EXPECT_EQ(text.tempT, kAtlas);
}

}  // namespace
}  // namespace dusk
