// The login reply: the player's state rebuilt from it, step by step.
#include "userdata/UserDataManager.h"

#include <algorithm>
#include <exception>

#include "engine/log/Log.h"
#include "foundation/msgpack/MsgPackUtil.h"
#include "net/constants/NetConst.h"
#include "net/http/MsgPackMessage.h"
#include "userdata/PlayerProgression.h"
#include "userdata/sync/SyncData.h"
#include "userdata/sync/SyncHandler.h"

namespace {

// The quest event that tells the performer the single mode changed.
constexpr int32_t kQuestEventSingleMode = 14;

// These tables are indexed by season kind, so their entries must keep one order with kSeasonType
// below. Kind 3, the skin season, pairs the fourth message with season type 5; the types are not
// simply the kind plus one.
constexpr std::array<const char*, UserDataManager::kSeasonKinds> kSeasonMissing = {
    "cur_season_seq is null!", "cur_season_seq_chellenge is null!", "cur_season_seq_shop is null!",
    "cur_season_seq_skin is null!"};
constexpr std::array<const char*, UserDataManager::kSeasonKinds> kSeasonChanged = {
    "-- Season Change !! -- Login", "-- Challenge Mode Season Change !! -- Login", "-- Shop Season Change !! -- Login",
    "-- Skin Season Change !! -- Login"};
// Season types of SeasonSequence, by kind.
constexpr std::array<int32_t, UserDataManager::kSeasonKinds> kSeasonType = {1, 2, 3, 5};

}  // namespace

// Runs one step and turns a std::exception into a log line, so a single unreadable column does not
// end the login. Nothing is rolled back: what the step changed before it threw stays changed.
// Other kinds of exception pass through.
void UserDataManager::LoginStepGuarded(const char* what, const std::function<void()>& step) {
  try {
    step();
  } catch (const std::exception& e) {
    engine::LogError("login data not read : {0} : {1}", what, e.what());
  }
}

// The order matters. Reset comes first so nothing of the previous player is left, then the sync
// data fills the managers, and then seasons and catalogues are read. The derived values follow
// once that data is in place, and the registered steps run at fixed points between, so a step may
// rely only on what was read before its own point.
void UserDataManager::SetUserData(const MsgPackMessage& reply) {
  engine::LogWarning("User Data alived!!");
  Reset();
  const MsgPackValue* config = reply.get("server_config");
  // Get yields null for a value of another kind, so a missing or non-int32 config both end as 0.
  const int32_t* config_value = config != nullptr ? config->Get<int32_t>() : nullptr;
  server_config_ = config_value != nullptr ? *config_value : 0;
  if (const MsgPackValue* sync = reply.get(NetConst::Message_SyncData)) {
    LoginStepGuarded("sync_data", [&] { SyncData(sync->AsRecord<::SyncData>().get()); });
  }
  // Whatever the login brought has been seen before.
  for (const auto& [id, card] : card_manager_.card_map()) card->card_state = CardItem::kSeen;
  coin_manager_.UpdatePreCoin();
  PlayerProgression::current().AddQuestEvent(kQuestEventSingleMode, 0);
  PlayerProgression::current().RefreshGuildAfterLogin();
  RunLoginSteps(LoginStep::AfterSync, reply);
  LoginStepGuarded("season_seq", [&] { ReadSeasons(reply); });
  ReadCatalogues(reply);
  RunLoginSteps(LoginStep::Catalogues, reply);
  if (const auto& league = league_data_manager_.league()) league->UpdateLeagueID();
  UpdateCardSummery();
  PlayerProgression::current().RefreshDerived();
  UpdateMatchSchedule();
  event_manager_.RefreshUserEventTreasurePrev();
  RunLoginSteps(LoginStep::RefreshDerived, reply);
  ++revision_;
  // Only the server's grade makes an operator: a name is anyone's choice.
  is_gm_ = server_ != nullptr && server_->user_grade() == 100;
  LoginStepGuarded("refresh_interval", [&] {
    const MsgPackValue* value = reply.get("refresh_interval");
    // An absent key sets the pointer to null, while a value that throws during reading leaves it
    // as it was.
    refresh_interval_ = value != nullptr ? value->AsRecord<RefreshInterval>() : nullptr;
  });
  PlayerProgression::current().InitClientServices();
  RunLoginSteps(LoginStep::InitServices, reply);
  QueryExcludedCards();
  RunLoginSteps(LoginStep::ABResults, reply);
}

