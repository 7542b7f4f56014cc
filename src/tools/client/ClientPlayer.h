#pragma once
// Taps through the client as a player would, through the engine's input:
// the consent panels (agree to everything, not under 16), the download
// question (yes), the transfer notice (OK); with `battle`, the lobby's
// battle button (once, or as many times as set; for team battles the 3v3
// button and the team choice's Quick start) and the result's OK; a
// season-end presentation due or showing holds the battle and is tapped
// through once it takes taps, and so is the ceremony of the hero edges a
// match earned, one confirm per edge; a tutorial step's highlight is tapped, as its
// finger asks. A popup of any other kind is
// answered with its first button and counted: the chain then starts again.

#include <optional>
#include <string>

#include "foundation/maths/FloatVector.h"
#include "tools/client/ClientFriendshipTaps.h"

class MainBattle_BattleButton;

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

class ClientPlayer {
 public:
  ClientPlayer(engine::Engine& engine, bool battle) : engine_(engine), battle_(battle) {}

  // One frame's look: a tap begun in the last frame ends now; else at most
  // one new tap begins.
  void Step();
  int failure_popups() const { return failure_popups_; }
  const std::string& last_failure() const { return last_failure_; }
  bool battled() const { return battles_ > 0; }
  int battles() const { return battles_; }
  // How many times the battle button is pressed (1 unless set).
  void set_battle_limit(int n) { battle_limit_ = n; }
  // Each battle is a 3v3: the lobby's 3v3 button, then the choice's Quick
  // start, in place of the battle button.
  void set_team(bool on) { team_ = on; }
  // Each battle is a friendship match, asked for or accepted by taps
  // (ClientFriendshipTaps.h), in place of the battle button.
  void set_friendship(std::optional<client_friendship::Role> role) { friendship_ = role; }
  // Before its friendship match the player waits on the other player, whose
  // taps and pushes run on the wall clock: a headless run paces its frames.
  bool waits_for_a_friend() const { return friendship_.has_value() && battles_ < battle_limit_; }
  bool result_confirmed() const { return result_confirmed_; }
  // The result's tutorial retry, when it offers one, is taken (once) in
  // place of its OK.
  void set_tutorial_retry(bool on) { tutorial_retry_ = on; }
  // One frame's look inside a tutorial battle the director leads (this
  // player made on the battle's engine): the step's highlight is tapped as
  // its finger asks, a card first and then the field where the highlight
  // lies on the field; with the lock lifted (free play) a card of the hand
  // is taken and played before the player's town hall now and then.
  void StepTutorialBattle();
  // Where a player taps a tutorial highlight that lies on the battlefield:
  // the spot of it nearest the player's town hall, a little inside, so the
  // play lands on the player's own side. None without such a highlight.
  static std::optional<Vector2f> FieldHighlightSpot(const engine::Engine& engine);
  // A season-end presentation is due, waited for or showing: the seasons
  // are timed by the clock, so a headless run paces its frames to it.
  bool season_end_pending() const;
  // Hero edges a match earned wait for their ceremony, or it shows.
  bool hero_edge_pending() const;

 private:
  // Lets the last tap's touch go or waits out the pause after it; true
  // while either takes this frame.
  bool FinishingTap();
  bool Tap(const engine::GameObject* target);
  bool AnswerPopup();
  bool AnswerConsent();
  bool TapSeasonEnd();
  bool TapPresentation();
  bool TapTutorialHighlight();
  bool TapCardPackReveal();
  bool TapBattleHighlight();
  bool TapTeamQuickStart(MainBattle_BattleButton* panel);
  bool TapScreen(Vector2f at);
  bool PlayFreely();

  engine::Engine& engine_;
  bool battle_;
  bool touching_ = false;
  int cooldown_ = 0;
  // Frames the presentation waiting for a tap has been read.
  int read_frames_ = 0;
  int failure_popups_ = 0;
  std::string last_failure_;
  int battles_ = 0;
  int battle_limit_ = 1;
  std::optional<client_friendship::Role> friendship_;
  bool result_confirmed_ = false;
  bool tutorial_retry_ = false;
  bool team_ = false;
  // Free play: the next hand slot tried, and whether a card was just taken.
  int free_slot_ = 0;
  bool card_taken_ = false;
};
