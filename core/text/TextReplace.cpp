/*
 * Rewrites text in two independent passes. ProcessFormatTags walks the input once: it copies the
 * plain piece before the next marker, lets that marker's handler append a tag, and moves on by the
 * characters the handler took. A colour or sprite value is not taken by the handler but dropped
 * from the front of the next piece through `skip`. ProcessDynamicText instead searches the whole
 * text again for each pair.
 */
#include "core/text/TextReplace.h"

#include <array>

namespace dusk {
namespace {

// The markers, in the order they are tried at one position.
constexpr std::array<std::string_view, 7> kMarkers = {
    TextReplace::BREAK_TAG,       TextReplace::ITALIC_TAG,          TextReplace::BOLD_TAG,
    TextReplace::UNDERSCORE_TAG,  TextReplace::STRIKE_THROUGHT_TAG, TextReplace::COLOR_TAG_START,
    TextReplace::SPRITE_TAG_START};

// The first marker at or after `from`: its position and length (npos and 0 when none).
std::pair<size_t, size_t> NextMarker(std::string_view text, size_t from) {
    // Other bracketed text is stepped over one bracket at a time. No marker is the start of
    // another, so at most one fits a position.
    for (size_t p = text.find(TextReplace::BRACKET_OPEN, from); p != std::string_view::npos;
         p = text.find(TextReplace::BRACKET_OPEN, p + 1)) {
        for (std::string_view marker : kMarkers)
            if (text.substr(p, marker.size()) == marker) return {p, marker.size()};
    }
    return {std::string_view::npos, 0};
}

// Six digits of either case pass; "fff" does not and is treated as a colour name.
bool IsHexColor(std::string_view value) {
    if (value.size() != TextReplace::BLACK_HEX_NOHASHTAG.size()) return false;
    for (char c : value) {
        const char upper = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
        const bool digit = upper >= TextReplace::ZERO && upper <= TextReplace::NINE;
        const bool letter = upper >= TextReplace::A_CHAR && upper <= TextReplace::F_CHAR;
        if (!digit && !letter) return false;
    }
    return true;
}

// The value of "<marker>#value]" at `position`, or empty when the text is not that form: the
// '#' must follow the marker, and the value must be non-empty, closed by ']' and hold no '['.
std::string_view TagValue(std::string_view text, size_t position, size_t markerLength) {
    const size_t hash = position + markerLength;
    if (hash >= text.size() || text[hash] != TextReplace::HASHTAG) return {};
    const size_t close = text.find(TextReplace::BRACKET_CLOSE, hash + 1);
    if (close == std::string_view::npos) return {};
    std::string_view value = text.substr(hash + 1, close - hash - 1);
    // Refusing '[' keeps the next marker from starting inside a value, so the whole value lies in
    // the next piece, where `skip` can drop it.
    if (value.find(TextReplace::BRACKET_OPEN) != std::string_view::npos) return {};
    return value;
}

}  // namespace

size_t TextReplace::HandleTextDecoration(std::string& output, std::string_view text,
                                         size_t position, Toggles& toggles) {
    const char kind = text[position + 1];
    // Each style has its own switch, so pairs may overlap: the second "[b]" in "[b][i][b]" closes
    // bold while italic stays open. Any letter but b, i and u counts as strike-through, so callers
    // must pass only the four toggle markers.
    bool& on = kind == 'b'   ? toggles.bold
               : kind == 'i' ? toggles.italic
               : kind == 'u' ? toggles.underline
                             : toggles.strike;
    output += on ? "</" : "<";
    output += kind;
    output += '>';
    on = !on;
    return BOLD_TAG.size();
}

size_t TextReplace::HandleTextBreaks(std::string& output, std::string_view, size_t) {
    output += "<br>";
    return BREAK_TAG.size();
}

size_t TextReplace::HandleTextColor(std::string& output, std::string_view text, size_t position,
                                    size_t& skip) {
    const size_t after = position + COLOR_TAG_START.size();
    // The closing form has no '#', so it must be caught before TagValue turns it down. The marker
    // stops short of the ']', which is left to `skip`.
    if (after < text.size() && text[after] == BRACKET_CLOSE) {
        output += "</color>";
        skip = 1;
        return COLOR_TAG_START.size();
    }
    const std::string_view value = TagValue(text, position, COLOR_TAG_START.size());
    if (value.empty()) return 0;
    // Six hexadecimal digits are a colour code; anything else is a colour name.
    output += IsHexColor(value) ? "<color=#" : "<color=";
    output += value;
    output += '>';
    // The 2 stands for '#' and ']': in "[color#red]x" the marker takes 6 characters and skip is 5,
    // so "#red]x" adds only "x".
    skip = value.size() + 2;
    return COLOR_TAG_START.size();
}

size_t TextReplace::HandleSpriteTags(std::string& output, std::string_view text, size_t position,
                                     size_t& skip) {
    const std::string_view value = TagValue(text, position, SPRITE_TAG_START.size());
    if (value.empty()) return 0;
    output += "<sprite=";
    output += value;
    output += '>';
    skip = value.size() + 2;
    return SPRITE_TAG_START.size();
}

std::string TextReplace::ProcessFormatTags(std::string_view text) {
    std::string output;
    output.reserve(text.size() + 16);
    Toggles toggles;
    size_t skip = 0;  // characters of a tag's value that open the next piece
    size_t pos = 0;
    for (;;) {
        const auto [marker, length] = NextMarker(text, pos);
        const std::string_view piece =
            text.substr(pos, marker == std::string_view::npos ? marker : marker - pos);
        if (!piece.empty()) {
            output += piece.substr(std::min(skip, piece.size()));
            skip = 0;
        }
        if (marker == std::string_view::npos) break;
        size_t taken = 0;
        // The marker's length alone picks the handler: 3 for the toggles, 4 for the break, 6 for
        // colour, 7 for sprite. A new marker must have a length of its own or share the handler of
        // that length.
        if (length == BOLD_TAG.size()) {
            taken = HandleTextDecoration(output, text, marker, toggles);
        } else if (length == BREAK_TAG.size()) {
            taken = HandleTextBreaks(output, text, marker);
        } else if (length == COLOR_TAG_START.size()) {
            taken = HandleTextColor(output, text, marker, skip);
        } else {
            taken = HandleSpriteTags(output, text, marker, skip);
        }
        // Only the marker itself is copied and the scan goes on right behind it, so in
        // "[color=[b]" the "[b]" still opens bold.
        if (taken == 0) {
            // Not markup: the marker stays as written.
            output += text.substr(marker, length);
            taken = length;
        }
        pos = marker + taken;
    }
    return output;
}

std::string TextReplace::ProcessDynamicText(std::string_view text,
                                            const KeyValuePairs& keyValuePairs) {
    std::string current(text);
    std::string next, placeholder;
    // Later pairs also see the values put in by earlier ones: with a = "[x]" and then x = "1",
    // "[a]" ends as "1". In the reverse order it ends as "[x]".
    for (const auto& [name, value] : keyValuePairs) {
        placeholder.assign(1, BRACKET_OPEN).append(name).push_back(BRACKET_CLOSE);
        size_t found = current.find(placeholder);
        if (found == std::string::npos) continue;
        next.clear();
        size_t from = 0;
        // The search goes on in the old text behind the placeholder, never in the inserted value,
        // so a value that holds its own placeholder cannot loop.
        for (; found != std::string::npos; found = current.find(placeholder, from)) {
            next.append(current, from, found - from).append(value);
            from = found + placeholder.size();
        }
        next.append(current, from, std::string::npos);
        current.swap(next);
    }
    return current;
}

}  // namespace dusk