void UserDataManager::RunLoginSteps(LoginStep step, const MsgPackMessage& reply) {
  for (const auto& run : login_steps_[static_cast<size_t>(step)]) {
    // Each registered step is guarded on its own, so one that throws does not keep the later ones
    // from running.
    LoginStepGuarded("login step", [&] { run(reply); });
  }
}

void UserDataManager::ReadSeasons(const MsgPackMessage& reply) {
  // Without the column the manager keeps what it holds, and the loop below still runs on that.
  if (auto rows = ClientSyncData::GetSyncDataMulti<SeasonInfoForClient>("season_seq", reply)) {
    season_info_manager_.Update(*rows);
  }
  for (int kind = 0; kind < kSeasonKinds; ++kind) {
    SeasonState& state = seasons_[kind];
    auto info = season_info_manager_.get(kSeasonType[kind]);
    // A kind without a season is only logged; its state is left alone and the other kinds are
    // still read.
    if (!info || !info->season_seq) {
      engine::LogWarning("{0}", kSeasonMissing[kind]);
      continue;
    }
    state.remain_tick = info->remain_tick;
    // The remaining time must be stored before this call, which renews the end time for the kind.
    NextSeasonTimeRenew(static_cast<SeasonKind>(kind));
    // Without the player's row there is nothing to compare: no change.
    auto current = season_owners_[kind] ? season_owners_[kind]() : std::nullopt;
    if (!current) continue;
    // Either part differing counts as a change: a player row at year 2024, sequence 3 against a
    // season of 2024, sequence 4 sets the flag, and an equal pair clears it.
    state.is_change = current->first != info->season_seq->year || current->second != info->season_seq->seq;
    if (state.is_change) engine::Log("{0}", kSeasonChanged[kind]);
  }
}

void UserDataManager::ReadCatalogues(const MsgPackMessage& reply) {
  // Reads one catalogue into its map. The row type is taken from the map's shared_ptr, so the key
  // string and the map passed together must belong to the same rows. Each call is guarded
  // separately, so a bad catalogue costs only itself, and an absent one leaves its map untouched.
  auto read = [&](const char* key, auto& map) {
    using Row = typename std::decay_t<decltype(map)>::mapped_type::element_type;
    LoginStepGuarded(key, [&] {
      if (auto rows = ClientSyncData::GetSyncDataMulti<Row>(key, reply)) SharedDataManager::Update(map, *rows);
    });
  };
  SharedDataManager& shared = shared_data_manager_;
  read("client_skin", shared.dic_client_skin);
  read("client_emoticon", shared.dic_client_emoticon);
  read("client_skin_discount", shared.dic_client_skin_dc);
  read("client_emoticon_discount", shared.dic_client_emoticon_dc);
  read("client_event_trigger", shared.dic_client_event_trigger);
  read("client_match_schedule", shared.dic_client_match_schedule);
  // The buff rows go to the buff manager rather than to a catalogue map, so they cannot use the
  // helper above.
  LoginStepGuarded("client_buff_unpack_key", [&] {
    if (auto rows = ClientSyncData::GetSyncDataMulti<ClientBuffUnpackKey>("client_buff_unpack_key", reply)) {
      buff_manager_.Update(*rows);
    }
  });
  LoginStepGuarded("client_buff_card_pack", [&] {
    if (auto rows = ClientSyncData::GetSyncDataMulti<ClientBuffCardPack>("client_buff_card_pack", reply)) {
      buff_manager_.Update(*rows);
    }
  });
  read("client_ab_cardpack_result", shared.dic_client_ab_cardpack_result);
}

void UserDataManager::QueryExcludedCards() {
  if (server_ == nullptr) return;
  // The answer comes later, perhaps after another login. The count is copied now and compared in
  // the callback, so that a late list is not added to the next player's data.
  uint32_t login = login_count_;
  server_->QueryExcludedCardList([this, login](const MsgPackMessage& reply) {
    if (login != login_count_) return;  // answers a login that is gone
    if (reply.failed()) return;
    LoginStepGuarded("list_result", [&] {
      auto rows = ClientSyncData::GetSyncDataMulti<CommonProtocolDateInfo>("list_result", reply);
      if (!rows) return;
      for (const auto& row : *rows) list_exception_actors_id_.push_back(row->id);
    });
  });
}

// The ids come with a separate reply after the login, so an excluded card can still answer false
// until that reply has been read.
bool UserDataManager::CheckExceptionActors(int32_t card_ref_id) const {
  return std::find(list_exception_actors_id_.begin(), list_exception_actors_id_.end(), card_ref_id) !=
         list_exception_actors_id_.end();
}
