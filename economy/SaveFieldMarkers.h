#pragma once
// Markers of save-record fields: Required fields must be present in a stored record,
// AllowDefault ones may hold their default value. They document the stored format; nothing
// checks them.
#include <optional>
#include <string>

namespace dusk {

struct Required {
    std::optional<std::string> Validate;
};

struct AllowDefault {
    std::optional<std::string> Validate;
};

}  // namespace dusk
