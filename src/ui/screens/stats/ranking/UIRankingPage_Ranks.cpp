/*
 * Keeps two selections, a rank tab and a scope tab, and shows the one sub-page they point at. The
 * tap handlers store the new index, tell the page from SelectedPage that its time is over and then
 * show it. SelectedPage also copies the scope into that page, so the scope has to be stored before
 * it is called. A rank index of -1 means nothing is selected, which makes ShowPage set everything
 * up from the my-league tab.
 */
#include "ui/screens/stats/ranking/UIRankingPage_Ranks.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "foundation/util/Util.h"
#include "refdata/RefDataManager.h"
#include "refdata/constants/Const.h"
#include "refdata/strings/RefCountryName.h"
#include "social/SocialData.h"
#include "social/guild/GuildDataManager.h"
#include "social/guild/GuildRecords.h"
#include "ui/framework/select/UISelectPopup.h"
#include "ui/framework/sound/SoundControl.h"
#include "ui/framework/text/QText.h"
#include "ui/framework/widgets/QWebImage.h"
#include "ui/framework/widgets/icons/Others_IconsData_Manager.h"
#include "ui/screens/stats/ranking/UIRanking.h"
#include "userdata/UserDataManager.h"
#include "userdata/account/UserGameData.h"
#include "userdata/league/LeagueData.h"

namespace {

// Frames of the button frame list: rank tab off and on, scope tab off and on.
constexpr int kRankTabFrame = 2;
constexpr int kRankTabFrameOn = 3;
constexpr int kScopeTabFrame = 4;
constexpr int kScopeTabFrameOn = 5;

void TouchSound() {
  if (SoundControl* sound = SoundControl::instance()) sound->PlayUISound(Const::UISound_Default_Touch01, 1);
}

// 0 stands for no league, so a player without one matches a remembered 0 and the selection is not
// reset for it.
int32_t CurLeague() {
  const auto& league = UserDataManager::instance().league();
  return league != nullptr ? league->cur_league_ref_id : 0;
}

int32_t LeagueRank() {
  const auto& rank = UserDataManager::instance().league_rank();
  return rank != nullptr ? rank->rank : 0;
}

std::string UserCC() {
  const auto& game = UserDataManager::instance().game_data();
  return game != nullptr ? game->user_cc : std::string();
}

bool IsGuildMember() {
  const auto& store = SocialData::guild_data_manager_ptr();
  return store != nullptr && store->User_Guild() != nullptr && store->User_Guild()->IsGuildMember();
}

// An absent table gives null, which CheckCC reads as no reason to refuse the scope.
const RefCountryName* CountryRow(const std::string& cc) {
  if (RefDataManager::FindRefDataDic<RefCountryName>() == nullptr) return nullptr;
  return RefDataManager::GetRefData<RefCountryName>(Util::MakeHashCode(cc));
}

// Colour and frame are applied apart: without an icon manager or a sprite the old picture stays,
// but the text colour still changes.
void Paint(engine::Button* button, const engine::Color& color, int frame) {
  if (button == nullptr) return;
  if (auto* text = button->gameObject()->GetComponentInChildren<engine::Text>(true)) text->set_color(color);
  const Others_IconsData_Manager* icons = Others_IconsData_Manager::instance();
  const auto sprite = icons != nullptr ? icons->GetBtnFrame(frame) : nullptr;
  if (auto* image = button->gameObject()->GetComponent<engine::Image>(); image != nullptr && sprite != nullptr) {
    image->set_sprite(sprite->name);
  }
}

}  // namespace

void UIRankingPage_Ranks::ShowPage() {
  RefreshLocalBtn();
  UIRankingPageBase::ShowPage();
  const UIRanking* screen = UIRanking::instance();
  // No champion rank seen (-1) and no rank held (0) are the same: nothing
  // changed, so the selection stays.
  const int screen_rank = screen != nullptr ? std::max(screen->cur_user_rank(), 0) : 0;
  if (UIRanking::text_revision != QText::RefString_Revision ||
      UserDataManager::instance().IsChangeSeason(UserDataManager::kLeague) || _cur_user_league != CurLeague() ||
      screen_rank != LeagueRank()) {
    selected_rank_type_index = -1;
  }
  // A kept selection ends the call here: the tabs are not repainted and the sub-page's ShowPage is
  // not called again.
  if (selected_rank_type_index != -1) return;
  selected_rank_type_index = tab_index_myleague_rank;
  // With no scope tabs the scope starts at 1, the country; with them it starts at 0, global.
  selected_local_index = btn_local_tabs.empty() ? 1 : 0;
  PaintRankTabs(selected_rank_type_index);
  ShowLocalBar();
  RefreshLocalTap();
  HideAllPages();
  if (UIRankingPageBase* page = SelectedPage()) page->ShowPage();
  _cur_user_league = CurLeague();
}

