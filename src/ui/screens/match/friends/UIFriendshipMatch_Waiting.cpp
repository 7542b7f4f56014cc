/*
 * Sends a match proposal and keeps the proposer waiting until the match starts, fails or is
 * cancelled. Show stores the request, sorts it into a friend or a guild one and lets StartRequest
 * pass it to MatchStarter, which reports back through the listener methods.
 * OnConnectedToBattleServer saves the ids that a cancel needs and makes the button live, and
 * MatchStarterCallback ends the wait. GuildRequest steers most branches and depends on the friend
 * data, so that data must be set before it is asked. ShowJoin_GuildShip uses the same callbacks
 * for a room made by someone else.
 */
#include "ui/screens/match/friends/UIFriendshipMatch_Waiting.h"

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Text.h"
#include "net/http/MsgPackMessage.h"
#include "engine/ui/widgets/Button.h"
#include "match/online/MatchStarter.h"
#include "net/client/HttpClient.h"
#include "net/client/TcpClient.h"
#include "refdata/strings/StringManager.h"
#include "social/friends/FriendDataManager.h"
#include "social/friends/FriendRecords.h"
#include "social/messages/GuildMessage.h"
#include "ui/framework/anim/PopupAnimation.h"
#include "ui/framework/anim/UIBlurredBackground.h"
#include "ui/screens/match/friends/UIFriendshipMatch_Request.h"
#include "ui/screens/match/rooms/RoomHandOver.h"
#include "ui/screens/match/rooms/RoomHooks.h"
#include "ui/screens/match/rooms/RoomKit.h"
#include "userdata/UserDataManager.h"
#include "userdata/account/AccountRecords.h"
#include "userdata/account/UserGameData.h"
#include "userdata/cards/CardItem.h"

namespace {

const std::string& OwnName() {
  // The function returns a reference, so the empty name needs an object that outlives the call.
  static const std::string none;
  const auto& game = UserDataManager::instance().game_data();
  return game != nullptr ? game->name : none;
}

}  // namespace

