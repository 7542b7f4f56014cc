#pragma once
// The ways back after a match ended in an error and the player confirmed
// its popup: to the lobby, or, while the tutorial has steps left, straight
// into a new tutorial match. The battle screens they animate and hide fill
// in the hooks; a hook left unset does nothing.

#include <cstdint>
#include <functional>

#include "engine/scene/Routine.h"

class MatchStarterListener;

struct MatchAbortScreens {
  // The card hand's closing animation and the status bar's first one.
  std::function<void()> play_closing;
  // The unlock board, game menu and emoticon board, the status bar, the
  // battle screen and its effect layer hidden; the card hand screen shown.
  std::function<void()> leave_battle;
  // The opponent-search screen's way back to the castle.
  std::function<void()> return_to_castle;
  // The opponent-search screen set up for a tutorial battle.
  std::function<void(int32_t tutorial_step, int32_t match_type)> search_tutorial;
  // Who hears the new match's start: the match-over screen.
  std::function<MatchStarterListener*()> match_over_listener;

  static MatchAbortScreens& current();
};

// Back to the lobby once `popup_shown` turns false.
engine::Routine GoBackCastleAfterAbort(std::function<bool()> popup_shown);
// A new tutorial battle `tutorial_step` through the match starter.
engine::Routine StartTutorialRematchAfterAbort(int32_t tutorial_step);
