/*
 * Runs one match from seating to settlement. Step drives it and moves it on by at most one phase a
 * call: the start, then the ready, then a granted frame. Between grants, inputs gather in the
 * places' pending lists; Grant turns them into a frame kept in history_, which catch-ups read, and
 * in played_, which the outcome reads. With a lone player against the computer nothing is granted,
 * and Report fills played_ and frame_ instead. End collects the players' claims, and Decide
 * settles and answers them once. A member id is also an index into places_, so seats are only
 * appended.
 */
#include "tools/sample_server/match/SampleMatchRoom.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>

#include "net/MatchResultMember.h"
#include "foundation/util/Util.h"
#include "net/constants/NetConst.h"
#include "net/tcp/TcpMessageID.h"
#include "net/wire/SyncConst.h"
#include "refdata/constants/ConstCodes.h"
#include "tools/sample_server/match/SampleMatchServer.h"
#include "tools/sample_server/match/SampleRematches.h"
#include "userdata/match/MatchEndSecondAckMember.h"

namespace mm = member_messages;

namespace {

// Frames a catch-up message carries at most; fewer when their events
// would not fit one frame.
constexpr int32_t kCatchUpFrames = 600;
// The server does not measure its links' latency: the members are told it
// is unknown (the figure a client holds before any word of it).
constexpr int32_t kUnknownLatency = 9999;

}  // namespace

SampleMatchRoom::SampleMatchRoom(int64_t id, int32_t match_type, int32_t map_id)
    : id_(id), match_type_(match_type), map_id_(map_id) {}

void SampleMatchRoom::Seat(MatchStartMember member, int32_t session_id, LinkRef link) {
  Place p;
  const int32_t seat = static_cast<int32_t>(places_.size());
  // The id is the seat's index in places_; Input, Seen and SecondAnswer index by it, so the order
  // of seating must not change afterwards.
  member.user_data.member_id = seat;
  // Outside a 3v3 the team that came with the member is overwritten: a lone player on seat 0 gets
  // team 0 and the computer on seat 1 gets team 1, whatever SeatComputer was passed.
  if (match_type_ != Const::MatchType_TeamMatch3v3) member.user_data.team_type = seat;
  p.member = std::move(member);
  p.session_id = session_id;
  p.link = std::move(link);
  places_.push_back(std::move(p));
}

void SampleMatchRoom::SeatComputer(int32_t team, int32_t role, const BattleAIConfig& ai, bool with_cards) {
  MatchStartMember m;
  // Client id 0 is the mark that Place::computer() tests; with another value the seat would be
  // counted, waited for and settled as a player.
  m.client_id = 0;
  m.user_data.name = "Computer";
  m.user_data.team_type = team;
  m.user_data.role_type = role;
  m.array_deck.push_back({kComputerHero, 1, 0});
  if (with_cards) {
    for (int32_t card : kComputerCards) m.array_deck.push_back({card, 1, 0});
  }
  m.bot_id = 1;
  m.bot_difficulty = 1;
  m.ai_config = ai;
  m.hero_edge = 1;
  m.random_hero_edge = 1;
  // The empty link makes IsOnline false for a computer, so sends pass it by and no wait counts it.
  Seat(std::move(m), 0, {});
  // A lone player steps the match itself; two or more are granted frames.
  reported_ = std::count_if(places_.begin(), places_.end(), [](const Place& p) { return !p.computer(); }) == 1;
  // Step's test for a full private room looks at entered on all places, computers included, so a
  // computer has to count as entered from the start.
  places_.back().entered = places_.back().ready = places_.back().ended = true;
}

// Computers are passed over, so client id 0 finds nothing. The pointer goes into the places_
// vector and does not outlive a later Seat, which may reallocate it.
SampleMatchRoom::Place* SampleMatchRoom::PlaceOf(int32_t client_id) {
  for (Place& p : places_) {
    if (!p.computer() && p.member.client_id == client_id) return &p;
  }
  return nullptr;
}

// The link is held weakly: one already destroyed counts as offline, just like one that says so
// itself.
bool SampleMatchRoom::IsOnline(const Place& p) {
  auto link = p.link.lock();
  return link != nullptr && link->online();
}

