#include "platform/net/NtpClient.h"

#include <random>

#include "platform/net/UdpSocket.h"

namespace dusk::platform {

namespace {
constexpr size_t kOriginAt = 24;
constexpr size_t kTransmitAt = 40;

uint32_t ReadU32(std::span<const uint8_t> b, size_t at) {
    return uint32_t{b[at]} << 24 | uint32_t{b[at + 1]} << 16 | uint32_t{b[at + 2]} << 8 |
           uint32_t{b[at + 3]};
}

void WriteU32(NtpPacket& b, size_t at, uint32_t v) {
    b[at] = static_cast<uint8_t>(v >> 24);
    b[at + 1] = static_cast<uint8_t>(v >> 16);
    b[at + 2] = static_cast<uint8_t>(v >> 8);
    b[at + 3] = static_cast<uint8_t>(v);
}

NtpTimestamp ReadTimestamp(std::span<const uint8_t> b, size_t at) {
    return {ReadU32(b, at), ReadU32(b, at + 4)};
}

// Unpredictable, so an off-path sender cannot forge the echo.
NtpTimestamp RandomTimestamp() {
    std::random_device device;
    return {device(), device()};
}
}  // namespace

NtpPacket MakeNtpRequest(NtpTimestamp transmit) {
    NtpPacket p{};
    p[0] = kNtpClientHeader;
    WriteU32(p, kTransmitAt, transmit.seconds);
    WriteU32(p, kTransmitAt + 4, transmit.fraction);
    return p;
}

std::optional<NtpTimestamp> ReadNtpAnswer(std::span<const uint8_t> datagram, NtpTimestamp sent) {
    if (datagram.size() < kNtpPacketSize) return std::nullopt;
    const int mode = datagram[0] & 0x7;
    const int stratum = datagram[1];
    if (mode != 4 || stratum < 1 || stratum > 15) return std::nullopt;
    if (ReadTimestamp(datagram, kOriginAt) != sent) return std::nullopt;
    return ReadTimestamp(datagram, kTransmitAt);
}

std::optional<NtpTimestamp> NtpClient::Query(const Settings& settings, const CancelSignal* cancel) {
    UdpSocket socket = UdpSocket::Connect(settings.host, settings.port);
    const NtpTimestamp sent = RandomTimestamp();
    const NtpPacket request = MakeNtpRequest(sent);
    socket.Send(request);

    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + settings.timeout;
    std::array<uint8_t, kNtpPacketSize> buffer{};
    for (;;) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) return std::nullopt;
        std::optional<size_t> got = socket.Receive(buffer, left, cancel);
        if (!got) return std::nullopt;
        if (*got < kNtpPacketSize) continue;
        if (auto answer = ReadNtpAnswer(buffer, sent)) return answer;
    }
}

}  // namespace dusk::platform
