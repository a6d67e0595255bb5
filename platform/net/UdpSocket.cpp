#include "platform/net/UdpSocket.h"

#include <netdb.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace dusk::platform {

namespace {
std::string SystemMessage(int err) { return std::strerror(err); }
}  // namespace

CancelSignal::CancelSignal() : fd_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
    if (fd_ < 0) throw NetError("cannot create a wake-up signal: " + SystemMessage(errno));
}

CancelSignal::~CancelSignal() {
    if (fd_ >= 0) ::close(fd_);
}

void CancelSignal::Fire() {
    fired_.store(true);
    uint64_t one = 1;
    // A full counter already wakes every waiter, so a failed write loses nothing.
    [[maybe_unused]] ssize_t n = ::write(fd_, &one, sizeof one);
}

UdpSocket UdpSocket::Connect(const std::string& host, uint16_t port) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_DGRAM;
    hints.ai_protocol = IPPROTO_UDP;
    addrinfo* found = nullptr;
    const std::string service = std::to_string(port);
    if (int rc = getaddrinfo(host.c_str(), service.c_str(), &hints, &found); rc != 0) {
        std::string why = rc == EAI_SYSTEM ? SystemMessage(errno) : gai_strerror(rc);
        throw NetError("cannot resolve " + host + ": " + why);
    }
    int openErr = 0, connectErr = 0;
    int fd = -1;
    for (addrinfo* a = found; a && fd < 0; a = a->ai_next) {
        int s = ::socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC, a->ai_protocol);
        if (s < 0) {
            openErr = errno;
            continue;
        }
        // Connecting binds to any local address and a free port, and fixes the peer.
        if (::connect(s, a->ai_addr, a->ai_addrlen) != 0) {
            connectErr = errno;
            ::close(s);
            continue;
        }
        fd = s;
    }
    freeaddrinfo(found);
    if (fd >= 0) return UdpSocket(fd);
    if (connectErr == 0 && openErr != 0) throw SocketOpenError(SystemMessage(openErr));
    throw NetError("cannot reach " + host + ": " + SystemMessage(connectErr));
}

UdpSocket::UdpSocket(UdpSocket&& o) noexcept : fd_(std::exchange(o.fd_, -1)) {}

UdpSocket& UdpSocket::operator=(UdpSocket&& o) noexcept {
    if (this != &o) {
        Close();
        fd_ = std::exchange(o.fd_, -1);
    }
    return *this;
}

UdpSocket::~UdpSocket() { Close(); }

void UdpSocket::Close() {
    if (fd_ >= 0) ::close(std::exchange(fd_, -1));
}

void UdpSocket::Send(std::span<const uint8_t> datagram) {
    if (fd_ < 0) throw NetError("socket is closed");
    ssize_t n = ::send(fd_, datagram.data(), datagram.size(), MSG_NOSIGNAL);
    if (n < 0) throw NetError(SystemMessage(errno));
    if (static_cast<size_t>(n) != datagram.size()) throw NetError("datagram sent in part");
}

std::optional<size_t> UdpSocket::Receive(std::span<uint8_t> buffer,
                                         std::chrono::milliseconds timeout,
                                         const CancelSignal* cancel) {
    if (fd_ < 0) throw NetError("socket is closed");
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + timeout;
    for (;;) {
        if (cancel && cancel->fired()) return std::nullopt;
        auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) return std::nullopt;
        pollfd fds[2] = {{fd_, POLLIN, 0}, {cancel ? cancel->fd() : -1, POLLIN, 0}};
        int rc = ::poll(fds, cancel ? 2 : 1, static_cast<int>(left.count()));
        if (rc < 0) {
            if (errno == EINTR) continue;
            throw NetError(SystemMessage(errno));
        }
        if (rc == 0) continue;  // the deadline check above ends the loop
        if (cancel && (fds[1].revents & POLLIN)) return std::nullopt;
        if (fds[0].revents & (POLLIN | POLLERR)) {
            ssize_t n = ::recv(fd_, buffer.data(), buffer.size(), MSG_DONTWAIT | MSG_TRUNC);
            if (n >= 0) return static_cast<size_t>(n);
            if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) continue;
            throw NetError(SystemMessage(errno));
        }
    }
}

}  // namespace dusk::platform
