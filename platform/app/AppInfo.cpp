#include "platform/app/AppInfo.h"

#include <charconv>
#include <cmath>

#include "engine/Reset.h"

#ifndef DUSK_VERSION
#define DUSK_VERSION "0.1"
#endif

namespace dusk::platform {

namespace {
constexpr std::string_view kIdentifier = "com.quillmoss.duskbinder";

std::optional<std::string>& Override() {
    static engine::ProcessValue<std::optional<std::string>> version;
    return *version;
}
}  // namespace

const std::string& AppInfo::Version() {
    static const std::string built = DUSK_VERSION;
    const auto& o = Override();
    return o ? *o : built;
}

void AppInfo::SetVersion(std::string version) { Override() = std::move(version); }

std::string_view AppInfo::Identifier() { return kIdentifier; }

namespace {
std::optional<bool>& DevelopmentOverride() {
    static engine::ProcessValue<std::optional<bool>> development;
    return *development;
}
}  // namespace

bool AppInfo::IsDevelopmentBuild() {
    if (const auto& o = DevelopmentOverride()) return *o;
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}

void AppInfo::SetDevelopmentBuild(bool development) { DevelopmentOverride() = development; }

std::optional<double> AppInfo::ParseVersion(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    if (text.empty()) return std::nullopt;
    // from_chars would also take exponents, "inf" and "nan": versions are plain decimals.
    size_t digits = 0, points = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c >= '0' && c <= '9') {
            ++digits;
        } else if (c == '.') {
            ++points;
        } else if (!(i == 0 && (c == '-' || c == '+'))) {
            return std::nullopt;
        }
    }
    if (digits == 0 || points > 1) return std::nullopt;
    if (text.front() == '+') text.remove_prefix(1);
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

}  // namespace dusk::platform
