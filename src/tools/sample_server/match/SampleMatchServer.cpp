/*
 * Runs a match server on the loopback address, with one thread serving the asio context that
 * accepts links, reads their frames and ticks a timer. Received bytes go from Conn::Read through
 * OnBytes to OnFrame, which passes each frame to the login, waiting-room, rematch or match
 * handling; those steps report failure as a non-empty reason string, and the link is then dropped.
 * Each tick drops silent links, forms matches from the queues and waiting rooms, and steps the
 * running rooms. Public methods that change tickets, rooms or links post the change to that
 * thread, so this state needs no lock; only the counts have a mutex. SetVouch and SetSettle store
 * their callbacks directly, so they belong before Start.
 */
#include "tools/sample_server/match/SampleMatchServer.h"

#include <asio.hpp>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <deque>
#include <future>
#include <random>

#include "match/server/LocalMatchServer.h"
#include "net/constants/NetConst.h"
#include "net/tcp/TcpMessageID.h"
#include "tools/sample_server/match/MemberMessages.h"
#include "tools/sample_server/match/SampleMatchRoom.h"
#include "tools/sample_server/match/SampleRematches.h"
#include "tools/sample_server/match/SampleRooms.h"
#include "tools/sample_server/match/SampleTeamGroups.h"
#include "refdata/constants/GameConstMatch.h"
#include "userdata/match/MatchRecordTypes.h"

namespace {

using Clock = std::chrono::steady_clock;
using Error = NetConst::ErrorCode;
namespace mm = member_messages;

// Measured on the steady clock, so a change of the system time neither expires nor prolongs a
// timeout.
double SecondsSince(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }

TcpMapPacket Answer(int32_t id, int32_t result) {
  TcpMapPacket p(id);
  p.put("result", result);
  return p;
}

}  // namespace

// ---- one member's connection ----

struct SampleMatchServer::Impl {
  // Serves both as the socket's owner and as the Link a room sends through. Rooms and queues hold
  // it weakly; conns and the pending read and write handlers hold it strongly, so it outlives its
  // removal from conns until its last handler has run.
  struct Conn : SampleMatchRoom::Link, std::enable_shared_from_this<Conn> {
    Conn(Impl& impl_, asio::ip::tcp::socket s)
        : impl(impl_), socket(std::move(s)), opened(Clock::now()), heard(opened) {}
    Impl& impl;
    asio::ip::tcp::socket socket;
    // Reused by every read: the next read starts only after the handler has copied these bytes
    // into inbound.
    uint8_t buffer[4096];
    // Bytes received but not yet taken as frames; a frame split over two reads waits here for its
    // rest.
    std::vector<uint8_t> inbound;
    // The front frame is the one being written. It stays here until the write handler runs,
    // because asio reads straight from its memory; push_back on a deque leaves references to it
    // valid.
    std::deque<std::vector<uint8_t>> out;
    // The byte total of out, including the frame being written.
    size_t queued = 0;
    // Set while an async_write is pending. Two overlapping writes on one socket could mix their
    // bytes, so Write starts none while this holds.
    bool writing = false;
    bool closing = false;  // closes once its last answer is written
    bool closed = false;
    // Declared before heard, which the constructor initialises from it; members are initialised in
    // declaration order.
    Clock::time_point opened;
    Clock::time_point heard;
    // Frames handled since the last tick; OnBytes raises it and Tick sets it back to 0.
    int messages_this_grant = 0;
    // 0 until a login, a room entry, a claimed seat or a reconnection names the member. Until then
    // the link counts as unnamed and falls under the login timeout.
    int32_t client_id = 0;
    int32_t session_id = 0;

    void Read() {
      socket.async_read_some(asio::buffer(buffer), [self = shared_from_this()](asio::error_code e, size_t n) {
        // A completion may already be queued when Close runs, so closed is tested before anything
        // else is touched.
        if (self->closed) return;
        if (e) return self->impl.Drop(*self, "", false);
        self->heard = Clock::now();
        self->inbound.insert(self->inbound.end(), self->buffer, self->buffer + n);
        self->impl.OnBytes(*self);
        if (!self->closed) self->Read();
      });
    }
    bool online() const override { return !closed; }
    // The address tells apart an old and a new link of the same member, which share a client_id.
    const void* id() const override { return this; }
    void Send(const std::vector<uint8_t>& frame) override { Queue(frame); }
    void Queue(std::vector<uint8_t> frame) {
      // Once closing is set no further frame is taken, so the answer queued before it stays the
      // last one sent.
      if (closed || closing) return;
      queued += frame.size();
      out.push_back(std::move(frame));
      // The new frame is counted before the test, so the frame that takes the total past the limit
      // is itself enough to drop the link. Frames still queued are then not sent.
      if (queued > kMaxQueuedBytes) return impl.Drop(*this, "it reads nothing of what it is sent", true);
      Write();
    }
    // Sends the queue one frame at a time: the completion handler removes the front frame and
    // calls Write again until out is empty. Only then does a closing link close, so its final
    // answer gets out first.
    void Write() {
      if (writing || closed) return;
      if (out.empty()) {
        if (closing) Close();
        return;
      }
      writing = true;
      asio::async_write(socket, asio::buffer(out.front()), [self = shared_from_this()](asio::error_code e, size_t) {
        self->writing = false;
        if (self->closed) return;
        if (e) return self->impl.Drop(*self, "", false);
        self->queued -= self->out.front().size();
        self->out.pop_front();
        self->Write();
      });
    }
    // Marks the link closed before shutting the socket, so handlers that complete with an error
    // afterwards just return. It leaves the entry in conns, which lets callers close links while
    // looping over conns; Tick erases them later.
    void Close() {
      if (closed) return;
      closed = true;
      asio::error_code ignored;
      socket.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
      socket.close(ignored);
    }
  };

