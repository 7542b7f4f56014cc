/*
 * Fills the waiting screen from the match starter's room, then has the starter enter that room
 * with this screen as its listener. The starter's callbacks decide the rest: a result of 1 hands
 * the room over to the match, and another result closes the screen with a toast. Show hides the
 * bars and this class's Hide brings them back, so a new way out has to go through Hide as well.
 */
#include "ui/screens/match/rooms/UIPrivateMatch_Waiting.h"

#include <string_view>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "match/online/MatchStarter.h"
#include "net/client/TcpClient.h"
#include "refdata/RefDataManager.h"
#include "refdata/match/RefMatchMap.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/anim/PopupAnimation.h"
#include "ui/framework/anim/UIBlurredBackground.h"
#include "ui/screens/match/rooms/RoomHandOver.h"
#include "ui/screens/match/rooms/RoomHooks.h"
#include "ui/screens/match/rooms/RoomKit.h"
#include "userdata/cards/CardItem.h"

namespace {

// Null for an id without a row; Show then leaves the map picture and name as they were.
const RefMatchMap* MapRow(int32_t id) {
  return RefDataManager::ContainsRefData<RefMatchMap>(id) ? RefDataManager::GetRefData<RefMatchMap>(id) : nullptr;
}

}  // namespace

// The default key doubles as a marker: Fail recognises it by its text and adds the result number,
// so the two must change together.
const char* UIPrivateMatch_Waiting::WaitErrorKey(int32_t result) {
  switch (result) {
    case 30:
    case 31:
      return "PRIVATE_MATCH_JOIN_ERROR_CANNOT_FIND_ROOM";
    case 32:
      return "PRIVATE_MATCH_JOIN_ERROR_ALREADY_STARTED";
    default:
      return "PRIVATE_MATCH_JOIN_ERROR";
  }
}

void UIPrivateMatch_Waiting::InitSingleton() {
  UISingleton<UIPrivateMatch_Waiting>::InitSingleton();
  // Switched off directly rather than through Hide, which would also call the bars' hooks.
  gameObject()->SetActive(false);
}

void UIPrivateMatch_Waiting::Show(std::shared_ptr<CardItem> hero_card) {
  MatchStarter* starter = MatchStarter::instance();
  // Leaves before the bars are hidden, so nothing has to be undone.
  if (starter == nullptr) return;
  if (background != nullptr) background->SnapScreen();
  RoomKit::HeroIcon(img_hero, hero_card.get());
  RoomKit::HeroEdge(ui_hero_edge, hero_card != nullptr ? hero_card->ref_id : 0);
  if (const RefMatchMap* map = MapRow(starter->map_id())) {
    RoomKit::Picture(map_image, map->icon);
    if (map_name != nullptr) map_name->set_text(StringManager::GetMatchMapName(map->id));
  }
  RoomKit::RuleName(rule_name, starter->match_type());
  if (match_code != nullptr) match_code->set_text(starter->match_code());
  ShowBars(false);
  UISingleton<UIPrivateMatch_Waiting>::Show();
  // A room without a match server to enter fails here rather than
  // connecting to an empty host.
  if (starter->server_addr().empty() || starter->server_port() <= 0) {
    engine::LogError("private match room without its match server : {0}:{1}", starter->server_addr(),
                     starter->server_port());
    // Hide also brings back the bars hidden a few lines above.
    Hide();
    RoomKit::WarnFormat("FRIENDSHIP_MATCH_ERROR_SERVER_ERROR", {"-1"});
    return;
  }
  // Last step of Show: from here on the listener methods below drive the screen.
  starter->Start_PrivateMatch_EnterRoom(this);
}

void UIPrivateMatch_Waiting::OnConnectedToBattleServer() {
  RoomKit::Live(btn_cancel, true);
  if (MatchStarter* starter = MatchStarter::instance(); starter != nullptr && match_code != nullptr) {
    // Read from the starter again, so a code that changed since Show replaces the one on display.
    match_code->set_text(starter->match_code());
  }
}

void UIPrivateMatch_Waiting::MatchCancelable(bool cancelable) { RoomKit::Live(btn_cancel, cancelable); }

void UIPrivateMatch_Waiting::MatchStarterCallback(int32_t result) {
  if (result != 1) {
    Fail(result);
    return;
  }
  // Cancel goes dead before the hand-over begins, because OnBtnCancel returns early on a button
  // that is not live.
  RoomKit::Live(btn_cancel, false);
  MatchStarter* starter = MatchStarter::instance();
  const bool handed = RoomHandOver::HandOver(starter->match_type(), [this] {
    if (popup_animation != nullptr) popup_animation->ResetCloseTween();
    Hide();
  });
  // A refused hand-over ends like a failed wait: -1 has no case of its own, so the general toast
  // shows "-1".
  if (!handed) Fail(-1);
}

void UIPrivateMatch_Waiting::Fail(int32_t result) {
  Hide();
  const char* key = WaitErrorKey(result);
  // Compared by content, since equal string literals need not share an address. Result 32 gives
  // its own toast without a number, while 7 gives the general one with "7" filled in.
  if (std::string_view(key) == "PRIVATE_MATCH_JOIN_ERROR") {
    RoomKit::WarnFormat(key, {std::to_string(result)});
  } else {
    RoomKit::Warn(key);
  }
}

// Only the match-server connection goes; the game server hears nothing.
void UIPrivateMatch_Waiting::OnBtnCancel() {
  if (!RoomKit::IsLive(btn_cancel)) return;
  RoomKit::Touch();
  if (TcpClient* tcp = TcpClient::instance()) tcp->Disconnect();
  if (popup_animation != nullptr) popup_animation->ResetCloseTween();
  Hide();
}

void UIPrivateMatch_Waiting::Hide() {
  // The override exists for this line: the cancel, the failures and the hand-over's callback all
  // restore the bars through it.
  ShowBars(true);
  UISingleton<UIPrivateMatch_Waiting>::Hide();
}

void UIPrivateMatch_Waiting::ShowBars(bool show) {
  const RoomHooks& hooks = RoomHooks::Get();
  // Either hook may be empty, and calling an empty std::function throws.
  if (hooks.account_show) hooks.account_show(show);
  if (hooks.menu_show) hooks.menu_show(show);
}
