#pragma once
// The card-pack contents tooltip, as far as the card-pack level popup needs
// it until the card-pack screens exist: it remembers what it was opened for
// and shows its object; a touch elsewhere closes it at the second
// touch-down after it opened.

#include <cstdint>

#include "foundation/maths/FloatVector.h"
#include "ui/framework/UISingleton.h"

class RefCardPackResult;

class UICardPackInfo : public UISingleton<UICardPackInfo> {
 public:
  struct Opened {
    int32_t card_pack_id = 0;
    int32_t league = 0;
    Vector2f target{};
    bool pick_check = false;
    int32_t skill_level = 0;
  };

  void InitSingleton() override;
  void SetUp(int32_t card_pack_id, int32_t league, Vector2f target, bool pick_check, int32_t skill_level);
  void OnTouchEvent(uint32_t type);
  const Opened& opened() const { return opened_; }

  // How many cards a pack result holds: its five counts, each cut to a
  // whole number, added; 0 for no result.
  static int32_t TotalcountCalculation(const RefCardPackResult* cardpack_result);
  // The same for a pack in a league (its result row, when there is one).
  static int32_t TotalcountCalculation(int32_t card_pack_id, int32_t league_id);

 private:
  Opened opened_;
  bool pick_check_ = false;
};
