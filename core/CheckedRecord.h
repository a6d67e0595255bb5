#pragma once
// Configuration records that can arrive broken (remote values above all) are read all or
// nothing: the text must parse and the record must pass its own Fault() check (empty when
// usable), else the error is logged and the previous value stays.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/Resources.h"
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

namespace dusk {

// A configuration asset holding one checked record under "data": {"data": {...}}. The five
// armory settings assets use it until they become remote-backed assets under their remote keys.
template <class T>
class CheckedReference : public engine::ConfigAsset {
  public:
    T data;

    const T& Value() const { return data; }
    operator const T&() const { return data; }  // NOLINT: reads like the record it holds

    void Bind(std::string_view json) override {
        const auto j = nlohmann::ordered_json::parse(json);
        if (auto it = j.find("data"); it != j.end()) ReadChecked(*it, data, this->assetName());
    }
};

}  // namespace dusk
