/*
 * Turns through a keyed set of offers that keeps the order of insertion. UpdatePanelTime drives
 * it: when nothing is chosen or the turn is over it calls ChangeInfo, which drops ended offers and
 * picks the next, and then it writes the time left. _current_info is a raw pointer to an object
 * the set owns, so whatever removes an entry must also clear that pointer.
 */
#include "ui/screens/lobby/items/UIMenu_Item_Panel.h"

#include <chrono>
#include <vector>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/text/Text.h"
#include "refdata/RefDataManager.h"
#include "refdata/shop/RefLeaguePackage.h"
#include "refdata/shop/RefScheduledPackageGroup.h"
#include "refdata/strings/StringManager.h"
#include "userdata/UserDataManager.h"
#include "userdata/shop/PackageDataManager.h"
#include "userdata/shop/PremiumShopData.h"

namespace {

// A circular offer's key stays clear of the packages' reference ids.
constexpr int kCircularKeyFactor = 101;

float Now() {
  engine::Engine* engine = engine::Engine::Current();
  return engine != nullptr ? engine->time().time() : 0.0f;
}

// A missing reference row counts as ended, and testing it first protects the read of
// purchase_limit. A begin time above zero means the offer has not started; 3 purchases with a
// limit of 3 means it is sold out. An end time of exactly zero still counts as running.
template <class Row, class Ref>
bool PackageEnded(const Row& row, const Ref* ref) {
  return ref == nullptr || row.remain_begin_time() > Util::Ticks::zero() || row.purchase_count >= ref->purchase_limit ||
         row.remain_end_time() < Util::Ticks::zero();
}

}  // namespace

using PanelInfo = UIMenu_Item_Panel::PanelInfo;

// With no row at all the kind stays Default, for which the key is -1 and CheckRemove is true. The
// switches below dereference the row of their kind unchecked, which holds because the kind is set
// only together with a non-null row.
PanelInfo::PanelInfo(std::shared_ptr<UserLeaguePackage> league, std::shared_ptr<UserScheduledPackageGroup> scheduled,
                     std::shared_ptr<UserCircularShop> circular) {
  if (league != nullptr) {
    _panel_type = PanelType::League_package;
    _user_league_pack = std::move(league);
  } else if (scheduled != nullptr) {
    _panel_type = PanelType::Scheduled_package;
    _user_scheduled_packagegroup = std::move(scheduled);
  } else if (circular != nullptr) {
    _panel_type = PanelType::Circular_Shop;
    _user_circular_shop = std::move(circular);
  }
}

// This is the key RemovePanel expects. Circular offer 3 is stored under 303, so passing its plain
// id would not find it.
int PanelInfo::panel_key() const {
  switch (_panel_type) {
    case PanelType::League_package: return _user_league_pack->league_ref_id;
    case PanelType::Scheduled_package: return _user_scheduled_packagegroup->package_group_ref_id;
    case PanelType::Circular_Shop: return _user_circular_shop->circular_id * kCircularKeyFactor;
    default: return -1;
  }
}

std::string PanelInfo::package_name() const {
  switch (_panel_type) {
    case PanelType::League_package: {
      // A league package whose reference row is missing gets an empty name instead of failing.
      const auto* ref = RefDataManager::GetRefData<RefLeaguePackage>(_user_league_pack->league_ref_id);
      return ref != nullptr ? StringManager::GetPacakgeName(ref->GetKey()) : std::string();
    }
    case PanelType::Scheduled_package:
      return StringManager::GetPacakgeGroupName(_user_scheduled_packagegroup->package_group_ref_id);
    case PanelType::Circular_Shop: return StringManager::GetCommonShopInfoGroupName(_user_circular_shop->circular_id);
    default: return {};
  }
}

Util::Ticks PanelInfo::remain_end_time() const {
  switch (_panel_type) {
    case PanelType::League_package: return _user_league_pack->remain_end_time();
    case PanelType::Scheduled_package: return _user_scheduled_packagegroup->remain_end_time();
    case PanelType::Circular_Shop: return _user_circular_shop->remain_end_time();
    default: return Util::Ticks::zero();
  }
}

bool PanelInfo::CheckRemove() const {
  switch (_panel_type) {
    case PanelType::League_package:
      return PackageEnded(*_user_league_pack,
                          RefDataManager::GetRefData<RefLeaguePackage>(_user_league_pack->league_ref_id));
    case PanelType::Scheduled_package:
      return PackageEnded(*_user_scheduled_packagegroup, RefDataManager::GetRefData<RefScheduledPackageGroup>(
                                                             _user_scheduled_packagegroup->package_group_ref_id));
    // The rotating shop's rows carry their own purchase limit, so no reference row is looked up,
    // and no begin time is tested.
    case PanelType::Circular_Shop:
      return _user_circular_shop->remain_end_time() < Util::Ticks::zero() ||
             _user_circular_shop->purchase_count >= _user_circular_shop->max_purchase_count;
    default: return true;
  }
}