  // Keeps its own copy of the ticket, since OnLogin has already erased the held one. The link is
  // weak, so waiting in a queue does not keep a dead link alive.
  struct Waiting {
    std::weak_ptr<Conn> conn;
    SampleMatchServer::Ticket ticket;
    Clock::time_point since;
  };
  struct HeldTicket {
    SampleMatchServer::Ticket ticket;
    Clock::time_point since;
  };

  Impl(SampleMatchServer& owner_, const Options& o)
      : owner(owner_), options(o), timer(context), accept_retry(context) {
    std::random_device seed;
    // Joins two 32-bit draws into one 64-bit seed, the first shifted into the upper half.
    ids.seed((uint64_t{seed()} << 32) ^ seed());
  }

  SampleMatchServer& owner;
  Options options;
  // Declared before the acceptor, the timers and the links, which are built on it and so must be
  // constructed after it and destroyed before it.
  asio::io_context context;
  asio::ip::tcp::acceptor acceptor{context};
  asio::steady_timer timer;
  asio::steady_timer accept_retry;
  // Source of match ids, rematch room ids and rematch codes; used only on the server's thread.
  std::mt19937_64 ids;
  std::vector<std::shared_ptr<Conn>> conns;
  std::map<int32_t, HeldTicket> tickets;
  // Keyed by match type, in order of login. Matchmake pairs players in every queue but the team
  // one, which MatchTeams handles.
  std::map<int32_t, std::vector<Waiting>> queues;
  // Owns the running matches. Pointers handed out by RoomOf and Reseat hold until RunClocks erases
  // the room, so they must not be kept beyond the current handler.
  std::map<int64_t, std::unique_ptr<SampleMatchRoom>> rooms;
  SampleRooms waiting_rooms;
  SampleRematches rematches;
  BattleAIConfig team_computer;
  mutable std::mutex counts_mutex;
  Counts counts;

  // Runs f with the mutex held, so fields changed in one call are seen together by counts(). The
  // mutex is not recursive: f must not call Count again.
  template <class F>
  void Count(F&& f) {
    std::lock_guard<std::mutex> hold(counts_mutex);
    f(counts);
  }

  // ---- accepting and ticking ----

  // A failed accept (out of descriptors, a link reset before it was
  // taken) stops nothing: the server accepts again after a pause. Only the
  // acceptor's closing ends it.
  void Accept() {
    acceptor.async_accept([this](asio::error_code e, asio::ip::tcp::socket s) {
      if (!acceptor.is_open() || e == asio::error::operation_aborted) return;
      // The hook is asked only after a successful accept and turns it into a failure, so the retry
      // path below runs as it would for a real shortage.
      if (!e && options.accept_fault && options.accept_fault()) e = asio::error::no_descriptors;
      asio::error_code ignored;
      if (e) {
        // Matters when the hook made the failure: s is then a real connection that has to be
        // closed.
        s.close(ignored);
        Count([](Counts& n) { ++n.failed_accepts; });
        std::fprintf(stderr, "match server: accept failed (%s): accepting again\n", e.message().c_str());
        accept_retry.expires_after(std::chrono::milliseconds(options.accept_retry_ms));
        // Cancelling the timer, as Stop does, completes the wait with an error, so no new accept
        // starts then.
        accept_retry.async_wait([this](asio::error_code w) {
          if (!w) Accept();
        });
        return;
      }
      // Turns off Nagle's delay, so small frames go out at once instead of waiting to be merged.
      s.set_option(asio::ip::tcp::no_delay(true), ignored);
      auto c = std::make_shared<Conn>(*this, std::move(s));
      conns.push_back(c);
      // Called after push_back so the new link is counted as well.
      BoundUnnamed();
      c->Read();
      Accept();
    });
  }

  // Past kMaxUnnamedLinks links without a login, the one open longest goes
  // (conns holds them in the order they were accepted).
  void BoundUnnamed() {
    int unnamed = 0;
    for (const auto& c : conns) unnamed += !c->closed && c->client_id == 0;
    for (auto& c : conns) {
      // With one unnamed link too many, the first one met is dropped and the next pass returns
      // here. With none too many, the first pass returns at once.
      if (unnamed <= kMaxUnnamedLinks) return;
      if (c->closed || c->client_id != 0) continue;
      Drop(*c, "too many links without a login", true);
      --unnamed;
    }
  }

  // Arms the timer anew only at the end of its own handler, so ticks never overlap and the real
  // interval is grant_ms plus the time the work took.
  void Tick() {
    timer.expires_after(std::chrono::milliseconds(options.grant_ms));
    timer.async_wait([this](asio::error_code e) {
      if (e) return;
      for (auto& c : conns) {
        c->messages_this_grant = 0;
        if (!c->closed && SecondsSince(c->heard) > options.silence_seconds) Drop(*c, "it fell silent", true);
        // Tests closed again because the silence check just above may have dropped this link.
        if (!c->closed && c->client_id == 0 && SecondsSince(c->opened) > options.login_seconds) {
          Drop(*c, "it did not log in", true);
        }
      }
      // The one place that takes links out of conns; it runs after the loop because erasing inside
      // it would invalidate the iteration.
      std::erase_if(conns, [](const std::shared_ptr<Conn>& c) { return c->closed; });
      std::erase_if(tickets, [this](const auto& t) { return SecondsSince(t.second.since) > options.ticket_seconds; });
      waiting_rooms.Sweep();
      waiting_rooms.Forget(options.ticket_seconds);
      // Runs before MatchTeams, which relies on it to have cleared closed links out of the team
      // queue.
      Matchmake();
      MatchTeams();
      StartRematches();
      // Comes last, so a match formed in this tick also gets its first step in it.
      RunClocks();
      Tick();
    });
  }