// The link is compared by identity, so a member who has since moved to a new link is no longer
// seated at the old one. If the link is gone the answer is false, even for a null link_id.
bool SampleMatchRoom::SeatedAt(int32_t client_id, const void* link_id) const {
  for (const Place& p : places_) {
    if (p.computer() || p.member.client_id != client_id) continue;
    auto link = p.link.lock();
    return link != nullptr && link->id() == link_id;
  }
  return false;
}

bool SampleMatchRoom::Vouches(int32_t client_id, int32_t session_id, int32_t member_id) const {
  return std::any_of(places_.begin(), places_.end(), [&](const Place& p) {
    return !p.computer() && p.member.client_id == client_id && p.session_id == session_id &&
           p.member.user_data.member_id == member_id;
  });
}

bool SampleMatchRoom::Claim(int32_t client_id, int32_t session_id, LinkRef link) {
  Place* p = PlaceOf(client_id);
  // Once the member has entered, the seat's link can't be changed this way; Reseat opens the seat
  // to a claim again, under the new session.
  if (p == nullptr || p->session_id != session_id || p->entered) return false;
  p->link = std::move(link);
  return true;
}

// Looked up anew for each grant, so the role passes on when a link drops and goes back to a lower
// seat when that player returns. An ended player is left out because ComputerInput stops keeping
// its copies.
SampleMatchRoom::Place* SampleMatchRoom::Relay() {
  for (Place& p : places_) {
    if (!p.computer() && !p.ended && IsOnline(p)) return &p;
  }
  return nullptr;
}

// Goes by the link alone, not by entered or ready; Grant has its own loop because it must leave
// out members that are not ready.
void SampleMatchRoom::SendAll(const std::vector<uint8_t>& frame) {
  for (Place& p : places_) {
    if (auto link = p.link.lock(); link != nullptr && link->online()) link->Send(frame);
  }
}

// ---- start and ready ----

void SampleMatchRoom::Enter(int32_t client_id) {
  Place* p = PlaceOf(client_id);
  if (p == nullptr) return;
  // Before the start this only marks the seat; Step notices the mark and sends the start to
  // everyone together.
  p->entered = true;
  // A member who comes after the start is sent it alone.
  if (auto link = p->link.lock(); link != nullptr && started_) link->Send(mm::FrameOf(StartRecord()));
}

TcpMapPacket SampleMatchRoom::StartRecord() const {
  TcpMapPacket start(TcpMessageID::MatchStart);
  start.put("result", NetConst::Result_OK);
  start.put("map_id", map_id_);
  start.put("array_member", members());
  return start;
}

void SampleMatchRoom::SendStart() {
  SendAll(mm::FrameOf(StartRecord()));
  started_ = true;
}

TcpMapPacket SampleMatchRoom::ReadyAnswer() {
  TcpMapPacket ack(TcpMessageID::MatchReadyAck);
  ack.put("result", NetConst::Result_OK);
  return ack;
}

std::string SampleMatchRoom::Ready(int32_t client_id) {
  Place* p = PlaceOf(client_id);
  if (p == nullptr || !started_) return "ready before the match started";
  // A repeated ready changes nothing; without this the member would be sent the whole history
  // again.
  if (p->ready) return {};
  p->ready = true;
  // A member ready after the clock started is answered alone and sent the
  // frames granted meanwhile.
  if (auto link = p->link.lock(); link != nullptr && clock_) {
    link->Send(mm::FrameOf(ReadyAnswer()));
    // From 0 means every grant since frame 1. If the clock runs but no frame has been granted yet,
    // nothing is sent.
    SendCatchUp(*p, 0, false);
  }
  return {};
}

std::vector<MatchStartMember> SampleMatchRoom::members() const {
  std::vector<MatchStartMember> list;
  for (const Place& p : places_) list.push_back(p.member);
  return list;
}

// ---- inputs and the clock ----

