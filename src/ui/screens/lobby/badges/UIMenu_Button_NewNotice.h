#pragma once
// The notice banners beside the castle: one banner per banner notice of the
// server, or one empty banner when there is none; built once per login, the
// first time the side menu shows after it.

#include <vector>

#include "ui/framework/UISingleton.h"

namespace engine {
class GameObject;
}  // namespace engine

class Notice;
class QWebImage;

// One banner: the notice's picture.
class UINoticeBanner_Item : public engine::Component {
 public:
  QWebImage* img_notice = nullptr;
  int notice_id = 0;

  void Setup(const Notice& notice);
  void SetupEmpty();
};

class UIMenu_Button_NewNotice : public UISingleton<UIMenu_Button_NewNotice> {
 public:
  static constexpr int kBannerType = 4;
  engine::GameObject* tr_content_root = nullptr;
  UINoticeBanner_Item* item_source = nullptr;
  std::vector<UINoticeBanner_Item*> _list_notice_item;
  bool initnoti = false;

  void InitSingleton() override;
  void InitUserData() override;
  void SetupNoticeBanner();

 private:
  void Build();
  UINoticeBanner_Item* AddItem();
};
