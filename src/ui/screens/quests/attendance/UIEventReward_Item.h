#pragma once
// One slot of the attendance board: the step's day, its reward (a skin the
// player owns shown as its ruby value), and by its status the claim button,
// the check mark or the grey look of a skipped step.

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine
class UICard;
struct UserAttendanceSlot;

class UIEventReward_Item : public engine::Component {
 public:
  // Slot statuses the server writes.
  static constexpr int kFuture = 0;
  static constexpr int kReserve = 1;
  static constexpr int kComplete = 2;
  static constexpr int kSkip = 3;
  static constexpr int32_t kSkin = 130;
  static constexpr int32_t kCard = 90;
  static constexpr int32_t kCardByLeague = 94;

  engine::GameObject* tr_check = nullptr;
  engine::GameObject* tr_select = nullptr;
  engine::GameObject* tr_effect = nullptr;
  engine::GameObject* tr_refresh_effect = nullptr;
  engine::GameObject* tr_rarity = nullptr;
  engine::GameObject* tr_hero_effect = nullptr;
  // The holder of the reward image; a card reward shows the card view instead.
  engine::GameObject* tr_basic_reward = nullptr;
  UICard* card_view = nullptr;
  engine::Text* txt_card_amount = nullptr;
  engine::Text* txt_rarity = nullptr;
  engine::Image* img_reward = nullptr;
  std::vector<engine::Image*> img_childs;
  std::vector<engine::Text*> txt_childs;
  engine::Text* txt_day = nullptr;
  engine::Text* txt_amount = nullptr;
  engine::Button* btn_claim = nullptr;
  engine::Button* btn_skin = nullptr;
  engine::Animator* animator = nullptr;

  void Setup(std::shared_ptr<UserAttendanceSlot> slot, bool skin_template);
  void OnBtnClickItem();
  void OnAnimationProcess(int index);
  // A touch on a card pack's image opens (or closes) its contents tooltip.
  void OnDownCardPack();
  // A known skin opens the wardrobe on it, the board pushed away meanwhile.
  void OnBtnSkin();
  // The redraw after a claim (the result action).
  void GetComplete();
  void Awake() override { Link(); }
  // A copy of the template points at its own parts and its button calls it.
  void Link();

  const std::shared_ptr<UserAttendanceSlot>& attendance_slot() const { return attendance_slot_; }
  bool product_ruby() const { return product_ruby_; }
  int32_t reward_card_pack_id() const { return reward_card_pack_id_; }
  float image_size() const { return image_size_; }
  bool skin_template() const { return skin_template_; }

 private:
  void SetupReward();
  // A card (or a card by league) shown as its card at level 1.
  void SetupCardReward();
  void SetupState();
  void SetupSkinState();

  std::shared_ptr<UserAttendanceSlot> attendance_slot_;
  bool product_ruby_ = false;
  bool skin_template_ = false;
  int32_t reward_card_pack_id_ = -1;
  float image_size_ = 37.0f;
};