std::string SampleMatchRoom::Input(int32_t client_id, const mm::SyncInput& input) {
  Place* p = PlaceOf(client_id);
  if (p == nullptr) return "input from no member";
  // Against the computer a member's inputs go into its own reports.
  if (reported_) return {};
  Place* target = p;
  if (input.member_id != p->member.user_data.member_id) {
    // The range is tested before the id is used as an index, since it comes straight from the
    // client's message.
    const bool computer = input.member_id >= 0 && input.member_id < static_cast<int32_t>(places_.size()) &&
                          places_[static_cast<size_t>(input.member_id)].computer();
    if (!computer || p->computer()) {
      return fmt::format("input under member {}'s id from member {}", input.member_id, p->member.user_data.member_id);
    }
    return ComputerInput(*p, static_cast<size_t>(input.member_id), input.events);
  }
  // Counted before anything is stored, and reset by Grant, so the limit covers all messages
  // between two grants and not just one message. Inputs after the member's end still count but are
  // not kept.
  target->events_this_grant += static_cast<int>(input.events.size());
  if (target->events_this_grant > SampleMatchServer::kMaxEventsPerGrant) return "it floods the match with inputs";
  if (!p->ended) target->pending.insert(target->pending.end(), input.events.begin(), input.events.end());
  return {};
}

// Honest players send the same inputs in the same order, so a copy's n-th
// input is the computer's n-th wherever it came from: a player who takes
// over the relay files from the first input not filed yet.
std::string SampleMatchRoom::ComputerInput(Place& from, size_t computer, const std::vector<PlayEvent>& events) {
  // The first input for this computer creates the record here, with nothing sent and nothing
  // unfiled.
  Place::Copies& c = from.copies[computer];
  c.events_this_grant += static_cast<int>(events.size());
  if (c.events_this_grant > SampleMatchServer::kMaxEventsPerGrant) return "it floods the match with inputs";
  if (from.ended) return {};
  c.unfiled.insert(c.unfiled.end(), events.begin(), events.end());
  // sent is the running number of inputs received, and unfiled holds the latest of them, so its
  // first element has index sent - unfiled.size(). With 10 sent and 4 unfiled, those are inputs 6
  // to 9. Dropping from the front leaves sent alone and so keeps the numbering right.
  c.sent += static_cast<int64_t>(events.size());
  // A copy far ahead of the relay's keeps only its latest inputs.
  constexpr size_t kMostUnfiled = 100 * SampleMatchServer::kMaxEventsPerGrant;
  while (c.unfiled.size() > kMostUnfiled) c.unfiled.pop_front();
  return {};
}

// Moves the relay's new inputs into each computer's pending, then trims all players' copies to
// what is filed. Say 5 are filed and the relay has sent 8, holding 3 to 7: inputs 5, 6 and 7 are
// filed and filed becomes 8. A slower player with 6 sent drops them all; if it becomes relay after
// sending 3 more, it holds 6 to 8 and only input 8 is filed.
void SampleMatchRoom::FileComputerInputs() {
  Place* relay = Relay();
  for (size_t k = 0; k < places_.size(); ++k) {
    Place& computer = places_[k];
    if (!computer.computer()) continue;
    if (relay != nullptr) {
      Place::Copies& c = relay->copies[k];
      const int64_t base = c.sent - static_cast<int64_t>(c.unfiled.size());
      // Starts at base when the copy was cut short and no longer reaches back to the first unfiled
      // input; starting at filed would then give a negative index.
      for (int64_t i = std::max(computer.filed, base); i < c.sent; ++i) {
        computer.pending.push_back(c.unfiled[static_cast<size_t>(i - base)]);
      }
      // A new relay may have sent less than is already filed; the count must not go back, or the
      // same inputs would be filed twice.
      computer.filed = std::max(computer.filed, c.sent);
    }
    for (Place& p : places_) {
      auto it = p.copies.find(k);
      if (it == p.copies.end()) continue;
      Place::Copies& c = it->second;
      const int64_t base = c.sent - static_cast<int64_t>(c.unfiled.size());
      // The difference is negative when the copy was cut past the filed count, and larger than the
      // copy when this player lags behind; the clamp keeps the erase within the deque in both
      // cases.
      const int64_t drop = std::clamp<int64_t>(computer.filed - base, 0, static_cast<int64_t>(c.unfiled.size()));
      c.unfiled.erase(c.unfiled.begin(), c.unfiled.begin() + drop);
      // Reset for all players' copies, not just the relay's, and also when there is no relay,
      // since the limit applies per grant.
      c.events_this_grant = 0;
    }
  }
}

