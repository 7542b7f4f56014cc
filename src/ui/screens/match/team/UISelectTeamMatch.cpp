/*
 * Decides whether the player may play 3v3 and routes a press either to the matchmaking search or
 * to a room created by request. Show runs Setup before the base class shows the screen, and Setup
 * caches the schedule and derives the open and enabled flags that the button handlers read. A room
 * request finishes later in OnCreateRoomReply, which either hands the server address to
 * TeamMatchStarter or enables the buttons again.
 */
#include "ui/screens/match/team/UISelectTeamMatch.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/text/Text.h"
#include "match/online/MatchStarter.h"
#include "match/online/PacketFields.h"
#include "match/online/TeamMatchStarter.h"
#include "net/client/HttpClient.h"
#include "net/http/MsgPackMessage.h"
#include "refdata/constants/ConstKeys.h"
#include "refdata/match/RefMatchConfig.h"
#include "refdata/strings/StringManager.h"
#include "social/SocialData.h"
#include "social/guild/GuildDataManager.h"
#include "social/guild/GuildRecords.h"
#include "ui/framework/anim/UIBlurredBackground.h"
#include "ui/framework/popup/UIPopupRoot.h"
#include "ui/screens/match/rooms/RoomHooks.h"
#include "ui/screens/match/rooms/RoomKit.h"
#include "userdata/SharedCatalogueRows.h"
#include "userdata/UserDataManager.h"
#include "userdata/league/LeagueData.h"

namespace {

std::string CutLineText(int32_t league) {
  return StringManager::Format(StringManager::FindUIString("CARD_INFO_NOT_LOCK_DESC"),
                               {StringManager::GetLeagueName(league)});
}

// A missing guild store or a missing user guild counts as not being in a guild.
bool InAGuild() {
  const auto& store = SocialData::guild_data_manager_ptr();
  return store != nullptr && store->User_Guild() != nullptr && store->User_Guild()->IsGuildMember();
}

}  // namespace

void UISelectTeamMatch::InitSingleton() {
  UISingleton<UISelectTeamMatch>::InitSingleton();
  gameObject()->SetActive(false);
}

void UISelectTeamMatch::Show() {
  if (background != nullptr) background->SnapScreen();
  Setup();
  UISingleton<UISelectTeamMatch>::Show();
}

// Without league data the id is 0, so a positive cut-line locks the player out. With a cut-line of
// 5, league 3 gives 5 and league 5 gives 0, because the cut-line league itself may play.
int32_t UISelectTeamMatch::LockedBelow() {
  const auto cutline = static_cast<int32_t>(RefMatchConfig::GetValue(Const::MatchConfig_3v3_Match_Cutline));
  const auto& league = UserDataManager::instance().league();
  const int32_t id = league != nullptr ? league->cur_league_id() : 0;
  return id < cutline ? cutline : 0;
}

void UISelectTeamMatch::Setup() {
  // Starts closed, so the early return and the branches that show a cause need not clear it.
  _open_team_match = false;
  _match_schedule_3v3 = UserDataManager::instance().match_schedule_manager().match_schedule_3v3();
  if (_match_schedule_3v3 == nullptr) {
    if (tr_close_cause != nullptr) tr_close_cause->SetActive(true);
    if (txt_disable_cause != nullptr) txt_disable_cause->set_text({});
    engine::LogError("match_schedule_manager or match_schedule_3v3 is null");
    return;
  }
  _btn_enabled = true;
  // The league is tested before the schedule: a player below the cut-line reads about the league
  // even while the schedule's status is 1 or 2.
  if (const int32_t cutline = LockedBelow(); cutline != 0) {
    if (txt_disable_cause != nullptr) txt_disable_cause->set_text(CutLineText(cutline));
  } else if (_match_schedule_3v3->status == 0) {
    if (txt_disable_cause != nullptr) txt_disable_cause->set_text(StringManager::FindUIString("TEAM_MOD_MATCHING_CANCELED"));
  } else if (_match_schedule_3v3->status == 1 || _match_schedule_3v3->status == 2) {
    _open_team_match = true;
  }
  if (tr_close_cause != nullptr) tr_close_cause->SetActive(!_open_team_match);
}

