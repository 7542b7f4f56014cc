/*
 * Fills, opens, times and closes a popup that lists either crown or season packages, and keeps the
 * season purchase counts that other code can query while the popup is closed. InitUserData builds
 * both models from the user data. Show then picks a ShowType, which selects the slot list in
 * _dic_package that the setup methods reuse or extend. After a purchase, PackageBuyMove either
 * starts the bought slot's own move or goes straight to OnMoveComplete; ProductReduction collapses
 * the slot's height and ends in the same method, which rebuilds or closes the list. The bought
 * slot has to be set before PackageBuyMove runs, or the popup just closes.
 */
#include "ui/screens/shop/popups/UIPackageList.h"

#include <algorithm>
#include <chrono>
#include <string>

#include "engine/Engine.h"
#include "engine/NameHash.h"
#include "engine/animation/Animator.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectCache.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "foundation/util/Util.h"
#include "net/client/HttpClient.h"
#include "net/http/MsgPackMessage.h"
#include "refdata/RefRows.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/constants/ConstKeys.h"
#include "refdata/constants/GameConstShop.h"
#include "refdata/shop/RefShop.h"
#include "refdata/shop/RefShopConfig.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/anim/TurnOnManager.h"
#include "ui/framework/anim/UIScreenLock.h"
#include "ui/framework/anim/UIBlurredBackground.h"
#include "ui/framework/popup/UIPopupRoot.h"
#include "ui/framework/sound/SoundControl.h"
#include "ui/framework/widgets/icons/Others_IconsData_Manager.h"
#include "ui/screens/shop/ShopHooks.h"
#include "ui/screens/shop/level/UIShopLevel.h"
#include "ui/screens/shop/page/UICashShop.h"
#include "ui/screens/shop/page/UICashShop_SpecialPackageSlot.h"
#include "ui/screens/shop/page/UICashshop_MultiPackageSlot.h"
#include "userdata/LocalPref.h"
#include "userdata/RewardRecords.h"
#include "userdata/UserDataManager.h"
#include "userdata/league/LeagueData.h"
#include "userdata/shop/PremiumShopData.h"
#include "userdata/shop/ShopPurchaseReply.h"

namespace {

constexpr int kPoolType = 1;
namespace ProductType = GameConst::Purchase::ProductType;

// Drops the fraction, so 1.9 seconds left counts as 1.
int64_t Seconds(Util::Ticks t) { return std::chrono::duration_cast<std::chrono::seconds>(t).count(); }

void Lock(bool shown) {
  if (UIScreenLock* lock = UIScreenLock::instance()) shown ? lock->Show() : lock->Hide();
}
void Loading(bool shown) {
  if (UINetworkLoading* spinner = UINetworkLoading::instance()) shown ? spinner->Show() : spinner->Hide();
}
void Set(engine::Text* text, const std::string& value) {
  if (text != nullptr) text->set_text(value);
}

// Without league data this is 0, so the player falls below any positive league requirement.
int32_t MaxLeague() {
  const auto& league = UserDataManager::instance().league();
  return league != nullptr ? league->total_season_max_league_ref_id : 0;
}
int32_t ShopConfig(const char* key) { return static_cast<int32_t>(RefShopConfig::GetValue(Util::MakeHashCode(key))); }
bool ReviewServer() { return UserDataManager::instance().IsReviewServer(); }
int64_t ShopSeasonSeconds() {
  return Seconds(UserDataManager::instance().RemainNextSeasonTime(UserDataManager::kShop));
}

std::string RemainText(int64_t seconds) {
  return StringManager::Format("{0} {1}", {StringManager::FindUIString("BATTLE_REPLAY_REMAIN_TIME"),
                                           StringManager::MakeTimeSpanString(static_cast<int32_t>(seconds))});
}

// Changes the height only and keeps the current width; an object without a RectTransform is left
// as it is.
void SetHeight(engine::GameObject& o, float height) {
  if (auto* rect = o.GetComponent<engine::RectTransform>()) rect->SetSize({rect->size().x, height});
}
// A season slot of either kind set up with its package.
void SetupSeasonSlot(UICashShop_Item* slot, const SeasonPackage& package, bool is_dummy) {
  // The slot's real class decides, not the package's product count, because a reused slot keeps
  // the class it was made with.
  if (auto* multi = dynamic_cast<UICashshop_MultiPackageSlot*>(slot)) {
    multi->Setup(&package, is_dummy);
  } else if (auto* single = dynamic_cast<UICashShop_SpecialPackageSlot*>(slot)) {
    single->Setup(&package, is_dummy);
  }
}
// Returns null for a slot of neither class and for a null slot, so callers must check the result.
const SeasonPackage* SeasonOf(const UICashShop_Item* slot) {
  if (const auto* multi = dynamic_cast<const UICashshop_MultiPackageSlot*>(slot)) return multi->season_package();
  if (const auto* single = dynamic_cast<const UICashShop_SpecialPackageSlot*>(slot)) return single->season_package();
  return nullptr;
}

float Height(const engine::GameObject& o) {
  const auto* rect = o.GetComponent<engine::RectTransform>();
  return rect != nullptr ? rect->size().y : 0.0f;
}

}  // namespace

