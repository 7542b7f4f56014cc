/*
 * Drives the battle-log screen from opening to closing. Show installs the row-fill callback,
 * selects the first tab and starts a query; the answer is filtered into list_match_log_, and the
 * recycling list then asks for its rows by index through SetupBattleLog. The second tab, the map
 * tooltip and the video capture are reached through HistoryHooks, where an unset hook is skipped.
 * Work that finishes later and touches the screen holds an engine::Ref and checks it first. A
 * keep-open flag decides whether OnDisable switches the screen off.
 */
#include "ui/screens/history/UIBattleLog.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/LoopScrollRect.h"
#include "net/client/HttpClient.h"
#include "refdata/constants/AnimationIds.h"
#include "replay/UserMatchLogManager.h"
#include "ui/framework/anim/PopupAnimation.h"
#include "ui/framework/back/BackButtonHandler.h"
#include "ui/framework/anim/TurnOnManager.h"
#include "ui/framework/anim/UIBlurredBackground.h"
#include "ui/framework/sound/SoundControl.h"
#include "ui/screens/history/HistoryHooks.h"
#include "ui/screens/history/UIBattleLog_Item.h"
#include "userdata/battlelog/UserMatchLog4.h"

namespace {

constexpr int32_t kTutorial = 3;
constexpr int32_t kTraining = 4;
const engine::Color kTapColor{0.55f, 0.58f, 0.65f, 1.0f};

void Sound(int32_t id) {
  if (SoundControl* sound = SoundControl::instance()) sound->PlayUISound(id, 1);
}

int32_t LocalUser() { return HttpClient::instance().ClientID(); }

// Without a capture service on this platform the record button stays hidden.
bool CanCapture() { return static_cast<bool>(HistoryHooks::Get().capture.capabilities); }

}  // namespace

void UIBattleLog::InitSingleton() {
  UISingleton::InitSingleton();
  if (img_loading != nullptr) img_loading->SetActive(false);
  gameObject()->SetActive(false);
}

void UIBattleLog::InitUserData() { ShowRecordBtn(CanCapture()); }

// The row callback must be in place before LoadMatchLog, because a finished query refills the list
// and the cells ask for their content through it. It is one slot shared by the rows, so it
// captures a Ref and does nothing once the screen is gone. OnTap(0) returns at once when the first
// tab is already selected.
void UIBattleLog::Show(int32_t user_id, int64_t match_id) {
  if (background != nullptr) background->SnapScreen();
  engine::Ref<UIBattleLog> self(this);
  UIBattleLog_Item::SetLogEvent() = [self](UIBattleLog_Item* row, int index) {
    if (UIBattleLog* log = self.get()) log->SetupBattleLog(row, index);
  };
  MapTooltipListen(true);
  OnTap(0);
  UIBase::Show();
  LoadMatchLog(user_id, match_id);
  Sound(Const::UISound_Deck);
}

// The old records go at once, but the list keeps its old count until the answer arrives; a row
// asked for in between falls outside the empty list and is hidden by SetupBattleLog. is_my_log_ is
// set here because each row reads it to decide whether to show its age.
void UIBattleLog::LoadMatchLog(int32_t user_id, int64_t match_id) {
  if (img_loading != nullptr) img_loading->SetActive(true);
  is_my_log_ = user_id == LocalUser();
  list_match_log_.clear();
  UserMatchLogManager* logs = UserMatchLogManager::instance();
  engine::Ref<UIBattleLog> self(this);
  const auto fill = [self, user_id](const std::vector<std::shared_ptr<UserMatchLog4>>& list) {
    UIBattleLog* screen = self.get();
    if (screen == nullptr) return;
    const bool mine = user_id == LocalUser();
    // The answer replaces the list, so a second answer cannot append to the first.
    screen->list_match_log_.clear();
    for (const auto& record : list) {
      if (record == nullptr || record->match_type == kTutorial) continue;
      if (!mine && record->match_type == kTraining) continue;
      screen->list_match_log_.push_back(record);
    }
    if (screen->loop_scroll_rect != nullptr) {
      screen->loop_scroll_rect->totalCount = static_cast<int>(screen->list_match_log_.size());
      screen->loop_scroll_rect->RefillCells(0);
    }
    if (screen->txt_not_exist_log_msg != nullptr) screen->txt_not_exist_log_msg->SetActive(screen->list_match_log_.empty());
    if (screen->img_loading != nullptr) screen->img_loading->SetActive(false);
  };
  if (logs == nullptr) {
    // Without the manager an empty answer still runs, so the no-log message appears and the
    // loading image goes.
    fill({});
    return;
  }
  logs->queryMatchLog(user_id, match_id, fill);
}

