#pragma once
// The unfolding panel under a practice stage: one row per level with its
// difficulty, its first-clear reward, its clear mark and its start button,
// greyed while the level is locked.

#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine
class RefSingleModeRewards;
class UIArcodianEffect;

class UIPracticeModeInfo_desc_item : public engine::Component {
 public:
  // A copy of the template takes its own parts.
  void Awake() override;
  engine::Text* txt_difficulty = nullptr;
  engine::Text* txt_amount = nullptr;
  engine::Text* txt_start = nullptr;
  engine::Image* icon_reward = nullptr;
  engine::Image* img_button = nullptr;
  engine::Image* img_base = nullptr;
  engine::GameObject* tr_check = nullptr;

  void Setup(const RefSingleModeRewards* reward);
  bool CompleteCheck();
  void CheckActiveSpecial();
  void OnBtnStart();
  void StartBattle();
  bool complete() const { return _complete; }
  const RefSingleModeRewards* ref_single_reward() const { return _ref_single_reward; }
  bool IsSpecial() const;

 private:
  void SetLocked(bool locked);

  const RefSingleModeRewards* _ref_single_reward = nullptr;
  bool _complete = false;
  bool _pre_stage_complete = false;
  bool _pre_level_complete = false;
};

class UIPracticeModeInfo_desc : public engine::Component {
 public:
  void Awake() override;
  engine::Transform* content_root = nullptr;
  UIPracticeModeInfo_desc_item* desc_source = nullptr;
  UIArcodianEffect* ae = nullptr;

  void Setup(const std::vector<const RefSingleModeRewards*>* rewards);
  int32_t CompleteCheck();
  void CheckActiveSpecial();
  void Show();
  void Hide();
  int32_t complete_count() const { return _complete_count; }
  int32_t normal_complete_count() const { return _normal_complete_count; }
  const std::vector<UIPracticeModeInfo_desc_item*>& rows() const { return _list_reward_item; }

 private:
  std::vector<UIPracticeModeInfo_desc_item*> _list_reward_item;
  std::vector<const RefSingleModeRewards*> _list_single_reward;
  int32_t _complete_count = 0;
  int32_t _normal_complete_count = 0;
};
