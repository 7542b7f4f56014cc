/*
 * Fills the entries of the league list: the champion board with its reward rows, the ordinary
 * league items and their map buttons. The page creates an item, sets its page pointer and then
 * calls SetupChampionsLeague or SetupLeague, which read the league tables and the player's data.
 * Items come from a cache and may have shown another league before, so the setups overwrite or
 * hide what was there. Whether an item is marked as the player's own is kept in the active state
 * of its selected object, which must be set before the label and board frame are chosen. Touchable
 * parts are registered with the page by address.
 */
#include "ui/screens/stats/ranking/UIRankingPage_LeagueInfoItem2.h"

#include <set>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectCache.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "refdata/IconData.h"
#include "refdata/RefDataManager.h"
#include "refdata/constants/Const.h"
#include "refdata/league/RefLeague.h"
#include "refdata/league/RefLeagueSeasonRankReward.h"
#include "refdata/match/RefMatchMap.h"
#include "refdata/shop/RefCardPack.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/notice/UIInform.h"
#include "ui/framework/popup/PartLink.h"
#include "ui/framework/sound/SoundControl.h"
#include "ui/framework/widgets/card/UICastleBuffInfo_Item.h"
#include "ui/framework/widgets/icons/Others_IconsData_Manager.h"
#include "ui/screens/stats/StatsHooks.h"
#include "ui/screens/stats/ranking/UIRankingPage_LeagueInfo.h"
#include "ui/screens/stats/ranking/UIRanking_Item.h"
#include "userdata/UserDataManager.h"
#include "userdata/league/LeagueData.h"

namespace {

constexpr int kMapCacheType = 0;
constexpr int kRowCacheType = 0;
constexpr engine::Color kGreen{0.25f, 0.75f, 0.35f, 1.0f};
constexpr engine::Color kRed{0.85f, 0.25f, 0.25f, 1.0f};

void Show(engine::GameObject* o, bool shown) {
  if (o != nullptr) o->SetActive(shown);
}
void Show(engine::Component* c, bool shown) {
  if (c != nullptr) c->gameObject()->SetActive(shown);
}
void SetText(engine::Text* text, const std::string& value) {
  if (text != nullptr) text->set_text(value);
}
void SetSprite(engine::Image* image, const std::shared_ptr<const IconSprite>& sprite) {
  // A missing sprite still overwrites the name, so a reused item does not keep the icon of its
  // earlier league.
  if (image != nullptr) image->set_sprite(sprite != nullptr ? sprite->name : std::string());
}

const UserLeague* League() { return UserDataManager::instance().league().get(); }
int32_t CurLeague() { return League() != nullptr ? League()->cur_league_ref_id : 0; }
// Reads the player's current league, not the league of the item being set up, so callers combine
// it with a league test of their own where needed.
bool ViewAsRank() {
  const RefLeague* league = League() != nullptr ? League()->cur_ref_league() : nullptr;
  return league != nullptr && league->view_as_rank;
}
int32_t PlayerRank() {
  const auto& rank = UserDataManager::instance().league_rank();
  return rank != nullptr ? rank->rank : 0;
}

// The last row of the season rank rewards, in table order.
const RefLeagueSeasonRankReward* LastRankReward() {
  const auto* table = RefDataManager::FindRefDataDic<RefLeagueSeasonRankReward>();
  if (table == nullptr || table->empty()) return nullptr;
  // Stepping back from end() is valid because an empty table has already returned. The result is
  // also null if the row is of another type.
  return dynamic_cast<const RefLeagueSeasonRankReward*>((table->end() - 1)->second.get());
}

std::shared_ptr<const IconSprite> PackIcon(int32_t pack_id) {
  // The table is looked for before the row is asked for. An unknown pack gives a null sprite,
  // which SetSprite accepts.
  const RefCardPack* pack = RefDataManager::FindRefDataDic<RefCardPack>() != nullptr
                                ? RefDataManager::GetRefData<RefCardPack>(pack_id)
                                : nullptr;
  return pack != nullptr ? IconData::GetSprite(pack->icon) : nullptr;
}

}  // namespace

// Swaps the linked parts for those PartLink finds for the given object. Owners call it in their
// Awake, before the icon is registered as a touch target.
void RewardableCardPack::Own(engine::GameObject& self) {
  root = PartLink::OwnObject(root, self);
  icon_pack = PartLink::Own(icon_pack, self);
  txt_numOfCard = PartLink::Own(txt_numOfCard, self);
}

