// The daily card area's block of cards newly sold at a discount: rows of
// five card faces, the discount's rate and its end. A card is put in the
// block once a run of the client; the shop level asks for the block when
// more cards come on discount (`show_new_card`), and the next set-up of
// the page builds it. The area's height follows the block.

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectCache.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Text.h"
#include "foundation/pools/ListCache.h"
#include "ui/framework/widgets/card/UICard.h"
#include "ui/screens/shop/level/UIShopLevel.h"
#include "ui/screens/shop/page/UICashShop.h"
#include "userdata/cards/CardItem.h"
#include "userdata/shop/PremiumShopData.h"

namespace {

constexpr int kPoolType = 1;
constexpr size_t kCardsPerRow = 5;

// The parts are components or transforms; both name their scene object.
template <typename Part>
float VerticalPadding(const Part* part) {
  const auto* group = part != nullptr ? part->gameObject()->template GetComponent<engine::VerticalLayoutGroup>() : nullptr;
  return group != nullptr ? group->padding.vertical() : 0.0f;
}

template <typename Part>
engine::RectTransform* RectOf(const Part* part) {
  return part != nullptr ? part->gameObject()->template GetComponent<engine::RectTransform>() : nullptr;
}

template <typename Part>
float Height(const Part* part) {
  const engine::RectTransform* rect = RectOf(part);
  return rect != nullptr ? rect->size().y : 0.0f;
}

bool Shown(const engine::Transform* tr) { return tr != nullptr && tr->gameObject()->activeSelf(); }

}  // namespace

void UICashShop::ReadGoblinShopPadding() {
  _goblinshop_root_padding = VerticalPadding(rt_goblinshop);
  _goblinshop_root_new_card_padding = VerticalPadding(tr_new_card_root);
  if (tr_new_card_parent != nullptr) tr_new_card_parent->gameObject()->SetActive(false);
  if (new_card_source != nullptr) new_card_source->gameObject()->SetActive(false);
}

void UICashShop::RemoveUnlockDiscoutItem() {
  for (UICard* card : _list_new_card) {
    card->ClearCardItem();
    GameObjectCache::Delete(&card->transform());
  }
  for (engine::Transform* row : _list_new_card_parent_root) GameObjectCache::Delete(row);
  _list_new_card.clear();
  _list_new_card_parent_root.clear();
}

engine::Transform* UICashShop::NewCardRow(size_t row) {
  while (_list_new_card_parent_root.size() <= row) {
    engine::Transform* made = GameObjectCache::Make(*tr_new_card_parent, kPoolType);
    made->SetParent(tr_new_card_root, false);
    made->gameObject()->SetActive(true);
    _list_new_card_parent_root.push_back(made);
  }
  return _list_new_card_parent_root[row];
}

void UICashShop::SetupUnlockCardDiscount() {
  RemoveUnlockDiscoutItem();
  if (tr_new_card_root != nullptr) tr_new_card_root->gameObject()->SetActive(false);
  const UIShopLevel* level = UIShopLevel::instance();
  if (tr_goblin_shop_new != nullptr) tr_goblin_shop_new->SetActive(level != nullptr && level->discounts().CheckDiscountActorBuy());
  if (level != nullptr && tr_new_card_root != nullptr && tr_new_card_parent != nullptr && new_card_source != nullptr) {
    std::vector<int>* ids = level->discounts().GetListNewCardActorID();
    if (_show_new_card && !ids->empty()) {
      if (txt_discount_value != nullptr) {
        txt_discount_value->set_text(std::to_string(level->GetDiscountRateForUI(ShopDiscounts::kNewCard, ShopDiscounts::kCash)));
      }
      _new_card_time.Forget();
      RefreshNewCardEndTime();
      for (size_t p = 0; p < ids->size(); ++p) {
        const int id = (*ids)[p];
        if (std::find(_list_show_card_id.begin(), _list_show_card_id.end(), id) != _list_show_card_id.end()) continue;
        // Rows by list position, as the offers are ranked: a card shown
        // before leaves its place empty rather than pulling the rest up.
        engine::Transform* row = NewCardRow(p / kCardsPerRow);
        UICard* card = GameObjectCache::Make(*new_card_source, row, kPoolType);
        card->Setup(std::make_shared<CardItem>(id, 1), false);
        card->gameObject()->SetActive(true);
        _list_new_card.push_back(card);
        _list_show_card_id.push_back(id);
      }
      if (!_list_new_card.empty()) {
        _show_new_card = false;
        tr_new_card_root->gameObject()->SetActive(true);
        if (txt_new_card_discount_endtime != nullptr) txt_new_card_discount_endtime->transform().SetAsLastSibling();
      }
    }
    ListCache<int>::Push(ids);
  }
  SetupNewCardSize();
}

void UICashShop::RefreshNewCardEndTime() {
  const UIShopLevel* level = UIShopLevel::instance();
  const auto& use = level != nullptr ? level->discounts().ui_use_info() : nullptr;
  if (use == nullptr || txt_new_card_discount_endtime == nullptr) return;
  const int64_t seconds = std::chrono::duration_cast<std::chrono::seconds>(use->discount_end_remain_time()).count();
  _new_card_time.Show(txt_new_card_discount_endtime, "BATTLE_REPLAY_REMAIN_TIME", seconds);
}

void UICashShop::SetupNewCardSize() {
  engine::RectTransform* button = rt_goblinshop_btn != nullptr ? rt_goblinshop_btn->GetComponent<engine::RectTransform>() : nullptr;
  if (button == nullptr) return;
  float h = Height(rt_goblin_shop_basic_root) + Height(rt_goblin_shop_title_root) + _goblinshop_root_padding;
  if (Shown(tr_new_card_root)) {
    const float block = _goblinshop_root_new_card_padding + Height(rt_new_card_title_root) +
                        Height(txt_new_card_discount_endtime) +
                        Height(tr_new_card_parent) * static_cast<float>(_list_new_card_parent_root.size());
    // The block holds just its parts (the column does not size it).
    if (engine::RectTransform* rect = RectOf(tr_new_card_root)) rect->SetSize({rect->size().x, block});
    h += block;
    if (rt_goblinshop != nullptr) rt_goblinshop->SetSize({button->size().x, h});
  }
  button->SetSize({button->size().x, h});
}
