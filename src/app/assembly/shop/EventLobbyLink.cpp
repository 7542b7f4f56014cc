/*
 * Connects the lucky spin, the treasure board, the event-coin shop and the event banner with the
 * lobby. Calls run in two directions: the lobby reaches these screens through names registered in
 * LobbyHooks, and the screens reach the lobby through the EventHooks table. The lambdas look up
 * their target when called, and some pass the call on to another LobbyHooks name, which has an
 * effect only once that name is registered. Three of the Install functions write to EventHooks,
 * each to its own fields.
 */
#include "app/assembly/shop/EventLobbyLink.h"

#include <algorithm>
#include <chrono>
#include <climits>

#include "app/platform/AdManager.h"
#include "app/platform/PlatformUi.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/NameHash.h"
#include "engine/ui/text/Text.h"
#include "refdata/RefDataManager.h"
#include "refdata/shop/RefCardPackResult.h"
#include "ui/framework/anim/TurnOnManager.h"
#include "ui/framework/banner/UINotiBanner.h"
#include "ui/framework/sound/SoundControl.h"
#include "ui/screens/cardpacks/tooltip/UICardPackInfo.h"
#include "ui/screens/collection/deck/UIDeck_SlotRow_Item.h"
#include "ui/screens/collection/result/UIUpgradeComplete.h"
#include "ui/screens/events/EventHooks.h"
#include "ui/screens/events/EventSamples.h"
#include "ui/screens/events/banner/UIEvent_Banner_Item.h"
#include "ui/screens/events/plate/UIEventPlate.h"
#include "ui/screens/events/shop/EventShopSlotView.h"
#include "ui/screens/events/shop/UIEventShop.h"
#include "ui/screens/events/spin/UILuckySpin.h"
#include "ui/screens/lobby/LobbyHooks.h"
#include "ui/screens/lobby/UIAccount.h"
#include "ui/screens/lobby/UIMain.h"
#include "ui/screens/lobby/UIMenu.h"
#include "ui/screens/lobby/UIMenuPage.h"
#include "ui/screens/lobby/UIMenu_Button.h"
#include "ui/screens/lobby/battle/UIMainBattle.h"
#include "ui/screens/quests/daily/UIDailyQuest.h"
#include "ui/screens/shop/page/UICashShop.h"
#include "ui/screens/shop/page/areas/ShopAreaWidgets.h"
#include "ui/screens/shop/popups/UIMonthlyAmount.h"
#include "userdata/UserDataManager.h"
#include "userdata/events/EventData.h"
#include "userdata/events/RouletteAttendanceData.h"
#include "userdata/league/LeagueData.h"
#include "userdata/managers/progress/InfoCollecterClient.h"

