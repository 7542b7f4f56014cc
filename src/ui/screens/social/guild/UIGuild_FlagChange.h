/*
 * Two classes share the work: an item shows one emblem image and reports a tap, and the chooser
 * holds the items in two lists and keeps one selection per list. An item finds the chooser through
 * its singleton instance, so it stores no link back. The pointers here are plain ones, and these
 * classes delete nothing through them.
 */
#pragma once
// The emblem chooser: every emblem background and symbol of the reference
// data as a choice, built once per run; the chosen pair is previewed and
// handed to the settings screen only on confirm.

#include <vector>

#include "engine/scene/Component.h"
#include "ui/framework/UISingleton.h"

namespace engine {
class Animator;
class GameObject;
class Image;
}  // namespace engine

class RefGuildImage;
class UIBlurredBackground;

class UIGuild_FlageItem : public engine::Component {
 public:
  engine::Image* icon_item = nullptr;
  // The item's own mark, apart from the chooser's shared check object that is moved between items.
  engine::GameObject* tr_select = nullptr;

  void Awake() override;
  void Setup(const RefGuildImage* guild_image);
  void OnBtnSelect();
  const RefGuildImage* ref_image() const { return _ref_image; }

 private:
  // Null until Setup has been given a row; ChangeFlag ignores an item in that state.
  const RefGuildImage* _ref_image = nullptr;
};

class UIGuild_FlagChange : public UISingleton<UIGuild_FlagChange> {
 public:
  UIBlurredBackground* background = nullptr;
  engine::Image* icon_flag_back = nullptr;
  engine::Image* icon_flag_symbol = nullptr;
  engine::GameObject* tr_back_content_root = nullptr;
  engine::GameObject* tr_symbol_content_root = nullptr;
  engine::GameObject* tr_check_back = nullptr;
  engine::GameObject* tr_check_symbol = nullptr;
  // Templates that are copied when a list is short; they are hidden in InitUserData.
  UIGuild_FlageItem* item_source_back = nullptr;
  UIGuild_FlageItem* item_source_symbol = nullptr;
  engine::Animator* animator_change = nullptr;

  void InitSingleton() override;
  void InitUserData() override;
  void Show() override;
  void Setup();
  void SetupIcon();
  void RefreshFlag();
  void ChangeFlag(UIGuild_FlageItem& select_item);
  void ChangeSelectBack(UIGuild_FlageItem& select_item);
  void ChangeSelectSymbol(UIGuild_FlageItem& select_item);
  void OnBtnConfirm();
  void OnBtnClose();

  int current_back_id() const { return _current_back_id; }
  int current_symbol_id() const { return _current_symbol_id; }
  // Stores the id alone. The marks and the preview follow at the next RefreshFlag.
  void set_current_back_id(int id) { _current_back_id = id; }
  void set_current_symbol_id(int id) { _current_symbol_id = id; }
  const std::vector<UIGuild_FlageItem*>& list_flag_back() const { return _list_flag_back; }
  const std::vector<UIGuild_FlageItem*>& list_flag_symbol() const { return _list_flag_symbol; }

 private:
  void Select(UIGuild_FlageItem*& current, UIGuild_FlageItem& item, int& id, engine::Image* preview,
              engine::GameObject* check);

  // Null until the first selection, which Select allows for.
  UIGuild_FlageItem* _current_back = nullptr;
  UIGuild_FlageItem* _current_symbol = nullptr;
  std::vector<UIGuild_FlageItem*> _list_flag_back;
  std::vector<UIGuild_FlageItem*> _list_flag_symbol;
  // Set at the end of SetupIcon, so later openings use the same items again.
  bool _init_icon = false;
  int _current_back_id = 1;
  int _current_symbol_id = 1;
};
