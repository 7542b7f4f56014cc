/*
 * Keeps the guild chat list in step with the stored messages and decides whether new ones move the
 * reader. Setup runs on enabling and lists the messages from the newest end. After that
 * OnChatPolled rebuilds the sorted keys, and `_update_chat_state` says whether the list is
 * refilled or left where the reader scrolled to. Update refreshes the support countdown about once
 * a second, on a clock that Setup starts. InitSingleton has to record the heights of the 3v3 roots
 * before CheckWaitingRoom moves them, since each move is computed from those heights.
 */
#include "ui/screens/social/chat/UISocial_GuildPage.h"

#include <algorithm>
#include <chrono>
#include <string>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/LoopScrollRect.h"
#include "foundation/util/Util.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/constants/ConstKeys.h"
#include "refdata/constants/GameConst.h"
#include "refdata/strings/StringManager.h"
#include "social/guild/GuildDataManager.h"
#include "social/guild/GuildDataManager_Client.h"
#include "social/messages/GuildMessageManager_Client.h"
#include "ui/framework/anim/ShowAnimation.h"
#include "ui/framework/widgets/input/DragEventHandler.h"
#include "ui/screens/social/SocialHooks.h"
#include "ui/screens/social/UISocial.h"
#include "ui/screens/social/guild/GuildScreenKit.h"
#include "ui/screens/social/guild/UISocial_Guild_Item.h"
#include "userdata/LocalPref.h"

namespace {

namespace Authority = GameConst::Guild::MemberAuthority;

// Added to the local y of the 3v3 roots while the waiting room is live; Narrow() picks the second
// value.
constexpr float kRoomShift = 290.0f;
constexpr float kRoomShiftNarrow = 232.0f;

bool WaitingRoomLive() {
  const auto& live = SocialHooks::Get().waiting_room_live;
  return live && live();
}

void SetY(engine::GameObject* o, float y) {
  if (o == nullptr) return;
  Vector3f p = o->transform().localPosition();
  p.y = y;
  o->transform().SetLocalPosition(p);
}

}  // namespace

void UISocial_GuildPage::InitSingleton() {
  UISingleton<UISocial_GuildPage>::InitSingleton();
  if (Narrow() && tr_chat_root != nullptr) {
    if (auto* layout = tr_chat_root->GetComponent<engine::VerticalLayoutGroup>()) layout->padding.bottom = 0;
  }
  arr_root_height.clear();
  // A null root still gets an entry, 0, so that one index means the same root in both vectors.
  for (engine::GameObject* root : arr_root_3v3) arr_root_height.push_back(root != nullptr ? root->transform().localPosition().y : 0.0f);
}

bool UISocial_GuildPage::Narrow() const {
  const auto& screen = engine().screen();
  // Both sides are cast first, since whole-number division would cut 1920 / 1080 down to 1.
  // Without a height the screen counts as wide.
  return screen.height > 0 && static_cast<float>(screen.width) / static_cast<float>(screen.height) < UISocial::kWideAspect;
}

void UISocial_GuildPage::InitUserData() {
  _chat_max_count = GuildScreenKit::ConfigInt("common_max_chat_string");
  // Each login starts with older chat to fetch again.
  _not_call_prev_chat = false;
  prev_chat_guild_ = 0;
  if (drag_handler != nullptr) drag_handler->Setup([this] { OnMoveScroll(); });
}

void UISocial_GuildPage::OnEnable() {
  if (UISocial_GuildPage::instance() == this) Setup();
}

void UISocial_GuildPage::Update() {
  // Zero means Setup has not started the clock yet. The next mark is counted from now, so a long
  // pause costs one refresh and not a burst: due at 10.0 but reached at 14.3, the next is 15.3.
  if (_next_update_time <= 0.0f || engine().time().time() < _next_update_time) return;
  _next_update_time = engine().time().time() + 1.0f;
  CheckRequestTime();
}

void UISocial_GuildPage::Setup() {
  if (GuildScreenKit::IsGuildMember()) {
    const int32_t guild = GuildScreenKit::MyGuildId();
    // Another guild has a history of its own.
    if (guild != prev_chat_guild_) {
      prev_chat_guild_ = guild;
      _not_call_prev_chat = false;
    }
    RefreshMyGuild();
    // The refill works on totalCount, so the index is rebuilt before it.
    UpdateMessageIndex();
    RefillFromNewest(0);
    SetLastChatLocalTime();
    if (const auto& poll = SocialHooks::Get().chat_poll_in) poll(0.0f);
    // The list has just been put at its newest end, so the reader follows again, whatever state
    // the last visit left.
    _update_chat_state = update_basic;
    CheckWaitingRoom();
  }
  _next_update_time = engine().time().time() + 1.0f;
  CheckRequestTime();
  CheckNotiCount();
}

void UISocial_GuildPage::RefreshMyGuild() {
  if (!GuildDataManager_Client::has_instance()) return;
  GuildDataManager_Client::instance().GetGuildData(
      GuildScreenKit::MyGuildId(), [page = engine::Ref<UISocial_GuildPage>(this)](std::shared_ptr<GuildDataManager> d) {
        UISocial_GuildPage* p = page.get();
        if (p == nullptr || p->my_guild == nullptr) return;
        p->my_guild->gameObject()->SetActive(false);
        if (d != nullptr) p->my_guild->Setup(d);
      });
}

void UISocial_GuildPage::UpdateMessageIndex() {
  _list_message_key.clear();
  GuildMessageManager_Client::instance().dic_guild_message().ForEach(
      [this](int64_t key, const auto&) { _list_message_key.push_back(key); });
  // Ascending keys give the list its order, so the order in which ForEach visits the messages does
  // not matter.
  std::sort(_list_message_key.begin(), _list_message_key.end());
  if (loop_scroll_rect != nullptr) loop_scroll_rect->totalCount = static_cast<int>(_list_message_key.size());
}

