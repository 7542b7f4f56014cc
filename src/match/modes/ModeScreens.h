#pragma once
// What the scripted-opponent modes ask of the screens above them: the
// practice choice, the challenge draft, the collection's early-access list,
// and the battle HUD's mode displays. The simulation reads the choices once,
// at set-up, into the match (so a screen changed later cannot reach it);
// the displays only show. The defaults choose nothing and show nothing; the
// screens (or the host) install their own at start-up.

#include <cstdint>
#include <string_view>
#include <vector>

#include "userdata/match/BattleCardItem.h"

class ModeScreens {
 public:
  // League, stage and level picked on the practice screen.
  struct PracticeChoice {
    int32_t league = 1;
    int32_t stage = 1;
    int32_t level = 1;
  };

  virtual ~ModeScreens() = default;

  static ModeScreens& current() { return installed_ != nullptr ? *installed_ : default_screens(); }
  static void Install(ModeScreens* s) { installed_ = s; }
  static bool IsInstalled() { return installed_ != nullptr; }

  // ---- choices, read at set-up ----
  virtual PracticeChoice GetCurSelectedInfo() const { return {}; }
  // The challenge draft; its first card is the drafted hero. Empty when
  // nothing was drafted.
  virtual std::vector<BattleCardItem> GetSelectedDeck() const { return {}; }
  // The collection lists the actor as early access.
  virtual bool Actor_Early_Access(int32_t ref_id) const { (void)ref_id; return false; }

  // ---- displays ----
  // A single-mode tip line (its string id) in the card hand's bubble.
  virtual void ShowSingleModeTip(int32_t string_id) { (void)string_id; }
  // The wave counter moved (single and challenge).
  virtual void RefreshWave(int32_t wave_sequence) { (void)wave_sequence; }
  // The challenge card hand's first six slots are registered.
  virtual void RegisterChallengeSlots() {}

 private:
  static ModeScreens& default_screens() {
    static ModeScreens none;
    return none;
  }
  static inline ModeScreens* installed_ = nullptr;
};