void UIBattleLog::SetupBattleLog(UIBattleLog_Item* row, int index) {
  if (row == nullptr) return;
  if (index >= 0 && index < static_cast<int>(list_match_log_.size()) && list_match_log_[static_cast<size_t>(index)] != nullptr) {
    row->gameObject()->SetActive(true);
    row->Setup(list_match_log_[static_cast<size_t>(index)], false, true);
  } else {
    row->gameObject()->SetActive(false);
  }
}

// current_index_ starts at -1, so the first OnTap(0) gets past the early return. Index 0 shows the
// list and calls the hook with false, 1 does the reverse, and another index changes just the title
// colours.
void UIBattleLog::OnTap(int index) {
  if (index == current_index_) return;
  current_index_ = index;
  for (size_t i = 0; i < txt_root_title.size(); ++i) {
    if (txt_root_title[i] != nullptr) txt_root_title[i]->set_color(static_cast<int>(i) == index ? engine::Color{1, 1, 1, 1} : kTapColor);
  }
  const auto& best = HistoryHooks::Get().best_replay;
  if (index == 1) {
    if (!tr_root.empty() && tr_root[0] != nullptr) tr_root[0]->SetActive(false);
    if (best) best(true);
  } else if (index == 0) {
    if (!tr_root.empty() && tr_root[0] != nullptr) tr_root[0]->SetActive(true);
    if (best) best(false);
  }
}

// Hide releases the tooltip again, for callers that hide the screen without coming through here;
// on this path both tooltip hooks therefore run twice.
void UIBattleLog::OnClose() {
  MapTooltipListen(false);
  if (const auto& close = HistoryHooks::Get().map_tooltip_close) close();
  Sound(Const::UISound_Default_Touch03);
  if (auto* anim = gameObject()->GetComponent<PopupAnimation>()) anim->ResetCloseTween();
  TurnOnManager::Show_UI();
  Hide();
}

void UIBattleLog::Hide() {
  MapTooltipListen(false);
  if (const auto& close = HistoryHooks::Get().map_tooltip_close) close();
  UIBase::Hide();
}

// The button takes 32 units from the list: 561 becomes 529 and 565 becomes 533. The height follows
// activeInHierarchy, so a button switched on under an inactive parent leaves the list at full
// height.
void UIBattleLog::ShowRecordBtn(bool b) {
  if (tr_record == nullptr) return;
  tr_record->SetActive(b);
  const bool shown = b && tr_record->activeInHierarchy();
  if (rt_viewport != nullptr) rt_viewport->SetSize({rt_viewport->size().x, shown ? 529.0f : 561.0f});
  if (rt_in_base != nullptr) rt_in_base->SetSize({rt_in_base->size().x, shown ? 533.0f : 565.0f});
}

void UIBattleLog::SetDontDisable() {
  dont_disable_ = true;
  if (auto* anim = gameObject()->GetComponent<PopupAnimation>()) anim->LockCloseAniProcess();
  if (background != nullptr) background->SetDontDisable();
}

void UIBattleLog::OnEnable() {
  dont_disable_ = false;
  const auto& listening = HistoryHooks::Get().map_tooltip_listening;
  if (!listening || !listening()) MapTooltipListen(true);
}

void UIBattleLog::MapTooltipListen(bool listen) {
  if (const auto& hook = HistoryHooks::Get().map_tooltip_listen) hook(listen);
}

