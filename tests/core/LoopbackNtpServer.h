#pragma once
// A tiny NTP server on 127.0.0.1 for tests: a thread that answers each request with whatever
// datagrams the test's responder returns (none: stays silent).
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <thread>
#include <vector>

#include "core/time/DateTimeManager.h"
#include "platform/net/NtpClient.h"

namespace dusk::test {

using Bytes = std::vector<uint8_t>;

struct Reply {
    Bytes datagram;
    bool fromOtherPort = false;  // sent from a second socket, as an off-path sender would
};

inline platform::NtpTimestamp ToNtp(DateTime t) {
    using namespace std::chrono;
    const auto since = t - sys_days{1900y / January / 1};
    const auto whole = floor<seconds>(since);
    const double frac = duration<double>(since - whole).count();
    return {static_cast<uint32_t>(whole.count()),
            static_cast<uint32_t>(std::llround(frac * 4294967296.0))};
}

inline void PutU32(Bytes& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (24 - 8 * i));
}

// A server answer to `request`; the fields a test wants wrong are passed explicitly.
struct AnswerSpec {
    platform::NtpTimestamp transmit;
    int mode = 4;
    int stratum = 2;
    bool echoOrigin = true;
    size_t size = platform::kNtpPacketSize;
};

inline Bytes MakeAnswer(const Bytes& request, const AnswerSpec& spec) {
    Bytes b(std::max(spec.size, platform::kNtpPacketSize), 0);
    b[0] = static_cast<uint8_t>((4 << 3) | spec.mode);
    b[1] = static_cast<uint8_t>(spec.stratum);
    for (size_t i = 0; i < 8; ++i)  // origin = the request's transmit time
        b[24 + i] =
            spec.echoOrigin ? request.at(40 + i) : static_cast<uint8_t>(request.at(40 + i) ^ 0x5a);
    PutU32(b, 40, spec.transmit.seconds);
    PutU32(b, 44, spec.transmit.fraction);
    b.resize(spec.size);
    return b;
}

class LoopbackNtpServer {
  public:
    // Called on the server thread with the request's number (from 0) and bytes.
    using Responder = std::function<std::vector<Reply>(int index, const Bytes& request)>;

    explicit LoopbackNtpServer(Responder responder) : responder_(std::move(responder)) {
        fd_ = Bind();
        other_ = Bind();
        sockaddr_in addr{};
        socklen_t len = sizeof addr;
        getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        thread_ = std::thread([this] { Serve(); });
    }
    ~LoopbackNtpServer() {
        stop_ = true;
        thread_.join();
        ::close(fd_);
        ::close(other_);
    }
    LoopbackNtpServer(const LoopbackNtpServer&) = delete;
    LoopbackNtpServer& operator=(const LoopbackNtpServer&) = delete;

    uint16_t port() const { return port_; }
    int requests() const { return requests_.load(); }

    // A port on 127.0.0.1 where nothing listens.
    static uint16_t ClosedPort() {
        int fd = Bind();
        sockaddr_in addr{};
        socklen_t len = sizeof addr;
        getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
        ::close(fd);
        return ntohs(addr.sin_port);
    }

  private:
    static int Bind() {
        int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
        if (fd < 0) throw std::runtime_error("test server: no socket");
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0)
            throw std::runtime_error("test server: cannot bind");
        return fd;
    }

    void Serve() {
        while (!stop_) {
            pollfd p{fd_, POLLIN, 0};
            if (::poll(&p, 1, 10) <= 0) continue;
            Bytes request(512);
            sockaddr_in from{};
            socklen_t len = sizeof from;
            ssize_t n = ::recvfrom(fd_, request.data(), request.size(), 0,
                                   reinterpret_cast<sockaddr*>(&from), &len);
            if (n < 0) continue;
            request.resize(static_cast<size_t>(n));
            const int index = requests_++;
            if (request.size() < platform::kNtpPacketSize) continue;
            for (const Reply& r : responder_(index, request)) {
                ::sendto(r.fromOtherPort ? other_ : fd_, r.datagram.data(), r.datagram.size(), 0,
                         reinterpret_cast<const sockaddr*>(&from), len);
            }
        }
    }

    Responder responder_;
    int fd_ = -1, other_ = -1;
    uint16_t port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> requests_{0};
    std::thread thread_;
};

}  // namespace dusk::test
