#pragma once
// What the match shows: the battle screen, the sync-wait overlay, notices
// and the floating mana gain. Presentation never feeds back into the
// simulation; the screens install their own, the default shows nothing.

#include <string_view>

class MatchBrain;

class MatchPresentation {
 public:
  virtual ~MatchPresentation() = default;

  static MatchPresentation& current() { return installed_ != nullptr ? *installed_ : default_presentation(); }
  static void Install(MatchPresentation* p) { installed_ = p; }

  // Every screen prepares for the battle; the battle screen is shown.
  virtual void PrepareBattle() {}
  virtual void ShowWaitSync(bool visible) { (void)visible; }
  virtual void ShowNotice(std::string_view text) { (void)text; }
  // The local player's town hall shows a mana gain.
  virtual void ShowManaGain(const MatchBrain& brain, float amount) { (void)brain, (void)amount; }
  // The local player's hero is alive again.
  virtual void PlayHeroRespawn(const MatchBrain& brain) { (void)brain; }

 private:
  static MatchPresentation& default_presentation() {
    static MatchPresentation p;
    return p;
  }
  static inline MatchPresentation* installed_ = nullptr;
};
