#pragma once
// A small JSON reader for the engine's own data files (the sprite table and the icon set).
// The engine layer keeps no JSON library of its own; the game's records use the platform's.
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace dusk::engine::json {

struct Value;
using Object = std::map<std::string, Value, std::less<>>;
using Array = std::vector<Value>;

struct Value {
    std::variant<std::nullptr_t, bool, double, std::string, std::shared_ptr<Array>,
                 std::shared_ptr<Object>>
        v = nullptr;

    bool isObject() const { return std::holds_alternative<std::shared_ptr<Object>>(v); }
    bool isArray() const { return std::holds_alternative<std::shared_ptr<Array>>(v); }
    bool isString() const { return std::holds_alternative<std::string>(v); }
    bool isNumber() const { return std::holds_alternative<double>(v); }
    // Null when this is not an object or has no such key.
    const Value* Find(std::string_view key) const;
    const Object* object() const;
    const Array* array() const;
    std::string String(std::string_view fallback = {}) const;
    double Number(double fallback = 0) const;
};

struct ParseError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Throws ParseError with the offset of the fault.
Value Parse(std::string_view text);

}  // namespace dusk::engine::json