void UIPackageList::InitSingleton() {
  UISingleton<UIPackageList>::InitSingleton();
  gameObject()->SetActive(false);
}

// Runs the setup for the current user data. Slots of both kinds are released before the models are
// read again, and the two template slots are hidden so that only their copies appear in the list.
void UIPackageList::InitUserData() {
  UISingleton<UIPackageList>::InitUserData();
  gameObject()->SetActive(false);
  if (package_source != nullptr) package_source->gameObject()->SetActive(false);
  if (multy_package_source != nullptr) multy_package_source->gameObject()->SetActive(false);
  FitNarrowScreen();
  RemoveItem(ShowType::Crown_Package);
  SetupUserSeasonPackage();
  SetupUserCrwonPackage();
}

// ---- the season-package model ----

void UIPackageList::SetupUserSeasonPackage() {
  // Slots are given pointers to the entries of this map, so the season slots are released together
  // with the entries. Between two calls the entries keep their addresses, as a std::map does not
  // move its nodes.
  _dic_season_package.clear();
  RemoveItem(ShowType::Season_Package);
  // The map orders by group id, as the list's slots do.
  for (const auto& [key, group] : UserDataManager::instance().premium_shop_manager().ShopSeasonPackageGroup()) {
    if (group != nullptr) _dic_season_package[group->group_id].Setup(group);
  }
  RefreshUserSeasonPackage();
}

// Recomputes whether season packages are offered. The flag starts as false and each early return
// leaves it so: a league that is too low, or no season time left. Otherwise one group with
// purchases left is enough, for example 1 bought of 2, while 2 of 2 in every group keeps it false.
void UIPackageList::RefreshUserSeasonPackage() {
  _show_season_package = false;
  if (!ReviewServer() && MaxLeague() < ShopConfig("season_package_league_id")) return;
  if (ShopSeasonSeconds() <= 0) {
    // Clearing the stored flag once the season has run out is what lets the first check of the
    // next season run the badge hook again.
    LocalPref::setBool(Const::PrefID_Season_Package_Active, false);
    return;
  }
  _show_season_package_active = LocalPref::getBool(Const::PrefID_Season_Package_Active, true);
  if (!_show_season_package_active) {
    // The first check of a new shop season announces its packages once.
    ShopHooks::Run("UIMenu_Button_Shop.ForcePackageBadge");
    _show_season_package_active = true;
    LocalPref::setBool(Const::PrefID_Season_Package_Active, true);
  }
  for (auto& [id, package] : _dic_season_package) {
    package.RefreshPurchaseCount();
    if (package.current_purchase_count < package.max_purchase_count) _show_season_package = true;
  }
}

// Differs from the raw flag in two cases: a review server reports true whatever the counts are,
// and a crown package with status 1 hides the season offer.
bool UIPackageList::show_season_package() const {
  if (ReviewServer()) return true;
  if (_user_crown_package != nullptr && _user_crown_package->status == 1) return false;
  return _show_season_package;
}

SeasonPackage* UIPackageList::GetSeasonPackage(int32_t group_id) {
  auto it = _dic_season_package.find(group_id);
  return it == _dic_season_package.end() ? nullptr : &it->second;
}

