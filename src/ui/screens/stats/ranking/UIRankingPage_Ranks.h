#pragma once
// The ranks page of the ranking screen: three rank tabs (the player's own
// league, the player ranking, the guild ranking), each a page of its own,
// under them the scope tabs (global or one country) and the country
// button. The selection survives hiding the screen; it is set up again
// only when the texts, the season, the player's league or champion rank
// changed.

#include <string>
#include <vector>

#include "engine/Color.h"
#include "ui/screens/stats/ranking/UIRankingPageBase.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine
class QWebImage;

class UIRankingPage_Ranks : public UIRankingPageBase {
 public:
  static constexpr int tab_index_myleague_rank = 0;
  static constexpr int tab_index_user_rank = 1;
  static constexpr int tab_index_clan_rank = 2;

  engine::GameObject* tr_local_tap = nullptr;
  std::vector<engine::Button*> btn_rank_tabs;
  // May be empty: the lists then use the country scope.
  std::vector<engine::Button*> btn_local_tabs;
  std::vector<UIRankingPageBase*> page_rank_tabs;
  engine::Text* txt_btn_cc = nullptr;
  QWebImage* img_flag = nullptr;
  // [0] an unselected tab's text, [1] the selected one's.
  std::vector<engine::Color> color_tab;

  void ShowPage() override;
  void OnRankTab(int index);
  void OnLocaleTab(int index);
  void OnBtnOpenInfoTopPlayer();
  void RefreshLocalBtn();
  // True when switching to that scope is refused (the country chooser
  // opens instead).
  bool CheckCC(int local_index) const;
  // The player's country, or with `use_guild` the joined guild's when it
  // has one.
  static std::string GetLocalCC(bool use_guild);

  int Selected_rank_type_index() const { return selected_rank_type_index; }
  int SelectedRankTypeIndex() const { return selected_rank_type_index; }
  int GetSelectedLocalIndex() const { return selected_local_index; }

 private:
  void PaintRankTabs(int selected);
  void RefreshLocalTap();
  void ShowLocalBar();
  void HideAllPages();
  // The selected page, told the scope and the tab before it shows.
  UIRankingPageBase* SelectedPage();

  int selected_rank_type_index = -1;
  int selected_local_index = 0;
};
