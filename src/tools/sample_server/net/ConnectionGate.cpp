/*
 * Relays bytes between clients and the server behind from one poll loop. Start opens the listener
 * and the wake pipe, then starts the thread; each turn of Run builds the poll set from the links,
 * moves bytes through Serve, closes late links, drops dead ones and accepts new ones last. The
 * links belong to that thread while it runs: other threads use the atomics and the wake pipe, and
 * Stop joins the thread before it touches the links. Closing a link during a turn only marks it
 * dead, so the list keeps its shape while it is walked.
 */
#include "tools/sample_server/net/ConnectionGate.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <list>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Never wait longer than this in one poll: deadlines are checked after it.
constexpr int kLongestPollMs = 100;

bool MakeNonBlocking(int fd) {
  const int flags = ::fcntl(fd, F_GETFL, 0);
  return flags >= 0 && ::fcntl(fd, F_SETFL, flags | O_NONBLOCK) == 0;
}

sockaddr_in Loopback(int port) {
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  addr.sin_port = htons(static_cast<uint16_t>(port));
  return addr;
}

// One client's connection and its twin to the server behind.
struct Link {
  int client = -1;
  int backend = -1;
  // The connect does not block, so a link can hold client bytes in `to_backend` before this turns
  // true.
  bool backend_connected = false;
  std::string to_backend;
  std::string to_client;
  bool client_done = false;   // the client sent its last byte
  bool backend_done = false;  // the server closed its side
  bool backend_shut = false;  // the client's end passed on to the server
  bool dead = false;
  // Moved on by bytes from either side; the idle limit counts from here.
  Clock::time_point last_bytes;
  // Set while the client has sent bytes the server has not answered: since
  // when, and how many since then.
  std::optional<Clock::time_point> request_since;
  // Starts again at zero with each new deadline, unlike `unanswered_bytes`, which only an answer
  // clears.
  size_t request_bytes = 0;
  // What the client has sent since the server last answered.
  size_t unanswered_bytes = 0;
};

}  // namespace

struct ConnectionGate::State {
  int backend_port = 0;
  Limits limits;
  int listen_fd = -1;
  // A pipe polled beside the sockets: a byte written to its second end ends a poll that is still
  // waiting.
  int wake[2] = {-1, -1};
  std::atomic<bool> stop{false};
  std::atomic<int> open{0};
  std::atomic<int> closed_by_limits{0};
  std::list<Link> links;

  // Leaves the link in the list, since callers may be walking it; Run removes it later. The
  // descriptors become -1 so that a second call closes nothing twice.
  void Close(Link& link) {
    if (link.client >= 0) ::close(link.client);
    if (link.backend >= 0) ::close(link.backend);
    link.client = link.backend = -1;
    link.dead = true;
  }

  // The connection that has waited longest for its client, if any.
  Link* Evictable() {
    Link* oldest = nullptr;
    for (Link& link : links) {
      // A link with a request in flight is never given up for a newcomer.
      if (link.dead || link.request_since) continue;
      if (oldest == nullptr || link.last_bytes < oldest->last_bytes) oldest = &link;
    }
    return oldest;
  }

  void Admit(int client) {
    size_t live = 0;
    // A link closed to make room stays in the list until the next turn, so dead ones must not
    // count against the limit.
    for (const Link& link : links) live += link.dead ? 0 : 1;
    if (live >= static_cast<size_t>(limits.max_connections)) {
      Link* room = Evictable();
      // Counts one closing either way: the evicted link, or the newcomer when none can be evicted.
      ++closed_by_limits;
      if (room == nullptr) {
        ::close(client);
        return;
      }
      Close(*room);
    }
    const int backend = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    // The client was accepted as a blocking socket; left so, one slow peer would stall the thread
    // that serves all links.
    if (backend < 0 || !MakeNonBlocking(client)) {
      if (backend >= 0) ::close(backend);
      ::close(client);
      return;
    }
    const sockaddr_in addr = Loopback(backend_port);
    const int connected = ::connect(backend, reinterpret_cast<const sockaddr*>(&addr), sizeof addr);
    // EINPROGRESS is the usual result of a non-blocking connect; Serve learns the outcome once
    // poll reports the socket.
    if (connected != 0 && errno != EINPROGRESS) {
      ::close(backend);
      ::close(client);
      return;
    }
    Link link;
    link.client = client;
    link.backend = backend;
    link.backend_connected = connected == 0;
    // Admission starts the idle clock, so a client that never sends a byte is closed too.
    link.last_bytes = Clock::now();
    links.push_back(std::move(link));
  }

  void AcceptAll() {
    while (true) {
      const int client = ::accept4(listen_fd, nullptr, nullptr, SOCK_CLOEXEC);
      // The listener does not block, so an empty queue ends the loop with an error instead of
      // waiting.
      if (client < 0) return;  // none waiting (or the listener is shut)
      Admit(client);
    }
  }

