#pragma once
// An emoticon holder: shows a pooled copy of the emoticon's template (from
// the emoticon bundle) placed by a layout preset, optionally as a bubble
// that closes by time. The battle's bubbles, the emotion board, the
// wardrobe's slots and the select cells all hold their emoticons in one.
// A template that is missing hides the holder (in battle and the list
// cells); on the board and the wardrobe's slots (layout 0) it leaves an
// empty slot, disables the emoticon for the run and clears its equip slot.

#include <cstdint>
#include <functional>

#include "engine/scene/Component.h"
#include "foundation/maths/FloatVector.h"

namespace engine {
class Animator;
class GameObject;
class Image;
class RectTransform;
}  // namespace engine
class EmoticonInfo;
class UIEmoticon;

class UIEmotion_Item : public engine::Component {
 public:
  // Layout presets of the emoticon templates.
  static constexpr int32_t kLayoutBoard = 0;
  static constexpr int32_t kLayoutEquipCell = 1;
  static constexpr int32_t kLayoutEquipPreview = 2;
  static constexpr int32_t kLayoutChatCell = 4;
  static constexpr int32_t kLayoutBattle = 6;
  // Pool group of the emoticon copies.
  static constexpr int kCopyPool = 1;
  // Shown in battle.
  static constexpr float kBattleSeconds = 2.0f;

  // Set in the scene; all optional.
  engine::Image* img_base = nullptr;
  engine::Image* icon_arrow = nullptr;
  engine::GameObject* tr_mask_root = nullptr;  // the item itself when unset
  engine::Animator* animator_bubble = nullptr;
  // Added to a battlefield position the item is placed at.
  Vector2f in_battle_offset{0, 0};
  // The press of a slot, as the screen using it binds it (a copy of the
  // item presses as itself).
  std::function<void(UIEmotion_Item*)> on_press;

  static void RegisterMessages();
  // A copy reaches its own parts.
  void Awake() override;
  void Update() override;

  // Shows `info` with preset `use_ui`, closing after `show_time` s (0: stays).
  void Setup(EmoticonInfo* info, int32_t use_ui, float show_time);
  void SetupEmpty();
  void RemoveEmoticon();
  // True starts the emoticon's animation and sound; false does nothing.
  void ChangeAniState(bool active);
  // 0 greys the emoticon (not owned); any other state draws its own colours.
  void ChangeMaterialState(int32_t state);
  void ChangePos(int32_t ui_index);
  // Over a battlefield position, in this item's parent's space.
  void SetTargetPostion(Vector2f new_pos);
  void ActiveArrow(bool active);
  void ControlConstraint(float weight);
  // The copy's animation events: 0 idle, 1 end, 2 grey again when greyed.
  void OnAnimationProcess(int index);

  int32_t slot_id() const { return _slot_id; }
  void set_slot_id(int32_t slot) { _slot_id = slot; }
  EmoticonInfo* emoticon_info() const { return _emoticon_info; }
  // 0 when empty.
  int32_t emoticon_id() const;
  UIEmoticon* emoticon() const { return emoticon_; }
  engine::Animator* emoticon_ani() const { return emoticon_ani_; }
  bool set_gray_scale() const { return _set_gray_scale; }
  float next_hide_time() const { return _next_hide_time; }

 private:
  void ShowTemplate(EmoticonInfo& info, const UIEmoticon& source, int32_t use_ui, float show_time);
  void SetMaterial(bool grey);
  void PlaySound();
  static float Now();

  float _next_hide_time = 0.0f;
  UIEmoticon* emoticon_ = nullptr;
  EmoticonInfo* _emoticon_info = nullptr;
  engine::Animator* emoticon_ani_ = nullptr;
  engine::RectTransform* rt_emoticon_ = nullptr;
  int32_t _slot_id = -1;
  bool _set_gray_scale = false;
};
