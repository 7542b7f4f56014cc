// The shop page's life cycle, its set-up order and its product rows, the
// shop level, the crown entry, scrolling and the once-a-second refresh.

#include "ui/screens/shop/page/UICashShop.h"

#include <algorithm>
#include <chrono>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectCache.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "refdata/RefRows.h"
#include "refdata/shop/RefShop.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/notice/UIInform.h"
#include "ui/framework/sound/SoundControl.h"
#include "ui/screens/shop/ShopHooks.h"
#include "ui/screens/shop/page/UICashShop_Item.h"
#include "ui/screens/shop/page/UICashShop_SpecialPackageSlot.h"
#include "ui/screens/shop/page/UICashshop_MultiPackageSlot.h"
#include "ui/screens/shop/page/UIScrollItemRatio.h"
#include "ui/screens/shop/page/areas/ShopAreaWidgets.h"
#include "refdata/constants/AnimationIds.h"
#include "userdata/UserDataManager.h"
#include "userdata/league/LeagueData.h"
#include "userdata/managers/cosmetics/EmoticonManager_Client.h"
#include "userdata/shop/PremiumShopData.h"

namespace {

// Values of RefShop's type column by which MakeRows picks its rows.
constexpr int kRubyRow = 1;
constexpr int kGoldRow = 2;
constexpr int kPoolType = 1;
// The wardrobe's emoticon tab, which the skin banner opens.
constexpr int kWardrobeEmoticonTab = 2;

// Drops the fraction: 1.9 seconds left gives 1, which the "more than 1" test in Update already
// treats as over.
int64_t Seconds(Util::Ticks ticks) { return std::chrono::duration_cast<std::chrono::seconds>(ticks).count(); }

void SetActive(engine::Transform* tr, bool on) {
  if (tr != nullptr) tr->gameObject()->SetActive(on);
}
// Reads the object's own switch, not its parents', and a missing widget counts as off.
bool Active(const engine::Transform* tr) { return tr != nullptr && tr->gameObject()->activeSelf(); }

}  // namespace

void UICashShop::InitSingleton() {
  UISingleton<UICashShop>::InitSingleton();
  gameObject()->SetActive(false);
  // These objects are templates to copy from, so they stay hidden. The ruby one is also the first
  // ruby row, and MakeRows turns it on again.
  for (engine::Component* source : std::initializer_list<engine::Component*>{
           ruby_product_source, special_package_slot_source, multi_package_slot_source,
           special_package_one_item_source, vip_banner_source}) {
    if (source != nullptr) source->gameObject()->SetActive(false);
  }
  for (UICashShop_PackageSlot* slot : package_slot) {
    if (slot != nullptr) slot->gameObject()->SetActive(false);
  }
  if (btn_test_open != nullptr) btn_test_open->SetActive(false);
  if (tr_roullet != nullptr) tr_roullet->SetActive(true);
  // A missing hook counts as not regional. The two roulette widgets below are opposites, so one is
  // on and the other off.
  const bool regional = ShopHooks::Get().regional_edition && ShopHooks::Get().regional_edition();
  if (tr_roullet_cm != nullptr) tr_roullet_cm->SetActive(!regional);
  if (tr_roullet_interval != nullptr) tr_roullet_interval->SetActive(regional);
  ReadGoblinShopPadding();
}

void UICashShop::InitUserData() {
  UISingleton<UICashShop>::InitUserData();
  _badge.Login();
  if (cardpack_banner != nullptr) cardpack_banner->init_data = false;
}