  // Reads what `from` has, as much as `into` may still take; false on an
  // error of the socket.
  bool Read(int from, std::string& into, bool& done, Link& link, bool from_client) {
    char buffer[16 * 1024];
    // With a full buffer the rest stays in the kernel, and TCP in turn slows the sender down.
    while (!done && into.size() < limits.buffer_bytes) {
      const size_t room = std::min(sizeof buffer, limits.buffer_bytes - into.size());
      const ssize_t got = ::recv(from, buffer, room, 0);
      if (got > 0) {
        into.append(buffer, static_cast<size_t>(got));
        link.last_bytes = Clock::now();
        if (from_client) {
          if (!link.request_since) link.request_since = link.last_bytes;
          link.request_bytes += static_cast<size_t>(got);
          link.unanswered_bytes += static_cast<size_t>(got);
          // Tested after every read, so the total passes the limit by less than one read before
          // the link is closed.
          if (link.unanswered_bytes > limits.request_bytes) {
            ++closed_by_limits;
            return false;
          }
          // A long body that keeps coming is no dripped request: each
          // buffer's worth gives it a new deadline.
          if (link.request_bytes >= limits.buffer_bytes) {
            // With the default 64 KiB, four full reads of 16 KiB reach the mark and restart the
            // deadline.
            link.request_since = link.last_bytes;
            link.request_bytes = 0;
          }
        } else {
          // Any bytes from the server count as an answer, even the first part of one; from then on
          // the idle limit applies until the client sends again.
          link.request_since.reset();
          link.request_bytes = 0;
          link.unanswered_bytes = 0;
        }
        continue;
      }
      // End of stream is no error: the other direction may still have bytes to deliver.
      if (got == 0) {
        done = true;
        return true;
      }
      if (errno == EINTR) continue;
      // Nothing more to read for now leaves the link healthy; any other error makes the caller
      // close it.
      return errno == EAGAIN || errno == EWOULDBLOCK;
    }
    return true;
  }

  // Writes what it can of `bytes` to `to`; false on an error of the socket.
  static bool Write(int to, std::string& bytes) {
    while (!bytes.empty()) {
      // MSG_NOSIGNAL turns a write to a closed peer into an error return; a SIGPIPE would by
      // default end the process.
      const ssize_t sent = ::send(to, bytes.data(), bytes.size(), MSG_NOSIGNAL);
      if (sent > 0) {
        // The kernel may take only a part; the remainder stays at the front for the next try,
        // which keeps the byte order.
        bytes.erase(0, static_cast<size_t>(sent));
        continue;
      }
      if (sent < 0 && errno == EINTR) continue;
      return sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
    }
    return true;
  }

  // One turn for one link: settle the connect, read both sides, write both sides, then pass on or
  // act on an end. Writes follow reads without waiting for POLLOUT, so bytes just read usually
  // leave in the same turn.
  void Serve(Link& link, short client_events, short backend_events) {
    if (!link.backend_connected && (backend_events & (POLLOUT | POLLERR | POLLHUP)) != 0) {
      int error = 0;
      socklen_t length = sizeof error;
      ::getsockopt(link.backend, SOL_SOCKET, SO_ERROR, &error, &length);
      // Poll also reports a failed connect as ready; only SO_ERROR tells it from a successful one.
      if (error != 0) return Close(link);
      link.backend_connected = true;
    }
    bool ok = true;
    // Hang-ups and errors go through Read as well, so bytes that came before them are still taken
    // and recv reports the end.
    if ((client_events & (POLLIN | POLLHUP | POLLERR)) != 0) {
      ok = Read(link.client, link.to_backend, link.client_done, link, true);
    }
    if (ok && link.backend_connected && (backend_events & (POLLIN | POLLHUP | POLLERR)) != 0) {
      ok = Read(link.backend, link.to_client, link.backend_done, link, false);
    }
    if (ok && link.backend_connected) ok = Write(link.backend, link.to_backend);
    if (ok) ok = Write(link.client, link.to_client);
    if (!ok) return Close(link);
    // The client's end goes on to the server once all it sent is through.
    if (link.client_done && link.to_backend.empty() && link.backend_connected && !link.backend_shut) {
      ::shutdown(link.backend, SHUT_WR);
      // Only the sending half is shut, so the server can still answer; the flag keeps this from
      // being repeated every turn.
      link.backend_shut = true;
    }
    // The server's end closes the link only after its last bytes have gone to the client.
    if (link.backend_done && link.to_client.empty()) return Close(link);
  }

  void CloseLate(Clock::time_point now) {
    for (Link& link : links) {
      if (link.dead) continue;
      // Just one of the two clocks applies at a time: a pending request is measured from
      // `request_since`, even if bytes came a moment ago.
      const bool late = link.request_since ? now - *link.request_since > limits.request
                                           : now - link.last_bytes > limits.idle;
      if (late) {
        ++closed_by_limits;
        Close(link);
      }
    }
  }

