/*
 * Builds and drives a scrolling list of leagues. Update calls UpdatePage when the language, the
 * player's league or the rank differs from what the list was built for, then gives the frame's
 * touch to ProcessTouch. UpdatePage clears the old items, groups the maps, copies a template for
 * each league and scrolls to the player's own. While being set up, the items register their pack
 * icons and reward buttons here, and touches are matched against those rectangles to open, move or
 * close tooltips through StatsHooks and UIReward_League_Info.
 */
#include "ui/screens/stats/ranking/UIRankingPage_LeagueInfo.h"

#include <algorithm>
#include <set>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/Touch.h"
#include "engine/rendering/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectCache.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenToRect.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "match/cards/MatchConfig.h"
#include "match/online/MatchStarter.h"
#include "refdata/RefDataManager.h"
#include "refdata/actors/RefActor.h"
#include "refdata/league/RefLeague.h"
#include "refdata/match/RefMatchMap.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/widgets/input/FieldInputModule.h"
#include "ui/screens/stats/StatsHooks.h"
#include "ui/screens/stats/ranking/UIRankingPage_LeagueInfoItem2.h"
#include "ui/screens/stats/ranking/UIRanking_Item.h"
#include "ui/screens/stats/ranking/UIReward_League_Info.h"
#include "userdata/UserDataManager.h"
#include "userdata/league/LeagueData.h"

namespace {

constexpr int kItemCacheType = 0;
constexpr int32_t kRandomCardType = 100;

int32_t CurLeague() {
  const auto& league = UserDataManager::instance().league();
  return league != nullptr ? league->cur_league_ref_id : 0;
}
// Without rank data this gives 0, and built_myleague compares that 0 like a rank, so the list is
// rebuilt once a nonzero rank arrives.
int32_t PlayerRank() {
  const auto& rank = UserDataManager::instance().league_rank();
  return rank != nullptr ? rank->rank : 0;
}
// False when there is no league data or no row for the current league, which leaves the rank-based
// marking off.
bool ViewAsRank() {
  const auto& league = UserDataManager::instance().league();
  const RefLeague* row = league != nullptr ? league->cur_ref_league() : nullptr;
  return row != nullptr && row->view_as_rank;
}
engine::RectTransform* RectOf(engine::Component* c) {
  return c != nullptr ? c->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
}
float Height(engine::Component* c) {
  engine::RectTransform* rect = RectOf(c);
  return rect != nullptr ? rect->size().y : 0.0f;
}

// The finger's (or the mouse's) screen point this frame. The input module's
// point follows a shown battlefield only, and none shows under this page.
Vector2f TouchPoint(const engine::Input& input) {
  // The first touch still down is used; with no finger down the mouse position stands in, so both
  // inputs share the same hit tests.
  for (const engine::Touch& touch : input.touches()) {
    if (engine::IsDown(touch.phase)) return touch.position;
  }
  return input.mousePosition();
}

}  // namespace

void UIRankingPage_LeagueInfo::Start() {
  // The templates would show beside their copies, so they are switched off here; Add switches each
  // copy on again.
  for (UIRankingPage_LeagueInfoItem2* source : {_source_champions_league_item, _source_season_league_item,
                                                _source_champions_season_league_item2, _source_common_league_item,
                                                _source_dot_line}) {
    if (source != nullptr) source->gameObject()->SetActive(false);
  }
}

// An empty list counts as not built, whatever the language. This keeps Update trying until league
// data yields items.
bool UIRankingPage_LeagueInfo::built() const {
  return !item2s.empty() && builtLanguage == static_cast<int32_t>(StringManager::cur_language_type());
}

// Compares against the league and rank stored at the end of UpdatePage. It says nothing about the
// items or the language, so callers test built() as well.
bool UIRankingPage_LeagueInfo::built_myleague() const {
  return _cur_user_league == CurLeague() && prev_update_rank == PlayerRank();
}