  void RunClocks() {
    for (auto it = rooms.begin(); it != rooms.end();) {
      SampleMatchRoom& room = *it->second;
      room.SetEndWait(options.end_wait_seconds);
      // Passes the match's whole age, not the time since the last tick, so a late tick loses no
      // time.
      room.Step(SecondsSince(room.created()));
      // An outcome decided on the clock (the end wait ran out) answered
      // the ended members just now.
      if (room.TakeRematchOffer()) OfferRematch(room);
      if (room.finished()) {
        // Finish reads the room, so it has to come before the erase that destroys it.
        Finish(room);
        it = rooms.erase(it);
      } else {
        ++it;
      }
    }
  }

  // A room that ends without a report is neither counted nor passed on; RunClocks still erases it.
  void Finish(SampleMatchRoom& room) {
    if (!room.has_report()) return;
    Count([](Counts& c) { ++c.reports; });
    Report report;
    report.match_id = room.match_id();
    report.match_type = room.match_type();
    report.map_id = room.map_id();
    report.frames = room.frame();
    report.members = room.members();
    for (const auto& [at, events] : room.played()) {
      for (const PlayEvent& e : events) report.events.push_back(PlayedEvent{at.second, at.first, e});
    }
    // The stable sort keeps events of the same frame in the order the loop above collected them.
    std::stable_sort(report.events.begin(), report.events.end(),
                     [](const PlayedEvent& a, const PlayedEvent& b) { return a.frame < b.frame; });
    report.end_requests = room.end_requests();
    report.settled = room.settled();
    if (room.outcome()) report.outcome = *room.outcome();
    if (report.outcome.disputed) Count([](Counts& c) { ++c.disputed_matches; });
    // The sink runs on the server's thread, so all links and matches wait until it returns. It
    // must not call Stop, which would wait for this same thread.
    if (owner.sink_) owner.sink_(report);
  }

  // ---- matchmaking ----

  void Matchmake() {
    for (auto& [type, queue] : queues) {
      // Comes before the team type is skipped, so the team queue is cleaned here too.
      std::erase_if(queue, [](const Waiting& w) {
        auto c = w.conn.lock();
        return c == nullptr || c->closed;
      });
      if (type == kTeamMatchType) continue;
      // Takes players in order of arrival: with five waiting, the first and second meet, then the
      // third and fourth, and the fifth stays for the wait test below.
      while (queue.size() >= 2) {
        // Copied out first, since the erase below destroys the queue's own entries.
        std::vector<Waiting> pair(queue.begin(), queue.begin() + 2);
        queue.erase(queue.begin(), queue.begin() + 2);
        Pair(pair, false);
      }
      // The last one left gets a computer opponent only after waiting long enough; until then a
      // later login can still pair with them.
      if (queue.size() == 1 && SecondsSince(queue.front().since) >= options.computer_wait_seconds) {
        std::vector<Waiting> alone{queue.front()};
        queue.clear();
        Pair(alone, true);
      }
    }
  }

  // Shifting a draw right by one clears the top bit, so the id is never negative as an int64_t.
  // Starting from 0 forces at least one draw, and draws up to 2^41 or already in rooms are
  // repeated.
  int64_t NewMatchId() {
    int64_t id = 0;
    // The private rooms' ids lie just past 2^40.
    while (id <= (int64_t{1} << 41) || rooms.count(id) != 0) id = static_cast<int64_t>(ids() >> 1);
    return id;
  }

  // Type and map come from the first player's ticket. Both players come from the same queue, so
  // their types agree; a different map on the second ticket has no effect.
  void Pair(const std::vector<Waiting>& players, bool with_computer) {
    const Ticket& first = players.front().ticket;
    auto room = std::make_unique<SampleMatchRoom>(NewMatchId(), first.match_type, first.map_id);
    for (const Waiting& w : players) room->Seat(w.ticket.member, w.ticket.session_id, std::weak_ptr<SampleMatchRoom::Link>(w.conn));
    if (with_computer) room->SeatComputer(0, 0, {}, !options.computer_hero_only);
    Count([with_computer](Counts& c) {
      ++c.matches;
      if (with_computer) ++c.computer_matches;
    });
    // The match is named before it is stored in rooms. That works because the members' replies are
    // handled on this same thread, after this handler has returned.
    for (const Waiting& w : players) {
      if (auto c = w.conn.lock()) c->Queue(Matched(room->id()));
    }
    // Read before the move, after which room is null.
    const int64_t id = room->id();
    rooms[id] = std::move(room);
  }

  // ---- team matches ----

  // One party waiting for a team match: a quick-start player, or a
  // waiting room's members.
  struct TeamParty {
    int64_t room_id = 0;  // 0: a quick-start player
    std::vector<std::pair<Ticket, SampleMatchRoom::LinkRef>> players;
    Clock::time_point since;
  };