void SampleMatchRoom::Grant() {
  // Must come before the loop below, which takes each place's pending: computers' inputs get there
  // only through this call.
  FileComputerInputs();
  // Frames count from 1, so frame f is history_[f - 1], and frame_ equals the size of history_
  // after each grant.
  ++frame_;
  std::vector<std::vector<PlayEvent>> granted;
  std::vector<SyncFrameMember> members;
  for (Place& p : places_) {
    members.emplace_back(p.member.user_data.member_id, std::vector<SyncFrame>{SyncFrame{frame_, p.pending}});
    // Copied before the move on the next line empties the list. Frames without inputs get no entry
    // here, while history_ keeps an empty list so that its seat index still fits.
    if (!p.pending.empty()) played_[{p.member.user_data.member_id, frame_}] = p.pending;
    granted.push_back(std::move(p.pending));
    // A moved-from vector is valid but its content is not specified, so it is cleared explicitly.
    p.pending.clear();
    p.events_this_grant = 0;
  }
  history_.push_back(std::move(granted));
  // A member not ready yet (a client started again, say) is sent every
  // frame in order by its catch-up when it is: a grant sent before would
  // reach it ahead of the frames it follows.
  const std::vector<uint8_t> grant = mm::SyncAckFrame(frame_, members);
  for (Place& p : places_) {
    if (!p.ready) continue;
    if (auto link = p.link.lock(); link != nullptr && link->online()) link->Send(grant);
  }
}

// Needs first of at least 1 and last no later than the last granted frame; if last is below first,
// the members come back with empty lists. k walks history_ in seat order, so no seat may be added
// once grants have begun.
std::vector<SyncFrameMember> SampleMatchRoom::FramesOf(int32_t first, int32_t last) const {
  std::vector<SyncFrameMember> members;
  size_t k = 0;
  for (const Place& p : places_) {
    SyncFrameMember m(p.member.user_data.member_id);
    for (int32_t f = first; f <= last; ++f) m.frame_list.push_back(SyncFrame{f, history_[static_cast<size_t>(f - 1)][k]});
    members.push_back(std::move(m));
    ++k;
  }
  return members;
}

// The answer holds as many of the missed frames as fit; grants of the rest
// follow at once, before the next frame's.
void SampleMatchRoom::SendCatchUp(Place& place, int32_t from, bool reconnect_ack) {
  auto link = place.link.lock();
  if (link == nullptr) return;
  // When a reconnection must be answered the loop runs at least once, even if the member missed
  // nothing; the answer then carries empty frame lists.
  bool answered = !reconnect_ack;
  int32_t next = from + 1;
  int32_t chunk = kCatchUpFrames;
  while (!answered || next <= frame_) {
    // With frame_ at 1500 and from at 100, the messages hold frames 101 to 700, 701 to 1300 and
    // 1301 to 1500.
    const int32_t last = std::min(frame_, next + chunk - 1);
    try {
      if (!answered) {
        TcpMapPacket ack(TcpMessageID::ReconnectAck);
        ack.put("result", NetConst::Result_OK);
        if (reported_) {
          // The member's own steps: the last frame it reported, from
          // which it files the rest again.
          ack.put("frame", frame_);
          link->Send(mm::FrameOf(ack));
          return;
        }
        // from is the larger only when it lies past the last grant; the member is then told its
        // own frame back.
        ack.put("frame", std::max(last, from));
        ack.put("member_sync_list", FramesOf(next, last));
        link->Send(mm::FrameOf(ack));
        answered = true;
      } else {
        // The message is built in full before Send is entered, so if building it throws, nothing
        // has gone out and the retry from the same next leaves no gap.
        link->Send(mm::SyncAckFrame(last, FramesOf(next, last)));
      }
    } catch (const MemberMessageError&) {
      if (chunk == 1) return;  // one frame that fits no message: none can
      // 600 goes to 300, then 150 and so on. The smaller size stays for the rest of this catch-up.
      chunk = std::max(1, chunk / 2);
      continue;
    }
    next = last + 1;
  }
}

void SampleMatchRoom::Rejoin(int32_t client_id, LinkRef link, int32_t from) {
  Place* p = PlaceOf(client_id);
  if (p == nullptr) return;
  p->link = std::move(link);
  // Being ready puts the member back among those Grant sends to. The catch-up goes out within this
  // same call, so it precedes the next grant.
  p->entered = p->ready = true;
  SendCatchUp(*p, from, true);
}

