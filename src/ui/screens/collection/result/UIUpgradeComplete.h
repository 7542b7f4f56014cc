#pragma once
// The card level-up result popup: the card as it was, its copies gauge
// draining by the copies spent, the stats counting up to the next level
// (hit points, damage, castle experience), then the upgraded card. OK
// returns to the card detail while the card can be levelled up again, else
// to the screen under it. The castle level-up and new-card modes are not
// built yet.

#include <array>
#include <cstdint>
#include <memory>

#include "engine/scene/Routine.h"
#include "foundation/maths/IntFloat.h"
#include "ui/framework/UISingleton.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class UIBlurredBackground;
class UIDeck_SlotRow_Item;
class UIResultSlot;
struct CardItem;

class UIUpgradeComplete : public UISingleton<UIUpgradeComplete> {
 public:
  struct UpgradeInfo {
    IntFloat pre_hp, add_hp, pre_attack, add_attack;
    int32_t pre_level = 0;
  };
  static constexpr int kRows = 3;  // hit points, damage, castle experience

  UIBlurredBackground* background = nullptr;
  engine::Text* txt_title = nullptr;
  UIDeck_SlotRow_Item* ui_item_card = nullptr;
  engine::Text* txt_level = nullptr;
  engine::Text* txt_card_exp = nullptr;
  engine::Image* img_gauge = nullptr;
  engine::Button* btn_ok = nullptr;
  std::array<UIResultSlot*, kRows> arr_card_result{};

  void InitSingleton() override;
  void SetAfterCastleLevelExp(int32_t afterLevel, int32_t afterExp);
  void Show_CardUpgrade(std::shared_ptr<CardItem> card);
  void OnBtnOk();
  static UpgradeInfo GetUpgradeInfo(const CardItem& card);

  bool ok_enabled() const;

 private:
  static engine::Routine PostProcess(engine::Ref<engine::Component> self);
  void SetupRows();
  void ShowCount(int32_t count, int32_t cost);

  std::shared_ptr<CardItem> _card_item;
  UpgradeInfo _card_upgrade_info;
  int32_t _pre_card_count = 0;
  int32_t _pre_upgrade_cost = 0;
  int32_t preCastleExp = 0;
  int32_t preCastleLevel = 0;
  int32_t laterCastleExp = 0;
  int32_t laterCastleLevel = 0;
};