  // Puts quick-start players and searching waiting rooms into one list, longest wait first, so the
  // front entry tells how long anyone has waited. The tickets are copies, so the queue may change
  // while the list is in use.
  std::vector<TeamParty> TeamParties() {
    std::vector<TeamParty> parties;
    for (const Waiting& w : queues[kTeamMatchType]) {
      parties.push_back(TeamParty{0, {{w.ticket, std::weak_ptr<SampleMatchRoom::Link>(w.conn)}}, w.since});
    }
    for (const SampleRooms::Party& p : waiting_rooms.Searching()) {
      TeamParty party{p.room_id, {}, p.since};
      for (const SampleRooms::Seat& seat : p.seats) party.players.emplace_back(seat.ticket, seat.link);
      parties.push_back(std::move(party));
    }
    std::stable_sort(parties.begin(), parties.end(),
                     [](const TeamParty& a, const TeamParty& b) { return a.since < b.since; });
    return parties;
  }

  // Forms at most one team match per call, so when more could be formed the next follows at the
  // next tick.
  void MatchTeams() {
    const std::vector<TeamParty> parties = TeamParties();
    if (parties.empty()) return;
    std::vector<size_t> sizes;
    // Kept in the order of parties, because each pick names its party by this index.
    for (const TeamParty& p : parties) sizes.push_back(p.players.size());
    // Computers may fill seats only when enough parties are waiting and the oldest has waited out
    // the time; otherwise Group is asked without filling.
    const bool fill = parties.size() >= options.parties_before_computers &&
                      SecondsSince(parties.front().since) >= options.computer_wait_seconds;
    const auto picks = sample_team_groups::Group(sizes, fill);
    if (!picks) return;
    std::vector<SampleMatchRoom::Seated> players;
    for (const sample_team_groups::Pick& pick : *picks) {
      for (const auto& [ticket, link] : parties[pick.party].players) {
        players.push_back(SampleMatchRoom::Seated{ticket.member, ticket.session_id, link});
        // The team goes into the member's own data, where TeamRoom reads it to choose the seat.
        players.back().member.user_data.team_type = pick.team;
      }
    }
    std::unique_ptr<SampleMatchRoom> room = TeamRoom(players);
    const int64_t match_id = room->id();
    TcpMapPacket matched(TcpMessageID::MatchedNotify);
    matched.put("match_id", match_id);
    matched.put("server_addr", owner.address());
    matched.put("port", owner.port_);
    auto& singles = queues[kTeamMatchType];
    for (const sample_team_groups::Pick& pick : *picks) {
      const TeamParty& party = parties[pick.party];
      // A waiting room's members are told through waiting_rooms; only quick-start players, always
      // alone in their party, are taken from the queue and told here.
      if (party.room_id != 0) {
        waiting_rooms.Matched(party.room_id, match_id, owner.address(), owner.port_);
        continue;
      }
      const int32_t client = party.players.front().first.client_id;
      std::erase_if(singles, [client](const Waiting& w) { return w.ticket.client_id == client; });
      if (auto link = party.players.front().second.lock()) link->Send(mm::FrameOf(matched));
    }
    rooms[match_id] = std::move(room);
  }

  // A team match of these players (each with its team): the roles in
  // order, computers on the empty seats, and its rematch room's code.
  std::unique_ptr<SampleMatchRoom> TeamRoom(const std::vector<SampleMatchRoom::Seated>& players) {
    namespace Role = GameConst::Team3v3::RoleType;
    // Indexed by the number already seated in a team, so kTeamSize must not exceed these three
    // entries. A team with two players gives them main and sub_1, and a computer takes sub_2.
    const int32_t roles[] = {Role::main, Role::sub_1, Role::sub_2};
    auto room = std::make_unique<SampleMatchRoom>(NewMatchId(), kTeamMatchType, kTeamMapId);
    size_t seated[2] = {0, 0};
    for (const SampleMatchRoom::Seated& p : players) {
      MatchStartMember member = p.member;
      // A team_type other than 1 counts as team 0, which keeps the index within the two teams.
      const auto team = static_cast<size_t>(member.user_data.team_type == 1 ? 1 : 0);
      // Players beyond a full team are left out of the match.
      if (seated[team] >= sample_team_groups::kTeamSize) continue;
      member.user_data.role_type = roles[seated[team]++];
      room->Seat(std::move(member), p.session_id, p.link);
    }
    bool computers = false;
    for (int team = 0; team < 2; ++team) {
      while (seated[team] < sample_team_groups::kTeamSize) {
        room->SeatComputer(team, roles[seated[team]++], team_computer);
        computers = true;
      }
    }
    // Writes a 64-bit draw as sixteen hex digits padded with zeros; 255 would give
    // 00000000000000ff.
    room->OfferRematch(fmt::format("{:016x}", ids()));
    // A match counts once as a computer match, however many seats computers took.
    Count([computers](Counts& c) {
      ++c.matches;
      ++c.team_matches;
      if (computers) ++c.computer_matches;
    });
    return room;
  }

  // ---- rematches ----

  // At the first end answer, which names the room to the players.
  void OfferRematch(const SampleMatchRoom& room) {
    // Players go in with their identity but an empty link: a rematch request may come on another
    // link, which OnRematch hands over. Callers first ask TakeRematchOffer, so a match is offered
    // when that grants it.
    std::vector<SampleRematches::Player> players;
    for (const SampleMatchRoom::Seated& p : room.players()) {
      players.push_back(SampleRematches::Player{p.member, p.session_id, {}, false});
    }
    rematches.Offer(room.rematch_code(), static_cast<int64_t>(ids() >> 1), std::move(players), room.rematch_deadline());
  }

