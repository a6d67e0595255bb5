// Rich-text parsing and layout.
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/render/RichText.h"
#include "engine/render/Sprites.h"
#include "tests/support/EngineTest.h"

namespace dusk::test {
namespace {

using namespace engine;

// A compact picture of the spans: text pieces with their style, e.g. "[b]Warning" or
// "[c=ff0000ff]fire", "|" for a break and "{sprite:...}".
std::string Describe(const std::vector<RichSpan>& spans) {
    std::string out;
    for (const RichSpan& s : spans) {
        // The separator comes on top of spaces in the text itself: the span ": " followed by a red
        // "fire" reads ":  [c=ff0000ff]fire", with two spaces.
        if (!out.empty()) out += ' ';
        if (s.kind == RichSpan::Kind::Break) {
            out += '|';
            continue;
        }
        std::string tags;
        if (s.style & kFontBold) tags += 'b';
        if (s.style & kFontItalic) tags += 'i';
        if (s.style & kFontUnderline) tags += 'u';
        if (s.style & kFontStrike) tags += 's';
        // PackColor puts red in the top byte and alpha in the lowest, so opaque red prints as
        // ff0000ff.
        if (s.color) tags += fmt::format("c={:08x}", PackColor(*s.color));
        // A scale of 1 and a pixel size of 0 mean no size tag applies, so they print nothing;
        // <size=50%> gives "%0.5" and <size=30> gives "px30".
        if (s.sizeScale != 1) tags += fmt::format("%{}", s.sizeScale);
        if (s.sizePx != 0) tags += fmt::format("px{}", s.sizePx);
        if (!tags.empty()) out += "[" + tags + "]";
        if (s.kind == RichSpan::Kind::Sprite) {
            // A negative index means the sprite was given by name, so the name is printed instead.
            out += "{sprite:" + (s.spriteIndex >= 0 ? std::to_string(s.spriteIndex) : s.spriteName);
            if (s.spriteColor) out += fmt::format(" {:08x}", PackColor(*s.spriteColor));
            out += "}";
        } else {
            // Characters beyond ASCII print as '?', so the expected strings can't tell one from
            // another.
            for (char32_t c : s.text) out += static_cast<char>(c < 128 ? c : '?');
        }
    }
    return out;
}

struct ParseCase {
    const char* name;
    const char* input;
    const char* expected;
};
// GoogleTest finds this overload by the argument's type and prints the case name in its messages
// instead of the struct's raw bytes.
void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.name; }

class RichParseTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(RichParseTest, Spans) {
    EXPECT_EQ(Describe(ParseRichText(GetParam().input)), GetParam().expected);
}

// The last argument turns each case's name into part of the test name, so names must be unique and
// hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Tags, RichParseTest,
    ::testing::Values(ParseCase{"PlainText", "plain", "plain"},
                      ParseCase{"BoldAndHexColour", "<b>Warning</b>: <color=#ff0000>fire</color>",
                                "[b]Warning :  [c=ff0000ff]fire"},
                      ParseCase{"NamedColourAndSpriteIndex", "<color=gold>Gold</color> <sprite=3>",
                                "[c=ffd700ff]Gold   {sprite:3}"},
                      ParseCase{"BreakTag", "Line one<br>Line two", "Line one | Line two"},
                      ParseCase{"NewlineBreaks", "a\nb", "a | b"},
                      ParseCase{"NestedBoldItalic", "<b><i>x</i></b>", "[bi]x"},
                      ParseCase{"UnclosedItalicRunsToTheEnd", "<i>open", "[i]open"},
                      ParseCase{"UnderlineAndStrike", "<u>u</u><s>s</s>", "[u]u [s]s"},
                      ParseCase{"ColourWithAlpha", "<color=#11223344>a</color>", "[c=11223344]a"},
                      ParseCase{"NestedColoursRestoreTheOuter",
                                "<color=red>a<color=blue>b</color>c</color>d",
                                "[c=ff0000ff]a [c=0000ffff]b [c=ff0000ff]c d"},
                      ParseCase{"RelativeSize", "<size=50%>small</size>big", "[%0.5]small big"},
                      ParseCase{"PixelSize", "<size=30>px</size>", "[px30]px"},
                      ParseCase{"SpriteByName", "<sprite name=\"Nether\">", "{sprite:Nether}"},
                      ParseCase{"TintedSprite", "<sprite name=\"Blood\" color=#00ff00>",
                                "{sprite:Blood 00ff00ff}"},
                      ParseCase{"BoldSprite", "<b><sprite=1></b>", "[b]{sprite:1}"},
                      ParseCase{"TagNamesIgnoreCase", "<B>x</B>", "[b]x"},
                      // Not markup: kept as text.
                      ParseCase{"LoneAngleBrackets", "a < b > c", "a < b > c"},
                      ParseCase{"UnknownColourName", "<color=nope>x", "<color=nope>x"},
                      ParseCase{"NegativeSize", "<size=-5%>x", "<size=-5%>x"},
                      ParseCase{"UnknownTag", "<unknown>x", "<unknown>x"},
                      ParseCase{"SpriteWithoutTarget", "<sprite>", "<sprite>"},
                      ParseCase{"StrayCloseIsDropped", "</b>stray close", "stray close"},
                      ParseCase{"UnfinishedTag", "unclosed <b", "unclosed <b"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(RichText, PlainTextKeepsTagsAndBreaksLines) {
    EXPECT_EQ(Describe(ParsePlainText("<b>x</b>\ny")), "<b>x</b> | y");
    EXPECT_EQ(Describe(ParsePlainText("\n")), "|");
    EXPECT_TRUE(ParsePlainText("").empty());
}

TEST(RichText, Utf8DecodesAndBadBytesBecomeReplacement) {
    EXPECT_EQ(DecodeUtf8("A\xC3\xA9"), (std::u32string{U'A', U'\u00E9'}));
    // The literal is split because a hex escape takes as many hex digits as follow, and 'b' is
    // one: "\xFFb" would be a single escape.
    EXPECT_EQ(DecodeUtf8("\xFF"
                         "b"),
              (std::u32string{U'\uFFFD', U'b'}));
    // The two bytes begin a three-byte sequence, and together they give one replacement character,
    // not one each.
    EXPECT_EQ(DecodeUtf8("\xE2\x82"), (std::u32string{U'\uFFFD'}));  // cut short
}

class RichLayoutTest : public EngineTest {};

TEST_F(RichLayoutTest, WrapsAtSpacesAndBreaksLongWords) {
    RichTextStyle st;
    st.fontSize = 20;
    auto spans = ParseRichText("alpha beta gamma");
    // A width of 0 sets no limit, so this is the length of the text on one line; one unit more
    // must hold it without a wrap.
    float one = MeasureRichText(spans, st, 0).x;
    TextLayout wide = LayoutRichText(spans, st, one + 1, 100);
    EXPECT_EQ(wide.lines, 1);
    // At 60% of that length the three words no longer fit on one line but do fit on two.
    TextLayout narrow = LayoutRichText(spans, st, one * 0.6f, 100);
    EXPECT_EQ(narrow.lines, 2);
    // With no space to wrap at, the word itself has to be split to keep within 40.
    TextLayout word = LayoutRichText(ParseRichText("abcdefghijklmnop"), st, 40, 100);
    EXPECT_GT(word.lines, 2);
    // This bounds where each glyph starts, not where its right edge ends.
    for (const GlyphQuad& g : word.glyphs) EXPECT_LE(g.origin.x, 40);
}

TEST_F(RichLayoutTest, AlignmentPlacesLinesInTheBox) {
    RichTextStyle st;
    st.fontSize = 20;
    auto spans = ParseRichText("hi");
    // The expected positions follow from the text's own width, so they hold for whatever font is
    // loaded: were w 20, the line would start at 0, 90 and 180 in the 200 wide box.
    float w = MeasureRichText(spans, st, 0).x;
    struct Case {
        TextAlign align;
        float x;
    } cases[] = {{TextAlign::TopLeft, 0},
                 {TextAlign::Center, (200 - w) / 2},
                 {TextAlign::BottomRight, 200 - w}};
    for (auto c : cases) {
        st.align = c.align;
        TextLayout l = LayoutRichText(spans, st, 200, 100);
        ASSERT_FALSE(l.glyphs.empty());
        EXPECT_NEAR(l.glyphs[0].origin.x, c.x, 0.01f);
    }
    st.align = TextAlign::TopLeft;
    float topBaseline = LayoutRichText(spans, st, 200, 100).glyphs[0].origin.y;
    st.align = TextAlign::BottomLeft;
    float bottomBaseline = LayoutRichText(spans, st, 200, 100).glyphs[0].origin.y;
    // y grows upwards, so the top line's baseline lies above the middle of the 100 high box and
    // the bottom line's below it.
    EXPECT_GT(topBaseline, 50);
    EXPECT_LT(bottomBaseline, 50);
}

TEST_F(RichLayoutTest, SizeColourSpritesAndBars) {
    RichTextStyle st;
    st.fontSize = 20;
    st.color = Color::White();
    TextLayout l = LayoutRichText(
        ParseRichText("<u>a</u><color=red>b</color><size=200%>c</size><sprite=0>"), st, 400, 100);
    // Only "a", "b" and "c" are glyphs; the sprite and the underline go into lists of their own.
    ASSERT_EQ(l.glyphs.size(), 3u);
    EXPECT_EQ(l.glyphs[1].color, (Color{1, 0, 0, 1}));
    // 200% of the style's 20 pixels.
    EXPECT_EQ(Fonts::PixelSize(l.glyphs[2].font), 40);
    ASSERT_EQ(l.sprites.size(), 1u);
    EXPECT_EQ(l.sprites[0].sprite, Sprites::ByIndex(0));
    // The size tag is closed before the sprite, so it takes the plain font size, 20, as its width.
    EXPECT_EQ(l.sprites[0].rect.width, 20);
    ASSERT_EQ(l.bars.size(), 1u);  // the underline under "a"
}

TEST_F(RichLayoutTest, MeasureMatchesLayout) {
    RichTextStyle st;
    st.fontSize = 18;
    auto spans = ParseRichText("one two three four five six seven");
    // Both calls must get the same wrap width, 90, or they would break the lines differently; the
    // box height of 500 must not count in the layout's height.
    Vec2 m = MeasureRichText(spans, st, 90);
    TextLayout l = LayoutRichText(spans, st, 90, 500);
    EXPECT_NEAR(m.x, l.width, 0.01f);
    EXPECT_NEAR(m.y, l.height, 0.01f);
}

TEST(RichText, NamedAndHexColours) {
    Color c;
    // Names match whatever their case: the table has to find "Gold" here and "gold" in the parse
    // cases.
    EXPECT_TRUE(NamedColor("Gold", c));
    EXPECT_EQ(PackColor(c), 0xFFD700FFu);
    EXPECT_FALSE(NamedColor("ultraviolet", c));
    EXPECT_TRUE(ParseHexColor("#00000080", c));
    // The last two digits are the alpha: 0x80 is 128 of 255.
    EXPECT_NEAR(c.a, 128 / 255.0f, 1e-6f);
    EXPECT_FALSE(ParseHexColor("#12345", c));
    EXPECT_FALSE(ParseHexColor("#GGGGGG", c));
}

}  // namespace
}  // namespace dusk::test
