#pragma once
// The mail screen: its frame, backdrop, tabs (the mail box, the help request
// and the notices) and close button, which is ignored while a claim runs.

#include <vector>

#include "engine/Color.h"
#include "ui/framework/UISingleton.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class UIBlurredBackground;

class UIMail : public UISingleton<UIMail> {
 public:
  UIBlurredBackground* background = nullptr;
  std::vector<engine::Image*> tab_images;
  std::vector<engine::Text*> tab_texts;
  std::vector<engine::Color> tab_colors;

  void InitSingleton() override;
  void InitUserData() override {}
  void Show() override;
  void Show_Help();
  void SetTab(int index);
  void OnBtnBox();
  void OnBtnRequestHelp();
  void OnBtnNotice();
  void OnBtnClose();

  int cur_tab() const { return _cur_tab; }

 private:
  void Open(int tab);
  // Shows the page of the tab and hides the others.
  void ShowPages(int tab);

  int _cur_tab = 0;
};
