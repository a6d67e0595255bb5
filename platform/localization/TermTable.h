#pragma once
// The term table of the localization service, read from JSON:
//
//   {
//     "languages": [ { "name": "English", "code": "en" },
//                    { "name": "Arabic", "code": "ar", "rightToLeft": true } ],
//     "terms": { "Settings/AppInfo": [ "Version [appVersion]", "..." ],
//                "aa": [ "aa" ] }
//   }
//
// One table, a column per language: each term holds its texts in the order of "languages",
// the first language being the default. A row may be shorter than the language list; a missing
// or empty cell means the language has no text of its own for the term. Term names are the
// sheet and the key joined by "/", or a bare key.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/localization/Localization.h"

namespace dusk::platform {

struct TermTable {
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };

    std::vector<Language> languages;
    // Every row has one text per language.
    std::unordered_map<std::string, std::vector<std::string>, Hash, std::equal_to<>> terms;

    // Throws FormatError naming what is wrong: not JSON, no languages, a language without a
    // name or code, a name offered twice, a row that is not a list of texts or has more texts
    // than there are languages.
    static TermTable Parse(std::string_view json);
    // English alone and no terms: what the game runs with when the file cannot be read.
    static TermTable Fallback();
};

}  // namespace dusk::platform
