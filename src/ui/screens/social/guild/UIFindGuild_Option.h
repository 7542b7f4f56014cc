#pragma once
// The guild search's filter popup: member range (always at least ten wide),
// least points in configured steps, country or area, joinable only. It keeps
// its own copy of the filter, set once after login, and hands it to the
// search page on confirm; the page searches only when something changed.

#include <array>
#include <vector>

#include "ui/framework/UISingleton.h"
#include "ui/screens/social/guild/GuildFindOption.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

class RefCountryName;
class UIBlurredBackground;

class UIFindGuild_Option : public UISingleton<UIFindGuild_Option> {
 public:
  enum BTNINDEX { Min_Left = 0, Min_Right = 1, Max_Left = 2, Max_Right = 3, Point_Left = 4, Point_Right = 5 };
  static constexpr int kUserCountGap = 10;

  UIBlurredBackground* background = nullptr;
  engine::Text* txt_cc = nullptr;
  engine::Text* txt_user_count_min = nullptr;
  engine::Text* txt_user_count_max = nullptr;
  engine::Text* txt_point = nullptr;
  engine::Text* txt_possible = nullptr;
  engine::Image* icon_btn_possible = nullptr;
  std::array<engine::Image*, 6> icon_btn_arrow{};
  std::array<engine::Image*, 6> icon_btn_arrow_base{};
  std::vector<engine::GameObject*> tr_inactive_cc;

  void InitSingleton() override;
  void InitUserData() override;
  void Show() override;

  void Setup();
  void RefreshCC();
  void RefreshCountBtn();
  void RefreshPointBtn();
  void RefreshBtnText();
  void RefreshArrowBtn(int index, bool grayscale);
  void OnBtnMinArrow(bool left);
  void OnBtnMaxArrow(bool left);
  void OnBtnMinPointArrow(bool left);
  void OnBtnJoinPossible();
  void OnBtnSelectCC();
  void SetCC(const RefCountryName* ref_cc);
  void OnBtnConfirm();
  void OnBtnClose();

  int config_max_count() const { return _config_max_count; }
  GuildFindOption& find_option() { return _find_option; }

 private:
  GuildFindOption _find_option;
  engine::RectTransform* rt_txt_cc = nullptr;
  int _config_max_count = 0;
  int _config_min_point = 0;
  int _config_max_point = 0;
  int _config_calc_point = 0;
};
