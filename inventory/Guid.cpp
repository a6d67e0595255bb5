#include "inventory/Guid.h"

#include <array>
#include <cstdint>
#include <optional>

#include <fmt/format.h>

#include "engine/Random.h"
#include "engine/Reset.h"

namespace dusk {

namespace {
engine::SystemRandom& Generator() {
    static engine::ProcessValue<std::optional<engine::SystemRandom>> generator;
    if (!*generator) generator->emplace();
    return **generator;
}
}  // namespace

std::string NewGuid() {
    std::array<uint8_t, 16> b{};
    for (auto& byte : b) byte = static_cast<uint8_t>(Generator().Next(256));
    b[6] = static_cast<uint8_t>((b[6] & 0x0f) | 0x40);  // version 4
    b[8] = static_cast<uint8_t>((b[8] & 0x3f) | 0x80);  // RFC 4122 variant
    return fmt::format(
        "{:02x}{:02x}{:02x}{:02x}-{:02x}{:02x}-{:02x}{:02x}-{:02x}{:02x}-"
        "{:02x}{:02x}{:02x}{:02x}{:02x}{:02x}",
        b[0], b[1], b[2], b[3], b[4], b[5], b[6], b[7], b[8], b[9], b[10], b[11], b[12], b[13],
        b[14], b[15]);
}

}  // namespace dusk
