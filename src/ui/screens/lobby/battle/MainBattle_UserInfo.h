#pragma once
// The battle page's player panel: the league badge, the unpack-key row (a
// key icon per slot, the key charging now, "+N" above the maximum, the keys
// flying in from a reward), the unlimited-key event marker and the three
// winner card-pack slots.

#include <array>
#include <memory>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Routine.h"
#include "ui/screens/lobby/battle/MainBattleBase.h"

namespace engine {
class Animator;
class Button;
class Component;
class Image;
class Text;
}  // namespace engine

class UIWinnerCardPack_KeyItem;
class UserBuffInfo;

class MainBattle_UserInfo : public MainBattleBase {
 public:
  static constexpr int _cardpack_max_count = 3;
  // The reward type of a slot that holds a card pack to unpack.
  static constexpr int kUnpackCardPack = 91;
  static constexpr int kUnlimitedKeyBuff = 3;

  std::array<engine::Image*, 4> array_icon_league{};
  engine::Image* img_ribbon = nullptr;
  engine::Text* txt_league_name = nullptr;
  engine::Button* btn_winner_pack = nullptr;
  std::array<engine::Animator*, _cardpack_max_count> array_anim_cardpacks{};
  std::array<engine::Image*, _cardpack_max_count> array_icon_cardpacks{};

  engine::GameObject* item_key_source = nullptr;
  engine::Component* layout_group_unpackKey = nullptr;
  engine::Text* txt_key_over_count = nullptr;
  engine::GameObject* tr_move_param_target = nullptr;
  engine::GameObject* pt_key_get_effect = nullptr;
  engine::GameObject* tr_event = nullptr;
  engine::Text* txt_remain_event_time = nullptr;

  bool is_product = false;
  int _league_revision = -1;
  int _prev_user_key_count = -1;
  int _prev_user_key_max_count = -1;
  int _move_icon_count = 0;
  int _move_icon_total_count = 0;
  std::array<bool, _cardpack_max_count> cardpacks_empty{};
  float _next_update_event_buff = 0.0f;
  // The unlimited-key buff shown on the marker, or null.
  std::shared_ptr<UserBuffInfo> _key_infinity_buff;
  // The trigger last set on each slot's animator, for the page's samples.
  std::array<std::string, _cardpack_max_count> last_pack_trigger;

  void ResetRevision() override;
  void InitMainBattle() override;
  void UpdateMainBattle() override;
  void Update() override;

  void UpdateUserLeagueInfo();
  void UpdateUserUnpackKey();
  void CheckUnpackKeyBuff();
  void RefreshBuffTime();
  void HideGetKeyEffect();
  void UpdateUserCardPacks();
  UIWinnerCardPack_KeyItem* GetKeyItem(int index) const;
  int key_item_count() const { return static_cast<int>(_list_key_item.size()); }
  void SetMoveIconCount(int count);
  void OnMoveIconComplete();
  void OnBtnShowRanking();
  void OnBtnOpenWinnerCardPack();

 private:
  std::vector<UIWinnerCardPack_KeyItem*> _list_key_item;

  UIWinnerCardPack_KeyItem* KeyItemAt(size_t i);
  void SetPackTrigger(int slot, const char* trigger);
  void SetLayoutEnabled(bool enabled);
  engine::Routine CardPackRoutine();
  engine::Routine KeyWaitRoutine();
};
