#include "core/config/CopiedMember.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/detail/JsonCodec.h"

namespace dusk {

namespace {

constexpr size_t kNone = std::string_view::npos;

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

size_t SkipSpace(std::string_view t, size_t i) {
    while (i < t.size() && IsSpace(t[i])) ++i;
    return i;
}

// What a value's extent depends on; everything else is passed over.
enum Kind : uint8_t { kPlain, kQuote, kBackslash, kOpen, kClose };
constexpr std::array<uint8_t, 256> kKinds = [] {
    std::array<uint8_t, 256> k{};
    k['"'] = kQuote;
    k['\\'] = kBackslash;
    k['{'] = k['['] = kOpen;
    k['}'] = k[']'] = kClose;
    return k;
}();

uint8_t KindOf(char c) { return kKinds[static_cast<unsigned char>(c)]; }

// One past the closing quote of the string opening at t[i].
size_t StringEnd(std::string_view t, size_t i) {
    for (++i; i < t.size(); ++i) {
        const uint8_t k = KindOf(t[i]);
        if (k == kBackslash)
            ++i;
        else if (k == kQuote)
            return i + 1;
    }
    return kNone;
}

// One past the value starting at t[i]. Only the extent is found: whether the value is well
// formed is left to the parser, which reads the kept original.
size_t ValueEnd(std::string_view t, size_t i) {
    if (i >= t.size()) return kNone;
    const uint8_t first = KindOf(t[i]);
    if (first == kQuote) return StringEnd(t, i);
    if (first == kOpen) {
        size_t depth = 0;
        for (; i < t.size(); ++i) {
            const uint8_t k = KindOf(t[i]);
            if (k == kPlain) continue;
            if (k == kQuote) {
                i = StringEnd(t, i);
                if (i == kNone) return kNone;
                --i;
            } else if (k == kOpen) {
                ++depth;
            } else if (k == kClose && --depth == 0) {
                return i + 1;
            }
        }
        return kNone;
    }
    size_t j = i;
    while (j < t.size() && !IsSpace(t[j]) && t[j] != ',' && t[j] != '}' && t[j] != ']') ++j;
    return j == i ? kNone : j;
}

struct Member {
    size_t keyStart;  // the key's opening quote
    std::string_view key;
    size_t valueStart, valueEnd;
    size_t next;  // the comma after it, or the object's closing brace
};

}  // namespace

std::optional<std::string> WithoutCopiedMember(std::string_view text, std::string_view original,
                                               std::string_view copy) {
    // Most files without the pair say so at once.
    if (text.find(copy) == std::string_view::npos) return std::nullopt;
    size_t i = SkipSpace(text, 0);
    if (i >= text.size() || text[i] != '{') return std::nullopt;
    std::vector<Member> members;
    const Member* kept = nullptr;
    size_t copyAt = kNone, firstOriginal = kNone;
    i = SkipSpace(text, i + 1);
    if (i < text.size() && text[i] == '}') return std::nullopt;
    while (true) {
        if (i >= text.size() || text[i] != '"') return std::nullopt;
        Member m{};
        m.keyStart = i;
        const size_t keyEnd = StringEnd(text, i);
        if (keyEnd == kNone) return std::nullopt;
        m.key = text.substr(i + 1, keyEnd - i - 2);
        if (m.key.find('\\') != std::string_view::npos) return std::nullopt;
        i = SkipSpace(text, keyEnd);
        if (i >= text.size() || text[i] != ':') return std::nullopt;
        m.valueStart = SkipSpace(text, i + 1);
        if (m.key == copy && firstOriginal != kNone) {
            // Only a repeat of the original will do: compared, not scanned again.
            const Member& o = members[firstOriginal];
            const std::string_view value = text.substr(o.valueStart, o.valueEnd - o.valueStart);
            if (text.substr(m.valueStart, value.size()) != value) return std::nullopt;
            m.valueEnd = m.valueStart + value.size();
        } else {
            m.valueEnd = ValueEnd(text, m.valueStart);
            if (m.valueEnd == kNone) return std::nullopt;
        }
        if (firstOriginal == kNone && m.key == original) firstOriginal = members.size();
        i = SkipSpace(text, m.valueEnd);
        if (i >= text.size() || (text[i] != ',' && text[i] != '}')) return std::nullopt;
        m.next = i;
        members.push_back(m);
        if (text[i] == '}') break;
        i = SkipSpace(text, i + 1);
    }
    for (size_t n = 0; n < members.size(); ++n) {
        const Member& m = members[n];
        // As the JSON layer matches keys.
        const bool isOriginal = platform::detail::EqualsIgnoreCase(m.key, original);
        const bool isCopy = platform::detail::EqualsIgnoreCase(m.key, copy);
        if (!isOriginal && !isCopy) continue;
        // A second match, or one in another case, is for the full read to settle.
        if (isOriginal && (kept || m.key != original)) return std::nullopt;
        if (isCopy && (copyAt != kNone || m.key != copy)) return std::nullopt;
        if (isOriginal) kept = &m;
        if (isCopy) copyAt = n;
    }
    if (!kept || copyAt == kNone) return std::nullopt;
    const Member& c = members[copyAt];
    const std::string_view keptValue =
        text.substr(kept->valueStart, kept->valueEnd - kept->valueStart);
    if (text.substr(c.valueStart, c.valueEnd - c.valueStart) != keptValue) return std::nullopt;
    // Cut the member with one comma: its own, or the one before it when it is the last.
    size_t from = c.keyStart, to = c.next + 1;
    if (text[c.next] == '}') {
        if (copyAt == 0) return std::nullopt;
        from = members[copyAt - 1].next;
        to = c.valueEnd;
    }
    std::string rest;
    rest.reserve(text.size() - (to - from));
    rest.append(text.substr(0, from));
    rest.append(text.substr(to));
    return rest;
}

}  // namespace dusk
