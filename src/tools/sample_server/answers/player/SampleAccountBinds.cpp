/*
 * Answers a bind of a platform account and settles who keeps it when another account holds it. A
 * first call carries -1 as its choice and either binds or gets BindConflict's reply, which
 * describes the holder. The client then calls again with the user id it chose, and BindAccount
 * moves either the platform account to the caller or the device to the holder. All of this edits
 * the entries of accounts_ in place, and the holder is looked up afresh on each call.
 */
#include "tools/sample_server/answers/player/SampleAccountBinds.h"

#include <chrono>

#include <nlohmann/json.hpp>

#include "net/constants/NetConst.h"
#include "net/http/MsgPackMessage.h"
#include "tools/sample_server/SampleAnswers.h"
#include "tools/sample_server/answers/player/SampleCards.h"
#include "tools/sample_server/answers/player/SamplePlayer.h"
#include "tools/sample_server/answers/player/SampleSettings.h"
#include "tools/sample_server/net/ReplyJson.h"
#include "tools/sample_server/store/SampleTables.h"
#include "userdata/account/UserGameData.h"

namespace {

// The platform types a bind may name: the game services (1 and 2) and
// Facebook (3), whose bound user ids the conflict reports apart.
constexpr int32_t kFacebook = 3;

// A missing key and a value that is not text both read as empty, which the callers take as not
// given.
std::string TextOf(const MsgPackMessage& request, std::string_view key) {
  const MsgPackValue* value = request.get(key);
  const std::string* text = value != nullptr ? value->Get<std::string>() : nullptr;
  return text != nullptr ? *text : std::string();
}

int64_t NowS() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// The accepting reply: its sync_data is empty, so it carries no changed rows.
std::shared_ptr<MsgPackMessage> Bound() { return ReplyJson::Pack({{"sync_data", nlohmann::ordered_json::object()}}); }

}  // namespace

namespace SampleAccountBinds {

std::shared_ptr<UserGameData> GameData(const SamplePlayer& player) {
  const nlohmann::ordered_json& game = player.cards->game_table();
  const auto column = [&](const char* name) {
    return static_cast<int32_t>(SampleTables::Whole(game.at("r").at(0).at(SampleTables::Col(game, name))));
  };
  auto data = std::make_shared<UserGameData>();
  data->user_id = static_cast<int32_t>(player.user_id());
  data->name = player.name();
  data->castle_level = player.castle_level();
  data->hero = column("hero");
  data->player_icon = column("player_icon");
  return data;
}

}  // namespace SampleAccountBinds

// Finds the entry by the player object's address, not by user id. The pointer leads into
// accounts_, so writes through it change the stored account.
SampleAnswers::Account* SampleAnswers::AccountOf(const SamplePlayer& player) {
  for (auto& [id, account] : accounts_) {
    if (account.player.get() == &player) return &account;
  }
  return nullptr;
}

std::shared_ptr<MsgPackMessage> SampleAnswers::BindAccount(const MsgPackMessage& request, SamplePlayer& player) {
  Account* mine = AccountOf(player);
  const std::string pid = TextOf(request, "pid");
  const auto pid_type = static_cast<int32_t>(request.getLong("pid_type"));
  const int64_t forced = request.getLong("force_selected_user_id");
  // Without a game-services id there is nothing to bind: a Facebook id
  // is the login's.
  if (mine == nullptr || pid.empty()) return Bound();
  Account* holder = nullptr;
  for (auto& [id, account] : accounts_) {
    // Id and type must both match, as the same id text under another type is another platform
    // account. The caller's own entry is skipped, so binding again what it already holds is no
    // conflict.
    if (&account != mine && account.pid == pid && account.pid_type == pid_type) holder = &account;
  }
  // Makes the conflict on demand: a first bind that nobody contests gets a new account holding
  // this very id, last logged in 30 x 86400 = 2592000 seconds ago. The account stays in accounts_,
  // so the follow-up call with a choice finds it as the holder.
  if (holder == nullptr && old_account_ && forced == -1) {
    Account& old = AddAccount(next_user_id_++, SampleAccountBinds::kOldAccountName);
    old.pid = pid;
    old.pid_type = pid_type;
    old.player->settings->set_last_login_s(NowS() - SampleAccountBinds::kOldAccountIdleDays * 86'400);
    holder = &old;
  }
  if (forced == -1) {
    if (holder != nullptr) return BindConflict(*holder, request);
    mine->pid = pid;
    mine->pid_type = pid_type;
    return Bound();
  }
  // The player kept this device's account: the platform account leaves
  // the one that held it.
  if (forced == player.user_id()) {
    if (holder != nullptr) holder->pid.clear();
    mine->pid = pid;
    mine->pid_type = pid_type;
    return Bound();
  }
  // The player took the older account: this device logs in to it from now
  // on, and its own account keeps no device.
  if (holder != nullptr && forced == holder->player->user_id()) {
    // The device id is copied before the caller's is cleared, or it would be lost. The platform
    // account stays with the holder, and both sessions are reset to 0.
    holder->uuid = mine->uuid;
    holder->session = 0;
    mine->uuid.clear();
    mine->session = 0;
    return Bound();
  }
  // Reached when the choice names neither the caller nor the present holder, also when there is no
  // holder at all.
  return ReplyJson::Refusal(NetConst::ErrorCode::INVALID_PARAM, "no account of that user id holds the platform account");
}

std::shared_ptr<MsgPackMessage> SampleAnswers::BindConflict(const Account& holder, const MsgPackMessage& request) {
  const int32_t holder_id = static_cast<int32_t>(holder.player->user_id());
  int32_t facebook_bind = -1;
  // The request's Facebook id may belong to a third account, so it is looked up by social_id apart
  // from the holder; -1 stands for no account.
  if (const std::string facebook = TextOf(request, "fb_id"); !facebook.empty()) {
    for (const auto& [id, account] : accounts_) {
      if (account.social_id == facebook) facebook_bind = static_cast<int32_t>(id);
    }
  }
  auto reply = std::make_shared<MsgPackMessage>();
  reply->put(NetConst::Message_Result, MsgPackValue(SampleAccountBinds::kAlreadyBound));
  reply->put("old_user_pid_type", MsgPackValue(holder.pid_type));
  reply->put("old_user_pid", MsgPackValue(holder.pid));
  reply->put("old_user_game_data", MsgPackValue::Record(SampleAccountBinds::GameData(*holder.player)));
  // Kept in seconds, sent in milliseconds.
  reply->put("old_user_last_login_time", MsgPackValue(holder.player->settings->last_login_s() * 1000));
  reply->put("gamecenter_bind", MsgPackValue(int32_t{-1}));
  reply->put("google_bind", MsgPackValue(holder.pid_type == kFacebook ? int32_t{-1} : holder_id));
  // For a holder of type 3 its own id goes here and google_bind is -1. For another type
  // google_bind has the holder, and this field has the account found by fb_id, or -1.
  reply->put("facebook_bind", MsgPackValue(holder.pid_type == kFacebook ? holder_id : facebook_bind));
  return reply;
}
