#pragma once
// The sample server's front door: it listens on the public port and relays
// each connection's bytes, as they are, to the HTTPS server behind it on a
// loopback port of its own, so that no client can hold that server with
// connections it opens and leaves:
//  - at most `max_connections` at once: a new one beyond them takes the
//    place of the one longest waiting for its client, or is closed at once
//    when every one has a request in flight;
//  - a connection waiting for its client (none sent yet, or the server has
//    answered all it sent) is closed after `idle` of silence both ways;
//  - a request in flight (the client has sent bytes the server has not
//    answered yet: a TLS greeting, a request dripped byte by byte) is closed
//    when `request` passes without `buffer_bytes` more of it arriving;
//  - a request in flight may bring at most `request_bytes` before the
//    server answers: the server behind bounds a body by its stated length
//    but not a request's headers, which a client could send without end;
//  - each direction buffers at most `buffer_bytes`: a side is read only
//    while the other side takes what was read.
// One thread serves every connection.

#include <chrono>
#include <cstddef>
#include <memory>
#include <thread>

#include "tools/sample_server/net/SampleServerLimits.h"

class ConnectionGate {
 public:
  struct Limits {
    int max_connections = 64;  // no more than the server behind has workers
    std::chrono::milliseconds idle{5000};
    std::chrono::milliseconds request{15000};
    size_t buffer_bytes = 64 * 1024;
    // The largest body the server takes, its headers and the TLS framing.
    size_t request_bytes = SampleServerLimits::kMaxBodyBytes + 256 * 1024;
  };

  ConnectionGate(int backend_port, Limits limits);
  ~ConnectionGate();
  ConnectionGate(const ConnectionGate&) = delete;
  ConnectionGate& operator=(const ConnectionGate&) = delete;

  // Listens on 127.0.0.1:port (0: a free one) and starts relaying; the port
  // taken. Throws std::runtime_error when it cannot listen.
  int Start(int port);
  // Closes every connection and the listener.
  void Stop();

  // Connections relayed now, and every one closed by a limit so far.
  int open_connections() const;
  int closed_by_limits() const;

 private:
  struct State;
  void Run();

  std::unique_ptr<State> state_;
  std::thread thread_;
};