bool SampleMatchRoom::Reseat(int32_t client_id, int32_t session_id, LinkRef link) {
  Place* p = PlaceOf(client_id);
  // All refusals come before the first change, so a false return leaves the seat as it was. A
  // reported match has no grants to replay from.
  if (p == nullptr || p->ended || reported_ || finished_) return false;
  p->session_id = session_id;
  p->link = std::move(link);
  // Both are needed: Enter then sends the start to this member, Grant holds back live frames, and
  // Ready, which ignores a member already ready, replays the grants from the first.
  p->entered = p->ready = false;
  // Inputs not granted yet belong to the run the client has abandoned. Those already granted stay
  // in history_ and come back to it in the catch-up.
  p->pending.clear();
  // Its client plays again from the first frame and sends every
  // computer's inputs again from the first.
  p->copies.clear();
  return true;
}

// A member catching up runs at up to four times the clock.
bool SampleMatchRoom::Reachable(int32_t frame, double seconds) const {
  if (!reported_) return frame >= 0 && frame <= frame_;
  constexpr double kFramesPerSecond = 10.0;
  constexpr double kMostScale = 4.0;
  constexpr int32_t kSlack = 50;
  // Five seconds after the clock started this gives 5 * 10 * 4 = 200, so frames up to 250 pass
  // with the slack. Before the clock only the slack counts. seconds must be on the same count as
  // Step's, from which clock_at_ was taken.
  const double most = clock_ ? (seconds - clock_at_) * kFramesPerSecond * kMostScale : 0.0;
  return frame >= 0 && frame <= SampleMatchServer::kMaxFrames && frame <= static_cast<int32_t>(most) + kSlack;
}

std::string SampleMatchRoom::Report(int32_t client_id, const mm::PlayReport& report, double seconds) {
  Place* p = PlaceOf(client_id);
  if (p == nullptr || !reported_) return "a report of frames in a match the clock grants";
  if (!Reachable(report.frame, seconds)) return fmt::format("a report of frame {}, beyond the clock", report.frame);
  // The whole report is checked before any of it is stored, so a refused one leaves played_ and
  // frame_ untouched.
  for (const SyncFrameMember& m : report.members) {
    if (m.member_id < 0 || m.member_id >= static_cast<int32_t>(places_.size())) {
      return fmt::format("a report of member {}, none such", m.member_id);
    }
    for (const SyncFrame& f : m.frame_list) {
      if (f.frame > report.frame) return fmt::format("a report's frame {} past its own frame {}", f.frame, report.frame);
      // The limit holds for one frame of one member; a report may hold more inputs in total when
      // it covers many frames.
      if (f.event_list.size() > static_cast<size_t>(SampleMatchServer::kMaxEventsPerGrant)) {
        return "it floods a frame of its report with inputs";
      }
    }
  }
  // A frame reported again (after a reconnection) replaces the first.
  for (const SyncFrameMember& m : report.members) {
    for (const SyncFrame& f : m.frame_list) {
      if (f.frame < 1) continue;
      if (f.event_list.empty()) {
        // The new report may say that a frame has no inputs after all; erasing drops what an
        // earlier one stored and keeps played_ free of empty entries, as Grant does.
        played_.erase({m.member_id, f.frame});
      } else {
        played_[{m.member_id, f.frame}] = f.event_list;
      }
    }
  }
  // A report that goes back to earlier frames after a reconnection must not lower the count.
  frame_ = std::max(frame_, report.frame);
  return {};
}

// ---- the end ----

namespace {

// The second answer again with its entries replaced (a packet's keys are
// put once).
void ReplaceEntries(TcpMapPacket& second, const std::vector<MatchEndSecondAckMember>& entries) {
  TcpMapPacket rebuilt(second.getID());
  // The packet's map is keyed by the hash of a name, not the name, so the entry to leave out has
  // to be found by the same hash.
  const int32_t entries_key = Util::MakeHashCode("array_member");
  if (const TcpMapPacket::Map* map = second.param_map()) {
    for (const auto& [key, value] : *map) {
      if (key != entries_key) rebuilt.put(key, value);
    }
  }
  rebuilt.put("array_member", entries);
  second = std::move(rebuilt);
}

}  // namespace