  int PollTimeoutMs(Clock::time_point now) const {
    auto next = now + std::chrono::milliseconds(kLongestPollMs);
    for (const Link& link : links) {
      const auto due = link.request_since ? *link.request_since + limits.request : link.last_bytes + limits.idle;
      next = std::min(next, due);
    }
    const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(next - now).count();
    // The cast drops fractions, so one is added to wake after the deadline, not just before it:
    // 30.4 ms becomes 31. A deadline already past gives 0, and 101 is cut back to 100.
    return static_cast<int>(std::clamp<long long>(wait + 1, 0, kLongestPollMs));
  }
};

ConnectionGate::ConnectionGate(int backend_port, Limits limits) : state_(std::make_unique<State>()) {
  state_->backend_port = backend_port;
  state_->limits = limits;
}

ConnectionGate::~ConnectionGate() { Stop(); }

// The socket already listens when the thread starts, so clients can connect as soon as this
// returns. For port 0, getsockname puts the port the system chose into `addr`.
int ConnectionGate::Start(int port) {
  State& s = *state_;
  s.listen_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (s.listen_fd < 0) throw std::runtime_error("sample server: no socket");
  const int yes = 1;
  ::setsockopt(s.listen_fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  sockaddr_in addr = Loopback(port);
  socklen_t length = sizeof addr;
  if (::bind(s.listen_fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(s.listen_fd, 128) != 0 ||
      ::getsockname(s.listen_fd, reinterpret_cast<sockaddr*>(&addr), &length) != 0 ||
      ::pipe2(s.wake, O_NONBLOCK | O_CLOEXEC) != 0) {
    ::close(s.listen_fd);
    s.listen_fd = -1;
    throw std::runtime_error("sample server: cannot listen on 127.0.0.1:" + std::to_string(port));
  }
  thread_ = std::thread([this] { Run(); });
  return ntohs(addr.sin_port);
}

// May be called again, as the destructor does: the thread is then no longer joinable, the list is
// empty and the descriptors are -1.
void ConnectionGate::Stop() {
  State& s = *state_;
  if (thread_.joinable()) {
    // Set before the byte is written, so the woken loop finds it true.
    s.stop = true;
    const char byte = 0;
    (void)!::write(s.wake[1], &byte, 1);
    thread_.join();
  }
  for (Link& link : s.links) s.Close(link);
  s.links.clear();
  s.open = 0;
  for (int* fd : {&s.listen_fd, &s.wake[0], &s.wake[1]}) {
    if (*fd >= 0) ::close(*fd);
    *fd = -1;
  }
}

int ConnectionGate::open_connections() const { return state_->open; }

int ConnectionGate::closed_by_limits() const { return state_->closed_by_limits; }

void ConnectionGate::Run() {
  State& s = *state_;
  std::vector<pollfd> fds;
  while (!s.stop) {
    fds.clear();
    // The order is fixed: the wake pipe at 0, the listener at 1, then client and backend of each
    // link, so the third link has 6 and 7.
    fds.push_back({s.wake[0], POLLIN, 0});
    fds.push_back({s.listen_fd, POLLIN, 0});
    for (const Link& link : s.links) {
      short client = 0;
      short backend = 0;
      if (!link.client_done && link.to_backend.size() < s.limits.buffer_bytes) client |= POLLIN;
      // Asked for only with bytes waiting; an idle socket is nearly always writable and would make
      // poll return at once, over and over.
      if (!link.to_client.empty()) client |= POLLOUT;
      if (!link.backend_connected) {
        backend |= POLLOUT;
      } else {
        if (!link.backend_done && link.to_client.size() < s.limits.buffer_bytes) backend |= POLLIN;
        if (!link.to_backend.empty()) backend |= POLLOUT;
      }
      // A link evicted last turn has -1 here, which poll skips with no events.
      fds.push_back({link.client, client, 0});
      fds.push_back({link.backend, backend, 0});
    }
    const int ready = ::poll(fds.data(), fds.size(), s.PollTimeoutMs(Clock::now()));
    // After an interrupted poll all `revents` are still the zeros set above, so the turn goes on
    // with nothing to serve.
    if (ready < 0 && errno != EINTR) break;
    if (s.stop) break;
    size_t i = 2;
    // Pairs links with entries by position alone, so the list must not change between building
    // `fds` and the end of this loop.
    for (Link& link : s.links) {
      const short client = fds[i].revents;
      const short backend = fds[i + 1].revents;
      i += 2;
      if (client != 0 || backend != 0) s.Serve(link, client, backend);
    }
    s.CloseLate(Clock::now());
    s.links.remove_if([](const Link& link) { return link.dead; });
    // Accepting comes last: new links have no entry in `fds`, and places freed in this turn can be
    // used without an eviction.
    if ((fds[1].revents & POLLIN) != 0) s.AcceptAll();
    s.open = static_cast<int>(s.links.size());
  }
}
