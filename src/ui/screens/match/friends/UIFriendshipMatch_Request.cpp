/*
 * Collects the hero, map and message for a match proposal and passes them to the waiting screen,
 * which does the sending. The same popup serves a friend and a guild room; the user id, the guild
 * flag and the data left by SetupFriendDate decide which. SetupFriendDate has to run before the
 * request is made, because MatchType reads its data here and the waiting screen reads it from this
 * object.
 */
#include "ui/screens/match/friends/UIFriendshipMatch_Request.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/InputField.h"
#include "refdata/match/RefMatchMap.h"
#include "refdata/strings/RefBlackListManager.h"
#include "refdata/strings/StringManager.h"
#include "social/friends/FriendRecords.h"
#include "ui/framework/anim/UIBlurredBackground.h"
#include "ui/framework/popup/UIPopupRoot.h"
#include "ui/framework/widgets/input/InputFieldValidator.h"
#include "ui/screens/match/friends/UIFriendshipMatch_Waiting.h"
#include "ui/screens/match/rooms/RoomKit.h"
#include "userdata/cards/CardItem.h"

void UIFriendshipMatch_Request::SetupFriendDate(std::shared_ptr<FriendGameData> game,
                                                std::shared_ptr<FriendShardData> shard) {
  _friend_game_data = std::move(game);
  _friend_shard_data = std::move(shard);
}

void UIFriendshipMatch_Request::InitSingleton() {
  UISingleton<UIFriendshipMatch_Request>::InitSingleton();
  gameObject()->SetActive(false);
  // Set once here, so it applies to each later opening.
  if (input_msg != nullptr) input_msg->set_onValidateInput(&InputFieldValidator::normalValidate);
}

void UIFriendshipMatch_Request::Show(int32_t friend_user_id, const std::string& friend_name, bool guild_ship_match) {
  if (background != nullptr) background->SnapScreen();
  _friend_user_name = friend_name;
  _friend_user_id = friend_user_id;
  _guild_ship_match = guild_ship_match;
  // Guild wording needs both the guild flag and no user id: id 0 with the flag gives the guild
  // title, while id 42 with the flag gives the friend title.
  const bool friend_request = friend_user_id != 0 || !guild_ship_match;
  if (txt_title != nullptr) {
    txt_title->set_text(StringManager::FindUIString(friend_request ? "FRIENDSHIP_MATCH_REQUEST_TITLE" : "GUILD_MATCH_TITLE"));
  }
  if (txt_desc != nullptr) {
    txt_desc->set_text(friend_request ? StringManager::Format(StringManager::FindUIString("FRIENDSHIP_MATCH_REQUEST_DESC"),
                                                              {friend_name})
                                      : StringManager::FindUIString("GUILD_MATCH_DESC"));
  }
  // Each opening puts the default text back, replacing what was typed the last time.
  if (input_msg != nullptr) input_msg->set_text(StringManager::FindUIString("FRIENDSHIP_MATCH_REQUEST_DEFAULT"));
  map.Open();
  hero.Build();
  hero.Draw(img_hero, txt_hero_name, hero_edge);
  UISingleton<UIFriendshipMatch_Request>::Show();
}

void UIFriendshipMatch_Request::OnBtnLeft() {
  hero.Left();
  hero.Draw(img_hero, txt_hero_name, hero_edge);
}

void UIFriendshipMatch_Request::OnBtnRight() {
  hero.Right();
  hero.Draw(img_hero, txt_hero_name, hero_edge);
}

bool UIFriendshipMatch_Request::CheckMessage() const {
  // Without an input field there is no text to check, so the request may go on.
  return input_msg == nullptr || !RefBlackListManager::containsBlacklist(input_msg->text());
}

int32_t UIFriendshipMatch_Request::MatchType() const {
  // Stored friend data outweighs the guild flag: flag set with data gives 5, flag set without data
  // gives 11, and no flag gives 5.
  return _friend_game_data != nullptr || !_guild_ship_match ? kFriendship : kGuildshipCasual;
}

void UIFriendshipMatch_Request::OnBtnRequest() {
  const auto card = hero.Current();
  const RefMatchMap* chosen = map.Current();
  UIPopupRoot* popups = UIPopupRoot::instance();
  // The order matters: the card is tested for null before its ref_id is read for the hero check.
  if (card == nullptr || chosen == nullptr || (popups != nullptr && popups->ExptionActorsPopup(card->ref_id))) return;
  // A forbidden word leaves the popup open, so the player can change the message and try again.
  if (!CheckMessage()) {
    RoomKit::Warn("GUILD_ALARM_NAME_BAN");
    return;
  }
  // Hiding leaves the friend data in this object, where the waiting screen's Show still picks it
  // up.
  Hide();
  if (UIFriendshipMatch_Waiting* waiting = UIFriendshipMatch_Waiting::instance()) {
    waiting->Show(_friend_user_id, card, chosen->id, input_msg != nullptr ? input_msg->text() : std::string(),
                  _guild_ship_match, MatchType());
  }
}

void UIFriendshipMatch_Request::OnBtnClose() { Hide(); }
