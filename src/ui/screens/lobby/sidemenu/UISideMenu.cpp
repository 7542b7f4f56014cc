/*
 * Runs the side menu: it shows and hides the bars, times their slide-ins and answers the buttons.
 * InitSingleton hides the optional slots and collects the slide animations once; ShowSideUI later
 * reuses those lists, setting the delays before it activates the bars. Most buttons fold the
 * sub-menu or open a screen by name through LobbyHooks, while web pages go through SideMenuLinks.
 * The game-services panel keeps its state in _google_expand and is closed whenever the bars are
 * switched.
 */
#include "ui/screens/lobby/sidemenu/UISideMenu.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "net/client/HttpClient.h"
#include "platform/SignIn.h"
#include "refdata/RefDataManager.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/constants/Const.h"
#include "refdata/constants/ConstKeys.h"
#include "refdata/events/RefAttendance.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/anim/ShowAnimation.h"
#include "ui/framework/popup/UIPopupRoot.h"
#include "ui/framework/sound/SoundControl.h"
#include "ui/framework/widgets/buttons/QButton.h"
#include "ui/screens/lobby/LobbyHooks.h"
#include "ui/screens/lobby/UIMenu.h"
#include "ui/screens/lobby/badges/MenuBadges.h"
#include "ui/screens/lobby/badges/UIMenu_Button_Shop.h"
#include "ui/screens/lobby/sidemenu/SideMenuLinks.h"
#include "userdata/LocalPref.h"
#include "userdata/UserDataManager.h"
#include "userdata/events/RouletteAttendanceData.h"

namespace {

constexpr int kDailyAttendance = 1;
constexpr int kOpenAttendance = 0;
constexpr int kCodeNewCard = 0;

void Play(int32_t sound) {
  // Without a SoundControl instance the press stays silent and the handler goes on.
  if (SoundControl* s = SoundControl::instance()) s->PlayUISound(sound, 1);
}

void HideSubmenu() { LobbyHooks::Run("UIMenu_Button_Submenu.HideSubmenu"); }

void SetShown(engine::GameObject* o, bool shown) {
  if (o != nullptr) o->SetActive(shown);
}

// Reads the slot's own flag and not whether it can be seen: the delays are worked out while the
// bars are still hidden, and a slot that is on must count even then.
bool ParentActive(const ShowAnimation* ani) {
  const engine::GameObject* parent = ani->gameObject()->parent();
  return parent != nullptr && parent->activeSelf();
}

}  // namespace

void UISideMenu::InitSingleton() {
  UISingleton<UISideMenu>::InitSingleton();
  gameObject()->SetActive(false);
  // Slots 1 and 2 stay on. Of the hidden ones, RenewAttendanceData can bring back slot 3 and
  // ShowSideUI slot 6.
  for (int slot : {0, 7, 6, 5, 3, 4}) SetShown(btns_right[static_cast<size_t>(slot)], false);
  if (btns_left[kSkipSlot] != nullptr) btns_left[kSkipSlot]->gameObject()->SetActive(false);
  // A tall, narrow screen: both bars move up to clear the castle.
  if (const auto* rect = gameObject()->GetComponent<engine::RectTransform>()) {
    for (engine::GameObject* bar : {left_bar, right_bar}) {
      if (bar == nullptr) continue;
      auto* bar_rect = bar->GetComponent<engine::RectTransform>();
      const Vector2f at = bar_rect->anchoredPosition();
      // On 1080 x 2340 the ratio is 0.46, below 0.56, so the bar goes to 388. On 1080 x 1920 it is
      // 0.5625, and the bar keeps its height.
      bar_rect->SetAnchoredPosition({at.x, BarY(rect->size(), at.y)});
    }
  }
  BuildAnimationLists();
}