// An object still marked active is switched off itself, so it does not come back together with its
// parent. After SetDontDisable the mark stays, until OnEnable clears the flag.
void UIBattleLog::OnDisable() {
  if (!dont_disable_ && gameObject()->activeSelf()) gameObject()->SetActive(false);
}

void UIBattleLog::OnBtnPointerDown(engine::GameObject* go) {
  auto* row = go != nullptr ? go->GetComponent<UIBattleLog_Item>() : nullptr;
  if (row == nullptr || row->UserMatchLog() == nullptr || row->btn_mapinfo == nullptr) return;
  if (const auto& toggle = HistoryHooks::Get().map_tooltip_toggle) {
    toggle(row->UserMatchLog()->map_id, row->btn_mapinfo->gameObject()->GetComponent<engine::RectTransform>());
  }
}

void UIBattleLog::SetupShowState(bool show_side_menu) {
  for (engine::GameObject* o : {tr_background, tr_top_root, tr_base, tr_record}) {
    if (o != nullptr) o->SetActive(show_side_menu);
  }
  // Shown inside another screen, the back press belongs to that screen.
  if (back_btn_handler != nullptr) back_btn_handler->set_enabled(show_side_menu);
  // Runs after the loop, which has already set tr_record: it adds the capture condition and fits
  // the list height to the result.
  ShowRecordBtn(show_side_menu && CanCapture());
}

void UIBattleLog::LockPopupAni(bool lock_ani) {
  if (auto* anim = gameObject()->GetComponent<PopupAnimation>()) anim->only_hide = lock_ani;
}

namespace {

// Both functions are taken by value because the routine outlives the caller's lambdas. If
// wait_while is false at the first check, no frame is waited.
engine::Routine WaitThen(std::function<bool()> wait_while, std::function<void()> then) {
  while (wait_while()) co_await engine::NextFrame{};
  then();
}

}  // namespace

void UIBattleLog::DelayShow_BestReplay() {
  engine::Ref<UIBattleLog> self(this);
  auto loading = [self] {
    UIBattleLog* log = self.get();
    return log != nullptr && log->img_loading != nullptr && log->img_loading->activeSelf();
  };
  auto then = [self] {
    if (UIBattleLog* log = self.get()) log->OnTap(1);
  };
  if (const auto& run = HistoryHooks::Get().run_on_main) {
    run(loading, then);
  } else {
    StartCoroutine(WaitThen(loading, then));
  }
}

// Each step starts in the callback of the one before: capabilities, support, availability,
// overlay; a failing step ends the chain. Without sign-in the press does nothing, and the listener
// is registered once, on the first signed-in press.
void UIBattleLog::OnBtnRecodeMode() {
  const HistoryHooks::Capture& capture = HistoryHooks::Get().capture;
  const bool signed_in = capture.authenticated && capture.authenticated();
  if (!init_playgames_ && signed_in && capture.register_listener) {
    capture.register_listener();
    init_playgames_ = true;
  }
  if (!signed_in || !capture.capabilities) return;
  capture.capabilities([](const std::string& failed, bool all_present) {
    if (!failed.empty() || !all_present) {
      engine::LogWarning("Error: {0}", failed.empty() ? std::string("capabilities missing") : failed);
      return;
    }
    engine::Log("All requested capabilities are present.");
    const HistoryHooks::Capture& c = HistoryHooks::Get().capture;
    if (!c.capture_supported || !c.capture_supported()) {
      engine::LogWarning("Video capture is not supported!!");
      return;
    }
    if (!c.capture_available) return;
    c.capture_available([](const std::string& failed_now, bool available) {
      if (!failed_now.empty()) {
        engine::LogWarning("Error: {0}", failed_now);
        return;
      }
      if (!available) {
        engine::LogWarning("Video capture is unabailable. Is the overlay already open ?");
        return;
      }
      engine::Log("-- ShowCaptureOverlay --");
      if (const auto& show = HistoryHooks::Get().capture.show_overlay) show();
    });
  });
}