void UIMenu_Item_Panel::AddPanel(std::shared_ptr<UserLeaguePackage> league,
                                 std::shared_ptr<UserScheduledPackageGroup> scheduled,
                                 std::shared_ptr<UserCircularShop> circular) {
  if (league == nullptr && scheduled == nullptr && circular == nullptr) return;
  auto info = std::make_shared<PanelInfo>(std::move(league), std::move(scheduled), std::move(circular));
  // emplace keeps an entry that already has this key, so adding the same offer twice changes
  // nothing; to replace a row, remove its key first.
  _dic_info.emplace(info->panel_key(), info);
}

void UIMenu_Item_Panel::RemovePanel(int package_key) {
  auto it = _dic_info.find(package_key);
  if (it == _dic_info.end()) return;
  // Must come before the erase, which may free the object. With the pointer null, the next
  // UpdatePanelTime picks another offer at once if one is left.
  if (_current_info == it->second.get()) _current_info = nullptr;
  _dic_info.erase(it);
}

// Rebuilds only the rotating shop's share of the set and leaves the package entries alone.
void UIMenu_Item_Panel::AddCircularShop() {
  // Keys are gathered first because erasing from the map while looping over it would invalidate
  // the loop's iterators.
  std::vector<int> circular;
  for (const auto& [key, info] : _dic_info) {
    if (info->panel_type() == PanelInfo::PanelType::Circular_Shop) circular.push_back(key);
  }
  for (int key : circular) RemovePanel(key);
  for (const auto& [id, row] : UserDataManager::instance().premium_shop_manager().CircularShop()) {
    // Offers with no time left or no purchases left are not added, so they never take a turn.
    // Unlike CheckRemove, this also refuses an end time of exactly zero.
    if (row == nullptr || row->remain_end_time() <= Util::Ticks::zero() ||
        row->purchase_count >= row->max_purchase_count) {
      continue;
    }
    AddPanel(nullptr, nullptr, row);
  }
}

void UIMenu_Item_Panel::RemoveItem() {
  _dic_info.clear();
  _current_info = nullptr;
}

void UIMenu_Item_Panel::CheckShow() { gameObject()->SetActive(is_show()); }

// Works in two passes for the same reason as AddCircularShop. RemovePanel does the erasing so that
// the current pointer is cleared too.
void UIMenu_Item_Panel::DropEnded() {
  std::vector<int> ended;
  for (const auto& [key, info] : _dic_info) {
    if (info->CheckRemove()) ended.push_back(key);
  }
  for (int key : ended) RemovePanel(key);
}

void UIMenu_Item_Panel::ChangeInfo() {
  DropEnded();
  // An empty set starts the turn again, so the first offer to come is shown first.
  if (_dic_info.empty()) {
    _current_index = -1;
    return;
  }
  // The index starts at -1, so the first turn shows entry 0. With three offers it runs 0, 1, 2 and
  // then wraps to 0; the test is >= because dropping offers may have shrunk the set by more than
  // one.
  ++_current_index;
  if (_current_index >= static_cast<int>(_dic_info.size())) _current_index = 0;
  // The pointer stays good when other offers are added, since the map holds shared pointers and
  // only those move, not the PanelInfo itself.
  _current_info = (_dic_info.begin() + _current_index)->second.get();
  // Forces the time text to be written again. A removed offer's address may be reused by a new
  // one, so comparing pointers alone could mistake the new offer for the one already drawn.
  _drawn_info = nullptr;
  _next_update_time = Now() + PanelInfo::add_update_time;
  if (txt_package_name != nullptr) txt_package_name->set_text(_current_info->package_name());
}

void UIMenu_Item_Panel::UpdatePanelTime() {
  // The first condition starts a turn without waiting for the deadline when offers exist but none
  // is chosen, as after an add to an empty set or a removal.
  if ((_current_info == nullptr && !_dic_info.empty()) || Now() > _next_update_time) ChangeInfo();
  if (_current_info == nullptr || txt_package_end_time == nullptr) return;
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(_current_info->remain_end_time()).count();
  // 59.9 s and 59.1 s both cut to 59, so the text is built about once a second and not on each
  // call.
  if (_drawn_info == _current_info && _drawn_seconds == seconds) return;
  _drawn_info = _current_info;
  _drawn_seconds = seconds;
  txt_package_end_time->set_text(StringManager::MakeTimeSpanString(StringManager::Duration::FromSeconds(seconds)));
}