// The first group that contains the product decides: true if that group has more than one product,
// false if it is the only one or no group has it.
bool UIPackageList::CheckGroupPackage(int32_t product_id) const {
  for (const auto& [id, package] : _dic_season_package) {
    if (package.CheckGroupCount(product_id) > 0) return package.product_count > 1;
  }
  return false;
}

// ---- opening and closing ----

bool UIPackageList::Show(ShowType show_type) {
  if (background != nullptr) background->SnapScreen();
  InActiveItem();
  // Must be set before the setup calls below, because GetItemList uses it as the key of the slot
  // list.
  _show_type = show_type;
  if (show_type == ShowType::Season_Package) {
    SetupSeasonPackage();
    if (!_show_season_package) return false;
  } else if (show_type == ShowType::Crown_Package) {
    SetupCrownPackage();
    if (_user_crown_package == nullptr) return false;
  }
  if (const Others_IconsData_Manager* icons = Others_IconsData_Manager::instance(); icons != nullptr && img_shop != nullptr) {
    if (auto sprite = icons->GetShopImg(static_cast<int>(show_type))) img_shop->set_sprite(sprite->name);
  }
  // Makes the next Update run its check at once instead of a second later, so a list opened with
  // its time already over closes right away.
  _next_update_time = engine().time().time();
  _remain_time.Forget();  // the set-up wrote the time itself
  UISingleton<UIPackageList>::Show();
  // A list reopened after a scroll starts at its top again.
  if (sc_item_root != nullptr) sc_item_root->set_verticalNormalizedPosition(1.0f);
  return true;
}

void UIPackageList::OnBtnClose() {
  Lock(false);
  _show_type = ShowType::Default;
  TurnOnManager::Show_UI();
  if (SoundControl* control = SoundControl::instance()) control->PlayUISound(Const::UISound_Default_Touch01, 1);
  gameObject()->SetActive(false);
}

// Works at most once a second. With one second or less left the popup closes itself, except on a
// review server, where it stays open.
void UIPackageList::Update() {
  if (engine().time().time() < _next_update_time) return;
  _next_update_time = engine().time().time() + 1.0f;
  if (_show_type == ShowType::Default) return;
  if (_show_type == ShowType::Crown_Package && _user_crown_package == nullptr) return;
  const int64_t remain = RemainSeconds();
  if (remain <= 1 && !ReviewServer()) {
    OnBtnClose();
    return;
  }
  _remain_time.Show(txt_remain_time, "BATTLE_REPLAY_REMAIN_TIME", remain);
}

// Every type other than Season_Package reads the crown package's end time, with 0 when there is no
// crown package.
int64_t UIPackageList::RemainSeconds() const {
  if (_show_type == ShowType::Season_Package) return ShopSeasonSeconds();
  return _user_crown_package != nullptr ? Seconds(_user_crown_package->sell_end_time()) : 0;
}

// ---- slots ----

UICashShop_Item* UIPackageList::MakeSlot(UICashShop_Item* source, float height) {
  if (source == nullptr || tr_content_root == nullptr) return nullptr;
  UICashShop_Item* slot = GameObjectCache::Make(*source, tr_content_root, kPoolType);
  SetHeight(*slot->gameObject(), height);
  slot->transform().SetLocalScale({1, 1, 1});
  GetItemList().push_back(slot);
  return slot;
}

void UIPackageList::RemoveItem(ShowType type) {
  auto it = _dic_package.find(type);
  if (it == _dic_package.end()) return;
  for (UICashShop_Item* item : it->second) {
    // A bought slot is scaled to zero while it collapses, so the scale is restored before the
    // object goes back to the cache.
    item->transform().SetLocalScale({1, 1, 1});
    GameObjectCache::Delete(&item->transform());
  }
  _dic_package.erase(it);
}

void UIPackageList::InActiveItem() {
  for (auto& [type, list] : _dic_package) {
    for (UICashShop_Item* item : list) item->gameObject()->SetActive(false);
  }
}