void UIRankingPage_Ranks::OnRankTab(int index) {
  TouchSound();
  if (index == selected_rank_type_index) return;
  PaintRankTabs(index);
  selected_rank_type_index = index;
  ShowLocalBar();
  HideAllPages();
  // The country button reads selected_rank_type_index to choose between the guild's and the
  // player's country, so it is refreshed after the new index is stored.
  RefreshLocalBtn();
  if (UIRankingPageBase* page = SelectedPage()) {
    page->ValidTimeOver();
    page->ShowPage();
  }
}

void UIRankingPage_Ranks::OnLocaleTab(int index) {
  TouchSound();
  // CheckCC can open the country chooser, so it runs only for a real change of scope. When it
  // refuses, the old scope stays stored and painted.
  if (index == selected_local_index || CheckCC(index)) return;
  selected_local_index = index;
  RefreshLocalTap();
  if (UIRankingPageBase* page = SelectedPage()) {
    page->ValidTimeOver();
    page->RefreshItem();
    page->ShowPage();
  }
}

void UIRankingPage_Ranks::OnBtnOpenInfoTopPlayer() {
  if (UIRanking* screen = UIRanking::instance()) screen->OnOpenInfoTopPlayer(selected_rank_type_index);
}

bool UIRankingPage_Ranks::CheckCC(int local_index) const {
  if (local_index != 1) return false;
  // A guild member's guild list is of the guild's country.
  if (selected_rank_type_index == tab_index_clan_rank && IsGuildMember()) return false;
  const std::string cc = UserCC();
  const RefCountryName* row = CountryRow(cc);
  // Only a country whose row has ranking_content_id 0 is refused; a code without a row passes.
  if (row == nullptr || row->ranking_content_id != 0) return false;
  if (UISelectPopup* chooser = UISelectPopup::instance()) {
    chooser->SetCurrentCC(cc);
    chooser->Show(UISelectPopup::PopupType::Select_CC_Change_Ranking);
  }
  // The switch is refused even when there is no chooser to open.
  return true;
}

std::string UIRankingPage_Ranks::GetLocalCC(bool use_guild) {
  if (use_guild && IsGuildMember()) {
    const auto desc = SocialData::guild_data_manager().join_guild_desc();
    // A guild without a description or with an empty country code falls back to the player's own
    // country.
    if (desc != nullptr && !desc->cc.empty()) return desc->cc;
  }
  return UserCC();
}

void UIRankingPage_Ranks::RefreshLocalBtn() {
  if (txt_btn_cc == nullptr || img_flag == nullptr) return;
  const std::string cc = GetLocalCC(selected_rank_type_index == tab_index_clan_rank);
  txt_btn_cc->set_text(RefCountryName::GetName(cc));
  img_flag->Setup(RefCountryName::makeFlagUrl(cc));
}

// Takes the index as an argument because OnRankTab paints before it stores the new one.
// RefreshLocalTap reads the stored scope instead, so it has to run after the store.
void UIRankingPage_Ranks::PaintRankTabs(int selected) {
  if (color_tab.size() < 2) return;
  for (size_t i = 0; i < btn_rank_tabs.size(); ++i) {
    const bool on = static_cast<int>(i) == selected;
    Paint(btn_rank_tabs[i], color_tab[on ? 1 : 0], on ? kRankTabFrameOn : kRankTabFrame);
  }
}

void UIRankingPage_Ranks::RefreshLocalTap() {
  if (color_tab.size() < 2) return;
  for (size_t i = 0; i < btn_local_tabs.size(); ++i) {
    const bool on = static_cast<int>(i) == selected_local_index;
    Paint(btn_local_tabs[i], color_tab[on ? 1 : 0], on ? kScopeTabFrameOn : kScopeTabFrame);
  }
}

// Reads the stored rank tab, so callers set that first. With no scope tabs the bar is left as it
// is.
void UIRankingPage_Ranks::ShowLocalBar() {
  if (tr_local_tap != nullptr && !btn_local_tabs.empty()) {
    tr_local_tap->SetActive(selected_rank_type_index != tab_index_myleague_rank);
  }
}

void UIRankingPage_Ranks::HideAllPages() {
  for (UIRankingPageBase* page : page_rank_tabs) {
    if (page != nullptr) page->HidePage();
  }
}

// Gives null for -1, for an index past the end and for an empty slot, so callers test the result
// before using it.
UIRankingPageBase* UIRankingPage_Ranks::SelectedPage() {
  if (selected_rank_type_index < 0 || static_cast<size_t>(selected_rank_type_index) >= page_rank_tabs.size()) {
    return nullptr;
  }
  UIRankingPageBase* page = page_rank_tabs[static_cast<size_t>(selected_rank_type_index)];
  if (page != nullptr) page->selected_local_index = selected_local_index;
  return page;
}