void UICashShop::Show() {
  const ShopHooks& hooks = ShopHooks::Get();
  if (hooks.castle_backdrop) hooks.castle_backdrop(true);
  if (tr_dont_touch != nullptr) tr_dont_touch->SetActive(false);
  // Runs before the ruby list is tested below, because the first Setup is what fills that list.
  Setup();
  if (txt_product_ready != nullptr) txt_product_ready->SetActive(_list_cash_item_ruby.empty());
  // Arms Update, which does nothing while this time is zero or less; the first refresh comes a
  // second from now.
  _next_update_time = engine().time().time() + 1.0f;
  RefreshShowAniDelay();
  UISingleton<UICashShop>::Show();
  // 1 is the top of the page, the same scale on which GetScrollItemPos starts.
  SetScroll(1.0f);
  PlayAnimationFirstShow();
}

void UICashShop::Hide() {
  LockShowAni(false);
  if (ShopHooks::Get().castle_backdrop) ShopHooks::Get().castle_backdrop(false);
  UISingleton<UICashShop>::Hide();
}

void UICashShop::HideNLockAni() {
  LockShowAni(false);
  UISingleton<UICashShop>::HideNLockAni();
}

void UICashShop::OnClose() {
  if (SoundControl* control = SoundControl::instance()) control->PlayUISound(Const::UISound_Default_Touch01, 1);
  gameObject()->SetActive(false);
}

void UICashShop::OnBtnBackToCastle() {
  if (ShopHooks::Get().menu_move) ShopHooks::Get().menu_move(0);
}

void UICashShop::OnBtnSkinBanner() {
  if (ShopHooks::Get().wardrobe_show) ShopHooks::Get().wardrobe_show(kWardrobeEmoticonTab);
}

void UICashShop::OnBtnPackage() {
  if (UIInform* inform = UIInform::instance()) {
    inform->Single(UIInform::Type_Warn, StringManager::FindUIString("SHOP_CASHSHOP_TO_READY"));
  }
}

// Moves a fixed widget to the running index. A missing widget uses no number, so the next one
// closes up.
void UICashShop::Place(engine::Transform* tr, int& index) {
  if (tr == nullptr) return;
  tr->SetSiblingIndex(index);
  ++index;
}

// Rebuilds the page from current user data. The order of the placing calls is the order in the
// column, since they share one counter. With two scheduled groups and one circular offer, those
// take 1 to 3, the skin banner 4 and the crown entry 5. Counting starts at 1, so index 0 is not
// handed out here.
void UICashShop::Setup() {
  RemovePacakageList();
  int index = 1;
  RefreshSchedulePackage(index);
  PlaceCircularPackages(index);
  Place(tr_skin_banner, index);
  // The entry takes its number here whether or not SetupCrownPackage, further down, shows it, so
  // its place does not depend on the offer.
  Place(tr_crown_root, index);
  SetupBeginnerPackage(index);
  PlaceLeaguePackages(index);
  Place(tr_season_package_root, index);
  SetupCrownPackage();
  SetupSeasonPackage();
  SetupMonthlyAmount(index);
  if (event_shop_slot != nullptr) event_shop_slot->Setup();
  if (event_shop_slot2 != nullptr) event_shop_slot2->Setup_EventPlate();
  if (cardpack_banner != nullptr) cardpack_banner->Setup();
  SetupGoblinShopPortrait();
  SetupLuckySpin();
  if (ShopHooks::Get().shop_badge_refresh) ShopHooks::Get().shop_badge_refresh();
  SetShopLevel();
  SetupRoulletRemainTime();
  if (card_making_material != nullptr) card_making_material->set_text(StringManager::FindUIString("GOBLINSHOP_MAKING_MATERIAL"));
  SetupSkinBanner();
  // The new-card block follows the shop level's discounts, read above.
  SetupUnlockCardDiscount();
  // The ruby and gold rows are built on the first Setup only; later shows keep them, while the
  // package slots above are rebuilt each time.
  if (!_data_loaded) {
    MakeRubyProduct();
    MakeGoldProduct();
    _data_loaded = true;
  }
}

void UICashShop::ObtainCount(UICashShop_Item& item, size_t i) const {
  // A list shorter than the rows: its last entry; an empty one: one icon.
  item.obtain_count = obtain_count.empty() ? 1 : obtain_count[std::min(i, obtain_count.size() - 1)];
}