void UIRankingPage_LeagueInfo::ShowPage() {
  // The card lists are filled first because SetupLeague reads them through GetUnlockCardList while
  // the list is being built.
  InitUnlockCardInfo();
  UIRankingPageBase::ShowPage();
  // A list that is already built is not set up again, so it is scrolled here; a list still to be
  // built is scrolled at the end of UpdatePage.
  if (built()) ScrollToTargetLeagueItem(CurLeague(), false);
  RefreshUnlockCardState();
  if (const auto& close = StatsHooks::Get().card_pack_tooltip_close) close();
  HideRewardInfo();
}

void UIRankingPage_LeagueInfo::HidePage() {
  UIRankingPageBase::HidePage();
  HideRewardInfo();
}

void UIRankingPage_LeagueInfo::Update() {
  if (!built() || !built_myleague()) UpdatePage();
  ProcessTouch();
}

void UIRankingPage_LeagueInfo::InitUnlockCardInfo() {
  // The lists are filled once. The flag is set after the actor table is found, so a call made too
  // early does nothing and a later ShowPage tries again.
  if (_cards_ready) return;
  const auto* actors = RefDataManager::FindRefDataDic<RefActor>();
  if (actors == nullptr) return;
  _cards_ready = true;
  for (const auto& [key, row] : *actors) {
    if (const auto* actor = dynamic_cast<const RefActor*>(row.get())) {
      _dicLeagueCard[actor->unlock_league_ref_id].push_back(actor);
    }
  }
  for (int32_t tier = 1; tier <= 3; ++tier) {
    auto random = std::make_shared<RefActor>();
    random->id = -9 - tier;
    random->type = kRandomCardType;
    random->tier = tier;
    random->unlock_league_ref_id = MatchConfig::getRandomCardLeague(1, 1, tier);
    random->rarity = 1;
    random->icon = "icon_card_random";
    random->image = "icon_img_spell_random";
    // The league list holds a plain pointer, while _random_cards owns the row. Moving the shared
    // pointer leaves the row where it is, so the stored address stays good as long as
    // _random_cards keeps it.
    _dicLeagueCard[random->unlock_league_ref_id].push_back(random.get());
    _random_cards.push_back(std::move(random));
  }
}

// Null means that no card unlocks in this league. The pointer leads into _dicLeagueCard, so the
// caller must not keep it beyond the page's life.
const std::vector<const RefActor*>* UIRankingPage_LeagueInfo::GetUnlockCardList(int32_t league_id) const {
  const auto it = _dicLeagueCard.find(league_id);
  return it != _dicLeagueCard.end() ? &it->second : nullptr;
}

// A missing template or content root gives null and adds nothing, so callers test the result
// before setting the item up.
UIRankingPage_LeagueInfoItem2* UIRankingPage_LeagueInfo::Add(UIRankingPage_LeagueInfoItem2* source) {
  if (source == nullptr || content_root == nullptr) return nullptr;
  auto* item = GameObjectCache::Make(*source, content_root, kItemCacheType);
  item->gameObject()->SetActive(true);
  // The page must be set before SetupLeague or SetupChampionsLeague runs, since they register
  // tooltip targets and fetch cards through it.
  item->page = this;
  item2s.push_back(item);
  return item;
}

// Each map belongs to the lowest league it is playable in.
void UIRankingPage_LeagueInfo::GroupMaps(const std::vector<int32_t>& league_ids) {
  auto& groups = UIRankingPage_LeagueInfoItem2::dic_map_group();
  std::set<int32_t> assigned;
  // The groups are static and outlive a rebuild. Seeding the set with the maps already placed
  // keeps a second build from listing them twice.
  for (const auto& [league, maps] : groups) assigned.insert(maps.begin(), maps.end());
  const int32_t version = MatchStarter::instance() != nullptr ? MatchStarter::instance()->client_code_version()
                                                              : MatchStarter::kClientCodeVersion;
  std::vector<RefMatchMap*> playable;
  for (int32_t id : league_ids) {
    const RefLeague* league = RefLeague::GetLeagueID(id);
    if (league == nullptr) continue;
    playable.clear();
    league->pickPlayableMapList(version, playable);
    for (const RefMatchMap* map : playable) {
      // The ids come in ascending order, so the first insert wins: a map playable in leagues 2 and
      // 3 goes under 2, and its insert for 3 fails. An entry in groups is created only with a map
      // in it, which SetupLeague relies on to decide whether the map area shows.
      if (map != nullptr && assigned.insert(map->id).second) groups[id].push_back(map->id);
    }
  }
}

