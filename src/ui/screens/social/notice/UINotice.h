#pragma once
// The notice list of the side menu: every readable notice but the banners,
// newest first, in the mail screen's notice rows; showing it marks them all
// read. One query at a time.

#include <vector>

#include "ui/framework/UISingleton.h"

namespace engine {
class GameObject;
}

class UIBlurredBackground;
class UIMail_Notice_Item;

class UINotice : public UISingleton<UINotice> {
 public:
  static constexpr float kRowGap = 20.0f;

  UIBlurredBackground* background = nullptr;
  UIMail_Notice_Item* item_source = nullptr;
  UIMail_Notice_Item* item_source_image = nullptr;
  engine::GameObject* item_root = nullptr;

  void InitSingleton() override;
  void Show() override;
  void Setup();
  void UpdateNoticeList();
  void OnBtnClose();
  void onBtnOpenFacebookPage();
  const std::vector<UIMail_Notice_Item*>& item_list() const { return item_list_; }

 private:
  bool _loading = false;
  std::vector<UIMail_Notice_Item*> item_list_;
};