// Seats without a settled entry keep a point of -1. With 2 seats and only member 0 settled, entry
// 0 is the settled one and entry 1 has the -1. Ids outside the seats are ignored.
TcpMapPacket SampleMatchRoom::SecondAnswer(size_t seats, const std::map<int32_t, MatchEndSecondAckMember>& settled) {
  MatchEndSecondAckMember none;
  none.match_result.emplace("point", MsgPackValue(int32_t{-1}));
  std::vector<MatchEndSecondAckMember> entries(seats, none);
  for (const auto& [member, entry] : settled) {
    if (member >= 0 && static_cast<size_t>(member) < entries.size()) entries[static_cast<size_t>(member)] = entry;
  }
  TcpMapPacket second(TcpMessageID::MatchEndSecondAck);
  second.put("result", NetConst::Result_OK);
  second.put("array_member", entries);
  return second;
}

std::map<int32_t, MatchEndSecondAckMember> SampleMatchRoom::settled() const {
  std::map<int32_t, MatchEndSecondAckMember> by_member;
  for (const Place& p : places_) {
    // settled_ is keyed by client id and may hold an empty value when settling gave nothing; only
    // real entries are passed on, under the member id.
    auto held = settled_.find(p.member.client_id);
    if (!p.computer() && held != settled_.end() && held->second) by_member[p.member.user_data.member_id] = *held->second;
  }
  return by_member;
}

sample_match_outcome::Seen SampleMatchRoom::Seen() const {
  sample_match_outcome::Seen seen;
  for (const auto& [at, events] : played_) {
    const bool surrender = std::any_of(events.begin(), events.end(),
                                       [](const PlayEvent& e) { return e.type == SyncConst::Event_Surrender; });
    const auto member = static_cast<size_t>(at.first);
    // played_ is ordered by member first, so the first surrender met need not be the earliest.
    // With member 0 at frame 90 and member 1 at frame 40, the second replaces the first; on the
    // same frame the lower member id stands.
    if (!surrender || member >= places_.size() || (seen.surrendered_team && seen.surrender_frame <= at.second)) continue;
    seen.surrendered_team = places_[member].member.user_data.team_type;
    seen.surrender_frame = at.second;
  }
  return seen;
}

void SampleMatchRoom::Decide(bool forced) {
  // The outcome is made once; this keeps the many calls from Step and End from settling a player
  // twice.
  if (outcome_) return;
  const bool all_ended = std::all_of(places_.begin(), places_.end(), [this](const Place& p) {
    return p.computer() || claims_.count(p.member.client_id) > 0;
  });
  if (!all_ended && !forced) return;
  std::vector<sample_match_outcome::Seat> seats;
  // Computers are passed along too, with client id 0 and, having no link, marked as not online.
  for (const Place& p : places_) seats.push_back({p.member.client_id, p.member.user_data.team_type, !IsOnline(p)});
  outcome_ = sample_match_outcome::Decide(seats, claims_, Seen());
  if (outcome_->disputed) {
    std::fprintf(stderr, "match server: match %lld disputed, every member draws: %s\n", static_cast<long long>(id_),
                 outcome_->why.c_str());
  }
  for (const Place& p : places_) {
    const std::optional<int32_t> result = outcome_->ResultOf(p.member.client_id);
    if (p.computer() || !result || !settle_) continue;
    // The hero is the first card of the deck, as SeatComputer also lays it; an empty deck gives 0.
    const int32_t hero = p.member.array_deck.empty() ? 0 : p.member.array_deck.front().ref_id;
    const auto best = outcome_->best.find(p.member.user_data.team_type);
    const bool best_player = best != outcome_->best.end() && best->second == p.member.user_data.member_id;
    settled_[p.member.client_id] =
        settle_(SampleMatchServer::Settled{id_, match_type_, p.member.client_id, *result, hero, best_player});
  }
  // Runs after all settling, because the answers read settled_. Players who have not ended yet get
  // theirs from End when they do.
  for (Place& p : places_) {
    if (!p.computer() && p.ended) SendEndAnswers(p);
  }
}

void SampleMatchRoom::SendEndAnswers(Place& place) {
  auto link = place.link.lock();
  if (link == nullptr || !outcome_) return;
  // A member is shown only its own settled entry; the other seats go out with a point of -1.
  std::map<int32_t, MatchEndSecondAckMember> mine;
  if (auto held = settled_.find(place.member.client_id); held != settled_.end() && held->second) {
    mine[place.member.user_data.member_id] = *held->second;
  }
  TcpMapPacket second = SecondAnswer(places_.size(), mine);
  if (!rematch_code_.empty()) AddRematch(second);
  link->Send(mm::FrameOf(sample_match_outcome::FirstAnswer(*outcome_)));
  link->Send(mm::FrameOf(second));
}

