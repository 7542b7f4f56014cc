#pragma once
// The event shop: the products of one event coin, each bought with the coin
// (or with mystic essence for some events), one request per purchase. The
// panel's height follows the number of rows shown; the header shows the
// player's holding and the coin's names and images.

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "ui/framework/UISingleton.h"

namespace engine {
class Animator;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine
class RefEventCoin;
class RefEventCoinShopProduct;
class UIEventShopItem;

class UIEventShop : public UISingleton<UIEventShop> {
 public:
  // ---- set in the scene ----
  engine::GameObject* contents_root = nullptr;
  // Makes one product row under the contents (the row template).
  std::function<UIEventShopItem*(engine::GameObject& parent)> item_source;
  engine::Text* txt_shop_name = nullptr;
  engine::Text* txt_shop_desc = nullptr;
  engine::Text* txt_shop_desc_bottom = nullptr;
  engine::Text* txt_my_event_coin = nullptr;
  engine::Image* icon_event_coin = nullptr;
  engine::Image* icon_banner = nullptr;
  engine::Animator* animator_ui = nullptr;
  std::array<float, 4> ref_pivot_height{};
  std::array<float, 4> ref_scorll_rect_height{};
  std::array<float, 4> ref_inbase_height{};
  engine::RectTransform* rt_pivot = nullptr;
  engine::RectTransform* rt_scroll_rect = nullptr;
  engine::RectTransform* rt_inbase = nullptr;

  void InitSingleton() override;
  using UIBase::Show;
  void Show(const RefEventCoin* coin);
  void OnBtnClose();
  void Setup();
  void SetBtnBuyInteractable(bool interactable);
  void PlaySellAnimation();

  // The height set of a number of shown rows.
  static int HeightIndex(int shown_rows);

  const RefEventCoin* ref_event_coin() const { return ref_event_coin_; }
  const std::vector<UIEventShopItem*>& list_shop_item() const { return list_shop_item_; }
  int built_rows() const { return built_rows_; }

 private:
  void RebuildRows();
  const RefEventCoin* ref_event_coin_ = nullptr;
  std::vector<const RefEventCoinShopProduct*> list_shop_data_;
  std::vector<UIEventShopItem*> list_shop_item_;
  int32_t cur_langue_type_ = 12;  // no language: the first set-up builds the rows
  bool rows_dirty_ = true;
  int built_rows_ = 0;
};