// Keeps the rows from the current step onwards and skips ids without a shop row. With step_seq 2
// and rows of steps 1 to 4, the list holds steps 2, 3 and 4.
void UIPackageList::SetupUserCrwonPackage() {
  _user_crown_package = UserDataManager::instance().premium_shop_manager().CrownPackage();
  if (_user_crown_package == nullptr) return;
  _list_crown_package.clear();
  for (int32_t id : _user_crown_package->package_product_ref_id) {
    const RefShop* row = RefRows::Probe<RefShop>(id);
    if (row != nullptr && row->crown_package_step() >= _user_crown_package->step_seq) _list_crown_package.push_back(row);
  }
}

void UIPackageList::SetupCrownPackage() {
  // Counted before any early return, so _WaitActivate can tell that a rebuild was attempted even
  // if it ended in closing the popup.
  ++_rebuilds;
  // The rows are read again only when there is no package or no row yet; otherwise the cached list
  // is used as it is.
  if (_user_crown_package == nullptr || _list_crown_package.empty()) SetupUserCrwonPackage();
  if (_user_crown_package == nullptr) return;
  // Applies only to a popup that is already open, so Show on a closed one passes this test. The
  // last row is taken as the highest step, which relies on the order of the product ids: with a
  // last step of 4, a step_seq of 5 closes the list.
  if (gameObject()->activeSelf() && _user_crown_package->status == 0 &&
      (_list_crown_package.empty() || _list_crown_package.back()->crown_package_step() < _user_crown_package->step_seq ||
       Seconds(_user_crown_package->sell_end_time()) <= 0)) {
    OnBtnClose();
    return;
  }
  _product_slot = nullptr;
  // The reference stays valid while MakeSlot appends, since both work on the same vector in the
  // map, and list.size() grows with it.
  std::vector<UICashShop_Item*>& list = GetItemList();
  for (size_t i = 0; i < _list_crown_package.size(); ++i) {
    if (list.size() <= i && MakeSlot(package_source, kSingleSlotHeight) == nullptr) break;
    auto* slot = dynamic_cast<UICashShop_SpecialPackageSlot*>(list[i]);
    if (slot == nullptr) break;
    slot->gameObject()->SetActive(true);
    slot->SetupCrownPackage(*_list_crown_package[i]);
    // Remembers the slot one step after the current one, for example step 3 when step_seq is 2;
    // OnMoveComplete triggers its animation.
    if (_list_crown_package[i]->crown_package_step() == _user_crown_package->step_seq + 1) _product_slot = slot;
  }
  Set(txt_remain_time, RemainText(Seconds(_user_crown_package->sell_end_time())));
  Set(txt_title, StringManager::FindUIString("SHOP_COMBO_TITLE"));
  Set(txt_package_desc, StringManager::FindUIString("SHOP_COMBO_DESC"));
  Lock(false);
}

void UIPackageList::SetupSeasonPackage() {
  RefreshUserSeasonPackage();
  if (!_show_season_package) return;
  std::vector<UICashShop_Item*>& list = GetItemList();
  size_t i = 0;
  for (auto& [id, package] : _dic_season_package) {
    const bool multi = package.product_count >= 2;
    // The cast gives both branches a common pointer type, since the two templates are of different
    // classes.
    UICashShop_Item* source = multi ? static_cast<UICashShop_Item*>(multy_package_source) : package_source;
    // A slot is made only when the list has none at this index; on later calls the existing one is
    // set up again.
    if (list.size() <= i && MakeSlot(source, multi ? kMultiSlotHeight : kSingleSlotHeight) == nullptr) break;
    list[i]->gameObject()->SetActive(true);
    SetupSeasonSlot(list[i], package, false);
    ++i;
  }
  Set(txt_remain_time, RemainText(ShopSeasonSeconds()));
  Set(txt_title, StringManager::FindUIString("SHOP_SPECIALMONTH_TITLE"));
  Set(txt_package_desc, StringManager::FindUIString("SHOP_SPECIALMONTH_DESC"));
}