// The right bar's and the bottom group's animations, hidden ones too, in
// the order of their slots; the left bar's whose slot is shown now.
void UISideMenu::BuildAnimationLists() {
  _list_right_ani.clear();
  _list_left_ani.clear();
  for (engine::GameObject* group : {right_bar, right_bottom}) {
    if (group == nullptr) continue;
    // `true` takes in inactive objects, which is needed because InitSingleton has already switched
    // off the menu and several slots.
    for (ShowAnimation* ani : group->GetComponentsInChildren<ShowAnimation>(true)) _list_right_ani.push_back(ani);
  }
  // The key is the slot's index within its own group, so the two groups interleave: the sample
  // layout gives Plug, Mail, Wardrobe, Ranking and so on. On equal indexes the stable sort leaves
  // the right bar's slot first, because that bar was collected first.
  std::stable_sort(_list_right_ani.begin(), _list_right_ani.end(), [](const ShowAnimation* a, const ShowAnimation* b) {
    return a->gameObject()->parent()->GetSiblingIndex() < b->gameObject()->parent()->GetSiblingIndex();
  });
  if (left_bar != nullptr) {
    for (ShowAnimation* ani : left_bar->GetComponentsInChildren<ShowAnimation>(true)) {
      if (ParentActive(ani)) _list_left_ani.push_back(ani);
    }
  }
}

void UISideMenu::InitUserData() {
  UISingleton<UISideMenu>::InitUserData();
  RenewAttendanceData();
}

void UISideMenu::Show() {
  UISingleton<UISideMenu>::Show();
  LobbyHooks::Run("UIMenu_Button_Option.check_n_UpdateAlarm");
  LobbyHooks::Run("UIMenu_Button_DailyQuest.RefreshNoti");
  LobbyHooks::Run("UIMenu_Button_NewNotice.SetupNoticeBanner");
}

// Only the first daily attendance counts: a later one still open does not
// bring the button back once the first is complete.
void UISideMenu::RenewAttendanceData() {
  if (!UserDataManager::is_instance_created()) return;
  for (const auto& [id, attendance] : UserDataManager::instance().attendance_manager().dic_attendance()) {
    if (attendance == nullptr) continue;
    const RefAttendance* row = RefDataManager::GetRefData<RefAttendance>(attendance->attend_id);
    // Other kinds of attendance are passed over, and the first daily one ends the loop whatever
    // its status. With a completed daily entry followed by an open one, the button is not shown.
    if (row == nullptr || row->type != kDailyAttendance) continue;
    if (attendance->status == kOpenAttendance) {
      SetShown(btns_right[kAttendanceSlot], true);
      LobbyHooks::Run("UIMenu_Button_Attendance.RefreshIcon");
    }
    return;
  }
}

// The left bar stands for all three groups, which ShowSideUI switches together. Without a left bar
// the answer is false.
bool UISideMenu::bars_shown() const { return left_bar != nullptr && left_bar->activeSelf(); }

void UISideMenu::ShowSideUI(bool b) {
  // A repeated show is dropped, so bars that are already out keep their slides and delays. A
  // repeated hide runs through.
  if (b && bars_shown()) return;
  if (b) LockAppear_LeftBtns(false);
  CollapsePanelNow();
  // This comes before the delays are dealt out, because RefreshSetupShowDelay skips hidden slots
  // and this one has to get its turn.
  if (platform::SignIn::primaryActive()) SetShown(btns_right[kAchievementSlot], true);
  if (b) {
    // The delays must be in place before the loop below activates the bars, since showing them
    // plays the slides.
    RefreshSetupShowDelay();
    LobbyHooks::Run("UIMenu_Button_NewNotice.SetupNoticeBanner");
    LobbyHooks::Run("UIMenu_Button_DailyQuest.RefreshNoti");
  }
  for (engine::GameObject* bar : {left_bar, right_bar, right_bottom}) SetShown(bar, b);
  LobbyHooks::Run("UIMenu_Button_Option.check_n_UpdateAlarm");
}

void UISideMenu::ShowSideUI(bool b, float delay_time) { StartCoroutine(DelayedShow(b, delay_time)); }

engine::Routine UISideMenu::DelayedShow(bool b, float delay_time) {
  // Whether the bars are already out is tested after the wait. A waiting call is not withdrawn by
  // later ones; it applies its `b` when its time comes.
  co_await engine::WaitForSeconds(delay_time);
  ShowSideUI(b);
}

