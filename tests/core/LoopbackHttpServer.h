#pragma once
// A tiny HTTP server on 127.0.0.1 for tests: each connection is read whole and its
// request answered on a thread of its own with what the test's handler returns for its path.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>

namespace dusk::test {

struct HttpAnswer {
    int status = 200;
    std::string body;
    int delayMs = 0;  // waits before answering
};

class LoopbackHttpServer {
  public:
    using Handler = std::function<HttpAnswer(const std::string& path)>;

    explicit LoopbackHttpServer(Handler handler) : handler_(std::move(handler)) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        if (fd_ < 0) throw std::runtime_error("test server: no socket");
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
            ::listen(fd_, 8) != 0)
            throw std::runtime_error("test server: cannot listen");
        socklen_t len = sizeof addr;
        getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        thread_ = std::thread([this] { Serve(); });
    }
    ~LoopbackHttpServer() {
        stop_ = true;
        thread_.join();
        for (auto& t : answering_) t.join();
        ::close(fd_);
    }
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    std::string address() const { return fmt::format("http://127.0.0.1:{}", port_); }
    int requests() const { return requests_.load(); }

    // An address on 127.0.0.1 where nothing listens.
    static std::string ClosedAddress() {
        int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        socklen_t len = sizeof addr;
        getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
        ::close(fd);
        return fmt::format("http://127.0.0.1:{}", ntohs(addr.sin_port));
    }

  private:
    void Serve() {
        while (!stop_) {
            pollfd p{fd_, POLLIN, 0};
            if (::poll(&p, 1, 10) <= 0) continue;
            int c = ::accept(fd_, nullptr, nullptr);
            if (c < 0) continue;
            answering_.emplace_back([this, c] { Answer(c); });
        }
    }

    void Answer(int c) {
        std::string request;
        char buf[1024];
        while (request.find("\r\n\r\n") == std::string::npos) {
            pollfd q{c, POLLIN, 0};
            if (::poll(&q, 1, 1000) <= 0) break;
            ssize_t n = ::recv(c, buf, sizeof buf, 0);
            if (n <= 0) break;
            request.append(buf, static_cast<size_t>(n));
        }
        ++requests_;
        // "GET /path HTTP/1.1"
        std::string path;
        auto sp = request.find(' ');
        if (sp != std::string::npos)
            path = request.substr(sp + 1, request.find(' ', sp + 1) - sp - 1);
        HttpAnswer a = handler_(path);
        if (a.delayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(a.delayMs));
        std::string reply = fmt::format(
            "HTTP/1.1 {} Answer\r\nContent-Type: application/json\r\nContent-Length: "
            "{}\r\nConnection: close\r\n\r\n{}",
            a.status, a.body.size(), a.body);
        size_t sent = 0;
        while (sent < reply.size()) {
            ssize_t n = ::send(c, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) break;
            sent += static_cast<size_t>(n);
        }
        ::close(c);
    }

    Handler handler_;
    int fd_ = -1;
    uint16_t port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> requests_{0};
    std::thread thread_;
    std::vector<std::thread> answering_;  // touched by the serving thread only
};

}  // namespace dusk::test