// ---- map button ----

void UIRankingPage_MapInfoItem::Awake() {
  engine::GameObject& self = *gameObject();
  img_map = PartLink::Own(img_map, self);
  txt_name = PartLink::Own(txt_name, self);
  btn_info = PartLink::Own(btn_info, self);
}

void UIRankingPage_MapInfoItem::Setup(const RefMatchMap* map, int32_t /*league_id*/) {
  // The template is hidden by SetupLeague, so its copy has to be switched on here.
  gameObject()->SetActive(true);
  // Stored before the null test, so a reused button without a map forgets its old one and
  // OnBtnClick ignores it.
  _ref_match_map = map;
  if (map == nullptr) return;
  SetSprite(img_map, IconData::GetSprite(map->icon));
  SetText(txt_name, StringManager::GetMatchMapName(map->id));
}

void UIRankingPage_MapInfoItem::OnBtnClick() {
  if (_ref_match_map == nullptr) return;
  auto* anchor = btn_info != nullptr ? btn_info->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
  // The button may be unlinked, in which case the hook is called with a null anchor.
  if (const auto& toggle = StatsHooks::Get().map_tooltip_toggle) toggle(_ref_match_map->id, anchor);
}

// ---- champion board row ----

void UIRankingPage_Champions_reward::Awake() {
  engine::GameObject& self = *gameObject();
  for (engine::Text** t : {&text_campions_rank, &text_total_reward}) *t = PartLink::Own(*t, self);
  for (engine::Image** i : {&icon_season_reward, &icon_rank}) *i = PartLink::Own(*i, self);
  season_reward.Own(self);
}

// Fills one board row from a reward row. The rank text needs the row before it, which is found by
// id, so the text depends on consecutive ids in the table.
void UIRankingPage_Champions_reward::Setup(const RefLeagueSeasonRankReward* row, UIRankingPage_LeagueInfo* page) {
  if (row == nullptr) {
    engine::Log("champion reward row without data");
    return;
  }
  const Others_IconsData_Manager* icons = Others_IconsData_Manager::instance();
  // Ranks 1 to 3 map to crown indexes 0 to 2; the rest share index 3. A row ending at rank 2 gets
  // 1, one ending at rank 10 gets 3.
  const int crown = row->rank_end >= 1 && row->rank_end <= 3 ? row->rank_end - 1 : 3;
  if (icons != nullptr) SetSprite(icon_rank, icons->GetRankerCrown(crown));
  const int32_t champion = UIRanking_Item::ChampionLeagueId();
  _ref_league = RefLeague::GetLeagueID(champion);
  const RefLeagueSeasonRankReward* before = nullptr;
  // The first row has none before it, so the table is asked whether the id exists before the row
  // is fetched.
  if (RefDataManager::ContainsRefData<RefLeagueSeasonRankReward>(row->id - 1)) {
    before = RefDataManager::GetRefData<RefLeagueSeasonRankReward>(row->id - 1);
  }
  auto rank = [](int32_t r) { return RefLeague::GetChampionsLeaguePointString(UIRankingPage_LeagueInfoItem2::kChampionFontSize, r); };
  // A range is written when the row covers at least two ranks. After a row ending at 3, one ending
  // at 10 reads 4 ~ 10, since 3 <= 8; after a row ending at 1, one ending at 2 reads just 2, since
  // 1 <= 0 fails.
  if (before != nullptr && before->rank_end <= row->rank_end - 2) {
    SetText(text_campions_rank, rank(before->rank_end + 1) + " ~ " + rank(row->rank_end));
  } else {
    SetText(text_campions_rank, rank(row->rank_end));
  }
  // The icon comes from the champion league's season reward and is the same on each row, while the
  // total and the tooltip use the row's own reward. Without the total hook the text reads x0.
  SetSprite(icon_season_reward, PackIcon(_ref_league != nullptr ? _ref_league->season_reward_id : 0));
  const auto& total = StatsHooks::Get().card_pack_total;
  SetText(text_total_reward, StringManager::Format("x{0}", {std::to_string(total ? total(row->reward_ref_id, champion) : 0)}));
  if (season_reward.icon_pack != nullptr && page != nullptr) {
    season_reward.CurrentPackID = row->reward_ref_id;
    season_reward.CurrentLeagueID = champion;
    // The page keeps the address of season_reward, so the ids are filled in first and the struct
    // has to stay part of this row.
    page->RegisterTooltipTarget(season_reward);
  }
}

