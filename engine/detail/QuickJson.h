#pragma once
// The game's own JSON (prefabs, reference data, the engine's tables and controllers) parsed in
// one pass over the text, into the same values nlohmann's parser gives, for nlohmann::json and
// nlohmann::ordered_json alike. Anything it does not take on (a malformed text, a "\\u" escape,
// a number that does not fit, a byte order mark, deep nesting) makes QuickParseJson return
// false: the caller then leaves the text to nlohmann, so errors read as they always did.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace dusk::engine::detail {

template <class Json>
class QuickJsonParser {
  public:
    explicit QuickJsonParser(std::string_view text)
        : p_(text.data()), end_(text.data() + text.size()) {}

    bool Whole(Json& out) {
        SkipSpace();
        if (!Value(out, 0)) return false;
        SkipSpace();
        return p_ == end_;
    }

  private:
    static constexpr int kMaxDepth = 256;

    void SkipSpace() {
        while (p_ != end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
    }
    bool Literal(std::string_view word) {
        if (static_cast<size_t>(end_ - p_) < word.size() ||
            std::string_view(p_, word.size()) != word)
            return false;
        p_ += word.size();
        return true;
    }
    static bool Continuation(unsigned char c, unsigned char lo = 0x80, unsigned char hi = 0xBF) {
        return c >= lo && c <= hi;
    }
    // One UTF-8 sequence of two to four bytes, as strictly as nlohmann's lexer reads it.
    bool Utf8(std::string& out) {
        const auto at = [&](ptrdiff_t i) {
            return p_ + i < end_ ? static_cast<unsigned char>(p_[i]) : 0;
        };
        const unsigned char c = at(0);
        int n = 0;
        if (c >= 0xC2 && c <= 0xDF)
            n = Continuation(at(1)) ? 2 : 0;
        else if (c == 0xE0)
            n = Continuation(at(1), 0xA0) && Continuation(at(2)) ? 3 : 0;
        else if ((c >= 0xE1 && c <= 0xEC) || c == 0xEE || c == 0xEF)
            n = Continuation(at(1)) && Continuation(at(2)) ? 3 : 0;
        else if (c == 0xED)
            n = Continuation(at(1), 0x80, 0x9F) && Continuation(at(2)) ? 3 : 0;
        else if (c == 0xF0)
            n = Continuation(at(1), 0x90) && Continuation(at(2)) && Continuation(at(3)) ? 4 : 0;
        else if (c >= 0xF1 && c <= 0xF3)
            n = Continuation(at(1)) && Continuation(at(2)) && Continuation(at(3)) ? 4 : 0;
        else if (c == 0xF4)
            n = Continuation(at(1), 0x80, 0x8F) && Continuation(at(2)) && Continuation(at(3)) ? 4
                                                                                              : 0;
        if (n == 0) return false;
        out.append(p_, static_cast<size_t>(n));
        p_ += n;
        return true;
    }
    bool String(std::string& out) {
        ++p_;  // the opening quote
        for (;;) {
            const char* run = p_;
            while (p_ != end_ && *p_ != '"' && *p_ != '\\' &&
                   static_cast<unsigned char>(*p_) >= 0x20 &&
                   static_cast<unsigned char>(*p_) < 0x80)
                ++p_;
            out.append(run, static_cast<size_t>(p_ - run));
            if (p_ == end_) return false;
            const unsigned char c = static_cast<unsigned char>(*p_);
            if (c == '"') {
                ++p_;
                return true;
            }
            if (c >= 0x80) {
                if (!Utf8(out)) return false;
                continue;
            }
            if (c != '\\' || ++p_ == end_) return false;  // a control character, or a cut escape
            switch (*p_++) {
                case '"':
                    out += '"';
                    break;
                case '\\':
                    out += '\\';
                    break;
                case '/':
                    out += '/';
                    break;
                case 'b':
                    out += '\b';
                    break;
                case 'f':
                    out += '\f';
                    break;
                case 'n':
                    out += '\n';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 't':
                    out += '\t';
                    break;
                default:
                    return false;  // "\\u" and anything unknown
            }
        }
    }
    static bool Digit(char c) { return c >= '0' && c <= '9'; }
    bool Number(Json& out) {
        const char* start = p_;
        if (*p_ == '-') ++p_;
        if (p_ == end_ || !Digit(*p_)) return false;
        if (*p_ == '0')
            ++p_;
        else
            while (p_ != end_ && Digit(*p_)) ++p_;
        bool integral = true;
        if (p_ != end_ && *p_ == '.') {
            integral = false;
            if (++p_ == end_ || !Digit(*p_)) return false;
            while (p_ != end_ && Digit(*p_)) ++p_;
        }
        if (p_ != end_ && (*p_ == 'e' || *p_ == 'E')) {
            integral = false;
            if (++p_ != end_ && (*p_ == '+' || *p_ == '-')) ++p_;
            if (p_ == end_ || !Digit(*p_)) return false;
            while (p_ != end_ && Digit(*p_)) ++p_;
        }
        // As nlohmann: a whole number is unsigned or, with a minus, signed; one that does not fit
        // is read as a fraction.
        if (integral) {
            if (*start == '-') {
                int64_t v = 0;
                if (auto r = std::from_chars(start, p_, v); r.ec == std::errc() && r.ptr == p_) {
                    out = v;
                    return true;
                }
            } else {
                uint64_t v = 0;
                if (auto r = std::from_chars(start, p_, v); r.ec == std::errc() && r.ptr == p_) {
                    out = v;
                    return true;
                }
            }
        }
        double v = 0;
        const auto r = std::from_chars(start, p_, v);
        // Out of range either way (nlohmann refuses what overflows): left to nlohmann.
        if (r.ec != std::errc() || r.ptr != p_ || !std::isfinite(v)) return false;
        out = v;
        return true;
    }
    bool Value(Json& out, int depth) {
        if (p_ == end_) return false;
        switch (*p_) {
            case '{': {
                if (depth >= kMaxDepth) return false;
                ++p_;
                SkipSpace();
                if (p_ != end_ && *p_ == '}') {
                    ++p_;
                    out = Json::object();
                    return true;
                }
                // The members wait on a stack shared by all levels, so that the object is
                // filled once at its full size: growing it member by member would copy every
                // value already in it (its entries' keys are const, so they do not move).
                const size_t base = members_.size();
                for (;;) {
                    if (p_ == end_ || *p_ != '"') return false;
                    std::string key;
                    if (!String(key)) return false;
                    SkipSpace();
                    if (p_ == end_ || *p_ != ':') return false;
                    ++p_;
                    SkipSpace();
                    Json value;
                    if (!Value(value, depth + 1)) return false;
                    members_.emplace_back(std::move(key), std::move(value));
                    SkipSpace();
                    if (p_ == end_) return false;
                    if (*p_ == '}') {
                        ++p_;
                        TakeMembers(base, out);
                        return true;
                    }
                    if (*p_ != ',') return false;
                    ++p_;
                    SkipSpace();
                }
            }
            case '[': {
                if (depth >= kMaxDepth) return false;
                ++p_;
                out = Json::array();
                auto& items = out.template get_ref<typename Json::array_t&>();
                SkipSpace();
                if (p_ != end_ && *p_ == ']') {
                    ++p_;
                    return true;
                }
                for (;;) {
                    items.emplace_back();
                    if (!Value(items.back(), depth + 1)) return false;
                    SkipSpace();
                    if (p_ == end_) return false;
                    if (*p_ == ']') {
                        ++p_;
                        return true;
                    }
                    if (*p_ != ',') return false;
                    ++p_;
                    SkipSpace();
                }
            }
            case '"': {
                std::string s;
                if (!String(s)) return false;
                out = std::move(s);
                return true;
            }
            case 't':
                out = true;
                return Literal("true");
            case 'f':
                out = false;
                return Literal("false");
            case 'n':
                out = nullptr;
                return Literal("null");
            default:
                return Number(out);
        }
    }

    // Moves the members from `base` on into `out`, an object. A repeated key keeps its first
    // place (where the object keeps an order) and takes the last value.
    void TakeMembers(size_t base, Json& out) {
        if constexpr (kOrdered) {
            TakeOrderedMembers(base, out);
        } else {
            out = Json::object();
            auto& object = out.template get_ref<typename Json::object_t&>();
            for (size_t i = base; i < members_.size(); ++i)
                object.insert_or_assign(std::move(members_[i].first),
                                        std::move(members_[i].second));
            members_.resize(base);
        }
    }
    void TakeOrderedMembers(size_t base, Json& out) {
        const size_t n = members_.size() - base;
        auto member = [&](size_t i) -> std::pair<std::string, Json>& { return members_[base + i]; };
        // Each member's index, or where a repeated key's value goes: kDropped for the later ones.
        constexpr size_t kDropped = SIZE_MAX;
        std::vector<size_t> place;
        const auto drop = [&](size_t first, size_t later) {
            if (place.empty()) {
                place.resize(n);
                for (size_t i = 0; i < n; ++i) place[i] = i;
            }
            member(first).second = std::move(member(later).second);
            place[later] = kDropped;
        };
        if (n <= 16) {
            for (size_t i = 1; i < n; ++i)
                for (size_t j = 0; j < i; ++j)
                    if (member(j).first == member(i).first &&
                        (place.empty() || place[j] != kDropped)) {
                        drop(j, i);
                        break;
                    }
        } else {
            std::vector<size_t> order(n);
            for (size_t i = 0; i < n; ++i) order[i] = i;
            std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
                const int c = member(a).first.compare(member(b).first);
                return c != 0 ? c < 0 : a < b;
            });
            for (size_t r = 0; r < n;) {
                size_t e = r + 1;
                while (e < n && member(order[e]).first == member(order[r]).first)
                    drop(order[r], order[e++]);
                r = e;
            }
        }
        out = Json::object();
        auto& object = out.template get_ref<typename Json::object_t&>();
        object.reserve(n);
        for (size_t i = 0; i < n; ++i)
            if (place.empty() || place[i] != kDropped)
                object.emplace_back(std::move(member(i).first), std::move(member(i).second));
        members_.resize(base);
    }

    // nlohmann::ordered_json keeps members in their order in a vector; nlohmann::json in a map.
    static constexpr bool kOrdered = requires(typename Json::object_t & o) {
        o.reserve(size_t{1});
    };

    const char* p_;
    const char* end_;
    std::vector<std::pair<std::string, Json>> members_;
};

// The whole text as one value in `out`; false when it is left to nlohmann (out is then
// unspecified).
template <class Json>
bool QuickParseJson(std::string_view text, Json& out) {
    return QuickJsonParser<Json>(text).Whole(out);
}

}  // namespace dusk::engine::detail