  void OnRematch(Conn& c, const TcpMapPacket& req) {
    const auto client = mm::Whole(req, "user_id");
    const auto session = mm::Whole(req, "session_id");
    std::string code;
    try {
      code = req.get<std::string>("rematch_code");
    } catch (const std::exception&) {
      return Drop(c, "a rematch request without its code", true);
    }
    // Compares the request's numbers with those the link was named with, so a link can ask only
    // for its own member.
    if (!client || !session || c.client_id == 0 || *client != c.client_id || *session != c.session_id) {
      return Drop(c, "a rematch request from a member not in the match", true);
    }
    // An empty string means success, as with the other calls that return a reason.
    const std::string why = rematches.Join(code, c.client_id, c.session_id,
                                           std::weak_ptr<SampleMatchRoom::Link>(c.shared_from_this()));
    if (!why.empty()) Drop(c, why, true);
  }

  // A rematch room whose players are in: the search starts and the match
  // is named to them at once.
  void StartRematches() {
    for (const SampleRematches::Start& start : rematches.TakeStarts()) {
      std::vector<SampleMatchRoom::Seated> players;
      TcpMapPacket info(TcpMessageID::WaitingRoomStartMatchInfo);
      info.put("room_id", start.room_id);
      info.put("estimate_time", int32_t{0});
      for (const SampleRematches::Player& p : start.players) {
        // Every player gets a seat, including one whose link has gone; only the two notices are
        // limited to links still online.
        players.push_back(SampleMatchRoom::Seated{p.member, p.session_id, p.link});
        if (auto l = p.link.lock(); l != nullptr && l->online()) l->Send(mm::FrameOf(info));
      }
      std::unique_ptr<SampleMatchRoom> room = TeamRoom(players);
      TcpMapPacket complete(TcpMessageID::WaitingRoomCompleteMatchInfo);
      complete.put("room_id", start.room_id);
      complete.put("server_addr", owner.address());
      complete.put("server_port", owner.port_);
      complete.put("server_id", int32_t{1});
      complete.put("match_id", room->id());
      for (const SampleRematches::Player& p : start.players) {
        if (auto l = p.link.lock(); l != nullptr && l->online()) l->Send(mm::FrameOf(complete));
      }
      Count([](Counts& c) { ++c.rematches; });
      const int64_t id = room->id();
      rooms[id] = std::move(room);
    }
  }

  // ---- waiting rooms ----

  void OnRoomMessage(Conn& c, const mm::Frame& f) {
    const TcpMapPacket req = mm::ReadMapPacket(f.id, f.body);
    const auto client = mm::Whole(req, "user_id");
    const auto session = mm::Whole(req, "session_id");
    const auto room_id = mm::Whole(req, "room_id");
    if (!client || !session || !room_id) return Drop(c, fmt::format("room message {} without its member", f.id), true);
    const auto client_id = static_cast<int32_t>(*client);
    // Handled before the identity test below, because entering is what gives a new link its
    // identity.
    if (f.id == TcpMessageID::WaitingRoomEnterReq) return OnRoomEnter(c, client_id, static_cast<int32_t>(*session), *room_id);
    if (c.client_id == 0 || client_id != c.client_id || *session != c.session_id) {
      return Drop(c, fmt::format("room message {} from a member not in the room", f.id), true);
    }
    std::string why;
    switch (f.id) {
      case TcpMessageID::WaitingRoomLeaveReq:
        why = waiting_rooms.Leave(client_id, *room_id);
        break;
      case TcpMessageID::WaitingRoomChangeHeroReq: {
        const auto hero = mm::Whole(req, "hero_id");
        if (!hero) return Drop(c, "a hero change without its hero", true);
        // The hero goes through the vouch callback first; a refusal arrives in ChangeHero as an
        // empty optional.
        why = waiting_rooms.ChangeHero(client_id, *room_id, VouchFor(client_id, c.session_id, static_cast<int32_t>(*hero)));
        break;
      }
      case TcpMessageID::WaitingRoomChangeStatusReq: {
        const auto status = mm::Whole(req, "status_id");
        if (!status) return Drop(c, "a status change without its status", true);
        why = waiting_rooms.ChangeStatus(client_id, *room_id, static_cast<int32_t>(*status));
        break;
      }
      case TcpMessageID::WaitingRoomStartMatchReq:
        why = waiting_rooms.StartMatch(client_id, *room_id, static_cast<int32_t>(options.computer_wait_seconds));
        break;
      default:
        why = fmt::format("an unknown room message id {}", f.id);
    }
    if (!why.empty()) Drop(c, why, true);
  }

  // Without a callback nobody is vouched for. A ticket naming another client or session than the
  // one asked about is treated as a refusal.
  std::optional<Ticket> VouchFor(int32_t client, int32_t session, int32_t hero) {
    if (!owner.vouch_) return std::nullopt;
    std::optional<Ticket> t = owner.vouch_(client, session, hero);
    if (t && (t->client_id != client || t->session_id != session)) return std::nullopt;
    return t;
  }

  void OnRoomEnter(Conn& c, int32_t client, int32_t session, int64_t room_id) {
    // A link keeps the member it was first named with: it may enter again as that one, but not as
    // another.
    if (c.client_id != 0 && c.client_id != client) return Drop(c, "a room entry under another member", true);
    const std::optional<Ticket> ticket = VouchFor(client, session, 0);
    if (!ticket) {
      Count([](Counts& n) { ++n.refused_logins; });
      return Refuse(c, TcpMessageID::WaitingRoomEnterAck, Error::CLIENT_SESSION_INVALID);
    }
    // Set before Enter, so that if the entry fails the drop is logged under this client.
    c.client_id = client;
    c.session_id = session;
    const std::string why =
        waiting_rooms.Enter(room_id, *ticket, ticket->guild_id, std::weak_ptr<SampleMatchRoom::Link>(c.shared_from_this()));
    if (!why.empty()) Drop(c, why, true);
  }

