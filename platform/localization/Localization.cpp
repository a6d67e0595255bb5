#include "platform/localization/Localization.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <unordered_set>

#include "engine/Log.h"
#include "engine/Reset.h"
#include "engine/Resources.h"
#include "platform/Preferences.h"
#include "platform/localization/TermTable.h"
#include "platform/text/Utf8.h"

namespace dusk::platform {
namespace {

constexpr std::string_view kTermsFile = "localization/terms.json";

struct State {
    bool loaded = false;
    TermTable table;
    size_t current = 0;
    std::unordered_set<std::string, TermTable::Hash, std::equal_to<>> warned;
    Localization::RightToLeftFix fix;
};

State& S() {
    static engine::ProcessValue<State> state;
    return *state;
}

State& Loaded() {
    State& s = S();
    if (s.loaded) return s;
    s.loaded = true;
    try {
        s.table = TermTable::Parse(engine::Resources::ReadText(kTermsFile));
    } catch (const std::exception& e) {
        engine::Log::Error("Localization: {}: {}; every text shows as missing", kTermsFile,
                           e.what());
        s.table = TermTable::Fallback();
    }
    s.current = 0;
    return s;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// One line of the fix: split into units that keep their inner order, then reverse the units.
std::string FixLine(std::string_view line) {
    std::vector<std::string> units;
    for (size_t i = 0; i < line.size();) {
        const char c = line[i];
        size_t len = 0;
        if (c == '[' || c == '<') {
            // A tag or placeholder up to its closing bracket, with no other opening inside.
            const char close = c == '[' ? ']' : '>';
            size_t j = i + 1;
            while (j < line.size() && line[j] != close && line[j] != c) ++j;
            if (j < line.size() && line[j] == close) len = j + 1 - i;
        } else if (IsDigit(c)) {
            size_t j = i + 1;
            while (j < line.size() &&
                   (IsDigit(line[j]) || ((line[j] == '.' || line[j] == ',' || line[j] == ':') &&
                                         j + 1 < line.size() && IsDigit(line[j + 1]))))
                ++j;
            len = j - i;
        }
        if (len == 0)
            len = std::min(Utf8SequenceLength(static_cast<unsigned char>(c)), line.size() - i);
        std::string unit(line.substr(i, len));
        // Parentheses face the other way once the order is reversed.
        if (unit == "(")
            unit = ")";
        else if (unit == ")")
            unit = "(";
        units.push_back(std::move(unit));
        i += len;
    }
    std::string out;
    out.reserve(line.size());
    for (auto it = units.rbegin(); it != units.rend(); ++it) out += *it;
    return out;
}

}  // namespace

std::optional<std::string> Localization::GetTranslation(std::string_view term,
                                                        bool fixForRightToLeft) {
    State& s = Loaded();
    const auto it = s.table.terms.find(term);
    if (it == s.table.terms.end()) {
        if (s.warned.emplace(term).second)
            engine::Log::Warning("Localization: no term \"{}\"", term);
        return std::nullopt;
    }
    const std::string& own = it->second[s.current];
    if (own.empty()) return it->second.front();
    if (fixForRightToLeft && s.table.languages[s.current].rightToLeft)
        return s.fix ? s.fix(own) : DefaultRightToLeftFix(own);
    return own;
}

bool Localization::HasTerm(std::string_view term) {
    const State& s = Loaded();
    return s.table.terms.find(term) != s.table.terms.end();
}

const std::vector<Language>& Localization::Languages() { return Loaded().table.languages; }

const std::string& Localization::CurrentLanguage() {
    const State& s = Loaded();
    return s.table.languages[s.current].name;
}

const std::string& Localization::CurrentLanguageCode() {
    const State& s = Loaded();
    return s.table.languages[s.current].code;
}

bool Localization::SetCurrentLanguage(std::string_view name) {
    State& s = Loaded();
    const auto& languages = s.table.languages;
    const auto it = std::find_if(languages.begin(), languages.end(),
                                 [&](const Language& l) { return l.name == name; });
    if (it == languages.end()) {
        engine::Log::Warning("Localization: no language \"{}\"", name);
        return false;
    }
    const auto index = static_cast<size_t>(it - languages.begin());
    if (index == s.current) return true;
    s.current = index;
    OnLocalizeEvent.Raise();
    return true;
}

bool Localization::ChooseLanguage(std::string_view name) {
    if (!SetCurrentLanguage(name)) return false;
    Preferences::SetString(kLanguageKey, name);
    Preferences::Flush();
    return true;
}

void Localization::StartInKeptLanguage() {
    const auto& languages = Loaded().table.languages;
    auto offered = [&](auto&& match) {
        return std::find_if(languages.begin(), languages.end(), match) != languages.end();
    };
    const std::string kept = Preferences::GetString(kLanguageKey);
    if (!kept.empty() && offered([&](const Language& l) { return l.name == kept; })) {
        SetCurrentLanguage(kept);
        return;
    }
    std::string locale;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(variable); value && *value) {
            locale = value;
            break;
        }
    const std::string code = locale.substr(0, locale.find_first_of("_.@"));
    for (const Language& l : languages)
        if (!code.empty() && l.code == code) {
            SetCurrentLanguage(l.name);
            return;
        }
    if (offered([](const Language& l) { return l.name == "English"; }))
        SetCurrentLanguage("English");
    else if (!languages.empty())
        SetCurrentLanguage(languages.front().name);
}

void Localization::LoadTerms(std::string_view json) {
    TermTable table = TermTable::Parse(json);
    State& s = S();
    const std::string previous = s.loaded ? s.table.languages[s.current].name : std::string();
    s.table = std::move(table);
    s.loaded = true;
    s.warned.clear();
    const auto& languages = s.table.languages;
    const auto it = std::find_if(languages.begin(), languages.end(),
                                 [&](const Language& l) { return l.name == previous; });
    s.current = it == languages.end() ? 0 : static_cast<size_t>(it - languages.begin());
}

void Localization::SetRightToLeftFix(RightToLeftFix fix) { S().fix = std::move(fix); }

std::string Localization::DefaultRightToLeftFix(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    size_t start = 0;
    for (;;) {
        const size_t end = text.find('\n', start);
        out += FixLine(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) break;
        out += '\n';
        start = end + 1;
    }
    return out;
}

}  // namespace dusk::platform
