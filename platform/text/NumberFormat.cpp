#include "platform/text/NumberFormat.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <climits>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "platform/FormatError.h"
#include "platform/text/Utf8.h"

namespace dusk::platform {
namespace {

// A decimal number 0.d1 d2 d3 ... x 10^scale with no trailing zero digit; no digits is zero.
struct Digits {
    std::array<char, 800> d;  // a double needs at most 767 significant digits
    int count = 0;
    int scale = 0;
    bool negative = false;

    char At(int i) const { return i >= 0 && i < count ? d[static_cast<size_t>(i)] : '0'; }
    void TrimZeros() {
        while (count > 0 && d[static_cast<size_t>(count - 1)] == '0') --count;
        if (count == 0) scale = 0;
    }
};

void Round(Digits& n, int pos);

// Reads "123.045" or "0.00012" (no sign) into digits and scale.
void ReadFixed(const char* begin, const char* end, Digits& out) {
    out.count = out.scale = 0;
    const char* point = std::find(begin, end, '.');
    const char* first = std::find_if(begin, end, [](char c) { return c != '0' && c != '.'; });
    if (first == end) return;
    // The first significant digit's place: before the point it counts the digits up to the
    // point, after it the zeros in between (negative).
    out.scale =
        first < point ? static_cast<int>(point - first) : -static_cast<int>(first - point - 1);
    for (const char* p = first; p != end; ++p)
        if (*p != '.') out.d[static_cast<size_t>(out.count++)] = *p;
    out.TrimZeros();
}

// The number of decimals the binary value has: a double m * 2^-k (m odd) has k of them.
int BinaryDecimals(double v) {
    int e2 = 0;
    const double m = std::frexp(v, &e2);
    auto mantissa = static_cast<uint64_t>(std::ldexp(m, 53));
    if (mantissa == 0) return 0;
    const int exponent = e2 - 53 + std::countr_zero(mantissa);
    return exponent < 0 ? -exponent : 0;
}

void PrintFixed(double v, int decimals, Digits& out) {
    std::array<char, 1200> buf;
    auto r =
        std::to_chars(buf.data(), buf.data() + buf.size(), v, std::chars_format::fixed, decimals);
    ReadFixed(buf.data(), r.ptr, out);
}

// Every digit of the binary value, exactly.
void ExactDigits(double v, Digits& out) {
    out.negative = std::signbit(v);
    out.count = out.scale = 0;
    v = std::fabs(v);
    if (v == 0) return;
    PrintFixed(v, BinaryDecimals(v), out);
}

// The value rounded to `decimals` places, halves away from zero. Only a value with exactly
// decimals + 1 binary decimals lies on a half (its last digit is a 5); every other value
// prints correctly rounded as it is.
void FixedDigits(double v, int decimals, Digits& out) {
    out.negative = std::signbit(v);
    out.count = out.scale = 0;
    v = std::fabs(v);
    if (v == 0) return;
    const int exact = BinaryDecimals(v);
    if (exact <= decimals + 1) {
        PrintFixed(v, exact, out);
        Round(out, out.scale + decimals);
    } else {
        PrintFixed(v, decimals, out);
    }
}

// The fewest digits that read back as the same double.
void ShortestDigits(double v, Digits& out) {
    out.negative = std::signbit(v);
    out.count = out.scale = 0;
    v = std::fabs(v);
    if (v == 0) return;
    std::array<char, 64> buf{};
    auto r = std::to_chars(buf.data(), buf.data() + buf.size(), v, std::chars_format::scientific);
    const char* e = std::find(buf.data(), r.ptr, 'e');
    for (const char* p = buf.data(); p != e; ++p)
        if (*p != '.') out.d[static_cast<size_t>(out.count++)] = *p;
    int exponent = 0;
    const char* expBegin = e + 1;
    if (*expBegin == '+') ++expBegin;
    std::from_chars(expBegin, r.ptr, exponent);
    out.scale = exponent + 1;
    out.TrimZeros();
}

void IntegerDigits(uint64_t magnitude, bool negative, Digits& out) {
    out.negative = negative;
    auto r = std::to_chars(out.d.data(), out.d.data() + out.d.size(), magnitude);
    out.count = magnitude == 0 ? 0 : static_cast<int>(r.ptr - out.d.data());
    out.scale = out.count;
    out.TrimZeros();
}

// Keeps the first `pos` digits, adding one to the last kept digit when `up`.
void Cut(Digits& n, int pos, bool up) {
    if (pos >= n.count) return;
    if (pos < 0) {
        n.count = n.scale = 0;
        return;
    }
    int i = pos;
    if (up) {
        while (i > 0 && n.d[static_cast<size_t>(i - 1)] == '9') --i;
        if (i > 0) {
            ++n.d[static_cast<size_t>(i - 1)];
        } else {
            ++n.scale;
            n.d[0] = '1';
            i = 1;
        }
    }
    n.count = i;
    n.TrimZeros();
}

// Rounds to `pos` digits: a dropped digit of 5 or more rounds up. On exact digits that is
// "halves away from zero".
void Round(Digits& n, int pos) {
    Cut(n, pos, pos >= 0 && pos < n.count && n.d[static_cast<size_t>(pos)] >= '5');
}

// Rounds exact digits to `pos` significant digits, halves to the even neighbour.
void RoundHalfEven(Digits& n, int pos) {
    if (pos >= n.count || pos < 1) return;
    const char c = n.d[static_cast<size_t>(pos)];
    bool up = c > '5';
    if (c == '5') {
        const bool beyondHalf = pos + 1 < n.count;  // trailing zeros are never kept
        up = beyondHalf || ((n.d[static_cast<size_t>(pos - 1)] - '0') % 2 == 1);
    }
    Cut(n, pos, up);
}

void AppendFixed(std::string& s, const Digits& n, int decimals, bool group,
                 const NumberFormatInfo& info) {
    if (n.scale > 0) {
        for (int i = 0; i < n.scale; ++i) {
            s += n.At(i);
            const int left = n.scale - 1 - i;
            if (group && left > 0 && left % 3 == 0) s += info.groupSeparator;
        }
    } else {
        s += '0';
    }
    if (decimals > 0) {
        s += info.decimalSeparator;
        for (int k = 0; k < decimals; ++k) s += n.At(n.scale + k);
    }
}

std::string FixedText(const Digits& n, int decimals, bool group, const NumberFormatInfo& info) {
    std::string s;
    if (n.negative) s += info.negativeSign;
    AppendFixed(s, n, decimals, group, info);
    return s;
}

std::string PercentText(const Digits& n, int decimals, const NumberFormatInfo& info) {
    static constexpr std::array<const char*, 4> kPositive = {"# %", "#%", "%#", "% #"};
    static constexpr std::array<const char*, 12> kNegative = {
        "-# %", "-#%", "-%#", "%-#", "%#-", "#-%", "#%-", "-% #", "# %-", "% #-", "% -#", "#- %"};
    const char* pattern =
        n.negative ? kNegative[static_cast<size_t>(std::clamp(info.percentNegativePattern, 0, 11))]
                   : kPositive[static_cast<size_t>(std::clamp(info.percentPositivePattern, 0, 3))];
    std::string s;
    for (const char* p = pattern; *p; ++p) {
        if (*p == '#')
            AppendFixed(s, n, decimals, true, info);
        else if (*p == '-')
            s += info.negativeSign;
        else if (*p == '%')
            s += info.percentSymbol;
        else
            s += *p;
    }
    return s;
}

// Fixed notation unless the point lies more than `maxDigits` places right of the first digit
// or more than 3 places left of it; then one digit, the rest and an exponent of two digits.
std::string GeneralText(const Digits& n, int maxDigits, char expChar,
                        const NumberFormatInfo& info) {
    std::string s;
    if (n.negative) s += info.negativeSign;
    int digPos = n.scale;
    const bool scientific = digPos > maxDigits || digPos < -3;
    if (scientific) digPos = 1;
    int i = 0;
    if (digPos > 0) {
        for (; digPos > 0; --digPos) s += i < n.count ? n.d[static_cast<size_t>(i++)] : '0';
    } else {
        s += '0';
    }
    if (i < n.count || digPos < 0) {
        s += info.decimalSeparator;
        for (; digPos < 0; ++digPos) s += '0';
        for (; i < n.count; ++i) s += n.d[static_cast<size_t>(i)];
    }
    if (scientific) {
        int e = n.scale - 1;
        s += expChar;
        if (e < 0) {
            s += info.negativeSign;
            e = -e;
        } else {
            s += info.positiveSign;
        }
        if (e < 10) s += '0';
        s += std::to_string(e);
    }
    return s;
}

constexpr int kMaxPrecision = 1000;

struct Standard {
    char letter = 0;  // upper case
    bool lower = false;
    int precision = -1;  // -1: not given
};

// A standard format is one letter and an optional precision of up to nine digits; anything
// else is a custom format.
bool ParseStandard(std::string_view f, Standard& out) {
    if (f.empty()) {
        out = {'G', false, -1};
        return true;
    }
    const char c = f[0];
    const bool alpha = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    if (!alpha) return false;
    int precision = -1;
    if (f.size() > 1) {
        if (f.size() > 10) return false;
        precision = 0;
        for (char d : f.substr(1)) {
            if (d < '0' || d > '9') return false;
            precision = precision * 10 + (d - '0');
        }
        // A precision out of all proportion would build a text of that many digits.
        if (precision > kMaxPrecision)
            throw FormatError("number format \"" + std::string(f) + "\": precision above " +
                              std::to_string(kMaxPrecision));
    }
    out.lower = c >= 'a';
    out.letter = static_cast<char>(out.lower ? c - 'a' + 'A' : c);
    out.precision = precision;
    return true;
}

[[noreturn]] void BadFormat(std::string_view format) {
    throw FormatError("unknown number format \"" + std::string(format) + "\"");
}

// --- custom formats ---

constexpr std::string_view kPerMille = "\u2030";

// Calls fn(kind, text) for each element of a section: kind 'q' for a literal (quoted,
// escaped or plain text), otherwise the format character itself.
template <class F>
void ScanSection(std::string_view s, F&& fn) {
    for (size_t i = 0; i < s.size();) {
        const char c = s[i];
        if (c == '\'' || c == '"') {
            const size_t close = s.find(c, i + 1);
            const size_t stop = close == std::string_view::npos ? s.size() : close;
            fn('q', s.substr(i + 1, stop - i - 1));
            i = stop == s.size() ? stop : stop + 1;
        } else if (c == '\\') {
            if (i + 1 >= s.size()) {
                ++i;
                continue;
            }
            const size_t len = std::min(Utf8SequenceLength(static_cast<unsigned char>(s[i + 1])),
                                        s.size() - i - 1);
            fn('q', s.substr(i + 1, len));
            i += 1 + len;
        } else if (s.substr(i, kPerMille.size()) == kPerMille) {
            fn('m', s.substr(i, kPerMille.size()));
            i += kPerMille.size();
        } else if (c == '#' || c == '0' || c == '.' || c == ',' || c == '%') {
            fn(c, s.substr(i, 1));
            ++i;
        } else {
            const size_t len =
                std::min(Utf8SequenceLength(static_cast<unsigned char>(c)), s.size() - i);
            fn('q', s.substr(i, len));
            i += len;
        }
    }
}

// The ';'-separated sections; a fourth and later ones are ignored.
std::vector<std::string_view> Sections(std::string_view f) {
    std::vector<std::string_view> out;
    size_t start = 0;
    for (size_t i = 0; i < f.size(); ++i) {
        const char c = f[i];
        if (c == '\'' || c == '"') {
            const size_t close = f.find(c, i + 1);
            i = close == std::string_view::npos ? f.size() : close;
        } else if (c == '\\') {
            ++i;
        } else if (c == ';') {
            out.push_back(f.substr(start, i - start));
            start = i + 1;
        }
    }
    out.push_back(f.substr(std::min(start, f.size())));
    if (out.size() > 3) out.resize(3);
    return out;
}

struct Layout {
    int digitCount = 0;   // placeholders
    int decimalPos = -1;  // placeholders before the point
    int firstZero = INT_MAX;
    int lastZero = 0;     // placeholders up to and including the last '0'
    int scaleAdjust = 0;  // powers of ten: % and per mille up, scaling commas down
    bool thousands = false;
};

Layout ReadLayout(std::string_view section, std::string_view whole) {
    Layout l;
    int thousandPos = -1, thousandCount = 0;
    ScanSection(section, [&](char kind, std::string_view) {
        switch (kind) {
            case '#':
                ++l.digitCount;
                break;
            case '0':
                if (l.firstZero == INT_MAX) l.firstZero = l.digitCount;
                ++l.digitCount;
                l.lastZero = l.digitCount;
                break;
            case '.':
                if (l.decimalPos < 0) l.decimalPos = l.digitCount;
                break;
            case ',':
                if (l.digitCount > 0 && l.decimalPos < 0) {
                    if (thousandPos >= 0) {
                        if (thousandPos == l.digitCount) {
                            ++thousandCount;
                            break;
                        }
                        l.thousands = true;
                    }
                    thousandPos = l.digitCount;
                    thousandCount = 1;
                }
                break;
            case '%':
                l.scaleAdjust += 2;
                break;
            case 'm':
                l.scaleAdjust += 3;
                break;
            default:
                break;
        }
    });
    for (size_t i = 0; i + 1 < section.size(); ++i) {
        const char c = section[i];
        if (c == '\\') {
            ++i;
            continue;
        }
        if (c == '\'' || c == '"') {
            const size_t close = section.find(c, i + 1);
            if (close == std::string_view::npos) break;
            i = close;
            continue;
        }
        if (c != 'E' && c != 'e') continue;
        const char next = section[i + 1];
        const bool sign = next == '+' || next == '-';
        if (next == '0' || (sign && i + 2 < section.size() && section[i + 2] == '0'))
            throw FormatError("exponent number formats are not supported: \"" + std::string(whole) +
                              "\"");
    }
    if (l.decimalPos < 0) l.decimalPos = l.digitCount;
    if (thousandPos >= 0) {
        if (thousandPos == l.decimalPos)
            l.scaleAdjust -= thousandCount * 3;
        else
            l.thousands = true;
    }
    return l;
}

size_t PickSection(const std::vector<std::string_view>& sections, size_t want) {
    return want < sections.size() && !sections[want].empty() ? want : 0;
}

std::string CustomText(Digits n, std::string_view format, const NumberFormatInfo& info,
                       bool floating) {
    const auto sections = Sections(format);
    const bool hasNegativeSection = sections.size() > 1 && !sections[1].empty();
    size_t section = PickSection(sections, n.count == 0 ? 2 : (n.negative ? 1 : 0));
    Layout l;
    for (;;) {
        l = ReadLayout(sections[section], format);
        if (n.count > 0) {
            n.scale += l.scaleAdjust;
            Round(n, n.scale + l.digitCount - l.decimalPos);
            if (n.count == 0) {
                const size_t zero = PickSection(sections, 2);
                if (zero != section) {
                    section = zero;
                    continue;
                }
            }
        }
        break;
    }
    if (n.count == 0 && !floating) n.negative = false;

    // The integer digits, padded with zeros up to the first '0' placeholder.
    std::string integer;
    for (int i = 0; i < n.scale; ++i) integer += n.At(i);
    const int minInt = l.firstZero < l.decimalPos ? l.decimalPos - l.firstZero : 0;
    if (static_cast<int>(integer.size()) < minInt)
        integer.insert(0, static_cast<size_t>(minInt) - integer.size(), '0');
    // The fraction digits the number has after rounding.
    std::string fraction;
    for (int i = std::max(n.scale, 0); i < n.count; ++i) fraction += n.d[static_cast<size_t>(i)];
    for (int z = n.scale; z < 0; ++z) fraction.insert(0, 1, '0');
    const int fracZeros = std::max(l.lastZero - l.decimalPos, 0);

    std::string s;
    if (n.negative && section == 0 && !hasNegativeSection) s += info.negativeSign;
    const int intLen = static_cast<int>(integer.size());
    // Integer digits beyond the placeholders all go where the first placeholder or point is.
    const int extra = intLen - l.decimalPos;
    bool extraWritten = extra <= 0;
    int placeholder = 0;  // placeholders seen
    bool pointWritten = false;
    auto emitInteger = [&](int from, int to) {  // integer digits [from, to) with separators
        for (int i = from; i < to; ++i) {
            s += integer[static_cast<size_t>(i)];
            const int left = intLen - 1 - i;
            if (l.thousands && left > 0 && left % 3 == 0) s += info.groupSeparator;
        }
    };
    ScanSection(sections[section], [&](char kind, std::string_view text) {
        if ((kind == '#' || kind == '0' || kind == '.') && !extraWritten) {
            emitInteger(0, extra);
            extraWritten = true;
        }
        switch (kind) {
            case '#':
            case '0':
                if (placeholder < l.decimalPos) {
                    const int index = extra + placeholder;
                    if (index >= 0) emitInteger(index, index + 1);
                } else {
                    const int k = placeholder - l.decimalPos;
                    if (k < static_cast<int>(fraction.size()))
                        s += fraction[static_cast<size_t>(k)];
                    else if (k < fracZeros)
                        s += '0';
                }
                ++placeholder;
                break;
            case '.':
                if (!pointWritten && placeholder == l.decimalPos &&
                    (fracZeros > 0 || !fraction.empty())) {
                    s += info.decimalSeparator;
                    pointWritten = true;
                }
                break;
            case ',':
                break;
            case '%':
                s += info.percentSymbol;
                break;
            case 'm':
                s += info.perMilleSymbol;
                break;
            default:
                s += text;
                break;
        }
    });
    return s;
}

}  // namespace

const NumberFormatInfo& NumberFormatInfo::EnUs() {
    static const NumberFormatInfo info{};
    return info;
}

const NumberFormatInfo& NumberFormatInfo::Invariant() {
    static const NumberFormatInfo info = [] {
        NumberFormatInfo i;
        i.percentPositivePattern = 0;
        i.percentNegativePattern = 0;
        i.positiveInfinitySymbol = "Infinity";
        i.negativeInfinitySymbol = "-Infinity";
        return i;
    }();
    return info;
}

std::string NumberFormat::Format(double value, std::string_view format,
                                 const NumberFormatInfo& info) {
    if (std::isnan(value)) return info.nanSymbol;
    if (std::isinf(value))
        return value < 0 ? info.negativeInfinitySymbol : info.positiveInfinitySymbol;
    Standard spec;
    Digits n;
    if (!ParseStandard(format, spec)) {
        // Custom formats work on the 15 leading significant digits.
        ExactDigits(value, n);
        RoundHalfEven(n, 15);
        return CustomText(n, format, info, true);
    }
    switch (spec.letter) {
        case 'F':
        case 'N': {
            const int decimals = spec.precision < 0 ? info.numberDecimalDigits : spec.precision;
            FixedDigits(value, decimals, n);
            return FixedText(n, decimals, spec.letter == 'N', info);
        }
        case 'P': {
            const int decimals = spec.precision < 0 ? info.percentDecimalDigits : spec.precision;
            FixedDigits(value, decimals + 2, n);
            if (n.count > 0) n.scale += 2;
            return PercentText(n, decimals, info);
        }
        case 'G':
        case 'R': {
            const char expChar = spec.lower ? 'e' : 'E';
            if (spec.letter == 'G' && spec.precision > 0) {
                ExactDigits(value, n);
                RoundHalfEven(n, spec.precision);
                return GeneralText(n, spec.precision, expChar, info);
            }
            ShortestDigits(value, n);
            // Up to 15 digits before the point are written out in full.
            return GeneralText(n, std::max(n.count, 15), expChar, info);
        }
        default:
            BadFormat(format);
    }
}

std::string NumberFormat::FormatInteger(uint64_t magnitude, bool negative, uint64_t bits,
                                        size_t width, std::string_view format,
                                        const NumberFormatInfo& info) {
    Standard spec;
    Digits n;
    IntegerDigits(magnitude, negative, n);
    if (!ParseStandard(format, spec)) return CustomText(n, format, info, false);
    auto dropNegativeZero = [&] {
        if (n.count == 0) n.negative = false;
    };
    switch (spec.letter) {
        case 'D': {
            std::string digits = std::to_string(magnitude);
            if (spec.precision > static_cast<int>(digits.size()))
                digits.insert(0, static_cast<size_t>(spec.precision) - digits.size(), '0');
            return negative ? info.negativeSign + digits : digits;
        }
        case 'X': {
            if (width < 8) bits &= (uint64_t{1} << (width * 8)) - 1;
            std::array<char, 16> buf{};
            auto r = std::to_chars(buf.data(), buf.data() + buf.size(), bits, 16);
            std::string hex(buf.data(), r.ptr);
            if (!spec.lower)
                std::transform(hex.begin(), hex.end(), hex.begin(),
                               [](char c) { return c >= 'a' ? static_cast<char>(c - 32) : c; });
            if (spec.precision > static_cast<int>(hex.size()))
                hex.insert(0, static_cast<size_t>(spec.precision) - hex.size(), '0');
            return hex;
        }
        case 'F':
        case 'N': {
            const int decimals = spec.precision < 0 ? info.numberDecimalDigits : spec.precision;
            return FixedText(n, decimals, spec.letter == 'N', info);
        }
        case 'P': {
            const int decimals = spec.precision < 0 ? info.percentDecimalDigits : spec.precision;
            if (n.count > 0) n.scale += 2;
            return PercentText(n, decimals, info);
        }
        case 'G': {
            if (spec.precision <= 0) return GeneralText(n, std::max(n.count, n.scale), 'E', info);
            Round(n, spec.precision);
            dropNegativeZero();
            return GeneralText(n, spec.precision, spec.lower ? 'e' : 'E', info);
        }
        default:
            BadFormat(format);
    }
}

std::string NumberFormat::ToText(double value) {
    return Format(value, "R", NumberFormatInfo::Invariant());
}

namespace {
double Power10(int digits) {
    if (digits < 0 || digits > 15) throw std::out_of_range("rounding digits must be 0 to 15");
    static constexpr std::array<double, 16> kPowers = {
        1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    return kPowers[static_cast<size_t>(digits)];
}
constexpr double kRoundLimit = 1e16;  // beyond it a double has no fraction to round
}  // namespace

double NumberFormat::RoundToEven(double value, int digits) {
    const double power = Power10(digits);
    if (!(std::fabs(value) < kRoundLimit)) return value;
    return std::nearbyint(value * power) / power;
}

double NumberFormat::RoundAwayFromZero(double value, int digits) {
    const double power = Power10(digits);
    if (!(std::fabs(value) < kRoundLimit)) return value;
    double whole = 0;
    const double fraction = std::modf(value * power, &whole);
    if (std::fabs(fraction) >= 0.5) whole += fraction > 0 ? 1 : -1;
    return whole / power;
}

}  // namespace dusk::platform
