// The notice's strip of cards newly on discount: a card face for each card
// whose discount ends last and that the strip has not announced yet, the
// discount's rate and its time left; its button leads to the shop page.

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectCache.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "foundation/pools/ListCache.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/widgets/card/UICard.h"
#include "ui/screens/shop/ShopHooks.h"
#include "ui/screens/shop/level/UIShopLevel.h"
#include "ui/screens/shop/notice/UIShopNotice.h"
#include "userdata/cards/CardItem.h"
#include "userdata/shop/PremiumShopData.h"

namespace {

constexpr int kPoolType = 1;
constexpr int32_t kCash = 30;

bool Contains(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

}  // namespace

// Gives the strip's faces back to the pool, each emptied of its card first. The announced ids stay
// in _list_show_card_id, so a removed card does not come back in the next build.
void UIShopNotice::RemoveUnlockDiscoutItem() {
  for (UICard* card : _list_new_card) {
    card->ClearCardItem();
    GameObjectCache::Delete(&card->transform());
  }
  _list_new_card.clear();
}

// Rebuilds the strip from the shop level's discounts. The old faces go first, even when there is
// no shop level to read from. With nothing new to announce the strip is hidden and the rest of the
// notice is unaffected.
void UIShopNotice::SetupNewCard() {
  RemoveUnlockDiscoutItem();
  const UIShopLevel* level = UIShopLevel::instance();
  if (level == nullptr || tr_new_card_root == nullptr) return;
  std::vector<int>* ids = level->discounts().GetListNewCardActorID();
  if (ids->empty() || card_source == nullptr || tr_vertical_source == nullptr) {
    tr_new_card_root->SetActive(false);
  } else {
    for (int id : *ids) {
      // With ids 7 and 9 and 7 already announced, only 9 gets a face. As the id is noted below, a
      // repeat within the list is skipped too.
      if (Contains(_list_show_card_id, id)) continue;
      UICard* card = GameObjectCache::Make(*card_source, tr_vertical_source, kPoolType);
      card->Setup(std::make_shared<CardItem>(id, 1), false);
      card->gameObject()->SetActive(true);
      _list_new_card.push_back(card);
      _list_show_card_id.push_back(id);
    }
    // The list can hold ids and still yield no face when they were all announced before; the strip
    // then stays hidden.
    tr_new_card_root->SetActive(!_list_new_card.empty());
    if (!_list_new_card.empty()) {
      if (const auto& use = level->discounts().ui_use_info(); use != nullptr && txt_new_card_remain_time != nullptr) {
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(use->discount_end_remain_time()).count();
        txt_new_card_remain_time->set_text(StringManager::FindUIString("BATTLE_REPLAY_REMAIN_TIME") + " " +
                                           StringManager::MakeTimeSpanString(static_cast<int32_t>(seconds)));
      }
      if (txt_discount_rate != nullptr) {
        // The cast drops any fraction of a percent: 0.25 is written as 25.
        const float rate = level->GetDiscountRateOriGinalValue(ShopDiscounts::kNewCard, kCash);
        txt_discount_rate->set_text(std::to_string(static_cast<int>(rate * 100.0f)));
      }
    }
  }
  // Both branches end here, so the borrowed list goes back to the cache either way; ids must not
  // be used after this.
  ListCache<int>::Push(ids);
  // Every card on a new-card discount counts as announced, shown or not.
  for (const auto& [id, entry] : level->discounts().dic_new_card_discount()) {
    if (!Contains(_list_show_card_id, id)) _list_show_card_id.push_back(id);
  }
}

// Called by Show, so the strip opens at its first card. A strip without a scroll rect is left as
// it is.
void UIShopNotice::ScrollNewCardsToStart() {
  if (tr_new_card_root == nullptr || !tr_new_card_root->activeSelf()) return;
  if (auto* scroll = tr_new_card_root->GetComponentInChildren<engine::ScrollRect>(true)) scroll->set_horizontalNormalizedPosition(0.0f);
}

// Hides the notice without going through OnBtnClose: the slots stay in their lists until the next
// build clears them, and the check is not stored. With no menu_move hook set, the notice just
// hides.
void UIShopNotice::OnBtnNewCard() {
  gameObject()->SetActive(false);
  if (ShopHooks::Get().menu_move) ShopHooks::Get().menu_move(1);
}
