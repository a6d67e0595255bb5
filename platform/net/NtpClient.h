#pragma once
// A small SNTP client (one request, one answer). The request carries a random transmit time
// that a genuine answer must echo as its origin time, so a datagram that merely looks like an
// answer (a stray, a replay or a guess) is not taken for one.
#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace dusk::platform {

class CancelSignal;

// An NTP timestamp: seconds since 1900-01-01 00:00 UTC and a fraction in units of 2^-32 s.
struct NtpTimestamp {
    uint32_t seconds = 0;
    uint32_t fraction = 0;
    bool operator==(const NtpTimestamp&) const = default;
};

inline constexpr size_t kNtpPacketSize = 48;
inline constexpr uint8_t kNtpClientHeader = 0x23;  // leap 0, version 4, mode 3 (client)

using NtpPacket = std::array<uint8_t, kNtpPacketSize>;

// The client request: the header byte, zeros, and `transmit` in bytes 40 to 47.
NtpPacket MakeNtpRequest(NtpTimestamp transmit);

// The server's transmit time when `datagram` answers the request that carried `sent`: at least
// 48 bytes, mode 4 (server), stratum 1 to 15 (0 is a refusal), and `sent` as the origin time.
std::optional<NtpTimestamp> ReadNtpAnswer(std::span<const uint8_t> datagram, NtpTimestamp sent);

class NtpClient {
  public:
    struct Settings {
        std::string host;
        uint16_t port = 123;
        std::chrono::milliseconds timeout{3000};
    };

    // Sends one request and waits for its answer, ignoring datagrams that do not answer it.
    // Nothing when the time limit passed or `cancel` fired. Throws SocketOpenError when no
    // socket can be opened and NetError when the server cannot be resolved or reached.
    static std::optional<NtpTimestamp> Query(const Settings& settings,
                                             const CancelSignal* cancel = nullptr);
};

}  // namespace dusk::platform
