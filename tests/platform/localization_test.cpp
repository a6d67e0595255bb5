/*
 * Checks how texts are looked up by term and language, how right-to-left texts are reordered, and
 * which language a run starts in. Most tests replace the shipped terms with a small table in
 * memory and then read and switch the language through static calls, so the table and current
 * language are state shared by the whole process. An engine reset discards that state, and the
 * next use reads the terms file again. The tests of the kept language also redirect the data
 * folder and the locale variables, and put both back afterwards.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/Application.h"
#include "engine/Resources.h"
#include "platform/FormatError.h"
#include "platform/Preferences.h"
#include "platform/localization/Localization.h"
#include "tests/support/EngineTest.h"

namespace dusk::platform {
namespace {

// A term's texts stand in the order of the languages, so index 1 is German. "Button/Off" stops
// after English and "Common/Empty" has no text, which covers the two ways a translation can be
// absent.
constexpr const char* kTable = R"({
  "languages": [ {"name": "English", "code": "en"}, {"name": "German", "code": "de"},
                 {"name": "Arabic", "code": "ar", "rightToLeft": true} ],
  "terms": {
    "Button/On": ["On", "An", "abc 12.5"],
    "Button/Off": ["Off"],
    "Common/Empty": []
  }
})";

// Starts each test from the small table, with English, its first language, as the current one.
class LocalizationTest : public test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        Localization::LoadTerms(kTable);
    }
    // Counts the log lines containing the given text, so a test can tell one warning from a
    // repeated one.
    static int Count(const std::string& needle) {
        const auto logs = LogTexts();
        return static_cast<int>(std::count_if(logs.begin(), logs.end(), [&](const std::string& l) {
            return l.find(needle) != std::string::npos;
        }));
    }
};

TEST_F(LocalizationTest, LooksUpTermsInTheCurrentLanguage) {
    EXPECT_EQ(Localization::CurrentLanguage(), "English");
    EXPECT_EQ(Localization::CurrentLanguageCode(), "en");
    EXPECT_EQ(Localization::GetTranslation("Button/On"), "On");
    ASSERT_TRUE(Localization::SetCurrentLanguage("German"));
    EXPECT_EQ(Localization::CurrentLanguageCode(), "de");
    EXPECT_EQ(Localization::GetTranslation("Button/On"), "An");
    // No German text of its own: the first language's.
    EXPECT_EQ(Localization::GetTranslation("Button/Off"), "Off");
    // A term with no text at all exists, with the empty text.
    EXPECT_EQ(Localization::GetTranslation("Common/Empty"), "");
    EXPECT_TRUE(Localization::HasTerm("Common/Empty"));
}

// An unknown term gives no value, unlike a known term without text, which gives an empty string.
// The second lookup must not log again, or a text asked for repeatedly would flood the log.
TEST_F(LocalizationTest, AMissingTermGivesNothingAndWarnsOnce) {
    EXPECT_EQ(Localization::GetTranslation("Settings/Missing"), std::nullopt);
    EXPECT_EQ(Localization::GetTranslation("Settings/Missing"), std::nullopt);
    EXPECT_FALSE(Localization::HasTerm("Settings/Missing"));
    EXPECT_EQ(Count("no term \"Settings/Missing\""), 1);
}

TEST_F(LocalizationTest, ChangingTheLanguageNotifiesOnlyOnAChange) {
    int calls = 0;
    std::string seen;
    Localization::OnLocalizeEvent.AddLambda([&] {
        ++calls;
        // Reads the language inside the callback, so the switch must be complete before listeners
        // are told.
        seen = Localization::CurrentLanguage();
    });
    EXPECT_TRUE(Localization::SetCurrentLanguage("German"));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(seen, "German");
    // Choosing the current language again succeeds but notifies nobody.
    EXPECT_TRUE(Localization::SetCurrentLanguage("German"));
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(Localization::SetCurrentLanguage("Klingon"));
    // Names are compared with case, so "german" is as unknown as "Klingon"; both leave the
    // language and the call count alone.
    EXPECT_FALSE(Localization::SetCurrentLanguage("german"));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Localization::CurrentLanguage(), "German");
    EXPECT_EQ(Count("no language \"Klingon\""), 1);
}

TEST_F(LocalizationTest, RightToLeftTextsPassThroughTheFix) {
    ASSERT_TRUE(Localization::SetCurrentLanguage("Arabic"));
    // Characters reversed, the number kept in its order.
    EXPECT_EQ(Localization::GetTranslation("Button/On"), "12.5 cba");
    // Passing false skips the fix and gives the text as stored in the table.
    EXPECT_EQ(Localization::GetTranslation("Button/On", false), "abc 12.5");
    // The first language's text stands in unfixed.
    EXPECT_EQ(Localization::GetTranslation("Button/Off"), "Off");
    // A fix set here takes the place of the default one and receives the stored text, not an
    // already reversed one. An empty function brings the default back.
    Localization::SetRightToLeftFix([](std::string_view t) { return "<" + std::string(t) + ">"; });
    EXPECT_EQ(Localization::GetTranslation("Button/On"), "<abc 12.5>");
    Localization::SetRightToLeftFix({});
    EXPECT_EQ(Localization::GetTranslation("Button/On"), "12.5 cba");
}

// The order of the pieces is reversed within each line, while a number, a tag or a placeholder
// moves as one piece. "ab 2024 cd" becomes "dc 2024 ba" with the year intact. Round brackets are
// swapped as well, so "(ab)" gives "(ba)" and not ")ba(". A square bracket that is not closed is
// an ordinary character. The last case needs reversal by character, since reversing the bytes of
// UTF-8 would break its letters.
TEST(LocalizationFixTest, KeepsDigitsTagsPlaceholdersAndLines) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"abc", "cba"},
        {"ab 2024 cd", "dc 2024 ba"},
        {"x 1,234.5", "1,234.5 x"},
        {"[b]ab[b] [amount]", "[amount] [b]ba[b]"},
        {"<color=red>ab</color>", "</color>ba<color=red>"},
        {"(ab)", "(ba)"},
        {"ab\ncd", "ba\ndc"},
        {"a[b", "b[a"},
        {"\u0645\u0631\u062D\u0628\u0627", "\u0627\u0628\u062D\u0631\u0645"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(Localization::DefaultRightToLeftFix(in), out) << in;
}

// Each entry breaks one rule: it must be JSON, an object, with at least one language; a language
// needs a code, a name that is not empty and not repeated, and a true or false for rightToLeft;
// the terms must be there, as lists of strings, with no more texts than there are languages.
TEST_F(LocalizationTest, ABadTableIsRefusedAndTheOldOneKept) {
    const char* bad[] = {
        "not json",
        "[]",
        R"({"languages": [], "terms": {}})",
        R"({"languages": [{"name": "English"}], "terms": {}})",
        R"({"languages": [{"name": "", "code": "en"}], "terms": {}})",
        R"({"languages": [{"name": "A", "code": "a"}, {"name": "A", "code": "b"}], "terms": {}})",
        R"({"languages": [{"name": "A", "code": "a", "rightToLeft": "yes"}], "terms": {}})",
        R"({"languages": [{"name": "A", "code": "a"}]})",
        R"({"languages": [{"name": "A", "code": "a"}], "terms": {"x": "text"}})",
        R"({"languages": [{"name": "A", "code": "a"}], "terms": {"x": [1]}})",
        R"({"languages": [{"name": "A", "code": "a"}], "terms": {"x": ["a", "b"]}})",
    };
    for (const char* json : bad) EXPECT_THROW(Localization::LoadTerms(json), FormatError) << json;
    // After the failed loads the first table still answers, so a load has to check the whole input
    // before replacing anything.
    EXPECT_EQ(Localization::GetTranslation("Button/On"), "On");
}

TEST_F(LocalizationTest, ANewTableKeepsTheLanguageItAlsoOffers) {
    Localization::SetCurrentLanguage("German");
    Localization::LoadTerms(R"({"languages": [{"name": "English", "code": "en"},
        {"name": "German", "code": "de"}], "terms": {"Button/On": ["On", "Ein"]}})");
    // German is in the new table as well, so it stays current and its new text is used.
    EXPECT_EQ(Localization::GetTranslation("Button/On"), "Ein");
    Localization::LoadTerms(R"({"languages": [{"name": "French", "code": "fr"}], "terms": {}})");
    // German is not offered here, so the current language falls to the first one in the table.
    EXPECT_EQ(Localization::CurrentLanguage(), "French");
}

// Covers two failures in turn: no terms file, then a file that is valid JSON but has a number
// where the languages belong. Both must end in English alone, with no terms.
TEST_F(LocalizationTest, AnUnreadableFileLeavesEnglishWithoutTerms) {
    // Kept to be put back at the end, because the resource root outlives this test and later ones
    // read the shipped files through it.
    const auto root = engine::Resources::Root();
    const auto dir = std::filesystem::temp_directory_path() /
                     ("dusk_localization_test_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "localization");
    engine::Resources::SetRoot(dir);
    for (bool present : {false, true}) {
        if (present) std::ofstream(dir / "localization" / "terms.json") << "{\"languages\": 3}";
        // Forgets the table loaded in SetUp, so the next call has to go to the file under the new
        // root.
        engine::Engine::Get().Reset();
        EXPECT_EQ(Localization::Languages().size(), 1u);
        EXPECT_EQ(Localization::CurrentLanguage(), "English");
        EXPECT_EQ(Localization::GetTranslation("Button/On"), std::nullopt);
        EXPECT_EQ(Count("every text shows as missing"), 1);
    }
    engine::Resources::SetRoot(root);
    std::filesystem::remove_all(dir);
}

// The shipped table: English first, the languages of the selection screen, and a text for
// every term the number and time formats ask for.
TEST_F(LocalizationTest, TheShippedTableCoversTheFormats) {
    engine::Engine::Get().Reset();  // back to the file
    const auto& languages = Localization::Languages();
    // Stops the test if the list is short, since the lines below index its first element.
    ASSERT_GE(languages.size(), 3u);
    EXPECT_EQ(languages[0].name, "English");
    EXPECT_EQ(languages[0].code, "en");
    for (const char* code : {"de", "fr"})
        EXPECT_TRUE(std::any_of(languages.begin(), languages.end(), [&](const Language& l) {
            return l.code == code;
        })) << code;
    // A missing term and an empty text both become "" here, so either one fails the check.
    for (const char* term : {"Numbers/thousand_abbr", "Numbers/million_abbr",
                             "Numbers/billion_abbr", "Numbers/trillion_abbr", "Time/days_abbr",
                             "Time/hours_abbr", "Time/minutes_abbr", "Time/seconds_abbr"})
        EXPECT_NE(Localization::GetTranslation(term).value_or(""), "") << term;
    int letters = 0;
    for (char x = 'a'; x <= 'z'; ++x)
        for (int n = 1; n <= 2; ++n)
            for (char y = 'a'; y <= 'z'; ++y) {
                // Builds one letter once or twice followed by another, such as "ab" and "aab".
                // Each such term must exist and have itself as its text; 26 x 2 x 26 gives the
                // 1352 expected below.
                const std::string term = std::string(static_cast<size_t>(n), x) + y;
                letters += Localization::GetTranslation(term) == term;
            }
    EXPECT_EQ(letters, 1352);
}

// The kept language: a choice survives the run, a first run takes the desktop's language.
struct KeptCase {
    const char* name;
    const char* stored;  // "" for none
    const char* lang;    // LANG; LC_ALL and LC_MESSAGES are unset
    const char* expected;
};
void PrintTo(const KeptCase& c, std::ostream* os) { *os << c.name; }

// Gives the preferences a temporary folder and clears the locale variables, so neither the user's
// own choice nor their desktop can decide a result. SetUp must not ask for the parameter, because
// a plain TEST_F uses this fixture too and has none.
class KeptLanguageTest : public LocalizationTest, public ::testing::WithParamInterface<KeptCase> {
  protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("dusk_language_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        oldDir = engine::Application::dataDirOverride;
        engine::Application::dataDirOverride = dir.string();
        // Remembers just the variables that are set, as copies, since the pointer from getenv may
        // not stay valid once the environment changes.
        for (const char* v : {"LC_ALL", "LC_MESSAGES", "LANG"})
            if (const char* value = std::getenv(v)) saved.emplace_back(v, value);
        ::unsetenv("LC_ALL");
        ::unsetenv("LC_MESSAGES");
        // Comes last, so the folder and the environment are in place before the engine is set up.
        LocalizationTest::SetUp();
    }
    void TearDown() override {
        LocalizationTest::TearDown();
        engine::Application::dataDirOverride = oldDir;
        std::filesystem::remove_all(dir);
        ::unsetenv("LANG");
        // LANG was removed just before, so a variable that was unset at the start is unset again,
        // and the others get their old values.
        for (const auto& [v, value] : saved) ::setenv(v.c_str(), value.c_str(), 1);
    }
    std::filesystem::path dir;
    std::string oldDir;
    std::vector<std::pair<std::string, std::string>> saved;
};

TEST_P(KeptLanguageTest, TheNextRunStartsInIt) {
    const KeptCase& c = GetParam();
    ::setenv("LANG", c.lang, 1);
    // An empty string means nothing is stored, so the key is not written at all and the case acts
    // as a first run.
    if (*c.stored) Preferences::SetString(Localization::kLanguageKey, c.stored);
    Localization::StartInKeptLanguage();
    EXPECT_EQ(Localization::CurrentLanguage(), c.expected);
}

// A stored name wins over the desktop's German. Without a usable one, "de_DE.UTF-8" and plain "de"
// both lead to German through the language code. French is not in the small table and "C" names no
// language, so those two cases end in English, the first language.
INSTANTIATE_TEST_SUITE_P(
    Localization, KeptLanguageTest,
    ::testing::Values(KeptCase{"StoredChoice", "Arabic", "de_DE.UTF-8", "Arabic"},
                      KeptCase{"DesktopLanguage", "", "de_DE.UTF-8", "German"},
                      KeptCase{"DesktopLanguageNotOffered", "", "fr_FR.UTF-8", "English"},
                      KeptCase{"StoredNameNoLongerOffered", "Klingon", "de", "German"},
                      KeptCase{"PlainLocale", "", "C.UTF-8", "English"}),
    [](const auto& p) { return std::string(p.param.name); });

// The British locale would lead to English, so German after the reset can only come from the
// stored choice.
TEST_F(KeptLanguageTest, AChoiceIsWrittenAndReadByTheNextRun) {
    ::setenv("LANG", "en_GB", 1);
    ASSERT_TRUE(Localization::ChooseLanguage("German"));
    engine::Engine::Get().Reset();  // a new run reads the file again
    // The reset dropped the small table, so it is loaded again before the start language is picked
    // from it.
    Localization::LoadTerms(kTable);
    Localization::StartInKeptLanguage();
    EXPECT_EQ(Localization::CurrentLanguage(), "German");
    EXPECT_FALSE(Localization::ChooseLanguage("Klingon"));
    // A refused choice must leave the stored one as it was.
    EXPECT_EQ(Preferences::GetString(Localization::kLanguageKey), "German");
}

}  // namespace
}  // namespace dusk::platform
