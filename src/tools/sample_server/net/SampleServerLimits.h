#pragma once
// What one client may ask of the sample server, as a game server bounds it:
// a request body past kMaxBodyBytes is answered 413 (it is discarded as it
// arrives, never held); a body of no stated length is answered 411; a read
// or write that stalls past its timeout ends the connection; at most
// kWorkers connections are served at once and kMaxWaiting wait for a worker,
// beyond that the listening socket stops accepting until one is free (the
// kernel's backlog holds the rest). The connection gate in front lets in at
// most kMaxConnections, each with a worker of its own: connections left
// idle never hold the workers another request needs.

#include <cstddef>
#include <ctime>

namespace httplib {
class Server;
}

namespace SampleServerLimits {

// The largest request the client sends is a few kilobytes.
inline constexpr size_t kMaxBodyBytes = 1024 * 1024;
inline constexpr size_t kMaxConnections = 64;
inline constexpr size_t kWorkers = kMaxConnections + 4;
inline constexpr size_t kMaxWaiting = 32;
inline constexpr time_t kReadTimeoutSeconds = 5;
inline constexpr time_t kWriteTimeoutSeconds = 5;
inline constexpr time_t kKeepAliveSeconds = 5;
inline constexpr size_t kKeepAliveRequests = 100;

// Puts the limits on `server` (before it listens).
void Apply(httplib::Server& server);

}  // namespace SampleServerLimits