namespace {

// Says that there is no record to measure. Real times are clamped to INT_MIN + 1 and above, so
// they never collide with it, and a negative time remains a valid answer.
constexpr int kNoRecord = INT_MIN;
// The story mission event a spin reports.
constexpr int32_t kStoryLuckySpin = 8;

// Looked up on each use and not cached, so a spin created later is picked up. The result may be
// null.
UILuckySpin* Spin() { return UILuckySpin::instance(); }
bool Shown(const engine::Component* c) { return c != nullptr && c->gameObject()->activeInHierarchy(); }

// The named actions act only on a spin that is shown, so a stray call cannot wake a hidden board.
// Showing it and the two video call-backs ask only that it exists.
void InstallScreen() {
  LobbyHooks::SetScreen(
      "UILuckySpin", [] { return Shown(Spin()) ? 1 : 0; },
      [] {
        if (UILuckySpin* s = Spin()) s->Show();
      },
      // A page switch closes the spin at once, also mid-spin.
      [] {
        if (UILuckySpin* s = Spin(); Shown(s)) s->HideNLockAni();
      });
  // The shop tab pressed again: the close button's way, refused mid-spin.
  LobbyHooks::SetAction("UILuckySpin.OnbtnClose", [] {
    if (UILuckySpin* s = Spin(); Shown(s)) s->OnbtnClose();
  });
  // The monthly VIP popup opened from a slot gives the board its effects back.
  LobbyHooks::SetAction("UILuckySpin.ShowEffects", [] {
    if (UILuckySpin* s = Spin(); Shown(s)) s->EnableEffect(true);
  });
  LobbyHooks::SetAction("UILuckySpin.PushTurnOn", [] {
    if (UILuckySpin* s = Spin(); Shown(s)) s->PushTurnOn();
  });
  LobbyHooks::SetAction("UILuckySpin.HideNLockAni", [] {
    if (UILuckySpin* s = Spin(); Shown(s)) s->HideNLockAni();
  });
  LobbyHooks::SetAction("UILuckySpin.Setup", [] {
    if (UILuckySpin* s = Spin(); Shown(s)) s->Setup();
  });
  LobbyHooks::SetAction("UILuckySpin.RenewLuckySpin", [] {
    if (UILuckySpin* s = Spin(); Shown(s)) s->RenewLuckySpin();
  });
  // The daily quest's shortcut opens the spin the way the shop's entry does.
  LobbyHooks::SetAction("UICashShop.OnBtnLuckySpin", [] { LobbyHooks::Show("UILuckySpin"); });
  // Queries answer with an int, so flags become 1 or 0, and a missing spin counts as 0. These
  // flags are also read from a spin that is not shown.
  LobbyHooks::SetQuery("UILuckySpin.free_roulette", [] { return Spin() != nullptr && Spin()->free_roulette() ? 1 : 0; });
  LobbyHooks::SetQuery("UILuckySpin.use_max", [] { return Spin() != nullptr && Spin()->use_max() ? 1 : 0; });
  LobbyHooks::SetQuery("UILuckySpin.use_delay", [] { return Spin() != nullptr && Spin()->use_delay() ? 1 : 0; });
  // One lambda serves both names below, so the two cannot give different answers.
  const auto viewing = [] { return Spin() != nullptr && Spin()->view_product() ? 1 : 0; };
  LobbyHooks::SetQuery("UILuckySpin.view_product", viewing);
  LobbyHooks::SetQuery("UILuckySpin.ViewProduct", viewing);
  LobbyHooks::SetQuery("UILuckySpin.AvailableRemainMs", [] {
    UILuckySpin* s = Spin();
    // A spin without its roulette data counts as no record, just like a missing spin.
    if (s == nullptr || s->user_roulette() == nullptr) return kNoRecord;
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(s->user_roulette()->available_remain_time()).count();
    // The count is 64 bits wide, while an int ends at 2147483647 ms, a little under 25 days. A
    // wait of 30 days is 2592000000 ms: a bare cast would not keep it, so it goes out as INT_MAX.
    return static_cast<int>(std::clamp<int64_t>(ms, INT_MIN + 1, INT_MAX));
  });
  // The rewarded video's call-backs.
  PlatformUi& ui = PlatformUi::current();
  // Asks only that the spin exists, so the result of a video still arrives when the board is not
  // visible at that moment.
  ui.lucky_spin_succeeded = [] {
    if (UILuckySpin* s = Spin()) s->SucceededAdView();
  };
  ui.lucky_spin_btn_off = [] {
    if (UILuckySpin* s = Spin()) s->OnVideoSkipped();
  };
}

// Returns null if the menu, its castle button or the icon is absent.
engine::Transform* CastleIcon() {
  UIMenu* menu = UIMenu::instance();
  if (menu == nullptr) return nullptr;
  UIMenu_Button* castle = menu->btns_menu_bottom[UIMenuPage::kCastle];
  return castle != nullptr && castle->icon != nullptr ? &castle->icon->transform() : nullptr;
}

void InstallServices() {
  EventHooks& h = EventHooks::Get();
  h.routine_host = []() -> engine::Component* { return UIMain::instance(); };
  h.menu_buttons_enable = [](bool on) {
    if (UIMenu* menu = UIMenu::instance()) menu->SetMenuBtnsEnable(on);
  };
  h.menu_move_icon_count = [](int n) {
    if (UIMenu* menu = UIMenu::instance()) menu->SetMoveIconCount(n);
  };
  h.menu_castle_icon = CastleIcon;
  h.menu_object = []() -> engine::GameObject* { return UIMenu::instance() != nullptr ? UIMenu::instance()->gameObject() : nullptr; };
  h.account_lock_save = [] {
    if (UIAccount* a = UIAccount::instance()) a->LockUpdate_SaveValue();
  };
  h.account_product_stop = [] {
    if (UIAccount* a = UIAccount::instance()) a->ProductStop();
  };
  h.account_count_up = [](int32_t type, const std::vector<int32_t>& steps, const std::vector<int64_t>& totals) {
    if (UIAccount* a = UIAccount::instance()) a->SetupObainIncrease2(type, steps, totals);
  };
  h.account_icon = [](int32_t type) -> engine::Transform* {
    UIAccount* a = UIAccount::instance();
    if (a == nullptr) return nullptr;
    // The type is split at 30: 29 gives the gold icon, 30 the ruby one. There is no third outcome,
    // so an unknown type below 30 also gets gold.
    engine::Image* icon = type >= 30 ? a->icon_ruby : a->icon_gold;
    return icon != nullptr ? &icon->transform() : nullptr;
  };
  h.account_object = []() -> engine::GameObject* { return UIAccount::instance() != nullptr ? UIAccount::instance()->gameObject() : nullptr; };
  // Runs by name; CardPackLobbyLink registers this action, so it has an effect only after that
  // link's Install.
  h.prepare_card_state = [] { LobbyHooks::Run("UIOpenCardPack.PrepareCardState"); };
  h.prepare_upgrade_info = [] { LobbyHooks::Run("UIUpgradeComplete.PrepareUpgradeInfo"); };
  h.show_video = [](EventHooks::Action watched, EventHooks::Action cancel) {
    AdManager* ads = AdManager::instance();
    if (ads == nullptr) {
      // With no ad manager there is no video to wait for, so the spin counts as watched at once.
      // An Action may be empty, and calling an empty one would fail, hence the test. When ads do
      // exist, watched is not used at all: success arrives through lucky_spin_succeeded, set in
      // InstallScreen, and only cancel is handed on.
      if (watched) watched();
      return;
    }
    // The video service calls the spin back itself when watched or skipped.
    ads->ShowContentForVideoReward(AdManager::VideoRewardType::LuckySpin, std::move(cancel));
  };
  h.daily_quest_banner = [] {
    if (UIDailyQuest* d = UIDailyQuest::instance()) d->CheckNShowCompleteBanner(UIDailyQuest::roulette, 0.0f);
  };
  h.shop_entry_refresh = [] {
    if (UICashShop* shop = UICashShop::instance()) shop->SetupLuckySpin();
  };
  h.shop_remain_time_refresh = [] { LobbyHooks::Run("UICashShop.SetupRoulletRemainTime"); };
  h.show_new_card = [](int32_t ref_id) {
    UIUpgradeComplete* popup = UIUpgradeComplete::instance();
    auto card = UserDataManager::instance().FindCard(ref_id);
    // The card must already be in the user data under this id. If it is not found, or the popup
    // has no slot, no screen opens.
    if (popup == nullptr || popup->ui_item_new_card == nullptr || card == nullptr) return;
    UIDeck_SlotRow_Item* slot = popup->ui_item_new_card;
    slot->Setup(std::move(card), {});
    // Hidden after Setup and before the popup shows the slot, so that Setup cannot bring the label
    // back and it is not seen for a moment.
    if (slot->txt_count != nullptr) slot->txt_count->gameObject()->SetActive(false);
    popup->Show_NewCard(slot);
  };
  h.new_card_shown = [] { return LobbyHooks::Shown("UIUpgradeComplete"); };
  h.season_end_busy = [] {
    // One of the three signs is enough. The is_product answer counts by itself, even when
    // UISeasonEnd is not shown.
    return LobbyHooks::Shown("UISeasonEnd") || LobbyHooks::Ask("UISeasonEnd.is_product") != 0 ||
           LobbyHooks::Shown("UIChallengeSeasonEnd");
  };
  h.monthly_popup = [](int32_t ref_id) {
    if (UIMonthlyAmount* popup = UIMonthlyAmount::instance()) popup->Show(ref_id, 0);
  };
  h.show_stacked = [] { TurnOnManager::Show_UI(); };
  h.spin_reports = [] {
    InfoCollecterClient& collector = InfoCollecterClient::instance();
    // Confirmed first and sent second, so that a mission step completed by this very spin can go
    // out with the same report.
    collector.CheckConfirmStoryReward(kStoryLuckySpin, 0, 0);
    collector.SendCompleteMission();
  };
  h.play_sound = [](std::string_view name, int limit) {
    // The name is hashed before the call, so the string behind the view has to live only as long
    // as this hook runs.
    if (SoundControl* sound = SoundControl::instance()) sound->PlayUISound(engine::NameHash(name), limit);
  };
  h.pack_total_cards = [](int32_t pack_id, int32_t league_id) -> std::optional<int32_t> {
    // The key joins pack and league, so the same pack can have a different total in each league.
    const int32_t key = RefCardPackResult::MakeKey(pack_id, league_id);
    // An empty optional says that there is no row for this pack and league, which the caller can
    // tell from a total of 0. Asking first also means that GetRefData is called only for a key
    // that exists.
    if (!RefDataManager::ContainsRefData<RefCardPackResult>(key)) return std::nullopt;
    return UICardPackInfo::TotalcountCalculation(RefDataManager::GetRefData<RefCardPackResult>(key));
  };
}

UIEventPlate* Plate() { return UIEventPlate::instance(); }

// The treasure board: its screen and calls for the lobby (the daily reset's
// due time and redraw, the ticket banner after a match), and what it asks
// of the lobby before its banner shows.
void InstallPlate() {
  LobbyHooks::SetScreen(
      "UIEventPlate", [] { return Shown(Plate()) ? 1 : 0; },
      [] {
        // Show works on a hidden board, so the guard is existence alone. Closing, in contrast,
        // requires a board that is shown, so a close by name does not press the button of a hidden
        // one.
        if (UIEventPlate* p = Plate()) p->Show();
      },
      [] {
        if (UIEventPlate* p = Plate(); Shown(p)) p->OnBtnClose();
      });
  LobbyHooks::SetAction("UIEventPlate.RefreshText", [] {
    // Redraws only a visible board. Check_n_Show below also runs on a hidden one, since it may
    // have to bring the board up.
    if (UIEventPlate* p = Plate(); Shown(p)) p->RefreshText();
  });
  LobbyHooks::SetAction("UIEventPlate.Check_n_Show", [] {
    if (UIEventPlate* p = Plate()) p->Check_n_Show();
  });
  LobbyHooks::SetQuery("UIEventPlate.ResetRemainMs", [] {
    UIEventPlate* p = Plate();
    if (p == nullptr || p->user_event_treasure() == nullptr) return kNoRecord;
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(p->user_event_treasure()->remain_reset_time()).count();
    // Clamped like the spin's time, which keeps INT_MIN free for kNoRecord. A reset five seconds
    // overdue would go out as -5000, so callers must compare with kNoRecord and not merely test
    // for a negative number.
    return static_cast<int>(std::clamp<int64_t>(ms, INT_MIN + 1, INT_MAX));
  });
  EventHooks& h = EventHooks::Get();
  h.confirm_event_shop = [] { LobbyHooks::Run("UIMenu_Button_Shop.ConfirmEventShop"); };
  h.shop_notice_shown = [] { return LobbyHooks::Shown("UIShopNotice"); };
  // Ask returns an int, and every value other than 0 counts as yes.
  h.hero_win_products = [] { return LobbyHooks::Ask("UIHeroWinComplete.is_product") != 0; };
  h.rank_up_shown = [] { return LobbyHooks::Shown("UIRankUp"); };
  h.rookie_league_rank_up = [] {
    const UIMainBattle* page = UIMainBattle::instance();
    // A missing battle page answers false, so it does not hold the banner back.
    return page != nullptr && page->IsRankUpInRookieLeague();
  };
}

// The event-coin shop: its screen for the lobby, and the cash shop page's
// entries of the event-coin shop and of the treasure board.
void InstallEventShop() {
  // The lobby can ask about this shop and close it, but showing it by name does nothing. It is
  // opened with a coin row instead, as event_shop_show in CardPackLobbyLink does.
  LobbyHooks::SetScreen(
      "UIEventShop", [] { return Shown(UIEventShop::instance()) ? 1 : 0; }, [] {},
      [] {
        if (UIEventShop* s = UIEventShop::instance(); Shown(s)) s->OnBtnClose();
      });
  UICashshop_EventShopSlot::on_setup = [](UICashshop_EventShopSlot& slot, bool plate) {
    EventShopSlotView* view = EventSamples::EventShopSlot(*slot.gameObject());
    // The same slot view serves both entries: plate true lays it out for the treasure board, false
    // for the event-coin shop.
    plate ? view->Setup_EventPlate() : view->Setup();
  };
  // The slot view has the whole cash shop page set up again through its lobby name, so it needs no
  // pointer to the page.
  EventShopSlotView::rebuild_page = [] { LobbyHooks::Run("UICashShop.Setup"); };
  EventHooks& h = EventHooks::Get();
  h.card_pack_reveal_shown = [] { return LobbyHooks::Shown("UIOpenCardPack"); };
}

// The banner's event view: a new attendance step, treasure tickets gained
// (with the treasure board's current event).
void InstallBanner() {
  // view_setup() returns a shared table, and this link owns only the two fields set here.
  UINotiBanner::ViewSetup& v = UINotiBanner::view_setup();
  v.attendance_slot = [](engine::GameObject& view, const UserAttendanceSlot& slot) {
    // The pointer refers to the caller's slot and is meant for this call; it must not be kept
    // beyond the slot's life.
    EventSamples::BannerItem(view)->SetupAttendance(&slot);
  };
  v.treasure = [](engine::GameObject& view, const EventTreasureClientData& data, int32_t amount) {
    // The board is not required: without one, or without a current event, current is null and the
    // banner is set up with the gained tickets alone. The pointer is borrowed from the board's
    // record and owns nothing.
    const UserEventTreasure* current = Plate() != nullptr ? Plate()->user_event_treasure().get() : nullptr;
    EventSamples::BannerItem(view)->SetupTreasureEvent(&data, amount, current);
  };
}

}  // namespace

namespace EventLobbyLink {

// No two of these functions set the same hook or lobby name, so their order can be changed freely.
// A new hook should keep to that, or the later function would silently replace the earlier one's.
void Install() {
  InstallScreen();
  InstallServices();
  InstallBanner();
  InstallEventShop();
  InstallPlate();
}

void Uninstall() {
  // One assignment clears what InstallServices, InstallEventShop and InstallPlate put in the
  // table. The banner's table is cleared field by field, so that other entries in it survive.
  EventHooks::Get() = {};
  UINotiBanner::view_setup().attendance_slot = {};
  UINotiBanner::view_setup().treasure = {};
  UICashshop_EventShopSlot::on_setup = {};
  EventShopSlotView::rebuild_page = {};
}

}  // namespace EventLobbyLink
