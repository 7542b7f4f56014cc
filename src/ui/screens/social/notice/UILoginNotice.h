#pragma once
// The login notices: after each login, once the tutorial quests are done,
// the picture notices of the server as pages of a popup with one dot per
// page, at most once per local calendar day. The day counts as used at the
// first check that passes, whether or not there is a picture notice. The
// popup waits for the lobby and for any season-end, rank-up or card-pack
// presentation before it shows.

#include <vector>

#include "engine/input/PointerEvents.h"
#include "engine/scene/Component.h"
#include "engine/Color.h"
#include "ui/framework/UISingleton.h"

namespace engine {
class GameObject;
class Image;
class Routine;
}  // namespace engine

class ScrollSnap;
class UIBlurredBackground;
class UIMail_Notice_Item;

// One page dot: its fill shows whether its page is the one shown.
class UILoginNotice_Point : public engine::Component, public engine::IPointerClickHandler {
 public:
  engine::Image* icon_outline = nullptr;
  engine::Image* icon_point = nullptr;
  int index = -1;

  void Awake() override;
  void Setup(int item_index) { index = item_index; }
  // Colours from the popup's `clr_point`: 0 the selected fill, 1 another
  // fill, 2 every outline.
  void UpdateState(int select_index);
  void OnBtnClick();
  void OnPointerClick(engine::PointerEventData&) override { OnBtnClick(); }
};

class UILoginNotice : public UISingleton<UILoginNotice> {
 public:
  UIBlurredBackground* background = nullptr;
  engine::GameObject* tr_content_root = nullptr;
  UIMail_Notice_Item* notice_item_source = nullptr;
  ScrollSnap* scrollsnap_item = nullptr;
  std::vector<engine::Color> clr_point;
  engine::GameObject* tr_point_icon_root = nullptr;
  UILoginNotice_Point* point_item_source = nullptr;
  engine::GameObject* tr_check = nullptr;

  void InitSingleton() override;
  void InitUserData() override;
  void Show() override;
  void Hide() override;

  void Check_N_Show();
  // Whether the stored next showing time has come.
  static bool CheckShow();
  // The next showing: tomorrow 00:00, local time.
  static void SetLocal();
  void UpdateNoticeList();
  void OnBtnClose();
  void OnBtnDetail();
  void OnBtnSelectPoint(const UILoginNotice_Point* point);
  void OnBtnArrow(int index);
  void RefreshPoint();
  void ClearPopup();
  void OnBtnNoLook() {}

  bool IsConfirm() const { return _is_confirm; }
  int current_index() const { return _current_index; }
  const std::vector<UIMail_Notice_Item*>& pages() const { return _list_notice; }
  const std::vector<UILoginNotice_Point*>& points() const { return _list_point; }

 private:
  static engine::Routine _ShowNotice();

  std::vector<UILoginNotice_Point*> _list_point;
  std::vector<UIMail_Notice_Item*> _list_notice;
  int _current_index = 0;
  bool _is_confirm = false;
};