// Fills one product list from the shop table. The source object itself serves as row 0, and pooled
// copies serve the rest, so the list holds rows 1 and up. GetShop_RubyItemIndex relies on this
// layout.
void UICashShop::MakeRows(int type, UICashShop_Item* source, engine::Transform* root,
                          std::vector<UICashShop_Item*>& list) {
  // Only copies go back to the cache; the source is never in the list, so it survives for the next
  // fill.
  for (UICashShop_Item* row : list) GameObjectCache::Delete(&row->gameObject()->transform());
  list.clear();
  if (source == nullptr) return;
  size_t i = 0;
  RefRows::ForEach<RefShop>([&](const RefShop& row) {
    // Only rows without a parent become products here. The counter i moves for matching rows
    // alone, so it is the position on the page, not in the table.
    if (row.parent_id != 0 || row.type != type) return;
    UICashShop_Item* item = source;
    if (i > 0) {
      item = GameObjectCache::Make(*source, root, kPoolType);
      list.push_back(item);
    }
    // Needed for row 0 above all, as InitSingleton may have hidden the source.
    item->gameObject()->SetActive(true);
    item->Setup(&row);
    ObtainCount(*item, i);
    ++i;
  });
}

void UICashShop::MakeRubyProduct() { MakeRows(kRubyRow, ruby_product_source, content_root, _list_cash_item_ruby); }

void UICashShop::MakeGoldProduct() { MakeRows(kGoldRow, gold_product_source, content_root_gold, _list_cash_item_gold); }

void UICashShop::SetShopLevel() {
  // A user without shop data is shown as level 0.
  const std::shared_ptr<UserShop>& shop = UserDataManager::instance().premium_shop_manager().PremiumShop();
  if (txt_shop_level != nullptr) {
    txt_shop_level->set_text(
        StringManager::Format("<size=20>Lv.</size>{0}", {std::to_string(shop != nullptr ? shop->shop_level : 0)}));
  }
}

void UICashShop::SetupCrownPackage() {
  UserDataManager& data = UserDataManager::instance();
  const bool review = data.IsReviewServer();
  const std::shared_ptr<UserCrownPackage>& crown = data.premium_shop_manager().CrownPackage();
  // A review server skips both the offer and the status test, but the package must still exist,
  // because its end time is read below.
  const bool shown = (PackageSchedule::CrownOnOffer() || review) && crown != nullptr && (crown->status == 1 || review);
  // CrownOnOffer already asks for status 1 off a review server.
  SetActive(tr_crown_root, shown);
  // Clears the remembered time, since Show skips a time it has already drawn.
  _crown_time.Forget();
  if (shown) _crown_time.Show(txt_crown_package_remain_time, "BATTLE_REPLAY_REMAIN_TIME", Seconds(crown->sell_end_time()));
}

void UICashShop::SetupSkinBanner() {
  const auto& league = UserDataManager::instance().league();
  // The banner needs a best league of at least 3; missing league data counts as not reached.
  const bool reached = league != nullptr && league->total_season_max_league_ref_id >= 3;
  SetActive(tr_skin_banner, reached && !EmoticonManager_Client::instance().CheckPossessionFree());
}