// ---- list item ----

std::map<int32_t, std::vector<int32_t>>& UIRankingPage_LeagueInfoItem2::dic_map_group() {
  static std::map<int32_t, std::vector<int32_t>> groups;
  return groups;
}

void UIRankingPage_LeagueInfoItem2::Awake() {
  engine::GameObject& self = *gameObject();
  for (engine::GameObject** o : {&pivot, &selected, &root_seasonReward, &myleague_info, &tr_champions_noti}) {
    *o = PartLink::OwnObject(*o, self);
  }
  for (engine::GameObject*& o : tr_icon_effect) o = PartLink::OwnObject(o, self);
  for (engine::Transform** t : {&root_map_unlock, &tr_champions_reward_root}) {
    if (*t != nullptr) {
      // PartLink works on game objects, so a transform goes through its object and back. If none
      // is found the link becomes null, which the setups test for.
      engine::GameObject* own = PartLink::OwnObject((*t)->gameObject(), self);
      *t = own != nullptr ? &own->transform() : nullptr;
    }
  }
  for (engine::Image** i : {&board, &icon_resetnoti, &league_num, &icon_score, &icon_season_reward, &myleague_image}) {
    *i = PartLink::Own(*i, self);
  }
  for (engine::Image*& i : icon_league) i = PartLink::Own(i, self);
  for (engine::Text** t : {&txt_league, &txt_leagueResetDesc, &txt_cutline, &season_reward_desc, &myleague_desc}) {
    *t = PartLink::Own(*t, self);
  }
  map_info_source = PartLink::Own(map_info_source, self);
  unlock_card_list = PartLink::Own(unlock_card_list, self);
  champions_reward_source = PartLink::Own(champions_reward_source, self);
  growth_view_btn.icon_reward_btn = PartLink::Own(growth_view_btn.icon_reward_btn, self);
  season_reward.Own(self);
}

// The scene object holds the state, so this answers for the last Show(selected, ...) call; without
// a linked object it is false.
bool UIRankingPage_LeagueInfoItem2::is_selected() const { return selected != nullptr && selected->activeSelf(); }

// Shows the tag on an item, green for the player's own league and red for the season's best. The
// setups hide the tag beforehand, so an item that gets no label stays without one.
void UIRankingPage_LeagueInfoItem2::Label(const std::string& code, bool mine) {
  Show(myleague_info, true);
  SetText(myleague_desc, StringManager::FindUIString(code));
  if (myleague_image != nullptr) myleague_image->set_color(mine ? kGreen : kRed);
}

// Both ends are included and the upper one is cut at the array's size, so asking for 0 to 3 on a
// shorter array is fine. from must not be negative, as it is used as an index.
void UIRankingPage_LeagueInfoItem2::Effects(int from, int to, bool on) {
  for (int i = from; i <= to && i < static_cast<int>(tr_icon_effect.size()); ++i) Show(tr_icon_effect[static_cast<size_t>(i)], on);
}

void UIRankingPage_LeagueInfoItem2::LeagueIcons(const RefLeague& league) {
  SetSprite(icon_league[0], league.icon_sprite());
  SetSprite(icon_league[1], league.icon_sprite_sword());
  SetSprite(icon_league[2], league.icon_sprite_sword());
}

void UIRankingPage_LeagueInfoItem2::SetupChampionsLeague() {
  Show(myleague_info, false);
  Show(pivot, true);
  _league_id = UIRanking_Item::ChampionLeagueId();
  _league = RefLeague::GetLeagueID(_league_id);
  Show(champions_reward_source, false);
  const RefLeagueSeasonRankReward* last = LastRankReward();
  // The rows are made once per item. An item that comes back from the cache with its rows keeps
  // them as they are, since a second pass would double the list.
  if (_list_champions_reward.empty() && champions_reward_source != nullptr && tr_champions_reward_root != nullptr) {
    if (const auto* table = RefDataManager::FindRefDataDic<RefLeagueSeasonRankReward>()) {
      for (const auto& [key, row] : *table) {
        auto* made = GameObjectCache::Make(*champions_reward_source, tr_champions_reward_root, kRowCacheType);
        made->gameObject()->SetActive(true);
        made->Setup(dynamic_cast<const RefLeagueSeasonRankReward*>(row.get()), page);
        _list_champions_reward.push_back(made);
      }
    }
  }
  // With a last rank_end of 100, a player at rank 40 marks the board, while one at rank 250 is
  // left to the champion league's item in SetupLeague.
  Show(selected, last != nullptr && ViewAsRank() && last->rank_end >= PlayerRank());
  Effects(0, 1, false);
  if (is_selected()) Label("RANKING_LEAGUE_MY_LEAGUE", true);
  RefreshBoardImage();
  if (_league != nullptr) LeagueIcons(*_league);
  if (txt_leagueResetDesc != nullptr && _league != nullptr) {
    // This setup does not write txt_league, so the league name in the sentence is whatever text
    // the item already carries.
    SetText(txt_leagueResetDesc,
            StringManager::Format(StringManager::FindUIString("LEAGUE_RESET_POINT_DESC"),
                                  {txt_league != nullptr ? txt_league->text() : std::string(),
                                   std::to_string(_league->season_reset_point)}));
  }
  Effects(0, 1, true);
}

