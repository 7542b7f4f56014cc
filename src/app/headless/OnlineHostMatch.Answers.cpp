// The answers the online host awaits from the servers, step by step; the
// run fails when one is later than its deadline.

#include "app/headless/OnlineHostMatch.h"
#include "match/online/MatchStarter.h"
#include "match/session/MatchManager.h"

std::string_view OnlineHostMatch::AwaitedAnswer() const {
  switch (phase_) {
    case Phase::kLogin:
      return "the game server's login answer";
    case Phase::kStart:
      break;
    case Phase::kPlay:
      // The match plays on frames, not on the ready answer: once a frame
      // has been granted the answer may come late or never, and the
      // grants' own silence limit watches the link instead.
      if (match_->is_wait_match_ready_ack() && match_->frame() == 0) return "the match server's ready answer";
      if (match_->is_wait_match_end_ack()) return "the match server's end answers";
      return {};  // the grants: the link's own silence limit watches them
    default:
      return {};
  }
  switch (starter_->step()) {
    case MatchStarter::Step_RequestMatch:
      return "the game server's match answer";
    case MatchStarter::Step_ConnectToServer:
      return "the match server's login answer";
    case MatchStarter::Step_WaitMatch:
      return {};  // an opponent: as long as the run may take
    case MatchStarter::Step_MatchedNotify:
    case MatchStarter::Step_RedirectToServer:
    case MatchStarter::Step_TryEnterRoom:
      return "the match server's room answer";
    case MatchStarter::Step_WaitMatchStart:
      return "the match start record";
    default:
      return "the computer's data files";
  }
}
