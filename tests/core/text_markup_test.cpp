/*
 * Checks the two passes of TextReplace: ProcessFormatTags turns square-bracket markup into
 * angle-bracket rich text, and ProcessDynamicText fills bracketed keys from an ordered list of
 * pairs. Two tables, one of valid and one of malformed markup, feed a single parameterized test,
 * and a fuzz loop adds random mixes. The last test chains both passes, markup first, which decides
 * who gets a name that is both a tag and a key.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "core/text/TextReplace.h"

namespace dusk {
namespace {

using Case = std::pair<std::string, std::string>;

// The first string of a Case is the input, the second the exact output expected.
class FormatTagsTest : public ::testing::TestWithParam<Case> {};

TEST_P(FormatTagsTest, TurnsMarkupIntoRichText) {
    EXPECT_EQ(TextReplace::ProcessFormatTags(GetParam().first), GetParam().second);
}

// One token both opens and closes, so in "[b]a[b]b[b]c" the third [b] opens again, and a tag still
// open at the end stays open. [color] without a value closes even when nothing is open. A colour
// keeps its # only with six hex digits: FfA500 does, while gold, abc and 12345g lose it.
INSTANTIATE_TEST_SUITE_P(
    Markup, FormatTagsTest,
    ::testing::Values(
        Case{"", ""}, Case{"plain text", "plain text"},
        Case{"[b]Warning[b]: [color#ff0000]fire[color]",
             "<b>Warning</b>: <color=#ff0000>fire</color>"},
        Case{"[color#gold]Gold[color] [sprite#3]", "<color=gold>Gold</color> <sprite=3>"},
        Case{"Line one[br]Line two", "Line one<br>Line two"},
        Case{"[b][i]x[i][b]", "<b><i>x</i></b>"},
        Case{"[u]under[u] [s]struck[s]", "<u>under</u> <s>struck</s>"}, Case{"[i]open", "<i>open"},
        Case{"[b]a[b]b[b]c", "<b>a</b>b<b>c"},
        Case{"[color#FfA500]x[color]", "<color=#FfA500>x</color>"},
        Case{"[color#12345g]x", "<color=12345g>x"}, Case{"[color#abc][b]x", "<color=abc><b>x"},
        Case{"[sprite#icon_heart][sprite#icon_heart]", "<sprite=icon_heart><sprite=icon_heart>"},
        Case{"[color][color]", "</color></color>"},
        Case{"[color#f00][br][color]", "<color=f00><br></color>"}));

// Markup outside the syntax is copied as written, never a crash.
INSTANTIATE_TEST_SUITE_P(
    Malformed, FormatTagsTest,
    ::testing::Values(Case{"[B]", "[B]"}, Case{"[x] [bold] [br", "[x] [bold] [br"}, Case{"[", "["},
                      Case{"]", "]"}, Case{"[b", "[b"}, Case{"[color", "[color"},
                      Case{"[sprite", "[sprite"}, Case{"a[color#ff0000", "a[color#ff0000"},
                      Case{"[color#]x", "[color#]x"},
                      Case{"[color=#ff0000]fire[color]", "[color=#ff0000]fire</color>"},
                      Case{"[colorful]", "[colorful]"}, Case{"[sprite]x", "[sprite]x"},
                      Case{"[sprite name]", "[sprite name]"},
                      Case{"[color#ff0000 [b]bold[b]]", "[color#ff0000 <b>bold</b>]"},
                      Case{"[sprite#a[i]b]", "[sprite#a<i>b]"}, Case{"x[br][", "x<br>["}));

// Any mix of markup fragments goes through without a crash, and text holding no markup
// comes out as it went in.
TEST(FormatTagsFuzzTest, ArbitraryFragmentsAreSafe) {
    // Half tags are among the pieces so that whole ones can also arise by joining, as "[color",
    // "#", "ff0000" and "]" do.
    const std::string pieces[] = {"[",   "]",       "#",      "b", "i", "[color", "[sprite", "[br",
                                  "[b]", "[color]", "ff0000", "x", " ", "[s]",    "]["};
    // The fixed seed lets a failing run be repeated.
    std::mt19937 rng(11);
    // Both bounds are inclusive, hence the minus one; a length of 0 tests the empty string.
    std::uniform_int_distribution<size_t> pick(0, std::size(pieces) - 1), length(0, 12);
    for (int n = 0; n < 20000; ++n) {
        std::string text;
        for (size_t k = length(rng); k > 0; --k) text += pieces[pick(rng)];
        const std::string out = TextReplace::ProcessFormatTags(text);
        // Only text without an opening bracket has a known result here; for the rest, returning at
        // all is the check.
        if (text.find('[') == std::string::npos) {
            EXPECT_EQ(out, text);
        }
    }
}

using Pairs = TextReplace::KeyValuePairs;

TEST(DynamicTextTest, FillsPlaceholdersInOrder) {
    const Pairs amounts{{"amount", "5"}, {"currency", "Souls"}};
    EXPECT_EQ(TextReplace::ProcessDynamicText("You have [amount] [currency]", amounts),
              "You have 5 Souls");
    // A repeated key is filled at each place, and a key with no pair stays as written.
    EXPECT_EQ(TextReplace::ProcessDynamicText("[amount][amount] [missing]", amounts),
              "55 [missing]");
    EXPECT_EQ(TextReplace::ProcessDynamicText("[amount]", Pairs{{"amount", ""}}), "");
    EXPECT_EQ(TextReplace::ProcessDynamicText("[[amount]]", amounts), "[5]");
    // A value holding a placeholder is filled by a later pair, not by an earlier one.
    EXPECT_EQ(TextReplace::ProcessDynamicText("[a]", Pairs{{"a", "[b]"}, {"b", "x"}}), "x");
    EXPECT_EQ(TextReplace::ProcessDynamicText("[b]", Pairs{{"a", "x"}, {"b", "[a]"}}), "[a]");
    // A value is not searched again by its own pair.
    EXPECT_EQ(TextReplace::ProcessDynamicText("[a]", Pairs{{"a", "[a][a]"}}), "[a][a]");
    EXPECT_EQ(TextReplace::ProcessDynamicText("no placeholders", amounts), "no placeholders");
    EXPECT_EQ(TextReplace::ProcessDynamicText("[amount]", Pairs{}), "[amount]");
}

TEST(DynamicTextTest, MarkupNamesAreTakenByTheMarkupPassFirst) {
    // The key "b" is also a tag name, so the first pass uses it up and "bold" never appears;
    // [time] is no tag and survives for the second pass.
    const Pairs pairs{{"b", "bold"}, {"time", "5m"}};
    const std::string text = TextReplace::ProcessFormatTags("[b] in [time]");
    EXPECT_EQ(TextReplace::ProcessDynamicText(text, pairs), "<b> in 5m");
}

}  // namespace
}  // namespace dusk
