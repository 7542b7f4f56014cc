#pragma once
// A mail server on 127.0.0.1 for tests of the mail-out: it offers STARTTLS
// (with a test certificate) and, once encrypted, AUTH PLAIN and LOGIN, and
// records every command in order ("STARTTLS", "AUTH PLAIN ...", "MAIL
// FROM:<...>", "RCPT TO:<...>", the DATA text). It can refuse the login.
// Connections are served one at a time on a thread of its own.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "support/TestCertificates.h"

namespace testing_support {

class LoopbackSmtpServer {
 public:
  LoopbackSmtpServer(const TestCertificate& server_cert, bool refuse_auth = false) : refuse_auth_(refuse_auth) {
    ctx_ = SSL_CTX_new(TLS_server_method());
    if (ctx_ == nullptr || SSL_CTX_use_certificate(ctx_, server_cert.cert.get()) != 1 ||
        SSL_CTX_use_PrivateKey(ctx_, server_cert.key.get()) != 1) {
      throw std::runtime_error("smtp loopback: no TLS context");
    }
    listen_fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    if (listen_fd_ < 0 || ::bind(listen_fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        ::listen(listen_fd_, 4) != 0 || ::getsockname(listen_fd_, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
      throw std::runtime_error("smtp loopback: cannot listen");
    }
    port_ = ntohs(addr.sin_port);
    thread_ = std::thread([this] { Serve(); });
  }
  ~LoopbackSmtpServer() {
    stop_ = true;
    ::shutdown(listen_fd_, SHUT_RDWR);
    thread_.join();
    ::close(listen_fd_);
    SSL_CTX_free(ctx_);
  }
  LoopbackSmtpServer(const LoopbackSmtpServer&) = delete;
  LoopbackSmtpServer& operator=(const LoopbackSmtpServer&) = delete;

  int port() const { return port_; }
  std::vector<std::string> commands() const {
    std::lock_guard lock(mutex_);
    return commands_;
  }

 private:
  struct Link {
    int fd = -1;
    SSL* ssl = nullptr;
    std::string buffer;
  };

  void Serve() {
    while (!stop_) {
      pollfd p{listen_fd_, POLLIN, 0};
      if (::poll(&p, 1, 100) <= 0) continue;
      const int fd = ::accept(listen_fd_, nullptr, nullptr);
      if (fd < 0) continue;
      // A client that goes silent cannot hold the server past the test.
      timeval limit{5, 0};
      ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
      Link link;
      link.fd = fd;
      Session(link);
      if (link.ssl != nullptr) {
        SSL_shutdown(link.ssl);
        SSL_free(link.ssl);
      }
      ::close(fd);
    }
  }

  void Record(std::string line) {
    std::lock_guard lock(mutex_);
    commands_.push_back(std::move(line));
  }

  bool Write(Link& l, const std::string& s) {
    if (l.ssl != nullptr) return SSL_write(l.ssl, s.data(), static_cast<int>(s.size())) > 0;
    return ::send(l.fd, s.data(), s.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(s.size());
  }

  // One line without its CR LF; false when the link ends or stays silent.
  bool ReadLine(Link& l, std::string& line) {
    while (true) {
      const size_t end = l.buffer.find("\r\n");
      if (end != std::string::npos) {
        line = l.buffer.substr(0, end);
        l.buffer.erase(0, end + 2);
        return true;
      }
      char chunk[4096];
      int n = 0;
      if (l.ssl != nullptr) {
        n = SSL_read(l.ssl, chunk, sizeof chunk);
      } else {
        pollfd p{l.fd, POLLIN, 0};
        if (::poll(&p, 1, 5000) <= 0) return false;
        n = static_cast<int>(::recv(l.fd, chunk, sizeof chunk, 0));
      }
      if (n <= 0) return false;
      l.buffer.append(chunk, static_cast<size_t>(n));
    }
  }

  static bool Starts(const std::string& line, const char* word) { return line.rfind(word, 0) == 0; }

  void Session(Link& l) {
    if (!Write(l, "220 localhost ESMTP test\r\n")) return;
    std::string line;
    while (!stop_ && ReadLine(l, line)) {
      if (Starts(line, "EHLO") || Starts(line, "HELO")) {
        Write(l, l.ssl == nullptr ? "250-localhost\r\n250 STARTTLS\r\n" : "250-localhost\r\n250 AUTH PLAIN LOGIN\r\n");
        continue;
      }
      Record(line);
      if (line == "STARTTLS") {
        Write(l, "220 ready\r\n");
        l.ssl = SSL_new(ctx_);
        SSL_set_fd(l.ssl, l.fd);
        if (SSL_accept(l.ssl) != 1) return;
        l.buffer.clear();
      } else if (Starts(line, "AUTH")) {
        if (l.ssl == nullptr) {
          Write(l, "530 encryption first\r\n");
        } else if (Starts(line, "AUTH LOGIN")) {
          // The user name, then the password, each asked for.
          Write(l, "334 VXNlcm5hbWU6\r\n");
          if (!ReadLine(l, line)) return;
          Write(l, "334 UGFzc3dvcmQ6\r\n");
          if (!ReadLine(l, line)) return;
          Write(l, refuse_auth_ ? "535 authentication failed\r\n" : "235 ok\r\n");
        } else {
          // Without an initial response the credentials come on a line of their own.
          if (line == "AUTH PLAIN") {
            Write(l, "334 \r\n");
            if (!ReadLine(l, line)) return;
          }
          Write(l, refuse_auth_ ? "535 authentication failed\r\n" : "235 ok\r\n");
        }
      } else if (Starts(line, "MAIL") || Starts(line, "RCPT")) {
        Write(l, "250 ok\r\n");
      } else if (line == "DATA") {
        Write(l, "354 go on\r\n");
        std::string text;
        while (ReadLine(l, line) && line != ".") text += line + "\n";
        Record(text);
        Write(l, "250 queued\r\n");
      } else if (line == "QUIT") {
        Write(l, "221 bye\r\n");
        return;
      } else {
        Write(l, "250 ok\r\n");
      }
    }
  }

  SSL_CTX* ctx_ = nullptr;
  int listen_fd_ = -1;
  int port_ = 0;
  bool refuse_auth_ = false;
  std::atomic<bool> stop_{false};
  std::thread thread_;
  mutable std::mutex mutex_;
  std::vector<std::string> commands_;
};

}  // namespace testing_support
