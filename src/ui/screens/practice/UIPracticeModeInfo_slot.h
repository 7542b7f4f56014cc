#pragma once
// One stage of the practice list: its title and goal, the enemy units it
// fields, one star per level lit for each cleared one, the new-stage mark
// and the button that unfolds its levels. It keeps the count of cleared
// levels already shown, so a pass after a match can tell the new stars.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Button;
class GameObject;
class Graphic;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine
class RefSingleModeStageInfo;
struct CardItem;

// One enemy unit's icon; touching it shows the unit (while not locked).
class UIPracticeModeInfo_slot_row_item : public engine::Component {
 public:
  // A copy of the template takes its own parts.
  void Awake() override;
  engine::Image* icon_unit = nullptr;

  void Setup(std::shared_ptr<CardItem> card);
  void SetupMaterial(bool locked);
  const std::shared_ptr<CardItem>& card() const { return _card; }
  engine::RectTransform* rt_base();
  bool takes_touch() const { return _takes_touch; }

 private:
  std::shared_ptr<CardItem> _card;
  engine::RectTransform* _rt_base = nullptr;
  bool _takes_touch = true;
};

class UIPracticeModeInfo_slot : public engine::Component {
 public:
  void Awake() override;
  engine::Text* txt_chapter = nullptr;
  engine::Text* txt_stage_target = nullptr;
  engine::Button* btn_desc_open = nullptr;
  engine::GameObject* tr_noti = nullptr;
  engine::Transform* card_root = nullptr;
  UIPracticeModeInfo_slot_row_item* source_card = nullptr;
  engine::Transform* star_root = nullptr;
  engine::Image* star_source = nullptr;
  // The parts that turn grey while the stage is locked.
  std::vector<engine::Graphic*> child_img;
  std::vector<engine::Graphic*> child_txt;

  void Setup(const RefSingleModeStageInfo& stage);
  void SetupPreveCompleteCount(int32_t count);
  void UpdatePreveCompleteCount() { _pre_complete_count = _complete_count; }
  void SetStarCheck(int32_t cur, int32_t prev);
  void ProductCheck();
  void RefreshStar();
  engine::Transform* GetTargetStar() const;
  void SetupMaterial(bool locked);
  void NotiCheck();
  void InActiveNoti();
  void OnAnimationProcess(int event);
  void SetupClickEvent(std::function<void()> action);
  int32_t GetDeckID(int index) const;

  const RefSingleModeStageInfo* ref_single_stage() const { return _ref_single_stage; }
  const std::vector<int32_t>& stage_units() const { return _list_ref_id; }
  const std::vector<engine::Image*>& stars() const { return _icon_stars; }
  const std::vector<UIPracticeModeInfo_slot_row_item*>& units() const { return _list_row_item; }
  bool star_product() const { return _star_product; }
  bool base_product() const { return _base_product; }
  bool desc_show() const { return _desc_show; }
  int32_t check_complete_count() const { return _complete_count; }
  bool IsSpecial() const;

 private:
  void SetupUnits();

  const RefSingleModeStageInfo* _ref_single_stage = nullptr;
  std::vector<engine::Image*> _icon_stars;
  std::vector<UIPracticeModeInfo_slot_row_item*> _list_row_item;
  std::vector<int32_t> _list_ref_id;
  bool _desc_show = true;
  bool _star_product = false;
  bool _base_product = false;
  int32_t _complete_count = 0;
  int32_t _pre_complete_count = 0;
};
