/*
 * Lets a room screen step through the maps its match can use and draws the chosen one.
 * SelectMapList finds or fills the list, Open keeps a pointer to it and starts at index 0, and
 * Left and Right wrap around and redraw. Several choices can point at the same list, while each
 * keeps its own index.
 */
#include "ui/screens/match/rooms/RoomMapChoice.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "match/online/MatchStarter.h"
#include "refdata/RefDataManager.h"
#include "refdata/league/RefLeague.h"
#include "refdata/match/RefMatchMap.h"
#include "refdata/strings/StringManager.h"
#include "ui/screens/match/rooms/RoomHooks.h"
#include "ui/screens/match/rooms/RoomKit.h"
#include "userdata/UserDataManager.h"
#include "userdata/league/LeagueData.h"

namespace {

RoomMapChoice::MapList& SharedList() {
  // A function-local static keeps one address for the whole run, so a pointer that Open stores to
  // it stays valid.
  static RoomMapChoice::MapList list;
  return list;
}

void SetActive(engine::GameObject* o, bool active) {
  if (o != nullptr) o->SetActive(active);
}

}  // namespace

RoomMapChoice::MapList& RoomMapChoice::SelectMapList() {
  if (const auto& training = RoomHooks::Get().training_map_list) {
    if (MapList* shared = training()) return *shared;
  }
  MapList& list = SharedList();
  // A filled list is returned as it is, even after a league change, until ClearSelectMapList
  // empties it. A list that stayed empty is tried again at the next call.
  if (!list.empty()) return list;
  const auto& league = UserDataManager::instance().league();
  // A league record that names no league row stands in its points' league.
  const RefLeague* row = league != nullptr ? league->cur_ref_league() : nullptr;
  if (row == nullptr && league != nullptr) row = RefLeague::GetLeague(league->cur_point);
  if (row != nullptr) row->pickPlayableMapList(MatchStarter::kClientCodeVersion, list);
  // Two playable maps become three entries with kAnyMap last; a single map stays alone, as there
  // is nothing to choose between.
  if (list.size() >= 2 && RefDataManager::ContainsRefData<RefMatchMap>(kAnyMap)) {
    list.push_back(const_cast<RefMatchMap*>(RefDataManager::GetRefData<RefMatchMap>(kAnyMap)));
  }
  return list;
}

// Empties only the list kept here, not one supplied by the training_map_list hook. A stored
// pointer then sees an empty list and Current returns null.
void RoomMapChoice::ClearSelectMapList() { SharedList().clear(); }

void RoomMapChoice::Open() {
  _cur_selected_map = 0;
  if (_ref_match_map == nullptr) {
    _ref_match_map = &SelectMapList();
    const bool arrows = _ref_match_map->size() >= 2;
    for (engine::GameObject* arrow : btn_select_map) SetActive(arrow, arrows);
  }
  UpdateMapInfo();
}

const RefMatchMap* RoomMapChoice::Current() const {
  if (_ref_match_map == nullptr || _cur_selected_map < 0 ||
      _cur_selected_map >= static_cast<int>(_ref_match_map->size())) {
    return nullptr;
  }
  return (*_ref_match_map)[static_cast<size_t>(_cur_selected_map)];
}

void RoomMapChoice::UpdateMapInfo() {
  const RefMatchMap* map = Current();
  // Without a current map the picture and name stay as they were.
  if (map == nullptr) return;
  RoomKit::Picture(img_map, map->icon);
  if (txt_map_name != nullptr) txt_map_name->set_text(StringManager::GetMatchMapName(map->id));
  SetActive(btn_map_info, map->id != kAnyMap);
}

void RoomMapChoice::Left() {
  if (_ref_match_map == nullptr || _ref_match_map->empty()) return;
  if (--_cur_selected_map < 0) _cur_selected_map = static_cast<int>(_ref_match_map->size()) - 1;
  UpdateMapInfo();
}

void RoomMapChoice::Right() {
  if (_ref_match_map == nullptr || _ref_match_map->empty()) return;
  if (++_cur_selected_map >= static_cast<int>(_ref_match_map->size())) _cur_selected_map = 0;
  UpdateMapInfo();
}

void RoomMapChoice::OnBtnPointerDown() const {
  const RoomHooks& hooks = RoomHooks::Get();
  if (hooks.map_info_shown && hooks.map_info_shown()) {
    if (hooks.map_info_close) hooks.map_info_close();
    return;
  }
  const RefMatchMap* map = Current();
  if (map != nullptr && hooks.map_info_show) hooks.map_info_show(map->id);
}
