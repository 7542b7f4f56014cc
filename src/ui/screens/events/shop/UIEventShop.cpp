/*
 * Lists the products of one event coin in a pool of reusable rows and fits the panel to the rows
 * that are visible. `Show` takes the coin and marks the rows for rebuilding when it differs from
 * the last one; `Setup` then collects the products, rebuilds if needed, and refreshes heights and
 * header. `Setup` is also run by a row after a purchase, when only the heights and header normally
 * need to change.
 */
#include "ui/screens/events/shop/UIEventShop.h"

#include "engine/NameHash.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "refdata/RefRows.h"
#include "refdata/events/RefEventCoin.h"
#include "refdata/events/RefEventCoinShopProduct.h"
#include "refdata/strings/StringManager.h"
#include "ui/screens/events/EventHooks.h"
#include "ui/screens/events/shop/UIEventShopItem.h"
#include "userdata/UserDataManager.h"
#include "userdata/events/EventData.h"

namespace {

// Compared with the coin's main payment type; with this value the header shows an essence count,
// otherwise the count of the valid event coin.
constexpr int32_t kEssence = 120;

void SetText(engine::Text* text, const std::string& value) {
  if (text != nullptr && text->text() != value) text->set_text(value);
}

// Keeps the width and changes only the height.
void SetHeight(engine::RectTransform* rect, float height) {
  if (rect != nullptr) rect->SetSizeDelta({rect->sizeDelta().x, height});
}

}  // namespace

void UIEventShop::InitSingleton() {
  UISingleton<UIEventShop>::InitSingleton();
  // The panel starts switched off and is switched on by `Show`.
  gameObject()->SetActive(false);
}

void UIEventShop::Show(const RefEventCoin* coin) {
  // Another coin lists its own products: the list and the rows are built
  // again for it.
  if (coin != ref_event_coin_) {
    list_shop_data_.clear();
    rows_dirty_ = true;
  }
  // Has to be stored before `Setup`, which filters the products by this coin's id.
  ref_event_coin_ = coin;
  gameObject()->SetActive(true);
  UIBase::Show();
  Setup();
}

void UIEventShop::OnBtnClose() {
  if (EventHooks::Get().play_sound) EventHooks::Get().play_sound("effect_default_touch_03", 1);
  Hide();
  gameObject()->SetActive(false);
}

// Picks the entry of the four-element height arrays: 0 to 2 rows give 0, 3 give 1, 4 give 2, and 5
// or more give 3, so the index never leaves the arrays.
int UIEventShop::HeightIndex(int shown_rows) {
  if (shown_rows <= 2) return 0;
  if (shown_rows == 3) return 1;
  if (shown_rows == 4) return 2;
  return 3;
}

void UIEventShop::Setup() {
  if (ref_event_coin_ == nullptr) return;
  // Collected once per coin. The list holds pointers to the reference rows, not copies.
  if (list_shop_data_.empty()) {
    RefRows::ForEach<RefEventCoinShopProduct>([this](const RefEventCoinShopProduct& row) {
      if (row.event_coin_ref_id == ref_event_coin_->id) list_shop_data_.push_back(&row);
    });
  }
  // The rows hold finished texts, so a change of language needs a rebuild just as a change of coin
  // does.
  if (StringManager::cur_language_type() != cur_langue_type_ || rows_dirty_) {
    cur_langue_type_ = StringManager::cur_language_type();
    rows_dirty_ = false;
    RebuildRows();
  }
  int shown = 0;
  // Counts visible rows, not products, since a row can hide itself: 5 products with one hidden
  // count as 4 and use height set 2.
  for (UIEventShopItem* row : list_shop_item_) shown += row->gameObject()->activeSelf() ? 1 : 0;
  const auto h = static_cast<size_t>(HeightIndex(shown));
  SetHeight(rt_pivot, ref_pivot_height[h]);
  SetHeight(rt_scroll_rect, ref_scorll_rect_height[h]);
  SetHeight(rt_inbase, ref_inbase_height[h]);
  if (!UserDataManager::is_instance_created()) return;
  const auto valid = UserDataManager::instance().event_coin_data_manager().GetValidUserEventCoin();
  // Without a valid coin the header keeps its previous content; the rows and heights are already
  // done.
  if (valid == nullptr) return;
  const int64_t holding = ref_event_coin_->main_payment_type == kEssence
                              ? UserDataManager::instance().coin_manager().getUserCoinRarity_EssenceCount(ref_event_coin_->main_payment_ref_id)
                              : valid->count;
  SetText(txt_my_event_coin, "x" + std::to_string(holding));
  if (icon_event_coin != nullptr) icon_event_coin->set_sprite(ref_event_coin_->icon);
  if (icon_banner != nullptr) icon_banner->set_sprite(ref_event_coin_->title_icon);
  SetText(txt_shop_name, StringManager::GetEventCoinName(ref_event_coin_->id));
  SetText(txt_shop_desc, StringManager::GetEventCoinDesc(ref_event_coin_->id));
  SetText(txt_shop_desc_bottom, StringManager::GetEvectCoinDescBottom(ref_event_coin_->id));
}

// Reuses rows before making new ones. Going from 5 products to 3 refills the first three rows and
// leaves the other two hidden by the loop below.
void UIEventShop::RebuildRows() {
  for (UIEventShopItem* row : list_shop_item_) row->gameObject()->SetActive(false);
  size_t i = 0;
  for (const RefEventCoinShopProduct* product : list_shop_data_) {
    if (i == list_shop_item_.size()) {
      UIEventShopItem* made = item_source && contents_root != nullptr ? item_source(*contents_root) : nullptr;
      // When no row can be made, the remaining products are left out.
      if (made == nullptr) break;
      // Set before the row is used, as a purchase reports back through its owner.
      made->owner = this;
      list_shop_item_.push_back(made);
    }
    list_shop_item_[i++]->Setup(product);
  }
  // Counts rebuilds, not rows.
  ++built_rows_;
}

// Applies to all rows, so a purchase on one of them blocks the others until its reward has ended.
void UIEventShop::SetBtnBuyInteractable(bool interactable) {
  for (UIEventShopItem* row : list_shop_item_) {
    if (row->btn_buy != nullptr) row->btn_buy->set_interactable(interactable);
  }
}

void UIEventShop::PlaySellAnimation() {
  if (animator_ui != nullptr) animator_ui->SetTrigger(engine::NameHash("sell"));
}
