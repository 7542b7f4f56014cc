#pragma once
// The limits of the client's HTTP jobs: how long a request may wait without
// progress and how large an answer may be. A stalled or endless answer fails
// the job as a web failure; what the caller held before stays.
//
// Main thread only: each job copies the limits when it is started, so a
// change affects the jobs started after it.

#include <chrono>
#include <cstdint>
#include <string>

#include "engine/web/WebRequest.h"

struct HttpSettings {
  // Plain GET jobs: remote configuration, server status, region lists and
  // the reference-data bundle (the sample bundle is well under 1 MiB). A
  // whole download ends within ten minutes, however slowly it drips.
  engine::WebRequestLimits download = [] {
    engine::WebRequestLimits limits;
    limits.deadline = std::chrono::minutes(10);
    return limits;
  }();
  // Game-server calls: a reply is one message. A call without its own
  // time-out waits for a slow server, so its stall limit is the longer one.
  engine::WebRequestLimits game_call = [] {
    engine::WebRequestLimits limits;
    limits.stall_timeout = std::chrono::seconds(60);
    limits.max_body_bytes = int64_t{16} << 20;
    return limits;
  }();
  // The whole exchange of a game-server call made with its time-out; the
  // calls without one keep only the stall limit above.
  std::chrono::milliseconds game_call_timeout{10000};
  // A PEM file of the certificate authorities every job trusts in place of
  // the system's store (a private server, tests); empty: the system's.
  std::string ca_file;

  static HttpSettings& current();
  // What a job takes at its start: `limits` with the body cap kept within
  // what the job's int read length counts.
  static engine::WebRequestLimits ForJob(engine::WebRequestLimits limits);
};
