#pragma once
// The castle information screen at a castle level: the town hall with its
// level, description, stats and its two basic skills, then each listed
// building after a dotted line. The items are made again only when the
// level, the language or the league group changed since the last opening.
// It also keeps the basic-skill mark: due once the player's best league is
// the first regular league, consumed for good by the first opening (or as
// soon as the player is past that league).

#include <cstdint>
#include <memory>
#include <vector>

#include "ui/framework/UISingleton.h"

namespace engine {
class GameObject;
}

class RefActor;
class UIBlurredBackground;
class UICastleInfo_Item;
class UISkillStatSlot;

class UICastleInfo : public UISingleton<UICastleInfo> {
 public:
  static constexpr const char* kTownHallIcon = "icon_card_castle_i";

  UIBlurredBackground* background = nullptr;
  engine::GameObject* content_root = nullptr;
  UICastleInfo_Item* item_source = nullptr;
  UISkillStatSlot* item_skill_source = nullptr;
  engine::GameObject* item_dotline_source = nullptr;
  std::vector<int32_t> list_id;

  UICastleInfo();
  ~UICastleInfo() override;
  void InitSingleton() override;
  void InitUserData() override;
  void HideNLockAni() override;
  bool CheckSkillNewNoti();
  void RefreshNotiValue() { active_skill_new_noti_ = CheckSkillNewNoti(); }
  using UISingleton<UICastleInfo>::Show;
  void Show(int32_t castle_level);
  void OnClose();
  void RemoveAllItems();
  void MakeCastleCardInfo(int32_t ref_id);

  int32_t regular_league_begin_id() const { return regular_league_begin_id_; }
  bool active_skill_new_noti() const { return active_skill_new_noti_; }
  const std::vector<engine::GameObject*>& list_item() const { return list_item_; }
  int32_t castle_level() const { return _castle_level; }

 private:
  void MakeItems();
  void AddItem(int32_t ref_id, const RefActor* own_row);
  engine::GameObject* TooltipObject() const;
  void ForgetTooltip();

  std::vector<engine::GameObject*> list_item_;
  int32_t _castle_level = -1;
  int32_t _cur_langue_type = 12;
  int32_t _prev_league_group = 1;
  int32_t regular_league_begin_id_ = 0;
  bool active_skill_new_noti_ = false;
  // The town hall's row with the castle icon, so the shared row keeps its own.
  std::unique_ptr<RefActor> town_hall_row_;
};