  std::vector<uint8_t> Matched(int64_t match_id) const {
    TcpMapPacket matched(TcpMessageID::MatchedNotify);
    matched.put("match_id", match_id);
    matched.put("server_addr", owner.address());
    matched.put("port", owner.port_);
    return mm::FrameOf(matched);
  }

  // A running match that takes this client back on its seat (the client
  // started again); none when no match holds a seat it can take back.
  SampleMatchRoom* Reseat(Conn& c, const Ticket& ticket) {
    for (auto& [id, room] : rooms) {
      if (room->match_type() != ticket.match_type) continue;
      // Success already moves the seat to this link, so the search ends at the first room that
      // accepts.
      if (!room->Reseat(ticket.client_id, ticket.session_id, std::weak_ptr<SampleMatchRoom::Link>(c.shared_from_this()))) {
        continue;
      }
      // The earlier link of the member, if the server still holds it, goes.
      for (auto& other : conns) {
        // Relies on c.client_id having been set by the caller. Close is used instead of Drop, so a
        // replaced link is not counted as a dropped member.
        if (other.get() != &c && other->client_id == c.client_id && !other->closed) other->Close();
      }
      return room.get();
    }
    return nullptr;
  }

  // ---- a member's messages ----

  void OnBytes(Conn& c) {
    std::vector<mm::Frame> frames;
    try {
      mm::TakeFrames(c.inbound, frames);
      // Checked on what is left after whole frames were taken, so it limits one unfinished frame
      // and not a large read holding many complete ones.
      if (c.inbound.size() > 2 + mm::kMaxFrameLength) throw MemberMessageError("a frame longer than the link carries");
      for (const mm::Frame& f : frames) {
        // An earlier frame of the same batch may have closed the link; the rest are then ignored.
        if (c.closed) return;
        if (++c.messages_this_grant > kMaxMessagesPerGrant) return Drop(c, "it floods the server with messages", true);
        OnFrame(c, f);
      }
    } catch (const std::exception& e) {
      // Malformed messages throw while being read, and catching here costs only this link. An
      // exception that escaped would leave context.run() and end the server's thread.
      Drop(c, e.what(), true);
    }
  }

  // Works in two stages: the first switch takes messages that need no running match, the second
  // those that need a seat in one. A message id unknown to both drops the link.
  void OnFrame(Conn& c, const mm::Frame& f) {
    switch (f.id) {
      case TcpMessageID::HeartBeatReq:
        return c.Queue(mm::FrameOf(TcpMessageID::HeartBeatAck, {}));
      case TcpMessageID::PingAck:
      case TcpMessageID::SummeryData:
        return;  // the member's own figures: the server computes nothing from them
      case TcpMessageID::LoginReq:
        return OnLogin(c, mm::ReadMapPacket(f.id, f.body));
      case TcpMessageID::EnterRoomReq:
        return OnEnter(c, mm::ReadMapPacket(f.id, f.body));
      case TcpMessageID::ReconnectReq:
        return OnReconnect(c, mm::ReadMapPacket(f.id, f.body));
      case TcpMessageID::WaitingRoomEnterReq:
      case TcpMessageID::WaitingRoomLeaveReq:
      case TcpMessageID::WaitingRoomChangeHeroReq:
      case TcpMessageID::WaitingRoomChangeStatusReq:
      case TcpMessageID::WaitingRoomStartMatchReq:
        return OnRoomMessage(c, f);
      case TcpMessageID::WaitingRoomRematchReq:
        return OnRematch(c, mm::ReadMapPacket(f.id, f.body));
      default:
        break;
    }
    SampleMatchRoom* room = RoomOf(c);
    if (room == nullptr) return Drop(c, fmt::format("message {} outside a match", f.id), true);
    std::string why;
    switch (f.id) {
      case TcpMessageID::SyncReq:
        why = room->Input(c.client_id, mm::ReadSyncReq(f.body));
        break;
      case TcpMessageID::MatchReadyReq:
        why = room->Ready(c.client_id);
        break;
      case TcpMessageID::MatchEndReq:
        why = room->End(c.client_id, mm::ReadMapPacket(f.id, f.body), owner.settle_);
        // The offer is made only after End accepted the request and while it has not been taken
        // yet; RunClocks makes it when the clock decides the outcome.
        if (why.empty() && room->TakeRematchOffer()) OfferRematch(*room);
        break;
      case TcpMessageID::SyncReq_SinglePlay:
        why = room->Report(c.client_id, mm::ReadPlayReport(f.body), SecondsSince(room->created()));
        break;
      default:
        why = fmt::format("an unknown message id {}", f.id);
    }
    if (!why.empty()) Drop(c, why, true);
  }

  // Looks the seat up by member and link together. An unnamed link gets nullptr without a search,
  // and OnFrame then drops the link.
  SampleMatchRoom* RoomOf(const Conn& c) {
    if (c.client_id == 0) return nullptr;
    for (auto& [id, room] : rooms) {
      if (room->SeatedAt(c.client_id, &c)) return room.get();
    }
    return nullptr;
  }

