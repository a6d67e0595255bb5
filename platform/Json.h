#pragma once
// JSON records over record descriptions (platform/Record.h), for configuration assets and
// remote values:
//
//   BattleSettings s;                       // constructor defaults
//   platform::json::Read(text, s);          // keys present in the text replace them
//   std::string out = platform::json::Write(s, /*indented=*/true);
//
// Keys are the C++ field names: an exact match first, otherwise regardless of case; keys no
// field matches are ignored; absent keys keep the value already there. Enums read by number
// or by name and are written by number, except fields listed in DUSK_JSON_ENUMS_BY_NAME.
// 2-vectors are {"x", "y"}; dates ISO 8601 texts; time spans "[-][d.]hh:mm:ss[.fffffff]".
// Lists replace the list already there.
//
// A configuration asset binds itself in one line:
//   void Bind(std::string_view json) override { platform::json::Read(json, *this); }
#include <ostream>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/FormatError.h"
#include "platform/Record.h"
#include "platform/detail/Codec.h"

namespace dusk::platform::json {

namespace detail {
nlohmann::ordered_json Parse(std::string_view text);
[[noreturn]] void Rethrow(const platform::detail::PathError& e);
std::string Dump(const nlohmann::ordered_json& j, bool indented);
}  // namespace detail

// Binds a parsed value onto `into`, all or nothing. Returns false, leaving `into` as it was,
// when `j` is null (no object); throws FormatError, leaving `into` as it was, when `j` does not
// fit T.
template <class T>
bool ReadValue(const nlohmann::ordered_json& j, T& into) {
    if (j.is_null()) return false;
    platform::detail::JsonContext c;
    try {
        platform::detail::BindAllOrNothing(j, into, c);
    } catch (const platform::detail::PathError& e) {
        detail::Rethrow(e);
    } catch (const nlohmann::ordered_json::exception& e) {
        throw FormatError(std::string("JSON: ") + e.what());
    }
    return true;
}

// The same from text; malformed JSON throws FormatError and leaves `into` as it was.
template <class T>
bool Read(std::string_view text, T& into) {
    return ReadValue(detail::Parse(text), into);
}

template <class T>
nlohmann::ordered_json ToJson(const T& value) {
    nlohmann::ordered_json j;
    platform::detail::JsonContext c;
    try {
        platform::detail::ToJson(value, j, c);
    } catch (const platform::detail::PathError& e) {
        detail::Rethrow(e);
    }
    return j;
}

template <class T>
std::string Write(const T& value, bool indented = false) {
    return detail::Dump(ToJson(value), indented);
}

}  // namespace dusk::platform::json

namespace dusk::platform {
// Test printing of described records (gtest finds it through the records' PrintTo).
template <class T, class Os>
void PrintRecord(const T& value, Os& os) {
    os << json::Write(value);
}
}  // namespace dusk::platform
