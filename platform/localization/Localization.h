#pragma once
// The localization service: terms named "Sheet/Key" with one text per language, the languages
// offered, the current language, and a notification after it changes.
//
// The table is read on first use from assets/localization/terms.json (see TermTable.h for the
// file's form). A term the table lacks gives nothing and logs one warning per term; a term
// without a text in the current language gives the first language's text. Texts of a
// right-to-left language pass through the right-to-left fix for display.
//
// The language choice lives here, and so does its keeping: a language the player chooses is
// stored in the preferences, and the next run starts in it (a first run in the desktop's
// language when the table offers it, else in English).
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Event.h"

namespace dusk::platform {

struct Language {
    std::string name;  // as SetCurrentLanguage takes it: "English"
    std::string code;  // "en"
    bool rightToLeft = false;
};

class Localization {
  public:
    Localization() = delete;

    using RightToLeftFix = std::function<std::string(std::string_view)>;

    // Called after the current language has changed.
    static inline engine::StaticEvent<> OnLocalizeEvent;

    // The text of `term` in the current language, fixed for display when the language reads
    // right to left and `fixForRightToLeft` is set; nothing when the table has no such term
    // (and one warning per term). A term with no text at all gives the empty text.
    static std::optional<std::string> GetTranslation(std::string_view term,
                                                     bool fixForRightToLeft = true);
    static bool HasTerm(std::string_view term);

    static const std::vector<Language>& Languages();
    static const std::string& CurrentLanguage();
    static const std::string& CurrentLanguageCode();
    // Switches to the language of that name and raises OnLocalizeEvent; false (and a warning)
    // for a name the table does not offer. Choosing the current language again changes nothing.
    static bool SetCurrentLanguage(std::string_view name);
    // The player's choice: switches as SetCurrentLanguage does and stores the name in the
    // preferences (written at once) for the next run.
    static bool ChooseLanguage(std::string_view name);
    // At start-up: the stored choice when the table offers it, else the language whose code
    // starts the desktop's locale (LC_ALL, LC_MESSAGES, then LANG: "de_DE.UTF-8" is "de"),
    // else English, else the first language.
    static void StartInKeptLanguage();
    static constexpr const char* kLanguageKey = "Language";

    // Replaces the table by the JSON text's; the current language becomes the first one, or
    // stays when the new table offers it too. Throws FormatError for a text that is not a
    // term table, keeping the old table.
    static void LoadTerms(std::string_view json);

    // The display fix for right-to-left languages; the default is DefaultRightToLeftFix. An
    // empty function restores the default.
    static void SetRightToLeftFix(RightToLeftFix fix);
    // Reverses the order of the characters for a renderer that draws left to right, keeping
    // runs of digits, markup tags ("[b]", "<color=red>") and placeholders ("[amount]") as they
    // are; line breaks are kept in place, with no line-length limit.
    static std::string DefaultRightToLeftFix(std::string_view text);
};

}  // namespace dusk::platform