  void OnLogin(Conn& c, const TcpMapPacket& login) {
    const auto client = mm::Whole(login, "client_id");
    const auto session = mm::Whole(login, "session_id");
    const auto type = mm::Whole(login, "match_type");
    auto held = client ? tickets.find(static_cast<int32_t>(*client)) : tickets.end();
    // The test for a missing ticket comes before held is read; the order of these conditions
    // matters. A refused login leaves the held ticket in place.
    if (c.client_id != 0 || !session || !type || held == tickets.end() || held->second.ticket.session_id != *session ||
        held->second.ticket.match_type != *type) {
      Count([](Counts& n) { ++n.refused_logins; });
      c.Queue(mm::FrameOf(Answer(TcpMessageID::LoginAck, Error::CLIENT_SESSION_INVALID)));
      c.closing = true;
      c.Write();
      return;
    }
    Count([](Counts& n) { ++n.logins; });
    // Copied because the erase destroys the held one. Each ticket admits one login; a client that
    // starts again needs a new one.
    const Ticket ticket = held->second.ticket;
    tickets.erase(held);
    c.client_id = ticket.client_id;
    c.session_id = ticket.session_id;
    // Queued before any match notice, so the client sees its login confirmed first.
    c.Queue(mm::FrameOf(Answer(TcpMessageID::LoginAck, NetConst::Result_OK)));
    // A member with a seat in a running match of this type goes back to it instead of into a
    // queue.
    if (SampleMatchRoom* room = Reseat(c, ticket)) {
      Count([](Counts& n) { ++n.rejoins; });
      return c.Queue(Matched(room->id()));
    }
    queues[ticket.match_type].push_back(Waiting{c.weak_from_this(), ticket, Clock::now()});
  }

  void OnEnter(Conn& c, const TcpMapPacket& enter) {
    const auto client = mm::Whole(enter, "client_id");
    const auto match = mm::Whole(enter, "match_id");
    auto room = match ? rooms.find(*match) : rooms.end();
    // A waiting room's member comes to its match on a link of its own,
    // with the session its room was entered with.
    if (client && room != rooms.end() && !room->second->SeatedAt(static_cast<int32_t>(*client), &c)) {
      const auto session = mm::Whole(enter, "session_id");
      const bool own = c.client_id == 0 || c.client_id == *client;
      // The link takes on the identity only if the room grants the claim, so a failed attempt
      // leaves it as it was.
      if (own && session &&
          room->second->Claim(static_cast<int32_t>(*client), static_cast<int32_t>(*session),
                              std::weak_ptr<SampleMatchRoom::Link>(c.shared_from_this()))) {
        c.client_id = static_cast<int32_t>(*client);
        c.session_id = static_cast<int32_t>(*session);
      }
    }
    // Both paths end in this one test, whether the link already held its seat or claimed it just
    // now. A failed claim is refused here too.
    if (!client || *client != c.client_id || room == rooms.end() || !room->second->SeatedAt(c.client_id, &c)) {
      return Refuse(c, TcpMessageID::EnterRoomAck, Error::NOT_ROOM_MEMBER);
    }
    // Queued before Enter, so the acknowledgement precedes whatever the room sends on entry.
    c.Queue(mm::FrameOf(Answer(TcpMessageID::EnterRoomAck, NetConst::Result_OK)));
    room->second->Enter(c.client_id);
  }

  void OnReconnect(Conn& c, const TcpMapPacket& req) {
    const auto client = mm::Whole(req, "client_id");
    const auto session = mm::Whole(req, "session_id");
    const auto match = mm::Whole(req, "match_id");
    const auto member = mm::Whole(req, "member_id");
    const auto frame = mm::Whole(req, "frame");
    auto room = match ? rooms.find(*match) : rooms.end();
    if (!client || !session || !member || !frame || room == rooms.end() ||
        !room->second->Vouches(static_cast<int32_t>(*client), static_cast<int32_t>(*session),
                               static_cast<int32_t>(*member))) {
      return Refuse(c, TcpMessageID::ReconnectAck, Error::MATCH_JOIN_FAIL);
    }
    // The frame is compared with the match's age before anything is changed, so a request that
    // fails here leaves the seat and the member's earlier link alone.
    if (!room->second->Reachable(static_cast<int32_t>(*frame), SecondsSince(room->second->created()))) {
      Refuse(c, TcpMessageID::ReconnectAck, Error::MATCH_JOIN_FAIL);
      return Drop(c, fmt::format("a reconnection from frame {}, never granted", *frame), true);
    }
    Count([](Counts& n) { ++n.reconnections; });
    // Set before the loop below, which finds the member's other links by this id.
    c.client_id = static_cast<int32_t>(*client);
    c.session_id = static_cast<int32_t>(*session);
    // The member's earlier link, if the server still holds it, goes.
    for (auto& other : conns) {
      if (other.get() != &c && other->client_id == c.client_id && !other->closed) other->Close();
    }
    room->second->Rejoin(c.client_id, std::weak_ptr<SampleMatchRoom::Link>(c.shared_from_this()), static_cast<int32_t>(*frame));
  }

  // The answer has to be queued before closing is set, because Queue ignores frames after that.
  // The link closes when the write finishes, or at once in Write if nothing is queued.
  void Refuse(Conn& c, int32_t answer_id, int32_t code) {
    c.Queue(mm::FrameOf(Answer(answer_id, code)));
    c.closing = true;
    c.Write();
  }

  // Ends a member's link; `reason` empty when the member itself closed it.
  void Drop(Conn& c, const std::string& reason, bool by_server) {
    // Makes a repeated drop harmless: a link is counted and logged at most once.
    if (c.closed) return;
    if (by_server) {
      Count([](Counts& n) { ++n.dropped_members; });
      std::fprintf(stderr, "match server: client %d dropped: %s\n", c.client_id, reason.c_str());
    }
    c.Close();
  }
};

// ---- the server ----

