#pragma once
// The sale badge drawn on a product, package, skin, emoticon or card pack:
// a discount ("-20" shows 20, "%" and the unit word), a bonus ("+10" shows
// "+10%" and the bonus word), a value multiplier ("*3" shows "x3" and the
// value word) or an event label. The regional edition shows a discount as
// the tenths of the price paid (20 % off shows 8) in white, outlined.
// Numbers in badge texts are read and written the same on every device.

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class UISaleItem : public engine::Component {
 public:
  static constexpr int sale_index_off = 0;
  static constexpr int sale_index_bonus = 1;
  static constexpr int sale_index_value = 2;
  static constexpr int sale_index_event = 3;
  static constexpr int kVariants = 4;

  // Whether the regional edition's looks apply (the client installs it;
  // none: the standard edition).
  static inline std::function<bool()> regional_edition;

  // Layout: one root per variant; [0] the number, [1] "%", [2] the unit
  // word (standard), [3] the unit word (regional); the bonus and value
  // texts; the event label.
  std::array<engine::GameObject*, kVariants> tr_parent_root{};
  std::array<engine::Text*, 4> txt_discount{};
  std::array<engine::Text*, 2> txt_bonus{};
  std::array<engine::Text*, 2> txt_worth{};
  engine::Text* txt_event = nullptr;
  // A one-label badge (no variant roots): the discount drawn as "-30%".
  engine::Text* txt_sale = nullptr;
  engine::GameObject* effect_additive = nullptr;

  // By the text's first character; an empty text, or another first
  // character, hides the badge.
  void Setup(std::string_view param);
  // A discount in percent; hidden at 0 or less, and when the shop's
  // "display_sale_notice" setting is 0.
  void SetupSpecialSaleCard(float discount_rate);
  // Variant `index` with the event label of the key; an index past the
  // variants hides the badge.
  void Setup_ActiveIndex(int index, const std::string& ui_str_key);
  void SetupMaterial(bool grayscale);
  // The scroll view's clipping rectangle for the shine effect.
  void SetupAdditiveViewport(engine::GameObject* mask) { viewport_mask_ = mask; }
  void HideRoot();
  void Hide();

  int percent() const { return percent_; }
  int shown_variant() const { return shown_variant_; }
  engine::GameObject* viewport_mask() const { return viewport_mask_; }

  // "{0:0.#}" of (100 - rate) x 0.1, read and written invariantly: -20 gives
  // "8", -12.5 gives "8.8"; false when the rate is not a number.
  static bool RegionalDiscount(std::string_view rate, std::string& out);

 private:
  void SetupUI();
  void ShowVariant(int index);
  void ShowDiscount(const std::string& number);
  static bool Regional() { return regional_edition && regional_edition(); }

  bool init = false;
  int percent_ = 0;
  int shown_variant_ = -1;
  engine::GameObject* viewport_mask_ = nullptr;
  std::vector<engine::Image*> _list_child_image;
  std::vector<engine::Text*> _list_child_text;
};
