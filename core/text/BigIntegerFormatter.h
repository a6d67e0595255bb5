#pragma once
// Whole numbers shortened to at most three digits before the point and two after it, with a
// magnitude suffix: K, M, B, T (localization terms of the sheet Numbers), then generated letter
// sequences "aa", "ab" ... "zzz", each a term of its own.
#include <string>
#include <string_view>
#include <vector>

#include "engine/Reset.h"
#include "platform/text/BigInteger.h"

namespace dusk {

class BigIntegerFormatter {
  public:
    BigIntegerFormatter() = delete;

    // Indexed by thousands groups: 0 units, 1 thousands ... Filled on demand, never shrunk.
    static inline engine::ProcessValue<std::vector<std::string>> suffixes;
    // The number of repeated-letter prefix lengths of the next generation pass, minus one.
    static inline engine::ProcessValue<int> suffixesCounterForGeneration{1};

    // `useDecimals` has no effect on these two.
    static std::string FormatWithSuffix(const platform::BigInteger& number,
                                        bool useDecimals = true);
    // "1234" gives "1.23K", "999" stays "999". Digits are cut, not rounded. A leading '-' is
    // kept in front of the shortened magnitude.
    static std::string FormatNumberWithSuffixString(std::string_view numberAsString,
                                                    bool useDecimals = true);
    static std::string FormatScientific(const platform::BigInteger& number);
    // "123456" gives "1.234e5", or "1e5" without decimals; "999" stays "999".
    static std::string FormatNumberScientificString(std::string_view numberString,
                                                    bool useDecimals = true);
    // The displayed suffix of a table index: the text of its term, empty for index 0.
    static std::string GetSuffixForNumber(int suffixIndex);
    // The entries of indices 0 to 4.
    static std::vector<std::string> CreateSuffixesList();
    // Runs generation passes until the list has an entry `suffixIndex`.
    static void FillSuffixesList(std::vector<std::string>& suffixesList, int suffixIndex);
};

}  // namespace dusk
