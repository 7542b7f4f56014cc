/*
 * Keeps the state of the card-pack tooltip and counts the cards of a pack. SetUp stores the
 * request and shows the object, touch-down messages routed to OnTouchEvent hide it again, and the
 * two TotalcountCalculation overloads work without the instance.
 */
#include "ui/screens/collection/research/UICardPackInfo.h"

#include "engine/scene/Messages.h"
#include "refdata/RefDataManager.h"
#include "refdata/shop/RefCardPackResult.h"
#include "ui/framework/widgets/input/UITouchManager.h"

void UICardPackInfo::InitSingleton() {
  UISingleton<UICardPackInfo>::InitSingleton();
  static const bool registered = [] {
    engine::MessageRegistry::Instance().Register<UICardPackInfo, uint32_t>("OnTouchEvent", &UICardPackInfo::OnTouchEvent);
    return true;
  }();
  (void)registered;
  gameObject()->SetActive(false);
}

void UICardPackInfo::SetUp(int32_t card_pack_id, int32_t league, Vector2f target, bool pick_check, int32_t skill_level) {
  opened_ = {card_pack_id, league, target, pick_check, skill_level};
  pick_check_ = pick_check;
  gameObject()->SetActive(true);
}

void UICardPackInfo::OnTouchEvent(uint32_t type) {
  if (type != UITouchManager::touch_down) return;
  // Opened with pick_check false, the first touch-down just sets the flag and the second hides the
  // tooltip; opened with true, the first one hides it.
  if (pick_check_) gameObject()->SetActive(false);
  pick_check_ = true;
}

int32_t UICardPackInfo::TotalcountCalculation(const RefCardPackResult* cardpack_result) {
  if (cardpack_result == nullptr) return 0;
  int32_t total = 0;
  for (float count : {cardpack_result->normal_count, cardpack_result->rare_count, cardpack_result->unique_count,
                      cardpack_result->hero_count, cardpack_result->legend_count}) {
    // Cut before adding, so counts of 1.9 and 1.9 give 2, not 3.
    total += static_cast<int32_t>(count);
  }
  return total;
}

int32_t UICardPackInfo::TotalcountCalculation(int32_t card_pack_id, int32_t league_id) {
  const int32_t key = RefCardPackResult::MakeKey(card_pack_id, league_id);
  if (!RefDataManager::ContainsRefData<RefCardPackResult>(key)) return 0;
  return TotalcountCalculation(RefDataManager::GetRefData<RefCardPackResult>(key));
}