void UIRankingPage_LeagueInfo::UpdatePage() {
  if (built_myleague() && built()) return;
  // Stored before the table check, but an empty page still counts as not built, because built()
  // also asks for items.
  builtLanguage = static_cast<int32_t>(StringManager::cur_language_type());
  const auto* leagues = RefDataManager::FindRefDataDic<RefLeague>();
  if (leagues == nullptr || leagues->empty()) return;
  RemoveAllItem();
  std::vector<int32_t> ids;
  for (const auto& [key, row] : *leagues) ids.push_back(key);
  // Ascending order is what GroupMaps needs to find the lowest league; the loop below walks the
  // same ids backwards to show the highest first.
  std::sort(ids.begin(), ids.end());
  GroupMaps(ids);
  if (auto* board = Add(_source_champions_league_item)) board->SetupChampionsLeague();
  Add(_source_dot_line);
  const int32_t champion = UIRanking_Item::ChampionLeagueId();
  for (auto it = ids.rbegin(); it != ids.rend(); ++it) {
    const RefLeague* league = RefLeague::GetLeagueID(*it);
    // The champion test comes first, so that league gets its own template even if it has a season
    // reward. A null row falls through to the common template.
    UIRankingPage_LeagueInfoItem2* source = *it == champion                                   ? _source_champions_season_league_item2
                                            : league != nullptr && league->season_reward_id != 0 ? _source_season_league_item
                                                                                                 : _source_common_league_item;
    if (auto* item = Add(source)) item->SetupLeague(*it);
    // The line is left out after the lowest league. With ids 1, 2, 3 and every template present
    // the list is board, line, 3, line, 2, line, 1.
    if (std::next(it) != ids.rend()) Add(_source_dot_line);
  }
  if (auto* root = content_root != nullptr ? content_root->gameObject()->GetComponent<engine::RectTransform>() : nullptr) {
    // The content is as tall as its items, so the scroll view can reach each.
    float height = 0.0f;
    for (UIRankingPage_LeagueInfoItem2* item : item2s) height += Height(item);
    root->SetSize({root->size().x, height});
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*root);
  }
  // Scrolling has to wait until the content height is set, since the offset is clamped to what the
  // scroll view can reach.
  if (built()) ScrollToTargetLeagueItem(CurLeague(), false);
  // Stored last, so that built_myleague holds from here on and Update leaves the list alone until
  // the league or rank changes.
  _cur_user_league = CurLeague();
  prev_update_rank = PlayerRank();
}

// Adds up item heights until the wanted league is reached, then centres that item. The board on
// top and the champion league's own item share one league id, so item 0 is passed over unless
// champion_league_reward_page asks for it.
void UIRankingPage_LeagueInfo::ScrollToTargetLeagueItem(int32_t leagueID, bool champion_league_reward_page) {
  auto* content = content_root != nullptr ? content_root->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
  if (content == nullptr || scroll == nullptr) return;
  engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
  // The scroll view is switched off while the offset is set and switched on again before the final
  // layout pass.
  scroll->set_enabled(false);
  float sum = 0.0f;
  float half = 0.0f;
  for (size_t i = 0; i < item2s.size(); ++i) {
    const float height = Height(item2s[i]);
    sum += height;
    if ((i != 0 || champion_league_reward_page) && item2s[i]->LeagueID() == leagueID) {
      half = height / 2;
      break;
    }
  }
  const float view = scroll->viewSize().y;
  if (sum >= view / 2) {
    // The item's centre at the viewport's, the content kept inside it.
    const float offset = std::clamp(sum - half - view / 2, 0.0f, std::max(scroll->maxOffset().y, 0.0f));
    scroll->SetScrollOffset({scroll->scrollOffset().x, offset});
  }
  scroll->set_enabled(true);
  engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
}