std::string SampleMatchRoom::End(int32_t client_id, const TcpMapPacket& request, const SampleMatchServer::Settle& settle) {
  Place* p = PlaceOf(client_id);
  if (p == nullptr) return "an end request from no member";
  // Kept because Decide may later run from Step, which has no settle function to pass. Until an
  // end request brings one, nobody is settled.
  if (settle) settle_ = settle;
  // Only the first readable claim counts; a request sent again changes nothing and, after the
  // decision, just gets the answers again.
  if (claims_.count(client_id) == 0) {
    sample_match_outcome::Claim claim = sample_match_outcome::Read(request);
    if (!claim.readable) return "an end request without its results";
    // No time is passed in here, so the claimed frame is checked against the time of the last
    // Step. A claim that names no frame counts as in time.
    claim.in_time = !claim.frame || Reachable(*claim.frame, now_);
    // A member ending after the outcome was decided is answered with it.
    if (!outcome_) claims_.emplace(client_id, std::move(claim));
    ends_.emplace(client_id, request);
    // Starts the wait that Step measures against end_wait_; later ends do not extend it.
    if (!first_end_at_) first_end_at_ = now_;
  }
  // Set before Decide, which answers only ended players: if this was the last claim awaited, this
  // member is answered in that same call.
  p->ended = true;
  if (outcome_) {
    SendEndAnswers(*p);
  } else {
    Decide(false);
  }
  return {};
}

std::vector<SampleMatchRoom::Seated> SampleMatchRoom::players() const {
  std::vector<Seated> list;
  for (const Place& p : places_) {
    if (!p.computer()) list.push_back(Seated{p.member, p.session_id, p.link});
  }
  return list;
}

// Every member's entry of the second answer carries the rematch room and
// the best player of each team: the server computes no game state, so the
// best is the member who filed the most inputs, and no reason is named.
void SampleMatchRoom::AddRematch(TcpMapPacket& second) {
  using Clock = std::chrono::steady_clock;
  // Only the first answer sets the deadline; later ones report what is left of it.
  // TakeRematchOffer also reads a set deadline as the sign that the offer went out.
  if (rematch_deadline_ == Clock::time_point{}) {
    rematch_deadline_ = Clock::now() + std::chrono::seconds(static_cast<int>(SampleRematches::kOpenSeconds));
  }
  const int64_t remain_ms = std::max<int64_t>(
      0, std::chrono::duration_cast<std::chrono::milliseconds>(rematch_deadline_ - Clock::now()).count());
  // The time left is measured on the steady clock, which wall clock changes do not move, and only
  // then turned into a wall clock time: with 20000 ms left, the end is now plus 20000. Past the
  // deadline the time left stays at 0.
  const int64_t end_ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                             std::chrono::system_clock::now().time_since_epoch()).count() + remain_ms;
  std::map<int32_t, size_t> inputs;
  for (const auto& [at, events] : played_) inputs[at.first] += events.size();
  int32_t best[2] = {-1, -1};
  size_t most[2] = {0, 0};
  for (const Place& p : places_) {
    const int32_t team = p.member.user_data.team_type;
    if (team < 0 || team > 1) continue;
    const size_t n = inputs[p.member.user_data.member_id];
    // A team's first member is taken even with no inputs, and only a strictly higher count
    // replaces it: with 3, 5 and 5 inputs the second member is named. Computers take part, and a
    // team without members stays at -1.
    if (best[team] < 0 || n > most[team]) best[team] = p.member.user_data.member_id, most[team] = n;
  }
  auto entries = second.get<std::vector<MatchEndSecondAckMember>>("array_member");
  for (MatchEndSecondAckMember& e : entries) {
    e.match_result.emplace("rematch_code", MsgPackValue(rematch_code_));
    e.match_result.emplace("rematch_end_time_tick", MsgPackValue(end_ms));
    e.match_result.emplace("rematch_remain_time_tick", MsgPackValue(remain_ms));
    e.match_result.emplace("team_0_mvp_member_id", MsgPackValue(best[0]));
    e.match_result.emplace("team_1_mvp_member_id", MsgPackValue(best[1]));
    e.match_result.emplace("team_0_mvp_type", MsgPackValue(int32_t{-1}));
    e.match_result.emplace("team_1_mvp_type", MsgPackValue(int32_t{-1}));
  }
  ReplaceEntries(second, entries);
}