SampleMatchServer::SampleMatchServer(Options options, ReportSink sink)
    : options_(options), sink_(std::move(sink)), impl_(std::make_unique<Impl>(*this, options_)) {
  // The start record's members and the reconnection's frames are records.
  MatchRecordTypes::Register();
}

// Joins the thread before the members it uses are destroyed; on a server that never started, Stop
// returns at once.
SampleMatchServer::~SampleMatchServer() { Stop(); }

void SampleMatchServer::Start() {
  asio::ip::tcp::endpoint endpoint(asio::ip::address_v4::loopback(), static_cast<unsigned short>(options_.port));
  impl_->acceptor.open(endpoint.protocol());
  // Has to be set before bind to take effect.
  impl_->acceptor.set_option(asio::socket_base::reuse_address(true));
  impl_->acceptor.bind(endpoint);
  impl_->acceptor.listen();
  // Read back from the socket because a configured port of 0 lets the system choose one; match
  // notices carry this value.
  port_ = impl_->acceptor.local_endpoint().port();
  // Accept and Tick put work on the context before the thread starts; without any, run() would
  // return immediately.
  impl_->Accept();
  impl_->Tick();
  thread_ = std::thread([this] { impl_->context.run(); });
}

void SampleMatchServer::Stop() {
  // Covers a server never started or already stopped. Without it the wait below would not end,
  // since no thread would run the posted work.
  if (!thread_.joinable()) return;
  std::promise<void> done;
  // Sockets and timers are closed on the thread that uses them. Capturing done by reference is
  // valid because this function waits until the handler has set it.
  asio::post(impl_->context, [this, &done] {
    asio::error_code ignored;
    impl_->acceptor.close(ignored);
    impl_->timer.cancel();
    impl_->accept_retry.cancel();
    for (auto& c : impl_->conns) c->Close();
    done.set_value();
  });
  done.get_future().wait();
  impl_->context.stop();
  thread_.join();
}

// Called on the server's thread for room entries and hero changes, so a slow callback holds up all
// members.
void SampleMatchServer::SetVouch(Vouch vouch) { vouch_ = std::move(vouch); }

// The files are copied into the posted work, so the caller's object need not outlive this call.
// Team matches built after that work has run use them.
void SampleMatchServer::SetComputerFiles(const BattleAIConfig& files) {
  asio::post(impl_->context, [this, files] { impl_->team_computer = files; });
}

void SampleMatchServer::SetSettle(Settle settle) { settle_ = std::move(settle); }

// Returns the id at once, while the room itself is opened a little later on the server's thread.
int64_t SampleMatchServer::OpenRoom(const Ticket& host) {
  const int64_t id = ++next_room_;
  impl_->Count([](Counts& c) { ++c.rooms_opened; });
  asio::post(impl_->context, [this, host, id] { impl_->waiting_rooms.Open(id, host.guild_id, host); });
  return id;
}

int64_t SampleMatchServer::OpenPrivateMatch(const Ticket& host, int32_t match_type, int32_t map_id) {
  // Keeps private ids apart from those of NewMatchId, which lie above 2^41. When the counter gives
  // 1, the id is 1099511627777.
  const int64_t id = (int64_t{1} << 40) + ++next_private_;
  impl_->Count([](Counts& c) { ++c.private_matches; });
  asio::post(impl_->context, [this, host, id, match_type, map_id] {
    if (impl_->rooms.count(id) != 0) return;
    auto room = std::make_unique<SampleMatchRoom>(id, match_type, map_id);
    room->WaitForSeats(2);
    // Seated without a link: the host later takes the seat through OnEnter, which claims it with
    // the same client and session.
    room->Seat(host.member, host.session_id, {});
    impl_->rooms[id] = std::move(room);
  });
  return id;
}

void SampleMatchServer::JoinPrivateMatch(int64_t match_id, const Ticket& joiner) {
  asio::post(impl_->context, [this, match_id, joiner] {
    auto room = impl_->rooms.find(match_id);
    // A match that is gone, started or full ignores the joiner silently; the caller is not told.
    if (room == impl_->rooms.end() || room->second->started() || room->second->seated() >= 2) return;
    room->second->Seat(joiner.member, joiner.session_id, {});
    // Counted only now that both seats are taken, so a private match nobody joins shows in
    // private_matches but not in matches.
    impl_->Count([](Counts& c) { ++c.matches; });
  });
}

void SampleMatchServer::CancelPrivateMatch(int64_t match_id, int32_t end_reason) {
  asio::post(impl_->context, [this, match_id, end_reason] {
    auto room = impl_->rooms.find(match_id);
    // The room is not erased here; RunClocks removes it once it reports itself finished.
    if (room != impl_->rooms.end()) room->second->Cancel(end_reason);
  });
}

void SampleMatchServer::AddTicket(const Ticket& ticket) {
  asio::post(impl_->context, [this, ticket] {
    // A newer ticket replaces the one held for the same client and starts its lifetime afresh.
    impl_->tickets[ticket.client_id] = Impl::HeldTicket{ticket, Clock::now()};
  });
}

// Closes the link without counting a drop and leaves the member's seat and match untouched.
void SampleMatchServer::CutLink(int32_t client_id) {
  asio::post(impl_->context, [this, client_id] {
    for (auto& c : impl_->conns) {
      if (c->client_id == client_id && !c->closed) c->Close();
    }
  });
}

SampleMatchServer::Counts SampleMatchServer::counts() const {
  // Copies all figures under the lock, so the caller gets one consistent set from any thread.
  std::lock_guard<std::mutex> hold(impl_->counts_mutex);
  return impl_->counts;
}