void UIRankingPage_LeagueInfoItem2::SetupLeague(int32_t league_id) {
  Show(pivot, true);
  _league_id = league_id;
  _league = RefLeague::GetLeagueID(league_id);
  Show(tr_champions_noti, false);
  const int32_t champion = UIRanking_Item::ChampionLeagueId();
  bool mine = league_id == CurLeague();
  // Under the rank view, sharing the league id is not enough: the champion item is the player's
  // own only below the last rewarded rank or with no rank, because the board above stands for the
  // rewarded places.
  if (ViewAsRank() && league_id == champion) {
    const RefLeagueSeasonRankReward* last = LastRankReward();
    mine = last != nullptr && (last->rank_end < PlayerRank() || PlayerRank() == 0);
  }
  Show(selected, mine);
  Show(myleague_info, false);
  Show(map_info_source, false);
  // Effects of an earlier league are cleared first, since the branches below switch on only the
  // pair they need, and none for the player's own league.
  Effects(0, 3, false);
  if (mine) {
    Label("RANKING_LEAGUE_MY_LEAGUE", true);
  } else {
    // Marks a higher league reached earlier in the season. With current league 5 and season best
    // 7, item 7 gets the red label; when both are 5 the item is already labelled as the player's
    // own.
    if (League() != nullptr && league_id > CurLeague() && league_id == League()->cur_season_max_league_ref_id) {
      Label("RANKING_LEAGUE_SEASON_BEST", false);
    }
    if (league_id == champion) {
      Effects(0, 1, true);
    } else if (_league != nullptr && _league->icon.find("master") != std::string::npos) {
      Effects(2, 3, true);
    }
  }
  RefreshBoardImage();
  // Without a league row the selection and label are settled but the texts, icons and touch
  // targets below are left untouched.
  if (_league == nullptr) return;
  LeagueIcons(*_league);
  SetText(txt_league, StringManager::GetLeagueName(league_id));
  if (txt_leagueResetDesc != nullptr) {
    // A nonzero ratio means the league resets with the season; RefreshBoardImage uses the same
    // test to pick the frame.
    const bool resets = _league->season_reset_compression_ratio != 0.0f;
    Show(txt_leagueResetDesc, resets);
    Show(icon_resetnoti, resets);
    SetText(txt_leagueResetDesc, StringManager::Format(StringManager::FindUIString("LEAGUE_RESET_POINT_DESC"),
                                                       {StringManager::GetLeagueName(league_id),
                                                        std::to_string(_league->season_reset_point)}));
  }
  Show(icon_score, _league->cutline_point > 0);
  Show(txt_cutline, _league->cutline_point > 0);
  // A cutline of 1200 reads 1200+. At zero or below the text is still written, but the lines above
  // have hidden it.
  SetText(txt_cutline, StringManager::Format("{0}+", {std::to_string(_league->cutline_point)}));
  if (root_seasonReward != nullptr) {
    SetSprite(icon_season_reward, PackIcon(_league->season_reward_id));
    SetText(season_reward_desc, StringManager::FindUIString("LEAGUE_INFO_DETAIL"));
  }
  const auto division = _league->icon_sprite_sub_id();
  Show(league_num, _league->sub_id != 0);
  if (_league->sub_id != 0) SetSprite(league_num, division);
  // A reused item or a second setup would otherwise add this league's buttons to those already
  // there.
  RemoveMapInfo();
  const auto& groups = dic_map_group();
  const auto group = groups.find(league_id);
  if (group != groups.end() && map_info_source != nullptr && root_map_unlock != nullptr) {
    std::set<std::string> shown;
    for (int32_t map_id : group->second) {
      const RefMatchMap* map = RefDataManager::GetRefData<RefMatchMap>(map_id);
      // Two maps drawn from one map file show once.
      if (map == nullptr || !shown.insert(map->map_data).second) continue;
      auto* button = GameObjectCache::Make(*map_info_source, root_map_unlock, kMapCacheType);
      button->Setup(map, league_id);
      _list_mapinfo_item.push_back(button);
    }
  }
  // A group exists only if GroupMaps put a map in it, so leagues that add no new map hide the
  // whole area.
  if (root_map_unlock != nullptr) root_map_unlock->gameObject()->SetActive(group != groups.end());
  if (unlock_card_list != nullptr) {
    // Hidden until cards are found. The active state also tells RefreshUnlockCardState whether the
    // list belongs to this league, so a stale list is not refreshed.
    unlock_card_list->gameObject()->SetActive(false);
    const auto* cards = page != nullptr ? page->GetUnlockCardList(league_id) : nullptr;
    if (cards != nullptr && !cards->empty()) {
      unlock_card_list->Setup(*cards);
      unlock_card_list->gameObject()->SetActive(true);
    }
  }
  if (season_reward.icon_pack != nullptr && page != nullptr) {
    season_reward.CurrentPackID = _league->season_reward_id;
    season_reward.CurrentLeagueID = league_id;
    page->RegisterTooltipTarget(season_reward);
  }
  // The league's reward button opens what it grants.
  if (growth_view_btn.icon_reward_btn != nullptr && page != nullptr) {
    // Set again on each setup because the page keeps the address of this struct: a reused item
    // keeps its button, but the tooltip must open for the new league.
    growth_view_btn.reward_ref_league_id = league_id;
    page->RegisterTooltip_Reward(&growth_view_btn);
  }
}

