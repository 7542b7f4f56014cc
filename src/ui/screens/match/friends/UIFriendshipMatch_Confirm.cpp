/*
 * Shows a pending match proposal and carries out the player's answer to it. Show takes a shared
 * pointer to the record from the user data, and the later steps work on that same object.
 * Accepting hands the record's match and server details to MatchStarter, whose result returns
 * through MatchStarterCallback; refusing sends the denial over HTTP. Both answers end by emptying
 * the record in place and redrawing the social button, whereas closing by itself leaves the record
 * as it is.
 */
#include "ui/screens/match/friends/UIFriendshipMatch_Confirm.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "match/online/MatchStarter.h"
#include "net/client/HttpClient.h"
#include "refdata/RefDataManager.h"
#include "refdata/actors/RefActor.h"
#include "refdata/match/RefMatchMap.h"
#include "refdata/skins/RefSkin.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/anim/PopupAnimation.h"
#include "ui/framework/anim/UIBlurredBackground.h"
#include "ui/framework/popup/UIPopupRoot.h"
#include "ui/framework/widgets/card/UICardHeroEdge.h"
#include "ui/screens/match/rooms/RoomHandOver.h"
#include "ui/screens/match/rooms/RoomHooks.h"
#include "ui/screens/match/rooms/RoomKit.h"
#include "userdata/UserDataManager.h"
#include "userdata/account/AccountRecords.h"
#include "userdata/account/UserGameData.h"

namespace {

void SetActive(engine::GameObject* o, bool active) {
  if (o != nullptr) o->SetActive(active);
}

// The hook may be unset, in which case nothing is redrawn.
void SocialRedraw() {
  if (const auto& redraw = RoomHooks::Get().social_button_update) redraw();
}

}  // namespace

std::string UIFriendshipMatch_Confirm::OpponentIcon(int32_t hero, int32_t skin) {
  if (hero == 0 || !RefDataManager::ContainsRefData<RefActor>(hero)) return RoomHeroChoice::kRandomSprite;
  const RefActor* actor = RefDataManager::GetRefData<RefActor>(hero);
  if (actor == nullptr) return RoomHeroChoice::kRandomSprite;
  // An unknown skin is no error: a known hero with skin 0, or with a skin that has no data, falls
  // through to the hero's own icon.
  if (skin != 0 && RefDataManager::ContainsRefData<RefSkin>(skin)) {
    if (const RefSkin* row = RefDataManager::GetRefData<RefSkin>(skin)) return row->icon();
  }
  return actor->icon;
}

void UIFriendshipMatch_Confirm::InitSingleton() {
  UISingleton<UIFriendshipMatch_Confirm>::InitSingleton();
  gameObject()->SetActive(false);
}

void UIFriendshipMatch_Confirm::Show() {
  // Snapped before the base Show below brings the popup up.
  if (background != nullptr) background->SnapScreen();
  _user_friendship_match = UserDataManager::instance().friendship_match();
  // The hero choice is built before Draw further down puts it into the widgets.
  hero.Build();
  SetActive(tr_map_tooltip, false);
  UpdateRequest();
  hero.Draw(my_hero_icon, my_hero_name, my_hero_edge);
  // An earlier OnBtnConfirm may have left the controls dead, so each opening makes them live
  // again.
  SetControls(true);
  UISingleton<UIFriendshipMatch_Confirm>::Show();
}

// An unknown map leaves the map as it was drawn before.
void UIFriendshipMatch_Confirm::UpdateRequest() {
  const UserFriendshipMatch* record = _user_friendship_match.get();
  if (record == nullptr) return;
  if (request_title != nullptr) {
    request_title->set_text(
        StringManager::Format(StringManager::FindUIString("FRIENDSHIP_MATCH_CONFIRM_DESC"), {record->opponent_name}));
  }
  if (opponent_hero_icon != nullptr) {
    RoomKit::Picture(opponent_hero_icon, OpponentIcon(record->opponent_hero, record->opponent_hero_skin));
  }
  if (opponent_hero_edge != nullptr) {
    opponent_hero_edge->Setup(record->opponent_hero_edge);
    opponent_hero_edge->OnEdgeAnimation();
  }
  if (request_msg != nullptr) request_msg->set_text(record->request_msg);
  // Hidden before the map lookup, so the early returns below cannot leave the info icon of an
  // earlier map showing.
  SetActive(icon_map_info, false);
  if (!RefDataManager::ContainsRefData<RefMatchMap>(record->map_id)) return;
  const RefMatchMap* map = RefDataManager::GetRefData<RefMatchMap>(record->map_id);
  if (map == nullptr) return;
  RoomKit::Picture(img_map, map->icon);
  // A map without a minimap keeps the info icon hidden.
  SetActive(icon_map_info, !map->minimap.empty());
  RoomKit::Picture(img_map_info, map->minimap);
  if (txt_map_name != nullptr) txt_map_name->set_text(StringManager::GetMatchMapName(map->id));
}