void UIRankingPage_LeagueInfo::RegisterTooltipTarget(RewardableCardPack& pack) {
  engine::RectTransform* rect = RectOf(pack.icon_pack);
  if (rect == nullptr) return;
  // One rectangle keeps one entry. An item taken from the cache again replaces the pack of its old
  // entry instead of adding a second one.
  for (auto& [key, value] : tooltip_hit_map) {
    if (key.get() == rect) {
      value = &pack;
      return;
    }
  }
  tooltip_hit_map.emplace_back(rect, &pack);
}

RewardableCardPack* UIRankingPage_LeagueInfo::PickCardPack(Vector2f screen) const {
  for (const auto& [ref, pack] : tooltip_hit_map) {
    const engine::RectTransform* rect = ref.get();
    // RemoveAllItem leaves the registrations in place, so icons of items put away are filtered out
    // here by their inactive state. Where icons overlap, the one registered first is picked.
    if (rect != nullptr && rect->gameObject()->activeInHierarchy() &&
        engine::RectangleContainsScreenPoint(*rect, screen, engine::Camera::main())) {
      return pack;
    }
  }
  return nullptr;
}

void UIRankingPage_LeagueInfo::RegisterTooltip_Reward(RankingPage_RewardInfo* reward) {
  engine::RectTransform* rect = reward != nullptr ? RectOf(reward->icon_reward_btn) : nullptr;
  if (rect == nullptr) return;
  for (auto& [key, value] : dic_reward_info) {
    if (key.get() != rect) continue;
    // A pooled item back in the list keeps its rectangle: the button's
    // owner is the same, its league may not be.
    value = reward;
    return;
  }
  dic_reward_info.emplace_back(rect, reward);
}

RankingPage_RewardInfo* UIRankingPage_LeagueInfo::PickGrowth_Btn(Vector2f screen) const {
  for (const auto& [ref, reward] : dic_reward_info) {
    const engine::RectTransform* rect = ref.get();
    if (rect != nullptr && rect->gameObject()->activeInHierarchy() &&
        engine::RectangleContainsScreenPoint(*rect, screen, engine::Camera::main())) {
      return reward;
    }
  }
  return nullptr;
}

void UIRankingPage_LeagueInfo::HideRewardInfo() {
  // Hide is called only while the tooltip is active, so this can be called freely, also when no
  // tooltip instance exists.
  UIReward_League_Info* info = UIReward_League_Info::instance();
  if (info != nullptr && info->gameObject()->activeSelf()) info->Hide();
}

// A reward button's touch: the tooltip of what the league grants opens
// over it, or closes when it shows already; a touch elsewhere closes it.
void UIRankingPage_LeagueInfo::ToggleRewardInfo(Vector2f point) {
  _cur_reward_info = PickGrowth_Btn(point);
  UIReward_League_Info* info = UIReward_League_Info::instance();
  // An open tooltip is closed even if the touch hit another league's button; the next touch on
  // that button opens it.
  if (_cur_reward_info == nullptr || info == nullptr || info->gameObject()->activeSelf()) {
    HideRewardInfo();
    return;
  }
  info->Show(_cur_reward_info->reward_ref_league_id);
  info->SnapTooltip(RectOf(_cur_reward_info->icon_reward_btn));
}

void UIRankingPage_LeagueInfo::CloseTooltips() {
  const StatsHooks& hooks = StatsHooks::Get();
  if (hooks.card_pack_tooltip_close) hooks.card_pack_tooltip_close();
  if (hooks.map_tooltip_close) hooks.map_tooltip_close();
  HideRewardInfo();
  _cur_reward_info = nullptr;
}