void UISocial_GuildPage::RefillFromNewest(int offset) {
  // The row `offset` rows before the newest ends at the bottom edge, whole
  // however tall the rows above it are.
  if (loop_scroll_rect != nullptr) loop_scroll_rect->RefillCellsFromEnd(offset);
}

float UISocial_GuildPage::ChatPosition() const {
  if (loop_scroll_rect == nullptr) return 1.0f;
  const float most = loop_scroll_rect->maxOffset().y;
  const float at = loop_scroll_rect->scrollOffset().y;
  // A list that fits whole is at its newest end unless pulled past the top.
  if (most <= 0.0f) return at < 0.0f ? -1.0f : 1.0f;
  // With a largest offset of 2000, an offset of 1600 gives 0.8, which equals kFollowPosition.
  return at / most;
}

void UISocial_GuildPage::SetSrollToCell(int index) {
  if (loop_scroll_rect == nullptr || loop_scroll_rect->totalCount < index) return;
  if (index >= 0) {
    loop_scroll_rect->SrollToCell(index, 1000.0f);
    return;
  }
  // A negative index names no row but asks for a refresh after the messages changed. A reader who
  // has scrolled away is left in place; in the other states the list is refilled.
  if (_update_chat_state == update_not_required) return;
  RefillFromNewest(_prev_update_offset);
  // The offset serves one refill only. Left set, it would hold later refreshes the same number of
  // rows short of the newest message.
  _prev_update_offset = 0;
  _update_chat_state = update_basic;
}

void UISocial_GuildPage::ScrollValueChanged(Vector2f position) {
  // Scrolling switches only between following and not following. The send and fetch states are
  // left alone, so a scroll event cannot cancel the refill that SetSrollToCell(-1) does for them.
  if (_update_chat_state != update_not_required && _update_chat_state != update_basic) return;
  _update_chat_state = position.y >= kFollowPosition ? update_basic : update_not_required;
}

void UISocial_GuildPage::OnChatPolled() {
  // A hidden page also leaves the last-chat time as it was; Setup catches up on both when the page
  // is enabled.
  if (!gameObject()->activeInHierarchy()) return;
  if (!GuildMessageManager_Client::instance().update_message()) return;
  UpdateMessageIndex();
  SetSrollToCell(-1);
  CheckNotiCount();
  SetLastChatLocalTime();
}

void UISocial_GuildPage::CheckNotiCount() {
  const int count = GuildMessageManager_Client::instance().new_support_count();
  if (tr_noti != nullptr) tr_noti->SetActive(count >= 1);
  if (count >= 1 && txt_support_noti_count != nullptr) txt_support_noti_count->set_text(std::to_string(count));
}

void UISocial_GuildPage::CheckRequestTime() {
  GuildDataManager* mine = GuildScreenKit::MyStore();
  const auto support = mine != nullptr ? mine->User_Guild_CardSupport() : nullptr;
  // The cast drops fractions, so 900 ms left already counts as no wait. A missing store or support
  // record counts as no wait too.
  const int64_t seconds =
      support != nullptr ? std::chrono::duration_cast<std::chrono::seconds>(support->request_remain_time()).count() : 0;
  const bool waiting = seconds > 0;
  if (txt_request_remain_time != nullptr) {
    if (waiting) {
      txt_request_remain_time->set_text(StringManager::MakeTimeSpanString(StringManager::Duration::FromSeconds(seconds)));
    }
    // The parent is switched rather than the text, so whatever surrounds the countdown disappears
    // with it.
    if (engine::GameObject* parent = txt_request_remain_time->gameObject()->parent()) parent->SetActive(waiting);
  }
  if (txt_btn_support != nullptr) {
    txt_btn_support->set_text(StringManager::FindUIString(waiting ? "GUILD_DONATE_POPUP" : "GUILD_REQUEST_POPUP"));
  }
}

void UISocial_GuildPage::SetLastChatLocalTime() {
  LocalPref::setDateTimePrivate(Const::PrefID_GuildLastChatTime, Util::UtcNow());
  GuildMessageManager_Client::instance().ShowChat();
}

void UISocial_GuildPage::CheckWaitingRoom() {
  const bool live = WaitingRoomLive();
  const float shift = live ? (Narrow() ? kRoomShiftNarrow : kRoomShift) : 0.0f;
  if (live) {
    if (const auto& show = SocialHooks::Get().show_waiting_room) show();
  }
  if (tr_btn_root != nullptr) tr_btn_root->SetActive(!live);
  for (size_t i = 0; i < arr_root_3v3.size() && i < arr_root_height.size(); ++i) {
    // Starting from the recorded height keeps repeated calls from adding up: a root at 100 goes to
    // 390 on a wide screen however often this runs, and back to 100 when the room is no longer
    // live.
    SetY(arr_root_3v3[i], arr_root_height[i] + shift);
  }
}

void UISocial_GuildPage::LeaveWaitingRoom() {
  // The layout follows the hook here as well, so it stays shifted if the room is still reported
  // live.
  CheckWaitingRoom();
  UISocial* social = UISocial::instance();
  if (social == nullptr || social->show_animation == nullptr) return;
  social->show_animation->AppearAnimation();
}

void UISocial_GuildPage::SetGrayScale(bool grayscale) {
  for (engine::Button* button : arr_btn) {
    if (button == nullptr) continue;
    button->set_interactable(!grayscale);
    GuildScreenKit::Grey(button->gameObject()->GetComponent<engine::Image>(), grayscale);
  }
  for (engine::Image* image : arr_child_image) GuildScreenKit::Grey(image, grayscale);
}