void UIRankingPage_LeagueInfoItem2::RefreshUnlockCardState() {
  if (unlock_card_list != nullptr && unlock_card_list->gameObject()->activeSelf()) {
    unlock_card_list->RefreshLeagueUnlockState();
  }
}

void UIRankingPage_LeagueInfoItem2::RefreshBoardImage() {
  if (_league == nullptr || board == nullptr) return;
  const Others_IconsData_Manager* icons = Others_IconsData_Manager::instance();
  // The reset frame takes precedence over the selected one: a league with a nonzero ratio gets 3
  // even when it is the player's own, otherwise a selected item gets 5 and the others 0.
  const int frame = _league->season_reset_compression_ratio != 0.0f ? 3 : is_selected() ? 5 : 0;
  _board_frame = frame;
  if (icons != nullptr) SetSprite(board, icons->GetUIFrame(frame));
}

// Re-marks a champion entry after a rank change without a new setup. The caller has already
// checked the rank view and the league id, so only the rank is tested here.
void UIRankingPage_LeagueInfoItem2::Check_MyLeague_Icon() {
  const RefLeagueSeasonRankReward* last = LastRankReward();
  const int32_t rank = PlayerRank();
  // Reward rows identify the board. With a last rank_end of 100, rank 40 marks the item with rows
  // and rank 250 the one without.
  const bool mine = !_list_champions_reward.empty() ? last != nullptr && last->rank_end >= rank
                                                    : last != nullptr && (last->rank_end < rank || rank == 0);
  Show(selected, mine);
  Show(myleague_info, false);
  Effects(0, 1, false);
  if (mine) Label("RANKING_LEAGUE_MY_LEAGUE", true);
  // The frame depends on is_selected(), so it is chosen again after the mark has been set.
  RefreshBoardImage();
}

void UIRankingPage_LeagueInfoItem2::RemoveMapInfo() {
  for (UIRankingPage_MapInfoItem* item : _list_mapinfo_item) {
    if (item != nullptr) GameObjectCache::Delete(&item->transform());
  }
  // The buttons now belong to the cache and may be handed to another item, so no pointer to them
  // is kept.
  _list_mapinfo_item.clear();
}

void UIRankingPage_LeagueInfoItem2::OnBtnSeasonRewardInfo() {
  if (SoundControl* sound = SoundControl::instance()) sound->PlayUISound(Const::UISound_Default_Touch01, 1);
  if (UIInform* inform = UIInform::instance()) {
    inform->Single(UIInform::Type_Warn, StringManager::FindUIString("ALARM_MAIN_NOT_YET"));
  }
}
