#include "platform/localization/TermTable.h"

#include <nlohmann/json.hpp>

#include "platform/FormatError.h"

namespace dusk::platform {
namespace {

[[noreturn]] void Fail(const std::string& what) { throw FormatError("term table: " + what); }

std::string Text(const nlohmann::json& j, const std::string& where) {
    if (!j.is_string()) Fail(where + " is not a text");
    return j.get<std::string>();
}

}  // namespace

TermTable TermTable::Parse(std::string_view json) {
    nlohmann::json root;
    try {
        root = nlohmann::json::parse(json);
    } catch (const nlohmann::json::exception& e) {
        Fail(std::string("not JSON: ") + e.what());
    }
    if (!root.is_object()) Fail("not an object");
    TermTable table;
    const auto languages = root.find("languages");
    if (languages == root.end() || !languages->is_array() || languages->empty())
        Fail("\"languages\" must list at least one language");
    for (const auto& l : *languages) {
        if (!l.is_object()) Fail("a language is not an object");
        Language language;
        const auto name = l.find("name"), code = l.find("code"), rtl = l.find("rightToLeft");
        if (name == l.end() || code == l.end()) Fail("a language needs a name and a code");
        language.name = Text(*name, "a language's name");
        language.code = Text(*code, "the code of \"" + language.name + "\"");
        if (language.name.empty() || language.code.empty())
            Fail("a language's name and code must not be empty");
        if (rtl != l.end()) {
            if (!rtl->is_boolean())
                Fail("\"rightToLeft\" of \"" + language.name + "\" is not true or false");
            language.rightToLeft = rtl->get<bool>();
        }
        for (const Language& other : table.languages)
            if (other.name == language.name)
                Fail("language \"" + language.name + "\" offered twice");
        table.languages.push_back(std::move(language));
    }
    const auto terms = root.find("terms");
    if (terms == root.end() || !terms->is_object()) Fail("\"terms\" must be an object");
    table.terms.reserve(terms->size());
    for (const auto& [term, row] : terms->items()) {
        if (!row.is_array()) Fail("term \"" + term + "\" is not a list of texts");
        if (row.size() > table.languages.size())
            Fail("term \"" + term + "\" has more texts than there are languages");
        std::vector<std::string> texts;
        texts.reserve(table.languages.size());
        for (const auto& cell : row) texts.push_back(Text(cell, "a text of \"" + term + "\""));
        texts.resize(table.languages.size());
        table.terms.emplace(term, std::move(texts));
    }
    return table;
}

TermTable TermTable::Fallback() {
    TermTable table;
    table.languages.push_back({"English", "en", false});
    return table;
}

}  // namespace dusk::platform
