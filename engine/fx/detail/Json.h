#pragma once
// Reading the JSON of the engine's own data files (layers, materials, animator controllers,
// sprite libraries). Internal to the engine's sources.
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/detail/QuickJson.h"

namespace dusk::engine::fx_detail {

// The text as a JSON object; throws std::runtime_error naming the fault.
inline nlohmann::json ParseObject(std::string_view text, const char* what) {
    nlohmann::json j;
    // Our own files take the one-pass reader; anything it leaves goes to nlohmann, whose
    // errors are the ones reported.
    if (!detail::QuickParseJson(text, j)) {
        try {
            j = nlohmann::json::parse(text);
        } catch (const nlohmann::json::parse_error& e) {
            throw std::runtime_error(std::string("not JSON: ") + e.what());
        }
    }
    if (!j.is_object()) throw std::runtime_error(std::string(what) + " is a JSON object");
    return j;
}

}  // namespace dusk::engine::fx_detail