void UISideMenu::LockAppear_LeftBtns(bool b) {
  // Both lists are covered, so the right bar and the bottom group are locked or released along
  // with the left bar.
  for (auto* list : {&_list_left_ani, &_list_right_ani}) {
    for (ShowAnimation* ani : *list) ani->lock_appear = b;
  }
}

void UISideMenu::RefreshSetupShowDelay() {
  int k = 0;
  for (ShowAnimation* ani : _list_right_ani) {
    if (!ParentActive(ani)) continue;
    // The counter moves on for shown slots alone, so hidden ones leave no gap: if the first, third
    // and fourth entries are shown, they start at 0, 0.05 and 0.10 s.
    ani->startDelay = static_cast<float>(k++) * kStagger;
  }
}

// ---- the game-services panel ----

void UISideMenu::CollapsePanelNow() {
  // Cleared even when there is no panel, so that the next press counts as unfolding.
  _google_expand = false;
  if (canvas_play_google == nullptr) return;
  engine::Tweens::cancel(*canvas_play_google->gameObject());
  canvas_play_google->gameObject()->SetActive(false);
}

// Needs a non-null canvas_play_google, which OnBtnPlayGoogle checks. Earlier tweens are cancelled
// first, so that two never drive the same panel.
void UISideMenu::TweenPanel(bool expand) {
  engine::GameObject& panel = *canvas_play_google->gameObject();
  auto* rect = panel.GetComponent<engine::RectTransform>();
  engine::Tweens::cancel(panel);
  if (expand) panel.SetActive(true);
  const float from = expand ? kPanelNarrow : kPanelWide;
  const float to = expand ? kPanelWide : kPanelNarrow;
  // Each run starts from a full end width. A press while the panel is 80 wide on its way to 112
  // sets it to 112 and folds it to 56 from there.
  rect->SetSize({from, kPanelHeight});
  engine::Tweens::alphaCanvas(*canvas_play_google, expand ? 1.0f : 0.0f, kPanelSeconds);
  engine::Tweens::size(*rect, {to, kPanelHeight}, kPanelSeconds).setOnComplete([this, expand] {
    if (canvas_play_google == nullptr) return;
    engine::Tweens::cancel(*canvas_play_google->gameObject());
    // Folding keeps the panel active until the size tween ends, so that the movement can be seen.
    if (!expand) canvas_play_google->gameObject()->SetActive(false);
  });
}

void UISideMenu::OnBtnPlayGoogle() {
  _google_expand = !_google_expand;
  if (canvas_play_google != nullptr) TweenPanel(_google_expand);
}

// ---- buttons ----

void UISideMenu::OnBtnManagementCastle() {
  HideSubmenu();
  UIPopupRoot* popups = UIPopupRoot::instance();
  // When this returns true the deck does not open and the bars stay out, though the sub-menu has
  // already been folded.
  if (popups != nullptr && popups->CheckInduceUpdates_Client(std::string(Const::Update_Newcard), kCodeNewCard)) return;
  ShowSideUI(false);
  LobbyHooks::Show("UIDeck");
}

void UISideMenu::OnBtnOption() { LobbyHooks::Show("UIOption"); }

void UISideMenu::OnBtnRanking() {
  HideSubmenu();
  LobbyHooks::Show("UIRanking");
}

void UISideMenu::OnBtnBattleRecord() {
  HideSubmenu();
  LobbyHooks::Run("UIBattleLog.SetupShowState.SideMenu");
  LobbyHooks::Show("UIBattleLog");
}

void UISideMenu::OnBtnSubmenu() {
  Play(Const::UISound_Default_Cute_Touch);
  LobbyHooks::Run("UIMenu_Button_Submenu.ToggleSubmenu");
}

void UISideMenu::OnBtnNotice() {
  HideSubmenu();
  LobbyHooks::Show("UINotice");
}

void UISideMenu::OnBtnMail() {
  HideSubmenu();
  LobbyHooks::Show("UIMail");
}

void UISideMenu::OnBtnAchievements() { LobbyHooks::Show("UIAchievement"); }

