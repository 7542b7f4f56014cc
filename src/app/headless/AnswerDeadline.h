#pragma once
// How long the online host waits for one answer of a server. A server that
// keeps the link alive (heartbeats acknowledged) but never answers a
// request would otherwise hold the host until its run limit; a person at
// the client's screens has a cancel button instead.

#include <optional>
#include <string>
#include <string_view>

class AnswerDeadline {
 public:
  explicit AnswerDeadline(double seconds) : seconds_(seconds) {}

  // `awaited` names the answer awaited at `now` (seconds), empty for none;
  // the clock restarts whenever it changes. Once the same answer has been
  // awaited beyond the deadline, the failure naming it.
  std::optional<std::string> Late(std::string_view awaited, double now);

 private:
  double seconds_;
  std::string awaited_;
  double since_ = 0.0;
};