void UIPackageList::FitNarrowScreen() {
  const auto& screen = engine().screen();
  // The height is tested first to avoid dividing by zero. A 1080 x 2400 screen gives 0.45 and is
  // shortened; 1080 x 1920 gives 0.5625 and keeps its size.
  if (screen.height <= 0 || static_cast<float>(screen.width) / static_cast<float>(screen.height) >= kNarrowAspect) return;
  if (rt_pivot != nullptr) rt_pivot->SetSize({rt_pivot->size().x, kNarrowPivotHeight});
  if (rt_root != nullptr) rt_root->SetSize({rt_root->size().x, kNarrowRootHeight});
}

void UIPackageList::SetupSeasonDummyPackage() {
  // Names the season list directly instead of using GetItemList, because the current type may be
  // another one. Makes no new slots, so packages beyond the existing slots are skipped.
  std::vector<UICashShop_Item*>& list = _dic_package[ShowType::Season_Package];
  size_t i = 0;
  for (auto& [id, package] : _dic_season_package) {
    if (i >= list.size()) break;
    SetupSeasonSlot(list[i++], package, true);
  }
}

UICashShop_Item* UIPackageList::GetDummySlot(int32_t product_id) {
  for (UICashShop_Item* slot : GetItemList()) {
    if (slot != nullptr && slot->ShopData() != nullptr && slot->ShopData()->id == product_id) return slot;
  }
  return nullptr;
}

// ---- purchases ----

void UIPackageList::set_buy_package_product(UICashShop_Item* item) { _buy_package_product = engine::Ref<UICashShop_Item>(item); }

void UIPackageList::PackageBuyMove() {
  // While this notice is shown no move is played; only the lock is taken down.
  if (ShopHooks::Shown("UIShopNotice")) {
    Lock(false);
    return;
  }
  UICashShop_Item* bought = _buy_package_product.get();
  if (bought == nullptr || _show_type == ShowType::Default) {
    OnBtnClose();
    return;
  }
  if (_show_type == ShowType::Crown_Package) {
    bought->PackageBuyMove();
    return;
  }
  // The slot yields a const package, so its group id is used to find the same entry in the model,
  // whose count can then be refreshed.
  const SeasonPackage* season = SeasonOf(bought);
  SeasonPackage* package =
      season != nullptr && season->package_group != nullptr ? GetSeasonPackage(season->package_group->group_id) : nullptr;
  if (package != nullptr) {
    package->RefreshPurchaseCount();
    // Only a sold-out package moves its slot away: 2 bought of 2 does, 1 of 2 goes on to a plain
    // rebuild. A maximum of 0 never counts as sold out here.
    if (package->max_purchase_count != 0 && package->current_purchase_count >= package->max_purchase_count) {
      bought->PackageBuyMove();
      return;
    }
  }
  _buy_package_product = {};
  OnMoveComplete();
}

void UIPackageList::ProductReduction() {
  if (_show_type == ShowType::Default) {
    Lock(false);
    return;
  }
  UICashShop::RunOnHost(_PackageBuyMove());
}

engine::Routine UIPackageList::_PackageBuyMove() {
  // Either object can be destroyed between frames, so both are held by Ref and tested again before
  // each step.
  const engine::Ref<UIPackageList> self(this);
  engine::Ref<UICashShop_Item> bought = _buy_package_product;
  if (!bought || !gameObject()->activeInHierarchy()) {
    OnMoveComplete();
    co_return;
  }
  bought->transform().SetLocalScale({0, 0, 0});
  float height = Height(*bought->gameObject());
  while (self && bought) {
    // Speed is twelve times the remaining distance per second, but at least 1 unit per second so
    // the end is reached. From 270 towards -10 at 60 frames per second, the first step is 280 * 12
    // / 60 = 56, which leaves 214.
    const float step = std::max(std::abs(layout_spacing - height) * 12.0f, 1.0f) * engine().time().deltaTime();
    // The clamp keeps a long frame from overshooting; a height already at or below the target
    // jumps to it and ends the loop.
    height = height > layout_spacing ? std::max(layout_spacing, height - step) : layout_spacing;
    SetHeight(*bought->gameObject(), height);
    if (height <= layout_spacing) break;
    co_await engine::EndOfFrame{};
  }
  // Also runs when the slot vanished midway, so the list is still rebuilt.
  if (self) self->OnMoveComplete();
}

