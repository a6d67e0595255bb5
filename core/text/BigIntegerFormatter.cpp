/*
 * Shortens numbers by working on their decimal digits as text, so digit count stands in for
 * magnitude. The BigInteger entry points convert to digits and hand over to the string versions.
 * The suffix form picks a thousands group and looks its term up in a table shared by the whole
 * process, which grows when a larger group is asked for.
 */
#include "core/text/BigIntegerFormatter.h"

#include <fmt/format.h>

#include "platform/localization/Localization.h"

namespace dusk {

std::string BigIntegerFormatter::FormatWithSuffix(const platform::BigInteger& number,
                                                  bool useDecimals) {
    return FormatNumberWithSuffixString(platform::BigIntegers::ToDecimal(number), useDecimals);
}

std::string BigIntegerFormatter::FormatNumberWithSuffixString(std::string_view s, bool) {
    // The sign comes off first because the digit count decides the form: with it counted, "-999"
    // would pass for a four-digit number.
    if (!s.empty() && s.front() == '-')
        return fmt::format("-{}", FormatNumberWithSuffixString(s.substr(1)));
    if (s.size() < 4) return std::string(s);
    const size_t a = s.size() - 1;  // the power of ten of the first digit
    // One to three digits stand before the point: "12345" has a = 4, so head = 2, the text is
    // "12.34" and the suffix index 1.
    const size_t head = a % 3 + 1;
    std::string text(s.substr(0, head));
    text += '.';
    text += s.substr(head, 2);
    while (text.back() == '0') text.pop_back();
    // The point stops the zero trimming, so "100000" goes from "100.00" to "100." and then to
    // "100".
    if (text.back() == '.') text.pop_back();
    return text + GetSuffixForNumber(static_cast<int>(a / 3));
}

std::string BigIntegerFormatter::FormatScientific(const platform::BigInteger& number) {
    return FormatNumberScientificString(platform::BigIntegers::ToDecimal(number), true);
}

std::string BigIntegerFormatter::FormatNumberScientificString(std::string_view s,
                                                              bool useDecimals) {
    if (s.size() < 4) return std::string(s);
    const std::string exponent = std::to_string(s.size() - 1);
    if (!useDecimals) return std::string(s.substr(0, 1)) + "e" + exponent;
    // Trailing zeros stay here: "1000" gives "1.000e3".
    return std::string(s.substr(0, 1)) + "." + std::string(s.substr(1, 3)) + "e" + exponent;
}

std::string BigIntegerFormatter::GetSuffixForNumber(int suffixIndex) {
    if (suffixIndex < 0) return {};
    if (suffixes->empty()) *suffixes = CreateSuffixesList();
    const auto index = static_cast<size_t>(suffixIndex);
    if (index >= suffixes->size()) FillSuffixesList(*suffixes, suffixIndex);
    // Taken only after the fill, since growing the vector can move its entries.
    const std::string& entry = (*suffixes)[index];
    if (entry.empty()) return {};
    return platform::Localization::GetTranslation(entry).value_or("");
}

std::vector<std::string> BigIntegerFormatter::CreateSuffixesList() {
    return {"", "Numbers/thousand_abbr", "Numbers/million_abbr", "Numbers/billion_abbr",
            "Numbers/trillion_abbr"};
}

void BigIntegerFormatter::FillSuffixesList(std::vector<std::string>& suffixesList,
                                           int suffixIndex) {
    if (suffixIndex < 0) return;
    while (suffixesList.size() <= static_cast<size_t>(suffixIndex)) {
        // The first pass, with c = 1, adds 26 * 2 * 26 = 1352 entries: "aa" to "az", "aaa" to
        // "aaz", then "ba" and on.
        const int c = *suffixesCounterForGeneration;
        for (char x = 'a'; x <= 'z'; ++x)
            for (int n = 1; n <= c + 1; ++n)
                for (char y = 'a'; y <= 'z'; ++y)
                    suffixesList.push_back(std::string(static_cast<size_t>(n), x) + y);
        ++*suffixesCounterForGeneration;
    }
}

}  // namespace dusk
