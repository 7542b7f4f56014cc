#pragma once
// One button of the card-buy popup's crafting group: it crafts copies of the
// shown card from mystic essence or scraps spare copies into essence, as the
// minimum (a small, safe count) or the maximum button (as many as allowed at
// once). Each set-up works out from the player's data whether it can act,
// how many copies it moves and at what essence price, or why it cannot; the
// server checks the request again.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine
struct CardItem;

class SelectCardBuy_MakingButton : public engine::Component {
 public:
  enum MakingType : int32_t { craft = 0, scrap = 1 };
  enum MinMax : int32_t { making_min = 0, making_max = 1 };
  enum InactiveType : int32_t {
    not_inactive = -1,
    inactive_castle_level = 0,
    inactvie_card_not_enough = 1,
    inactive_card_piece_not_enough = 2,
    inactive_max_level = 3,
    inactive_card_scrap_level = 4,
  };

  // Set in the scene.
  engine::Text* txt_btn_title = nullptr;
  engine::Text* txt_btn_price = nullptr;
  engine::Image* img_btn = nullptr;
  engine::Button* btn_info = nullptr;
  int32_t making_type = -1;
  int32_t is_making_min_max = -1;

  void Init();
  void Show_Button(int32_t limit_castle_level, int32_t essence_count, std::shared_ptr<CardItem> card);
  void ButtonMaterial(bool active);

  bool button_active() const { return button_active_; }
  int32_t card_count() const { return card_count_; }
  int32_t card_ref_id() const { return card_ref_id_; }
  int32_t cur_price() const { return cur_price_; }
  const std::string& inactive_cause() const { return inactive_cause_; }
  int32_t inactive_type() const { return inactive_type_; }
  int32_t min_count() const { return min_count_; }
  int32_t max_count() const { return max_count_; }
  int32_t limit_castle_level() const { return limit_castle_level_; }
  const std::string& title_ui_string() const { return title_ui_string_; }

 private:
  void ButtonActive(bool active, int32_t count, std::string cause, int32_t price, int32_t type);
  // The inactive look of a craft or scrap button with the essence per copy.
  void Inactive(std::string cause, int32_t type, int32_t per_copy);
  void Set_Craft(int32_t essence, int32_t per_copy);
  void Set_Scrap(int32_t per_copy_base);
  void LevelCase(int32_t growth_level);
  void EssenceCase(int32_t per_copy);
  // The level-ups the held copies already pay for (u) and the copies still
  // needed for the highest level the castle allows (b).
  void GetCrafConditions(int32_t& u, int32_t& b) const;

  std::shared_ptr<CardItem> cur_card_item_;
  int32_t card_ref_id_ = 0;
  int32_t cur_card_rariy_ = -1;
  int32_t limit_castle_level_ = 0;
  int32_t user_piece_count_ = 0;
  int32_t min_count_ = 1;
  int32_t max_count_ = 10;
  int32_t card_count_ = 0;
  int32_t cur_price_ = 0;
  bool button_active_ = false;
  std::string inactive_cause_;
  int32_t inactive_type_ = -1;
  std::string title_ui_string_;
  int32_t present_language_ = -1;
  bool initialised_ = false;
};
