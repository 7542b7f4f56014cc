#pragma once
// The result popup over a blurred snapshot of the screen, in three modes:
//  - a card level-up: the card as it was, its copies gauge draining by the
//    copies spent, up to five stat rows counting up to the next level, then
//    the upgraded card; OK returns to the card detail while the card can be
//    levelled up again;
//  - a castle level-up: the castle's, camp's and mine's health and the
//    castle's damage counting up by what the new castle level adds, with the
//    analytics events of the level;
//  - a new card: the card with its tier, rarity and description.
// The popup's clips drive the timing and call back with numbered events.
// While a presentation runs, OK speeds the game time up tenfold; every way
// out puts the time scale back to 1.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Routine.h"
#include "ui/framework/UISingleton.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

class UIBlurredBackground;
class UIDeck_SlotRow_Item;
class UIResultSlot;
struct CardItem;

class UIUpgradeComplete : public UISingleton<UIUpgradeComplete> {
 public:
  // One card compared between its level and the next.
  struct UpgradeInfo {
    int32_t pre_hp = 0;
    int32_t add_hp = 0;
    int32_t pre_attack = 0;
    int32_t add_attack = 0;
    int32_t pre_attack_max = 0;
    int32_t add_attack_max = 0;
    float pre_duration = 0;
    float add_duration = 0;
    int32_t pre_level = 0;
    float pre_param_value = 0;
    float add_param_value = 0;
  };
  static constexpr int kCardRows = 5;    // health, damage or special, castle exp, duration, damage with maximum
  static constexpr int kCastleRows = 4;  // castle health, castle damage, camp health, mine health
  static constexpr int kRarities = 5;
  static constexpr float kSpeedUpScale = 10.0f;
  static constexpr const char* kClipCard = "UpgradeComplete";
  static constexpr const char* kClipCastle = "Castle_Upgrade";
  static constexpr const char* kClipNewCard = "NewCard";

  // Layout.
  UIBlurredBackground* background = nullptr;
  engine::Text* txt_title = nullptr;
  engine::Text* txt_touch = nullptr;
  UIDeck_SlotRow_Item* ui_item_card = nullptr;
  UIDeck_SlotRow_Item* ui_item_new_card = nullptr;
  UIDeck_SlotRow_Item* ui_eff_card_source = nullptr;
  engine::Text* txt_level = nullptr;
  engine::Text* txt_card_exp = nullptr;
  engine::Text* txt_newcard_desc = nullptr;
  engine::Text* txt_newcard_desc_card = nullptr;
  engine::Image* gauge_exp = nullptr;
  engine::GameObject* eff_gauge = nullptr;
  engine::GameObject* eff_card_upgrade = nullptr;
  std::array<engine::GameObject*, kRarities> eff_new_card{};  // by rarity - 1
  engine::Button* btn_ok = nullptr;
  std::array<UIResultSlot*, kCardRows> slot_card_up{};
  std::array<UIResultSlot*, kCastleRows> slot_castle_up{};
  engine::Animator* animator = nullptr;
  // The parts of each mode, shown while it is open.
  engine::GameObject* mode_card = nullptr;
  engine::GameObject* mode_castle = nullptr;
  engine::GameObject* mode_new_card = nullptr;

  void InitSingleton() override;
  void OnEnable() override;
  void OnDisable() override;

  void PrepareUpgradeInfo();
  void SetAfterCastleLevelExp(int32_t afterLevel, int32_t afterExp);
  void Show_CardUpgrade(std::shared_ptr<CardItem> card);
  void Show_CastleUpgrade();
  void Show_NewCard(UIDeck_SlotRow_Item* slot_item);
  void OnBtnOk();
  void OnAnimationProcess(int index);
  static UpgradeInfo GetUpgradeInfo(const CardItem& card);

  bool not_unlock_account() const { return _not_unlock_account; }
  void set_not_unlock_account(bool b) { _not_unlock_account = b; }
  bool ok_enabled() const;
  bool presenting() const { return _lock_ok_btn; }
  int32_t revision() const { return _revision; }
  const UpgradeInfo& castle_info() const { return _castle_info; }
  size_t flying_card_count() const { return ui_eff_card_list.size(); }

 private:
  enum class Mode { Card, Castle, NewCard };
  void Snapshot(int sorting_order);
  void Play(const char* clip);
  void PlayLevelupSound(int32_t id);
  void ShowMode(Mode mode);
  Mode CurrentMode() const;
  void StopRows(Mode mode);
  bool FirstRowStopped(Mode mode) const;
  void Close();
  void OnClose();
  void SetupCardRows();
  void SetupCastleRows();
  void ShowCount(int32_t count, int32_t cost);
  void ShowCardAsIs(UIDeck_SlotRow_Item* widget, std::shared_ptr<CardItem> card);
  void MoveGaugeEffect(float f);
  void MakeFlyingCard();
  void ReturnFlyingCards();
  void SetTimeScale(float scale);
  static engine::Routine PostProcess(engine::Ref<engine::Component> self);

  int32_t _revision = 0;
  UpgradeInfo _castle_info;
  UpgradeInfo _camp_info;
  UpgradeInfo _mine_info;
  std::shared_ptr<CardItem> _card_item;
  UpgradeInfo _card_upgrade_info;
  int32_t _pre_card_count = 0;
  int32_t _pre_upgrade_cost = 0;
  int32_t preCastleExp = 0;
  int32_t preCastleLevel = 0;
  int32_t laterCastleExp = 0;
  int32_t laterCastleLevel = 0;
  bool _lock_ok_btn = false;
  bool _not_unlock_account = false;
  std::shared_ptr<CardItem> _new_card;
  std::vector<UIDeck_SlotRow_Item*> ui_eff_card_list;
};