void UISideMenu::OnTempTutorial() {
  // Blocks a second press, which would start SkipTutorial again. SetSkipShown makes the button
  // pressable once more.
  if (btns_left[kSkipSlot] != nullptr) btns_left[kSkipSlot]->set_interactable(false);
  Play(Const::UISound_Default_Touch01);
  if (UIMenu* menu = UIMenu::instance()) menu->StartCoroutine(menu->SkipTutorial());
}

void UISideMenu::OnBtnPlayAchievement() {
  if (platform::SignIn::primaryActive()) platform::SignIn::ShowAchievements();
}

void UISideMenu::OnBtnPlug() {
  // Written before the hooks run, so UpdateState already finds the visit recorded. It is recorded
  // even when no "Cafe_Plug.Show" hook exists and nothing opens.
  LocalPref::setInt(Const::PrefID_FirstPlugView, 1);
  LobbyHooks::Run("UIMenu_Button_Submenu.UpdateState");
  if (!LobbyHooks::Has("Cafe_Plug.Show")) return;
  Play(Const::UISound_Default_Touch01);
  LobbyHooks::Run("Cafe_Plug.Show");
}

// The first press asks before leaving the game and remembers that it asked,
// whatever the answer; later presses open the page at once.
void UISideMenu::OnBtnDiscord() {
  Play(Const::UISound_Default_Touch01);
  const std::string url = StringManager::FindUIString("DISCORD_URL");
  // An empty text, or the key itself in its place, counts as no address; the press then ends
  // without being remembered.
  if (url.empty() || url == "DISCORD_URL") return;
  UIPopupRoot* popups = UIPopupRoot::instance();
  if (LocalPref::getInt(Const::PrefID_FirstDiscordView, 0) != 0 || popups == nullptr) {
    SideMenuLinks::Open(url);
  } else {
    // The handler holds its own copy of `url`, because the answer comes after this method has
    // returned.
    popups->SpawnPopup(UIPopupRoot::BuiltInType::ConfirmOpenURL, StringManager::FindUIString("POPUP_COMMON_TITLE"),
                       StringManager::FindUIString("DISCORD_DESC"), [url](UIPopup&) { SideMenuLinks::Open(url); },
                       nullptr);
  }
  // Written after the test above has read it; set any earlier, it would skip the question on the
  // first press too. The badge is updated last, with the new value in place.
  LocalPref::setInt(Const::PrefID_FirstDiscordView, 1);
  if (UIMenu_Button_Discord* badge = UIMenu_Button_Discord::instance()) badge->UpdateNoti();
}

void UISideMenu::OnBtnYouTube() {
  SideMenuLinks::Open(SideMenuLinks::video_channel_url);
  if (UIMenu_Button_Youtube* badge = UIMenu_Button_Youtube::instance()) badge->UpdateNoti();
}

void UISideMenu::OnBtnSequenceEvent() {
  HideSubmenu();
  Play(Const::UISound_CardOpen);
  LobbyHooks::Show("UIEventReward2");
}

void UISideMenu::OnBtnWardrobe() { LobbyHooks::Show("UIWardrobe"); }

// The research screen's own entry hides the shop's package badge and the
// sub-menu before it opens.
void UISideMenu::OnBtnResearch() { LobbyHooks::Show("UIUserSkillTree"); }

void UISideMenu::OnBtnDailyQuest() {
  if (UIMenu_Button_Shop* shop = UIMenu_Button_Shop::instance()) shop->ActivePackageNoti(false);
  HideSubmenu();
  LobbyHooks::Show("UIDailyQuest");
}

void UISideMenu::SetSkipShown(bool shown) {
  QButton* skip = btns_left[kSkipSlot];
  if (skip == nullptr) return;
  skip->gameObject()->SetActive(shown);
  // Undoes the block that OnTempTutorial sets, and does so on hiding as well, so the next offer
  // starts out pressable.
  skip->set_interactable(true);
}

void UISideMenu::OnBtnCoupon() {
  LobbyHooks::Run("UIInputCoupon.Show");
}