// Written by the JSON library, so that quotes or braces in the message
// cannot break the data.
std::string UIFriendshipMatch_Waiting::PushData(int32_t hero, const std::string& request_msg) {
  // The ordered type keeps the keys as inserted, where the plain json type would sort them by
  // name. Hero 7 with the message hi gives {"type":1,"select_hero":7,"request_msg":"hi"}.
  nlohmann::ordered_json data;
  data["type"] = 1;
  data["select_hero"] = hero;
  data["request_msg"] = request_msg;
  // An indent of -1 writes one compact line. The replace handler puts a replacement character for
  // invalid UTF-8, where the default handler would throw.
  return data.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

const char* UIFriendshipMatch_Waiting::FailureKey(int32_t result, bool guild_join) {
  // Tested first, so a refusal keeps its own text for a guild join as well. A result of 500 gives
  // the "already" key for a guild join and the server error key otherwise.
  if (result == 108) return "FRIENDSHIP_MATCH_WAITING_DENIED";
  if (result == 18 || guild_join) return "FRIENDSHIP_MATCH_ERROR_ALREADY";
  return "FRIENDSHIP_MATCH_ERROR_SERVER_ERROR";
}

void UIFriendshipMatch_Waiting::ShowJoin_GuildShip(std::shared_ptr<CardItem> hero_card,
                                                  std::shared_ptr<GuildMessageGuildshipMatch> message) {
  _guild_ship_match = true;
  _guild_ship_message = std::move(message);
  _hero_card = std::move(hero_card);
  // Read through the member, because the parameter was emptied by the move above.
  _match_type_id = _guild_ship_message != nullptr ? _guild_ship_message->match_type : 0;
  // With the flag set and no friend data, GuildRequest is true for a join as well, so the callback
  // takes the guild branch.
  _friend_shard_data = nullptr;
  _friend_game_data = nullptr;
  RoomKit::HeroIcon(img_hero, _hero_card.get());
  RoomKit::HeroEdge(hero_edge, _hero_card != nullptr ? _hero_card->ref_id : 0);
  if (txt_title != nullptr) txt_title->set_text(StringManager::FindUIString("GUILD_MATCH_TITLE"));
  if (txt_desc != nullptr) txt_desc->set_text(StringManager::FindUIString("GUILD_MATCH_WAITING"));
  if (MatchStarter* starter = MatchStarter::instance()) starter->Start_PrivateMatch_EnterRoom(this);
}

void UIFriendshipMatch_Waiting::InitSingleton() {
  UISingleton<UIFriendshipMatch_Waiting>::InitSingleton();
  gameObject()->SetActive(false);
  // Saved before RefreshPivotPosition first moves the pivot, so that a friend request after a
  // guild one can return to the original place.
  if (rt_pivot != nullptr) _ori_anchored_position = rt_pivot->anchoredPosition();
  const engine::Screen& screen = engine().screen();
  // A 1080x2400 screen gives 0.45 and takes the lower y of 190; 1080x1920 gives 0.5625 and stays
  // at 224.
  if (static_cast<float>(screen.width) / static_cast<float>(screen.height) < 0.56f) _guild_ship_anchored_y = kTallGuildY;
  _create_room = false;
}

void UIFriendshipMatch_Waiting::RefreshPivotPosition() {
  if (rt_pivot == nullptr) return;
  rt_pivot->SetAnchoredPosition(GuildRequest() ? Vector2f{_ori_anchored_position.x, _guild_ship_anchored_y}
                                               : _ori_anchored_position);
}

void UIFriendshipMatch_Waiting::GreySocial(bool grey) {
  if (const auto& set = RoomHooks::Get().social_buttons_grey) set(grey);
}

void UIFriendshipMatch_Waiting::OnChangeStep(int32_t step) {
  // Step 2 counts as a waiting room for a guild match without friend data; other steps and friend
  // requests leave the flag alone.
  if (!_guild_ship_match || step != 2 || _friend_game_data != nullptr) return;
  _create_room = true;
  if (const auto& update = RoomHooks::Get().chat_update) update();
}

void UIFriendshipMatch_Waiting::Show(int32_t friend_user_id, std::shared_ptr<CardItem> hero_card, int32_t map_id,
                                     const std::string& request_msg, bool guild_ship_match, int32_t match_type_id) {
  if (background != nullptr) background->SnapScreen();
  _guild_ship_match = guild_ship_match;
  _request_msg = request_msg;
  _hero_card = std::move(hero_card);
  _map_id = map_id;
  _match_type_id = match_type_id;
  // Cleared for the new wait; a flag left from the last one would let a cancel go out with the old
  // server and match ids.
  _match_room_created = false;
  _create_room = false;
  _guild_ship_message = nullptr;
  if (guild_ship_match) {
    const UIFriendshipMatch_Request* request = UIFriendshipMatch_Request::instance();
    // A guild member chosen by id takes the data stored in the request popup. With id 0 both
    // pointers become null, which is what makes GuildRequest true.
    _friend_shard_data = request != nullptr && friend_user_id != 0 ? request->_friend_shard_data : nullptr;
    _friend_game_data = request != nullptr && friend_user_id != 0 ? request->_friend_game_data : nullptr;
  } else if (FriendDataManager::has_instance()) {
    _friend_shard_data = FriendDataManager::instance().getFriendShardData(friend_user_id);
    _friend_game_data = FriendDataManager::instance().getFriendGameData(friend_user_id);
  } else {
    _friend_shard_data = nullptr;
    _friend_game_data = nullptr;
  }
  // A guild room waits without the blurred backdrop, over a greyed lobby.
  if (background != nullptr) background->gameObject()->SetActive(!(guild_ship_match && friend_user_id == 0));
  RoomKit::HeroIcon(img_hero, _hero_card.get());
  RoomKit::HeroEdge(hero_edge, _hero_card != nullptr ? _hero_card->ref_id : 0);
  // The guild flag with friend data still uses the friend's wording, since one person is being
  // asked.
  const bool friend_texts = !guild_ship_match || _friend_game_data != nullptr;
  if (txt_title != nullptr) {
    txt_title->set_text(StringManager::FindUIString(friend_texts ? "FRIENDSHIP_MATCH_REQUEST_TITLE" : "GUILD_MATCH_TITLE"));
  }
  if (txt_desc != nullptr) {
    txt_desc->set_text(friend_texts ? StringManager::Format(StringManager::FindUIString("FRIENDSHIP_MATCH_WAITING_DESC"),
                                                            {_friend_game_data != nullptr ? _friend_game_data->name : std::string()})
                                    : StringManager::FindUIString("GUILD_MATCH_WAITING"));
  }
  if (!friend_texts) GreySocial(true);
  // Dead until OnConnectedToBattleServer, as there are no ids to cancel with before that.
  RoomKit::Live(btn_cancel, false);
  if (!GuildRequest()) ShowBars(false);
  // Must follow the friend data above, because GuildRequest reads it to choose the position.
  RefreshPivotPosition();
  UISingleton<UIFriendshipMatch_Waiting>::Show();
  // Started after the popup is up, so a request that cannot start closes it the usual way through
  // OnClose.
  if (!StartRequest()) {
    // A friend without push or game data cannot be asked: nothing is sent.
    engine::LogError("friendship match request without the friend's push or game data : {0}", friend_user_id);
    OnClose();
    RoomKit::WarnFormat("FRIENDSHIP_MATCH_ERROR_SERVER_ERROR", {"-1"});
  }
}

bool UIFriendshipMatch_Waiting::StartRequest() {
  MatchStarter* starter = MatchStarter::instance();
  if (starter == nullptr) return false;
  const int32_t hero = _hero_card != nullptr ? _hero_card->ref_id : 0;
  if (GuildRequest()) {
    const RoomHooks& hooks = RoomHooks::Get();
    // An unset hook counts as 0, here and for the time below.
    const int32_t slot = hooks.chat_last_slot_id ? hooks.chat_last_slot_id() : 0;
    const int64_t ms = hooks.chat_last_event_ms ? hooks.chat_last_event_ms() : 0;
    starter->Start_GuildShipRequest(slot, Util::DateTimeFromUnixTimestamp(ms), _request_msg, _match_type_id, _map_id,
                                    hero, this);
    return true;
  }
  // A guild request has returned above, so both records are needed from here on: the shard data
  // gives the user id and push token.
  if (_friend_shard_data == nullptr || _friend_game_data == nullptr) return false;
  const std::string title = StringManager::FindUIString("FRIENDSHIP_MATCH_NOTI_TITLE");
  const std::string message =
      StringManager::Format(StringManager::FindUIString("FRIENDSHIP_MATCH_NOTI_MESSAGE"), {OwnName()});
  // Two texts travel here: `message` is the notification line with the own name in it, while
  // _request_msg is what the player typed and is also packed into the push data.
  starter->Start_FriendshipRequest(_friend_shard_data->user_id, _friend_shard_data->firebase_token, hero, _map_id,
                                   _request_msg, title, message, "", "noti_icon", PushData(hero, _request_msg), this);
  return true;
}

void UIFriendshipMatch_Waiting::OnConnectedToBattleServer() {
  RoomKit::Live(btn_cancel, true);
  _match_room_created = true;
  if (MatchStarter* starter = MatchStarter::instance()) {
    // Copied now, so that OnBtnCancel can name the room without asking the starter again.
    _server_id = starter->server_id();
    _match_id = starter->match_id();
  }
  if (const auto& poll = RoomHooks::Get().chat_poll_in; poll && _guild_ship_match) poll(1.0f);
}

void UIFriendshipMatch_Waiting::OnBtnCancel() {
  // The live state doubles as a lock: the first cancel turns the button off, and a second call
  // stops here.
  if (!RoomKit::IsLive(btn_cancel)) return;
  RoomKit::Live(btn_cancel, false);
  _create_room = false;
  HttpClient* client = HttpClient::instance_if_any();
  if (_match_room_created && client != nullptr) {
    // Cleared before sending, so one room is cancelled once.
    _match_room_created = false;
    if (!GuildRequest()) {
      client->Friend_CancelFriendshipMatch(_server_id, _match_id, [](std::shared_ptr<MsgPackMessage>) {});
    } else {
      const RoomHooks& hooks = RoomHooks::Get();
      const int32_t slot = hooks.chat_last_slot_id ? hooks.chat_last_slot_id() : 0;
      const int64_t ms = hooks.chat_last_event_ms ? hooks.chat_last_event_ms() : 0;
      client->GuildshipMatch_CancelRoom(slot, Util::DateTimeFromUnixTimestamp(ms), [](std::shared_ptr<MsgPackMessage> reply) {
        // A missing reply is treated as a failure and logged as -1. The callback uses nothing of
        // this popup, so it does not matter whether the wait is over when it runs.
        if (reply == nullptr || !reply->succeeded()) {
          engine::LogError("guild room cancel fail : {0}", reply != nullptr ? reply->error_code() : -1);
          return;
        }
        if (const auto& update = RoomHooks::Get().chat_update) update();
      });
      // The lobby is ungreyed at once, without waiting for the server's reply.
      GreySocial(false);
    }
  }
  // The connection is dropped whether or not a cancel was sent above.
  if (TcpClient* tcp = TcpClient::instance()) tcp->Disconnect();
  OnClose();
}

void UIFriendshipMatch_Waiting::MatchStarterCallback(int32_t result) {
  _create_room = false;
  const RoomHooks& hooks = RoomHooks::Get();
  if (GuildRequest()) {
    GreySocial(false);
    if (hooks.shop_package_check) hooks.shop_package_check();
  }
  if (result == 1) {
    // Once the match is being handed over, it can no longer be cancelled from here.
    RoomKit::Live(btn_cancel, false);
    if (RoomHandOver::HandOver(_match_type_id, [this] { OnClose(); })) return;
    // A refused hand-over goes on as a failure, with -1 in place of the success code in the log
    // and the toast.
    result = -1;
  }
  engine::LogError("friendship match fail : {0}", result);
  if (const auto& record = UserDataManager::instance().friendship_match()) record->Reset();
  // The guild message is set by a join and cleared by Show, so it tells the two kinds of wait
  // apart.
  const char* key = FailureKey(result, _guild_ship_message != nullptr);
  if (_guild_ship_match && hooks.chat_poll_in) hooks.chat_poll_in(0.0f);
  OnClose();
  // Compared as text, since equal literals need not share one address. The server error toast is
  // the one given the number: a result of 500 passes "500", while 18 shows its fixed text.
  if (std::string_view(key) == "FRIENDSHIP_MATCH_ERROR_SERVER_ERROR") {
    RoomKit::WarnFormat(key, {std::to_string(result)});
  } else {
    RoomKit::Warn(key);
  }
}

void UIFriendshipMatch_Waiting::OnClose() {
  if (popup_animation != nullptr) popup_animation->ResetCloseTween();
  Hide();
}

void UIFriendshipMatch_Waiting::Hide() {
  // Placed in Hide so that each close through it brings the bars back; for a guild request, which
  // did not hide them, the call merely repeats.
  ShowBars(true);
  UISingleton<UIFriendshipMatch_Waiting>::Hide();
}

void UIFriendshipMatch_Waiting::ShowBars(bool show) {
  const RoomHooks& hooks = RoomHooks::Get();
  if (hooks.account_show) hooks.account_show(show);
  if (hooks.menu_show) hooks.menu_show(show);
}