void UIRankingPage_LeagueInfo::ProcessTouch() {
  const StatsHooks& hooks = StatsHooks::Get();
  const Vector2f point = TouchPoint(engine().input());
  const bool inside = rt_viewport != nullptr && engine::RectangleContainsScreenPoint(*rt_viewport, point, engine::Camera::main());
  if (FieldInputModule::IsTouchDown(false) && inside) {
    // Null when the press missed the packs. The drag branch below then has no pack to follow until
    // the finger reaches one.
    _cur_card_pack = PickCardPack(point);
    last_cur_sc_pos = point;
    const auto target = hooks.card_pack_tooltip_target ? hooks.card_pack_tooltip_target() : nullptr;
    // A press on the pack whose tooltip is already open closes it, so the same icon works as a
    // switch.
    if (_cur_card_pack == nullptr || (target != nullptr && target == RectOf(_cur_card_pack->icon_pack))) {
      if (hooks.card_pack_tooltip_close) hooks.card_pack_tooltip_close();
    } else if (hooks.card_pack_tooltip_open) {
      hooks.card_pack_tooltip_open(_cur_card_pack->CurrentPackID, _cur_card_pack->CurrentLeagueID,
                                   RectOf(_cur_card_pack->icon_pack));
    }
    // No map button is a touch target: map tooltips open from their buttons.
    if (hooks.map_tooltip_close) hooks.map_tooltip_close();
    ToggleRewardInfo(point);
    return;
  }
  if (!FieldInputModule::IsTouchDrag(false) || point == last_cur_sc_pos) return;
  // The distance is measured from the last accepted point, which moves along with the drag, so the
  // limit applies to one step: from 300 to 312 the tooltip follows, from 300 to 325 it counts as a
  // scroll.
  if (inside && std::abs(point.y - last_cur_sc_pos.y) < kScrollPixels) {
    last_cur_sc_pos = point;
    RewardableCardPack* picked = PickCardPack(point);
    HideRewardInfo();
    // Off the icons the last pack stays current and its tooltip is snapped again below; a
    // different pack under the finger takes over.
    if (picked != nullptr && picked != _cur_card_pack) {
      _cur_card_pack = picked;
      if (hooks.card_pack_tooltip_open) {
        hooks.card_pack_tooltip_open(picked->CurrentPackID, picked->CurrentLeagueID, RectOf(picked->icon_pack));
      }
    }
    if (_cur_card_pack != nullptr && hooks.card_pack_tooltip_snap) hooks.card_pack_tooltip_snap(RectOf(_cur_card_pack->icon_pack));
    return;
  }
  // last_cur_sc_pos is not moved here, so further movement of this drag is still measured from the
  // point before the jump.
  CloseTooltips();
}

void UIRankingPage_LeagueInfo::RefreshUnlockCardState() {
  for (UIRankingPage_LeagueInfoItem2* item : item2s) item->RefreshUnlockCardState();
}

void UIRankingPage_LeagueInfo::UpdateMyLeague_Icon() {
  if (!ViewAsRank()) return;
  const int32_t champion = UIRanking_Item::ChampionLeagueId();
  for (UIRankingPage_LeagueInfoItem2* item : item2s) {
    // Two items match, the board and the champion league's own entry; Check_MyLeague_Icon tells
    // them apart by their reward rows.
    if (item->LeagueID() == champion) item->Check_MyLeague_Icon();
  }
}

void UIRankingPage_LeagueInfo::RemoveAllItem() {
  for (UIRankingPage_LeagueInfoItem2* item : item2s) {
    // The map buttons go back to the cache before the item that holds them, so that they are not
    // stored away as its children.
    item->RemoveMapInfo();
    GameObjectCache::Delete(&item->transform());
  }
  item2s.clear();
}
