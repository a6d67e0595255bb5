#pragma once
// Configuration records that can arrive broken (remote values above all) are read all or
// nothing: the text must parse and the record must pass its own Fault() check (empty when
// usable), else the error is logged and the previous value stays.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "platform/Json.h"

namespace dusk {

template <class T>
bool ReadChecked(const nlohmann::ordered_json& j, T& into, std::string_view what) {
    T next = into;
    try {
        platform::json::ReadValue(j, next);
    } catch (const std::exception& e) {
        engine::Log::Error("{}: refused, not readable ({}); the previous value stays", what,
                           e.what());
        return false;
    }
    if (std::string fault = next.Fault(); !fault.empty()) {
        engine::Log::Error("{}: refused, {}; the previous value stays", what, fault);
        return false;
    }
    into = std::move(next);
    return true;
}

template <class T>
bool ReadChecked(std::string_view text, T& into, std::string_view what) {
    nlohmann::ordered_json j;
    try {
        j = nlohmann::ordered_json::parse(text);
    } catch (const std::exception& e) {
        engine::Log::Error("{}: refused, not JSON ({}); the previous value stays", what, e.what());
        return false;
    }
    return ReadChecked(j, into, what);
}

}  // namespace dusk