void UIFriendshipMatch_Confirm::OnBtnLeft() {
  hero.Left();
  hero.Draw(my_hero_icon, my_hero_name, my_hero_edge);
}

void UIFriendshipMatch_Confirm::OnBtnRight() {
  hero.Right();
  hero.Draw(my_hero_icon, my_hero_name, my_hero_edge);
}

void UIFriendshipMatch_Confirm::OnBtnPointerDown() { SetActive(tr_map_tooltip, true); }
void UIFriendshipMatch_Confirm::OnBtnPointerUp() { SetActive(tr_map_tooltip, false); }

void UIFriendshipMatch_Confirm::SetControls(bool live) {
  for (engine::Button* control : controls) RoomKit::Live(control, live);
}

void UIFriendshipMatch_Confirm::OnBtnConfirm() {
  const UserFriendshipMatch* record = _user_friendship_match.get();
  const auto& game = UserDataManager::instance().game_data();
  // The hero sent is the one in the user's game data, not one read from the `hero` member, and 0
  // when there is no game data.
  const int32_t chosen = game != nullptr ? game->hero : 0;
  UIPopupRoot* popups = UIPopupRoot::instance();
  // The record is tested first, so a missing one ends the call before the hero check can raise its
  // popup.
  if (record == nullptr || (popups != nullptr && popups->ExptionActorsPopup(chosen))) return;
  // Dead before the start, so a second tap cannot start the same match again while the first
  // attempt runs.
  SetControls(false);
  if (MatchStarter* starter = MatchStarter::instance()) {
    starter->Start_FriendshipConfirm(record->match_id, chosen, record->map_id, record->server_ip, record->server_port,
                                     this);
  }
}

void UIFriendshipMatch_Confirm::ResetRecord() {
  // Reset empties the shared object instead of dropping the pointer, so other holders of the
  // record see it emptied too.
  if (_user_friendship_match != nullptr) _user_friendship_match->Reset();
  SocialRedraw();
}

void UIFriendshipMatch_Confirm::MatchStarterCallback(int32_t result) {
  if (result == 1) {
    // Result 1 is the success case. The record and the popup are then left to the callback given
    // to HandOver; if HandOver refuses, the code falls through to the failure path.
    const bool handed = RoomHandOver::HandOver(kFriendship, [this] {
      ResetRecord();
      OnBtnClose();
    });
    if (handed) return;
  }
  OnBtnClose();
  if (result == 26) {
    RoomKit::Warn("FRIENDSHIP_MATCH_ERROR_VERSION");
  } else {
    // A result of 1 can get here through a refused hand-over alone, and is shown as -1 so that the
    // toast does not print the success code. A result of 18 is shown as 18.
    RoomKit::WarnFormat("FRIENDSHIP_MATCH_ERROR_SERVER_ERROR", {std::to_string(result == 1 ? -1 : result)});
  }
  ResetRecord();
}

// The record goes whatever the server answers.
void UIFriendshipMatch_Confirm::OnBtnDeny() {
  OnBtnClose();
  const UserFriendshipMatch* record = _user_friendship_match.get();
  HttpClient* client = HttpClient::instance_if_any();
  if (record == nullptr || client == nullptr) {
    ResetRecord();
    return;
  }
  // The callback holds its own reference, so the record that was refused is the one reset, even if
  // a later Show has pointed the member at another. It does not capture the popup itself.
  auto keep = _user_friendship_match;
  client->Friend_DenyFriendshipMatch(record->match_id, record->server_id, [keep](std::shared_ptr<MsgPackMessage>) {
    keep->Reset();
    SocialRedraw();
  });
}

void UIFriendshipMatch_Confirm::OnBtnClose() {
  if (popup_animation != nullptr) popup_animation->ResetCloseTween();
  Hide();
}
