#pragma once
// One item of the card-pack reveal: a card, a gold amount or an event-coin
// amount, laid face down. A touch turns it (a legend card with its own turn
// and voice), the front shows in the middle of the turn and the amount
// counts up at its end. A card the player did not own before goes to the
// new-card screen, and while that is up no item turns (`LockNewCard`).

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

class NumberCount;
class UICard;
class UIOpenCardPack;
struct CardItem;

class UICardPack_Item : public engine::Component {
 public:
  enum : uint8_t { kFaceDown = 0, kTurning = 1, kCounting = 2 };
  enum : uint8_t { kCard = 1, kGold = 2, kEventCoin = 3 };
  static constexpr const char* kAnimationEvent = "OnAnimationProcess";
  static constexpr float kTouchHintCards = -335.8f;
  static constexpr float kTouchHintEventCoin = -263.8f;

  static inline bool LockNewCard = false;

  // ---- set on the template ----
  std::array<engine::GameObject*, 2> tr_face{};  // [0] back, [1] front
  UICard* card_item = nullptr;
  engine::Text* txt_get_count = nullptr;
  engine::Text* txt_desc = nullptr;
  engine::GameObject* pivot_max_gold = nullptr;
  engine::Text* txt_max_gold = nullptr;
  engine::Text* txt_level = nullptr;
  engine::Text* txt_card_count = nullptr;
  engine::Image* gauge_max_card = nullptr;
  engine::Button* button = nullptr;
  engine::Animator* animator = nullptr;
  UIOpenCardPack* owner = nullptr;

  static void RegisterMessages();
  // A pooled copy takes its own parts and its own touch.
  void Awake() override;
  void OnDisable() override;

  void Setup(std::shared_ptr<CardItem> card, uint8_t card_type, int64_t count, int32_t event_coin_id,
             int32_t exchange_gold);
  void OnBtnClick();
  void FlipCard();
  void OnAnimationProcess(int index);
  void SetCardCount();
  void CountingEnd();
  void RemoveEffect();
  // Makes this flying copy look as the item does now, without its effect.
  void DressAsCopyOf(const UICardPack_Item& item);
  // The rarity effect behind the turned item, or null.
  engine::Transform* effect() const { return tr_effect_.get(); }

  uint8_t FlipState() const { return _flip_state; }
  uint8_t CardType() const { return _card_type; }
  int GetExchangeGold() const { return _is_exchange_gold ? _exchange_gold : 0; }
  int64_t target_card_count() const { return _target_card_count; }
  const std::shared_ptr<CardItem>& card() const { return _card; }
  int32_t Rarity() const;
  // The count-up's length for an amount.
  static float CountSeconds(int64_t amount);

 private:
  void ShowExchangeBadge();
  static void DressFace(UICard& face, const UICard& from, bool gold);

  std::shared_ptr<CardItem> _card;
  uint8_t _flip_state = kFaceDown;
  uint8_t _card_type = 0;
  int64_t _target_card_count = 0;
  std::string _string_format;
  int32_t _event_coin_id = 0;
  bool _is_exchange_gold = false;
  int _exchange_gold = 0;
  bool _new_card = false;
  engine::Ref<engine::Transform> tr_effect_;

  void AddEffect();
};
