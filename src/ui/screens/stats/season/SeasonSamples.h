#pragma once
// The season-end presentations and the season record built by code: the
// presentations' animations (their events in the order the screens expect)
// and the record's season item.

namespace engine {
class GameObject;
}
class UISeasonEnd;
class UISeasonEndChallenge;
class UISeasonRecord;
class UISeasonRecord_Base;

namespace SeasonSamples {

// Seconds into the presentations' animations of their events.
struct Timing {
  static constexpr float kOpening = 1.5f;      // event 1: the opening done
  static constexpr float kResetScore = 0.3f;   // event 2: the points reset
  static constexpr float kLeagueDrop = 0.8f;   // event 4: the league-change effect
  static constexpr float kResetDone = 1.2f;    // event 3: closable
};

struct Screens {
  UISeasonEnd* season_end = nullptr;
  UISeasonEndChallenge* season_end_challenge = nullptr;
  UISeasonRecord_Base* record_base = nullptr;
  UISeasonRecord* record = nullptr;
};

// Under `ui_root`, below its popups, notices and locks; hidden, not yet
// registered.
Screens Build(engine::GameObject& ui_root);

}  // namespace SeasonSamples