void SampleMatchRoom::Cancel(int32_t end_reason) {
  // A started match ends through Decide instead; a cancelled room is finished without an outcome.
  if (started_) return;
  TcpMapPacket cancelled(TcpMessageID::MatchCancelled);
  cancelled.put("end_reason", end_reason);
  SendAll(mm::FrameOf(cancelled));
  finished_ = true;
}

void SampleMatchRoom::CheckFinished(double seconds) {
  bool any_online = false, all_ended = true;
  for (const Place& p : places_) {
    if (p.computer()) continue;
    // A player who has ended no longer keeps the match alive, even while still connected.
    any_online = any_online || (IsOnline(p) && !p.ended);
    all_ended = all_ended && p.ended;
  }
  if (any_online) last_online_ = seconds;
  const double abandon = !started_ && room_seats_ > 0 ? kRoomWaitSeconds : kAbandonSeconds;
  // all_ended also holds when no player is seated, so players must be seated before the first Step
  // or the room finishes at once. The waiting time runs from the last Step that saw an active
  // player online: last seen at 100, a started match is given up after 160.
  if (all_ended || frame_ >= SampleMatchServer::kMaxFrames || seconds - last_online_ > abandon) {
    finished_ = true;
  }
}

void SampleMatchRoom::Step(double seconds) {
  // Set first, because End has no time of its own and relies on this one.
  now_ = seconds;
  if (first_end_at_ && seconds - *first_end_at_ >= end_wait_) Decide(true);
  // Only players online now are waited for, so one who is offline does not hold up the others.
  auto waiting = [this](bool Place::*flag) {
    return std::any_of(places_.begin(), places_.end(), [flag](const Place& p) { return IsOnline(p) && !(p.*flag); });
  };
  // Needed beside waiting: with everybody offline nobody is waited for, and the match would
  // otherwise start with no one in it.
  auto anyone = [this](bool Place::*flag) {
    return std::any_of(places_.begin(), places_.end(), [flag](const Place& p) { return !p.computer() && p.*flag; });
  };
  const bool room_full = room_seats_ == 0 || (places_.size() == room_seats_ &&
                                              std::all_of(places_.begin(), places_.end(),
                                                          [](const Place& p) { return p.entered; }));
  if (!started_) {
    // The timeout lets a match start without a slow member, but it does not get past room_full: a
    // private room needs all its seats taken and entered however long that takes.
    if (room_full && anyone(&Place::entered) && (!waiting(&Place::entered) || seconds > kStartWaitSeconds)) {
      SendStart();
      started_at_ = seconds;
    }
  } else if (!clock_) {
    if (anyone(&Place::ready) && (!waiting(&Place::ready) || seconds - started_at_ > kStartWaitSeconds)) {
      SendAll(mm::FrameOf(ReadyAnswer()));
      // The first Grant comes with the next Step, so the ready answer goes out ahead of frame 1.
      clock_ = true;
      clock_at_ = seconds;
    }
  } else if (!reported_) {
    Grant();
  }
  if (clock_ && !reported_) TellStatusChanges();
  // Comes before the forced decision below, so a match that ends in this Step is decided in it
  // too. A cancelled room is finished but was not started, and so gets no decision.
  CheckFinished(seconds);
  // The match's own end decides it with the ends that came.
  if (finished_ && started_) Decide(true);
}

// A member that ended its match is past the others' notice: its link
// closing then is no drop to tell.
void SampleMatchRoom::TellStatusChanges() {
  bool changed = false;
  for (Place& p : places_) {
    if (p.computer() || p.ended) continue;
    // A link that is back but not ready yet still counts as offline, so the others hear of the
    // return only once the member has been sent its frames.
    const bool online = IsOnline(p) && p.ready;
    changed = changed || online != p.told_online;
    p.told_online = online;
  }
  if (!changed) return;
  std::vector<MatchMemberStatus> states;
  for (const Place& p : places_) {
    // Ended players are listed with the state last told, since the loop above no longer updates
    // it.
    if (!p.computer()) states.push_back(MatchMemberStatus{p.member.user_data.member_id, kUnknownLatency, p.told_online});
  }
  SendAll(mm::MatchStatusFrame(states));
}
