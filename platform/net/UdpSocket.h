#pragma once
// A UDP socket connected to one peer: the kernel drops datagrams from any other address, so
// an answer can only come from the server we asked. Receives always have a time limit and can
// be woken from another thread.
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>

namespace dusk::platform {

// A failed network operation; what() is the system's message.
class NetError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// No socket could be created at all (as opposed to a peer that cannot be reached).
class SocketOpenError : public NetError {
  public:
    using NetError::NetError;
};

// Fired from any thread to end a blocked receive at once.
class CancelSignal {
  public:
    CancelSignal();
    ~CancelSignal();
    CancelSignal(const CancelSignal&) = delete;
    CancelSignal& operator=(const CancelSignal&) = delete;

    void Fire();
    bool fired() const { return fired_.load(); }
    int fd() const { return fd_; }

  private:
    int fd_ = -1;
    std::atomic<bool> fired_{false};
};

class UdpSocket {
  public:
    // Resolves `host` and connects to the first address that accepts. Throws SocketOpenError
    // when no socket can be opened, NetError when the host cannot be resolved or reached.
    static UdpSocket Connect(const std::string& host, uint16_t port);

    UdpSocket(UdpSocket&& o) noexcept;
    UdpSocket& operator=(UdpSocket&& o) noexcept;
    UdpSocket(const UdpSocket&) = delete;
    UdpSocket& operator=(const UdpSocket&) = delete;
    ~UdpSocket();

    void Send(std::span<const uint8_t> datagram);
    // One datagram into `buffer` (longer ones are cut to its size); its full length, or
    // nothing when `timeout` passed or `cancel` fired first. Throws NetError on a socket error
    // (for example the peer's port is closed).
    std::optional<size_t> Receive(std::span<uint8_t> buffer, std::chrono::milliseconds timeout,
                                  const CancelSignal* cancel = nullptr);
    void Close();

  private:
    explicit UdpSocket(int fd) : fd_(fd) {}
    int fd_ = -1;
};

}  // namespace dusk::platform
