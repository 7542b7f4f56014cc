/*
 * Asks MatchStarter for a room and stays locked until MatchStarterCallback reports the result.
 * Show stores the hero, map and type, turns the buttons off and sends the request with this screen
 * as listener. Success turns the buttons on and keeps the match and server ids, which a later
 * cancel needs. The flag _match_room_created ties the paths together: a cancel is sent only while
 * it is set.
 */
#include "ui/screens/match/rooms/UIPrivateMatch_Create.h"

#include <filesystem>
#include <vector>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "match/online/MatchStarter.h"
#include "net/client/HttpClient.h"
#include "refdata/match/RefMatchMap.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/anim/PopupAnimation.h"
#include "ui/framework/anim/UIBlurredBackground.h"
#include "ui/screens/match/rooms/RoomHooks.h"
#include "ui/screens/match/rooms/RoomKit.h"
#include "ui/screens/match/rooms/UIPrivateMatch_Waiting.h"
#include "userdata/UserDataManager.h"
#include "userdata/account/UserGameData.h"
#include "userdata/cards/CardItem.h"

void UIPrivateMatch_Create::InitSingleton() {
  UISingleton<UIPrivateMatch_Create>::InitSingleton();
  gameObject()->SetActive(false);
}

void UIPrivateMatch_Create::Show(std::shared_ptr<CardItem> hero_card, const RefMatchMap& map, int32_t match_type) {
  if (background != nullptr) background->SnapScreen();
  _hero_card = std::move(hero_card);
  _map_id = map.id;
  _match_type = match_type;
  // Forgets a room from an earlier opening, so leaving before the new answer arrives sends no
  // cancel with the old ids.
  _match_room_created = false;
  RoomKit::HeroIcon(img_hero, _hero_card.get());
  RoomKit::HeroEdge(ui_hero_edge, _hero_card != nullptr ? _hero_card->ref_id : 0);
  RoomKit::Picture(map_image, map.icon);
  if (map_name != nullptr) map_name->set_text(StringManager::GetMatchMapName(map.id));
  RoomKit::RuleName(rule_name, match_type);
  SetButtons(false);
  if (match_code != nullptr) match_code->set_text("...");
  // The screen is up before the request goes out, so a failure reported during the call itself
  // would still hide it afterwards, not before.
  UISingleton<UIPrivateMatch_Create>::Show();
  if (MatchStarter* starter = MatchStarter::instance()) {
    starter->Start_PrivateMatch_CreateRoom(_match_type, _map_id, _hero_card != nullptr ? _hero_card->ref_id : 0, this);
  }
}

void UIPrivateMatch_Create::SetButtons(bool live) {
  for (engine::Button* button : {btn_cancel, btn_share, btn_enter_room}) RoomKit::Live(button, live);
}

void UIPrivateMatch_Create::MatchStarterCallback(int32_t result) {
  // Only 1 is success. Any other result closes the screen and puts its number in the warning, and
  // the flag stays false because there is no room to cancel.
  if (result != 1) {
    Hide();
    RoomKit::WarnFormat("PRIVATE_MATCH_CREATE_ROOM_ERROR", {std::to_string(result)});
    return;
  }
  MatchStarter* starter = MatchStarter::instance();
  SetButtons(true);
  if (match_code != nullptr && starter != nullptr) match_code->set_text(starter->match_code());
  _match_room_created = true;
  if (starter != nullptr) {
    _match_id = starter->match_id();
    _server_id = starter->server_id();
  }
}

void UIPrivateMatch_Create::OnBtnCancel() {
  // Dead from Show until the room exists, so a press before the answer does nothing.
  if (!RoomKit::IsLive(btn_cancel)) return;
  cancelPrivateMatch();
  RoomKit::Touch();
  if (popup_animation != nullptr) popup_animation->ResetCloseTween();
  Hide();
}

// Nothing waits for the server's answer.
void UIPrivateMatch_Create::cancelPrivateMatch() {
  if (!_match_room_created) return;
  // Cleared before the request so that one room gets one cancel: after OnBtnCancel, a following
  // HideNLockAni finds false and sends nothing.
  _match_room_created = false;
  if (HttpClient* client = HttpClient::instance_if_any()) client->PrivateMatch_CancelRoom(_server_id, _match_id, [](std::shared_ptr<MsgPackMessage>) {});
}

void UIPrivateMatch_Create::HideNLockAni() {
  UISingleton<UIPrivateMatch_Create>::HideNLockAni();
  cancelPrivateMatch();
}

std::string UIPrivateMatch_Create::ScreenshotPath() const {
  return (engine().paths().persistentDataPath() / screenShotName).string();
}

void UIPrivateMatch_Create::OnBtnShare() {
  RoomKit::Touch();
  RoomKit::Live(btn_share, false);
  const std::string path = ScreenshotPath();
  std::error_code error;
  // An old screenshot must go first, because ShareWhenWritten takes the file's existence as the
  // sign that the new one is there. The error_code overload keeps a failed removal from throwing.
  std::filesystem::remove(path, error);
  if (const auto& capture = RoomHooks::Get().capture_screen) capture(path);
  StartCoroutine(ShareWhenWritten(path, match_code != nullptr ? match_code->text() : std::string()));
}

// Both strings are taken by value: the coroutine outlives OnBtnShare, so references to that
// method's locals would dangle after the first wait. It checks for the file once a frame and turns
// the share button back on when it appears.
engine::Routine UIPrivateMatch_Create::ShareWhenWritten(std::string path, std::string code) {
  co_await engine::WaitForSeconds(0.1f);
  std::error_code error;
  while (!std::filesystem::exists(path, error)) co_await engine::NextFrame();
  RoomKit::Live(btn_share, true);
  const auto& game = UserDataManager::instance().game_data();
  const std::string body = StringManager::Format(StringManager::FindUIString("PRIVATE_MATCH_WAITING_SHARE_CODE_TEXT"),
                                                 {game != nullptr ? game->name : std::string(), code});
  const std::string subject = StringManager::FindUIString("PRIVATE_MATCH_WAITING_SHARE_CODE_SUBJECT");
  if (const auto& share = RoomHooks::Get().share) share(body, path, subject, "image/png");
}

// Goes through Hide without cancelPrivateMatch, so the room survives for the waiting screen.
void UIPrivateMatch_Create::OnBtnEnterRoom() {
  Hide();
  RoomKit::Touch();
  if (UIPrivateMatch_Waiting* waiting = UIPrivateMatch_Waiting::instance()) waiting->Show(_hero_card);
}
