#pragma once
// The game's square-bracket markup and placeholders.
//
// Markup: "[b]", "[i]", "[u]", "[s]" toggle bold, italic, underline and strike-through (the
// first occurrence opens, the next closes; nothing is closed at the end); "[br]" is a line
// break; "[color#RRGGBB]" or "[color#name]" starts a colour and "[color]" ends it;
// "[sprite#name]" is an inline sprite. Markers are case-sensitive. A "[color" or "[sprite"
// not followed by '#', a value and ']' (as in "[color=#ff0000]" or an unclosed "[color#f00")
// is copied as written, as is any other bracketed text.
//
// Placeholders: "[name]" is replaced by the value given for name.
#include <string>
#include <string_view>

#include "platform/Values.h"

namespace dusk {

class TextReplace {
  public:
    TextReplace() = delete;

    using KeyValuePairs = platform::Dictionary<std::string, std::string>;

    static constexpr std::string_view BREAK_TAG = "[br]";
    static constexpr std::string_view BREAK_TAG_START = "[br";  // nothing reads it
    static constexpr std::string_view ITALIC_TAG = "[i]";
    static constexpr std::string_view BOLD_TAG = "[b]";
    static constexpr std::string_view UNDERSCORE_TAG = "[u]";
    static constexpr std::string_view STRIKE_THROUGHT_TAG = "[s]";
    static constexpr std::string_view COLOR_TAG_START = "[color";
    static constexpr std::string_view COLOR_TAG_START_SHORT = "[co";  // nothing reads it
    static constexpr std::string_view SPRITE_TAG_START = "[sprite";
    static constexpr std::string_view SPRITE_TAG_START_SHORT = "[sp";  // nothing reads it
    static constexpr std::string_view BLACK_HEX = "#000000";           // nothing reads it
    static constexpr std::string_view BLACK_HEX_NOHASHTAG = "000000";
    static constexpr char BRACKET_OPEN = '[';
    static constexpr char BRACKET_CLOSE = ']';
    static constexpr char HASHTAG = '#';
    static constexpr char ZERO = '0';
    static constexpr char NINE = '9';
    static constexpr char A_CHAR = 'A';
    static constexpr char F_CHAR = 'F';

    // The text with its markup turned into rich-text tags.
    static std::string ProcessFormatTags(std::string_view text);
    // For each pair in order, every "[name]" of the text so far becomes the value (an empty
    // value removes the placeholder).
    static std::string ProcessDynamicText(std::string_view text,
                                          const KeyValuePairs& keyValuePairs);

    // The state of one markup pass: the four toggles and the input characters still to skip
    // after a colour or sprite tag.
    struct Toggles {
        bool bold = false, italic = false, underline = false, strike = false;
    };
    // The steps of ProcessFormatTags, one marker each, at input position `position`: each
    // appends its tag to `output` and gives the number of input characters the marker takes.
    // HandleTextColor and HandleSpriteTags also set `skip` to the characters of the value
    // that follow the marker; they give 0 (and append nothing) for a form that is not markup.
    static size_t HandleTextDecoration(std::string& output, std::string_view text, size_t position,
                                       Toggles& toggles);
    static size_t HandleTextBreaks(std::string& output, std::string_view text, size_t position);
    static size_t HandleTextColor(std::string& output, std::string_view text, size_t position,
                                  size_t& skip);
    static size_t HandleSpriteTags(std::string& output, std::string_view text, size_t position,
                                   size_t& skip);
};

}  // namespace dusk