void UIPackageList::OnMoveComplete() {
  if (_show_type == ShowType::Season_Package) {
    _buy_package_product = {};
    SetupSeasonPackage();
    if (!_show_season_package) {
      // With nothing left to offer, the shop page sets up its own season area again before the
      // popup closes.
      if (UICashShop* shop = UICashShop::instance()) shop->SetupSeasonPackage();
      OnBtnClose();
    } else {
      Lock(false);
    }
    return;
  }
  if (_show_type == ShowType::Crown_Package) {
    engine::Animator* animator =
        _product_slot != nullptr ? _product_slot->gameObject()->GetComponent<engine::Animator>() : nullptr;
    if (animator != nullptr && animator->hasController()) {
      // The animation's first event rebuilds the list; should it never come,
      // the wait below rebuilds it anyway so the lock does not stay up.
      animator->SetTrigger(engine::NameHash("pk_activate"));
      UICashShop::RunOnHost(_WaitActivate());
      return;
    }
    SetupCrownPackage();
    if (_user_crown_package == nullptr) {
      if (UICashShop* shop = UICashShop::instance()) shop->SetupCrownPackage();
      OnBtnClose();
    }
    return;
  }
  Lock(false);
}

engine::Routine UIPackageList::_WaitActivate() {
  const engine::Ref<UIPackageList> self(this);
  // A copy taken before the wait; a different count afterwards means the list was rebuilt in the
  // meantime, and a second rebuild is skipped.
  const int rebuilds = _rebuilds;
  co_await engine::WaitForSeconds(kActivateWaitSeconds);
  if (!self || self->_rebuilds != rebuilds || self->_show_type != ShowType::Crown_Package) co_return;
  self->SetupCrownPackage();
}

void UIPackageList::CallFreeSeasonPackage(int32_t product_id, FreeClaimCallback callback, std::function<void()> on_failed) {
  Lock(true);
  Loading(true);
  // The reply handler does not capture this popup, so it does not depend on the popup still
  // existing when the reply arrives.
  HttpClient::instance().SeasonPackageFree(product_id, [product_id, callback = std::move(callback), on_failed = std::move(on_failed)](
                                                           std::shared_ptr<MsgPackMessage> reply) {
    ShopHooks::Run("UICashShop_SpecialPackageSlot.ReleaseBuyDown");
    Loading(false);
    const ShopPurchaseReply read = ShopPurchaseReply::Read(reply);
    if (!read.succeeded) {
      Lock(false);
      if (on_failed) on_failed();
      const int64_t code = reply != nullptr ? reply->getLong("result") : 0;
      engine::LogError("free season package failed! code : {0} msg : {1}", code, read.error_message);
      return;
    }
    const ShopHooks& hooks = ShopHooks::Get();
    // Each hook is optional, and all three run before SyncData applies the claim's changes to the
    // user data.
    if (hooks.account_lock_save) hooks.account_lock_save();
    if (hooks.prepare_card_state) hooks.prepare_card_state();
    if (hooks.prepare_upgrade_info) hooks.prepare_upgrade_info();
    // The sync is applied even without a reward row: the claim happened on
    // the server, and the lock must come down.
    UserDataManager::instance().SyncData(read.sync.get());
    if (UIShopLevel* level = UIShopLevel::instance()) level->CheckUpdateUserShop();
    if (read.reward == nullptr) {
      engine::LogError("exchange_result == null");
      Lock(false);
      if (on_failed) on_failed();
      return;
    }
    if (SoundControl* control = SoundControl::instance()) control->PlayUISound(Const::UISound_Default_Pay_02, 1);
    UIPopup* popup = nullptr;
    if (UIPopupRoot* root = UIPopupRoot::instance()) {
      popup = root->SpawnPopup(UIPopupRoot::BuiltInType::Ok, StringManager::FindUIString("POPUP_COMMON_TITLE"),
                               StringManager::Format(StringManager::FindUIString("SHOP_PACKAGE_BUY_CONFIRM"),
                                                     {StringManager::GetSeasonPackageName(product_id)}),
                               {}, {});
    }
    // On this path the lock is still up when the callback runs; only the two failure paths lower
    // it here. The popup argument is null when there is no popup root.
    if (callback) callback(popup, read.reward->reward_data_set);
  });
}