// Called each frame, but the work runs about once a second, and not before Show has set the first
// time. A section that runs out is hidden here and is not looked at again until its set-up method
// shows it.
void UICashShop::Update() {
  if (_next_update_time <= 0.0f || engine().time().time() < _next_update_time) return;
  _next_update_time = engine().time().time() + 1.0f;
  if (Active(tr_crown_root)) {
    const std::shared_ptr<UserCrownPackage>& crown = UserDataManager::instance().premium_shop_manager().CrownPackage();
    if (crown != nullptr && Seconds(crown->sell_end_time()) > 1) {
      // Redrawn only when the shown time changes: idle seconds format nothing.
      _crown_time.Show(txt_crown_package_remain_time, "BATTLE_REPLAY_REMAIN_TIME", Seconds(crown->sell_end_time()));
    } else if (!UserDataManager::instance().IsReviewServer()) {
      // On a review server the entry stays visible after its time is up.
      SetActive(tr_crown_root, false);
    }
  }
  if (Active(tr_season_package_root)) {
    const ShopHooks& hooks = ShopHooks::Get();
    // A missing hook hides the season section just as an expired time does.
    if (hooks.season_remain_seconds && hooks.season_remain_seconds() > 1) {
      RefreshSeasonTime();
    } else {
      SetActive(tr_season_package_root, false);
    }
  }
  if (txt_roullet_remain_time != nullptr && txt_roullet_remain_time->gameObject()->activeSelf()) {
    SetupRoulletRemainTime();
  }
  RefreshDailyCardTime();
  if (tr_new_card_root != nullptr && tr_new_card_root->gameObject()->activeSelf()) RefreshNewCardEndTime();
}

void UICashShop::SetScroll(float f) {
  if (scroll != nullptr) scroll->set_verticalNormalizedPosition(f);
}

// Finds the scroll position for a product by sharing out the page among the markers by their
// ratios. Each step down is the marker's share plus 15 percent of it. Ratios 1, 1 and 2 give
// shares 0.25, 0.25 and 0.5, and so positions 1.0, 0.7125 and 0.425.
float UICashShop::GetScrollItemPos(int product_type, const std::string& product_id) {
  if (scroll == nullptr || scroll->content == nullptr) return 1.0f;
  std::vector<UIScrollItemRatio*> markers = scroll->content->gameObject()->GetComponentsInChildren<UIScrollItemRatio>();
  float sum = 0.0f;
  for (const UIScrollItemRatio* marker : markers) sum += marker->item_scroll_ratio;
  // Covers a page without markers too, and keeps the division below from dividing by zero.
  if (sum <= 0.0f) return 1.0f;
  // Positions add up from the top, so the markers must first be in sibling order. Equal indexes
  // keep the order in which they were found.
  std::stable_sort(markers.begin(), markers.end(), [](const UIScrollItemRatio* a, const UIScrollItemRatio* b) {
    return a->item_sibling_index < b->item_sibling_index;
  });
  float p = 1.0f;
  for (UIScrollItemRatio* marker : markers) {
    marker->item_scroll_pos = p;
    const float share = marker->item_scroll_ratio / sum;
    p = p - share - 0.15f * share;
  }
  for (UIScrollItemRatio* marker : markers) {
    // Type 0 ignores product_id and goes to the first ruby marker.
    if (product_type == 0) {
      if (marker->product_type == UIScrollItemRatio::ProductType::Ruby) return marker->item_scroll_pos;
      continue;
    }
    marker->ResetProductID();
    if (marker->product_id == product_id) return marker->item_scroll_pos;
  }
  // An unknown product leads to the top of the page.
  return 1.0f;
}

// Takes product_id by value, because the routine goes on after the caller has returned. The
// position is worked out after the wait, from the markers present by then.
engine::Routine UICashShop::_DelaySetScroll(int product_type, std::string product_id) {
  co_await engine::WaitForSeconds(0.5f);
  SetScroll(GetScrollItemPos(product_type, product_id));
}

// Mirrors MakeRows: the source is 0 and list entry k is k + 1, so the first copy gives 1. Null or
// an item from elsewhere gives -1.
int UICashShop::GetShop_RubyItemIndex(const UICashShop_Item* item) const {
  if (item == nullptr) return -1;
  if (item == ruby_product_source) return 0;
  for (size_t k = 0; k < _list_cash_item_ruby.size(); ++k) {
    if (_list_cash_item_ruby[k] == item) return static_cast<int>(k) + 1;
  }
  return -1;
}