// Tells the player why a press was refused. It works out the league lock afresh and keeps Setup's
// order, league first. A null schedule gets the same notice as status 0.
void UISelectTeamMatch::SpawnPopup() const {
  if (const int32_t cutline = LockedBelow(); cutline != 0) {
    RoomKit::WarnText(CutLineText(cutline));
    return;
  }
  if (_match_schedule_3v3 != nullptr && _match_schedule_3v3->status != 0) return;
  RoomKit::Warn("TEAM_MOD_MATCHING_CANCELED");
}

// The buttons stay inert after a start, and after a closed one until the
// screen is set up again.
void UISelectTeamMatch::OnBtnBattleStart() {
  const RoomHooks& hooks = RoomHooks::Get();
  // The hook may be unset, so it is tested before it is called; without it only _btn_enabled
  // guards the press.
  if ((hooks.search_shown && hooks.search_shown()) || !_btn_enabled) return;
  _btn_enabled = false;
  if (!_open_team_match) {
    SpawnPopup();
    return;
  }
  RoomKit::Touch();
  if (hooks.start_search) hooks.start_search(kTeamMatch);
  Hide();
}

// Guild membership is checked before the open flag, so a player without a guild gets the guild
// popup even while 3v3 is closed. Both refusals leave _btn_enabled set, so unlike the quick start
// the press can be repeated at once.
void UISelectTeamMatch::OnBtnCreateRoom() {
  if (!_btn_enabled) return;
  if (!InAGuild()) {
    if (UIPopupRoot* popups = UIPopupRoot::instance()) popups->SpawnTojoinGuild();
    return;
  }
  if (!_open_team_match) {
    SpawnPopup();
    return;
  }
  RoomKit::Touch();
  // Cleared before the request goes out, so a second press while the reply is pending cannot ask
  // for a second room. The failure paths of OnCreateRoomReply set it again.
  _btn_enabled = false;
  HttpClient* client = HttpClient::instance_if_any();
  MatchStarter* starter = MatchStarter::instance();
  if (client == nullptr) return;
  const int32_t version = starter != nullptr ? starter->client_code_version() : MatchStarter::kClientCodeVersion;
  client->RequestCreateRoom(kTeamMatch, version, [this](std::shared_ptr<MsgPackMessage> reply) { OnCreateRoomReply(reply); });
}

void UISelectTeamMatch::OnCreateRoomReply(const std::shared_ptr<MsgPackMessage>& reply) {
  if (reply == nullptr || !reply->succeeded()) {
    // A null reply is logged as code -1 with an empty message, so the pointer is tested again in
    // both log lines.
    engine::LogError("create room fail : {0}", reply != nullptr ? reply->error_code() : -1);
    engine::LogError("create room fail : {0}", reply != nullptr ? reply->error_message().value_or("") : std::string());
    _btn_enabled = true;
    return;
  }
  // The four fields are read first and judged together by the one ok() test below.
  PacketFields f(*reply);
  std::string addr = f.Text("server_addr");
  const int32_t port = f.Int("server_port");
  const int32_t type = f.Int("match_type");
  const int64_t room = f.Long("room_id");
  // A room without its match server is no room: never a connection to an
  // empty host.
  if (!f.ok() || addr.empty() || port <= 0) {
    engine::LogError("create room reply without its match server : {0}", f.bad_key());
    RoomKit::WarnFormat("FRIENDSHIP_MATCH_ERROR_SERVER_ERROR", {"-1"});
    _btn_enabled = true;
    return;
  }
  // _btn_enabled stays false on success; the Setup of the next Show sets it again.
  TeamMatchStarter::instance().EnterWaitingRoom(addr, port, type, room);
  Hide();
}

void UISelectTeamMatch::OnBtnClose() {
  if (const auto& later = RoomHooks::Get().battle_skin_later) later(0.2f);
  Hide();
}
