#pragma once
// Composite formats: "{0}", "{1:N2}", "{0,-8}" and "{{" "}}" for braces. Doubles and integers
// take the number formats of NumberFormat; texts ignore a format. The invariant culture
// unless one is given.
#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "platform/text/NumberFormat.h"

namespace dusk::platform {

// One argument of a composite format.
class FormatArg {
  public:
    FormatArg(std::string_view text) : value_(text) {}  // NOLINT: arguments convert
    FormatArg(const std::string& text) : value_(std::string_view(text)) {}  // NOLINT
    FormatArg(const char* text) : value_(std::string_view(text)) {}         // NOLINT
    FormatArg(double number) : value_(number) {}                            // NOLINT
    // A float has its own shortest form; convert it explicitly.
    FormatArg(float) = delete;
    FormatArg(bool flag) : value_(flag) {}  // NOLINT: "True" / "False"
    template <std::integral T>
    requires(!std::is_same_v<T, bool> && !std::is_same_v<T, char>) FormatArg(T number)  // NOLINT
        : value_(Integer{number < 0,
                         static_cast<uint64_t>(static_cast<std::make_unsigned_t<T>>(number)),
                         sizeof(T)}) {}

    std::string Text(std::string_view format, const NumberFormatInfo& info) const;

  private:
    struct Integer {
        bool negative;
        uint64_t bits;  // two's complement in `width` bytes
        size_t width;
    };
    std::variant<std::string_view, double, bool, Integer> value_;
};

class Composite {
  public:
    Composite() = delete;

    // Throws FormatError for a malformed format or an index without an argument.
    static std::string Format(std::string_view format, std::span<const FormatArg> args,
                              const NumberFormatInfo& info = NumberFormatInfo::Invariant());
    template <class... A>
    static std::string Format(std::string_view format, const A&... args) {
        const std::array<FormatArg, sizeof...(A)> list{FormatArg(args)...};
        return Format(format, std::span<const FormatArg>(list));
    }
    template <class... A>
    static std::string FormatWith(const NumberFormatInfo& info, std::string_view format,
                                  const A&... args) {
        const std::array<FormatArg, sizeof...(A)> list{FormatArg(args)...};
        return Format(format, std::span<const FormatArg>(list), info);
    }
};

}  // namespace dusk::platform
