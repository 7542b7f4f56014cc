#include "userdata/UserDataManager.h"

#include <algorithm>
#include <exception>

#include "engine/log/Log.h"
#include "foundation/msgpack/MsgPackUtil.h"
#include "net/http/MsgPackMessage.h"
#include "net/constants/NetConst.h"
#include "userdata/ClientRecordTypes.h"
#include "net/http/ServerConfig.h"
#include "refdata/constants/GameConstConfig.h"
#include "refdata/config/RefCommonConfig.h"
#include "userdata/match/MatchRecordTypes.h"
#include "userdata/PlayerProgression.h"
#include "userdata/league/RankingRecords.h"
#include "userdata/RewardRecords.h"
#include "userdata/sync/SyncData.h"
#include "userdata/sync/SyncHandler.h"

namespace {

constexpr float kPushInterval = 1.0f;
// The quest event that tells the performer the single mode changed.
constexpr int32_t kQuestEventSingleMode = 14;
constexpr float kLongestPushWait = 60.0f;

bool IsLostAnswer(int32_t result) {
  return result >= NetConst::ErrorCode::HTTP_CALL_FAIL_STATUS && result <= NetConst::ErrorCode::HTTP_CALL_FAIL_EXCEPTION_ETC;
}

constexpr std::array<const char*, UserDataManager::kSeasonKinds> kSeasonMissing = {
    "cur_season_seq is null!", "cur_season_seq_chellenge is null!", "cur_season_seq_shop is null!",
    "cur_season_seq_skin is null!"};
constexpr std::array<const char*, UserDataManager::kSeasonKinds> kSeasonChanged = {
    "-- Season Change !! -- Login", "-- Challenge Mode Season Change !! -- Login", "-- Shop Season Change !! -- Login",
    "-- Skin Season Change !! -- Login"};
// Season types of SeasonSequence, by kind.
constexpr std::array<int32_t, UserDataManager::kSeasonKinds> kSeasonType = {1, 2, 3, 5};

}  // namespace

UserDataManager& UserDataManager::instance() {
  if (instance_ == nullptr) instance_ = new UserDataManager();
  return *instance_;
}

void UserDataManager::DestroyInstance() {
  delete instance_;
  instance_ = nullptr;
}

UserDataManager::UserDataManager() {
  RegisterOwnSteps();
  // The path-handler managers register their callbacks in their reset.
  for (const auto& reset : resets_) {
    if (reset) reset();
  }
}

void UserDataManager::Init() {
  ClientRecordTypes::Register();
  MatchRecordTypes::Register();
  SyncData::RegisterTypes();
  RefreshInterval::RegisterTypes();
  MsgPackReflectionCache::Register<CardDeck>();
  MsgPackReflectionCache::Register<CardItem>();
  MsgPackReflectionCache::Register<UserGameData>();
  MsgPackReflectionCache::Register<Ranker>();
  MsgPackReflectionCache::Register<Item>();
  MsgPackReflectionCache::Register<RewardItemInfo>();
  MsgPackReflectionCache::Register<RewardMysticEssenceInfo>();
  MsgPackReflectionCache::Register<RewardCardItemInfo>();
  MsgPackReflectionCache::Register<RewardGoldItemInfo>();
  MsgPackReflectionCache::Register<RewardBonusByBuff>();
  MsgPackReflectionCache::Register<CommonProtocolDateInfo>();
  MsgPackReflectionCache::Register<UserEventCoin>();
  MsgPackReflectionCache::Register<UserCoin>();
  MsgPackReflectionCache::Register<UserEventTreasure>();
  MsgPackReflectionCache::Register<UserEventTreasureGroup>();
  MsgPackReflectionCache::Register<UserEventTreasureMatrix>();
  MsgPackReflectionCache::Register<UserTrophy>();
  MsgPackReflectionCache::Register<UserTrophyRank>();
  MsgPackReflectionCache::Register<UserSeasonProfile>();
  MsgPackReflectionCache::Register<UserSeasonRecordWin>();
  MsgPackReflectionCache::Register<UserSeasonRecordCard>();
  MsgPackReflectionCache::Register<UserSeasonRecordGame>();
  MsgPackReflectionCache::Register<UserAttendance>();
  MsgPackReflectionCache::Register<UserSkinSlot>();
  MsgPackReflectionCache::Register<UserData::UserBuff>();
  MsgPackReflectionCache::Register<UserAd>();
  MsgPackReflectionCache::Register<UserSingleMode>();
  MsgPackReflectionCache::Register<UserSingleModeAccReward>();
  MsgPackReflectionCache::Register<UserChallengeMode>();
  MsgPackReflectionCache::Register<UserChallengeModeScore>();
  MsgPackReflectionCache::Register<UserChallengeModeSlot>();
  MsgPackReflectionCache::Register<UserChallengeModeRecord>();
  MsgPackReflectionCache::Register<UserHonorHeroEdge>();
  MsgPackReflectionCache::Register<UserHonorPlayerIcon>();
  MsgPackReflectionCache::Register<UserHonorPlayerIconMission>();
  MsgPackReflectionCache::Register<UserHonorStoryMission>();
  MsgPackReflectionCache::Register<UserQuest>();
  MsgPackReflectionCache::Register<UserCardPack>();
  MsgPackReflectionCache::Register<UserCardPackGacha>();
  MsgPackReflectionCache::Register<UserTutorial>();
  MsgPackReflectionCache::Register<UserFriendshipMatch>();
  MsgPackReflectionCache::Register<UserQuestRenew>();
  MsgPackReflectionCache::Register<UserAgreement>();
  MsgPackReflectionCache::Register<UserLeague>();
  MsgPackReflectionCache::Register<UserLeagueRecord>();
  MsgPackReflectionCache::Register<UserLeagueRank>();
  MsgPackReflectionCache::Register<UserMatchReward>();
  MsgPackReflectionCache::Register<UserMatchRewardSlot>();
  MsgPackReflectionCache::Register<UserMatchRewardKey>();
  MsgPackReflectionCache::Register<UserMatchLogHero>();
  MsgPackReflectionCache::Register<UserLeaguePackage>();
  MsgPackReflectionCache::Register<UserScheduledPackage>();
  MsgPackReflectionCache::Register<UserScheduledPackageGroup>();
  MsgPackReflectionCache::Register<UserMilestoneByLeague>();
  MsgPackReflectionCache::Register<UserShopGacha>();
  MsgPackReflectionCache::Register<UserShopGachaSlot>();
  MsgPackReflectionCache::Register<UserShopDailyCard>();
  MsgPackReflectionCache::Register<UserShopDailyCardSlot>();
  MsgPackReflectionCache::Register<UserShopSeason>();
  MsgPackReflectionCache::Register<UserShopSeasonPackageGroup>();
  MsgPackReflectionCache::Register<UserShopSeasonPackageProduct>();
  MsgPackReflectionCache::Register<UserCrownPackage>();
  SyncData::Init();
}

void UserDataManager::RegisterOwnSteps() {
  RegisterUserKey("/flag", [this](const std::string& path, const ::SyncData& node) { flag_manager_.Update(path, node); });
  RegisterUserKey("/agreement", [this](const std::string&, const ::SyncData& node) {
    SyncDataUser_SingleRow(agreement_, node);
  });
  RegisterUserKey("/game", [this](const std::string&, const ::SyncData& node) { SyncDataUser_SingleRow(game_data_, node); });
  RegisterUserKey("/quest", [this](const std::string& path, const ::SyncData& node) { quest_manager_.Update(path, node); });
  RegisterUserKey("/card", [this](const std::string& path, const ::SyncData& node) {
    size_t held = card_manager_.card_map().size();
    card_manager_.Update(path, node);
    UpdateCardSummery();
    ++revision_;
    // The lobby castle rebuilds what it shows when a card was added.
    if (card_manager_.card_map().size() != held) ++new_card_revision_;
  });
  RegisterUserKey("/cardpack", [this](const std::string& path, const ::SyncData& node) {
    card_pack_manager_.Update(path, node);
  });
  RegisterUserKey("/league", [this](const std::string& path, const ::SyncData& node) {
    league_data_manager_.Update(path, node);
  });
  RegisterUserKey("/match", [this](const std::string& path, const ::SyncData& node) {
    match_reward_manager_.Update(path, node);
  });
  RegisterUserKey("/milestone", [this](const std::string& path, const ::SyncData& node) {
    milestone_manager_.Update(path, node);
  });
  auto shop = [this](const std::string& path, const ::SyncData& node) { premidum_shop_manager_.Update(path, node); };
  RegisterUserKey("/purchase", shop);
  RegisterUserKey("/shop", shop);
  RegisterUserKey("/notify", [this](const std::string&, const ::SyncData& node) { ApplyNotify(node); });
  RegisterUserKey("/system", [this](const std::string&, const ::SyncData& node) {
    SyncDataUser_SingleRow(user_system_, node);
  });
  RegisterUserKey("/event", [this](const std::string& path, const ::SyncData& node) { event_manager_.Update(path, node); });
  RegisterUserKey("/coin", [this](const std::string& path, const ::SyncData& node) { coin_manager_.Update(path, node); });
  RegisterUserKey("/trophy", [this](const std::string& path, const ::SyncData& node) {
    trophy_data_manager_.Update(path, node);
  });
  RegisterUserKey("/season", [this](const std::string& path, const ::SyncData& node) {
    season_info_manager_.Update(path, node);
  });
  RegisterUserKey("/roulette", [this](const std::string& path, const ::SyncData& node) {
    roulette_manager_.Update(path, node);
  });
  RegisterUserKey("/attendance", [this](const std::string& path, const ::SyncData& node) {
    attendance_manager_.Update(path, node);
  });
  RegisterUserKey("/buff", [this](const std::string& path, const ::SyncData& node) { buff_manager_.Update(path, node); });
  RegisterUserKey("/skin", [this](const std::string& path, const ::SyncData& node) { skin_manager_.Update(path, node); });
  RegisterUserKey("/skill", [this](const std::string& path, const ::SyncData& node) {
    skill_manager_.Update(path, node);
  });
  RegisterUserKey("/ad", [this](const std::string& path, const ::SyncData& node) { ad_manager_.Update(path, node); });
  RegisterUserKey("/email", [this](const std::string& path, const ::SyncData& node) {
    email_manager_.Update(path, node);
  });
  RegisterUserKey("/singlemode", [this](const std::string& path, const ::SyncData& node) {
    single_mode_data_manager_.Update(path, node);
  });
  RegisterUserKey("/challengemode", [this](const std::string& path, const ::SyncData& node) {
    challenge_mode_data_manager_.Update(path, node);
  });
  RegisterUserKey("/honor", [this](const std::string& path, const ::SyncData& node) {
    honor_system_manager_.Update(path, node);
  });
  RegisterUserKey("/ab", [this](const std::string& path, const ::SyncData& node) { ab_manager_.Update(path, node); });
  RegisterUserKey("/friendshipmatch", [this](const std::string&, const ::SyncData& node) {
    SyncDataUser_SingleRow(friendship_match_, node);
  });
  RegisterUserKey("/tutorial", [this](const std::string&, const ::SyncData& node) {
    SyncDataUser_SingleRow(tutorial_, node);
  });
  RegisterReset(ResetPlace::ABTests, [this] { ab_manager_.Reset(); });
  RegisterReset(ResetPlace::Quests, [this] { quest_manager_.Reset(); });
  RegisterReset(ResetPlace::Cards, [this] {
    card_summery_.Reset();
    card_manager_.Reset();
  });
  RegisterReset(ResetPlace::CardPacks, [this] { card_pack_manager_.Reset(); });
  RegisterReset(ResetPlace::League, [this] { league_data_manager_.Reset(); });
  RegisterReset(ResetPlace::Coins, [this] { coin_manager_.Reset(); });
  RegisterReset(ResetPlace::EventCoins, [this] { event_coin_data_manager_.Reset(); });
  RegisterReset(ResetPlace::TreasureEvents, [this] { event_manager_.Reset(); });
  RegisterReset(ResetPlace::Trophies, [this] { trophy_data_manager_.Reset(); });
  RegisterReset(ResetPlace::Roulette, [this] { roulette_manager_.Reset(); });
  RegisterReset(ResetPlace::Attendance, [this] { attendance_manager_.Reset(); });
  RegisterReset(ResetPlace::Buffs, [this] { buff_manager_.Reset(); });
  RegisterReset(ResetPlace::Skins, [this] { skin_manager_.Reset(); });
  RegisterReset(ResetPlace::Skills, [this] { skill_manager_.Reset(); });
  RegisterSeasonOwner(kSkin, [this]() -> std::optional<std::pair<int32_t, int32_t>> {
    const auto& system = skin_manager_.skin_system();
    if (!system) return std::nullopt;
    return std::pair{system->season_year, system->season_seq};
  });
  RegisterReset(ResetPlace::Ads, [this] { ad_manager_.Reset(); });
  RegisterReset(ResetPlace::Email, [this] { email_manager_.Reset(); });
  RegisterReset(ResetPlace::SingleMode, [this] { single_mode_data_manager_.Reset(); });
  RegisterReset(ResetPlace::ChallengeMode, [this] { challenge_mode_data_manager_.Reset(); });
  RegisterSeasonOwner(kChallenge, [this]() -> std::optional<std::pair<int32_t, int32_t>> {
    const auto& mode = challenge_mode_data_manager_.ChallengeModeData();
    if (!mode) return std::nullopt;
    return std::pair{mode->cur_season_year, mode->cur_season_seq};
  });
  RegisterReset(ResetPlace::Honor, [this] { honor_system_manager_.Reset(); });
  RegisterReset(ResetPlace::Packages, [this] { package_data_manager_.Reset(); });
  RegisterReset(ResetPlace::MatchReward, [this] { match_reward_manager_.Reset(); });
  RegisterReset(ResetPlace::MatchLogHero, [this] { match_log_manager_.Reset(); });
  RegisterReset(ResetPlace::Milestones, [this] { milestone_manager_.Reset(); });
  RegisterSeasonOwner(kLeague, [this]() -> std::optional<std::pair<int32_t, int32_t>> {
    const auto& league = league_data_manager_.league();
    if (!league) return std::nullopt;
    return std::pair{league->cur_season_year, league->cur_season_seq};
  });
  RegisterReset(ResetPlace::ShopGacha, [this] { shop_gacha_data_manager_.Reset(); });
  RegisterReset(ResetPlace::DailyCardShop, [this] { daily_card_shop_manager_.Reset(); });
  RegisterReset(ResetPlace::PremiumShop, [this] { premidum_shop_manager_.Reset(); });
  RegisterSeasonOwner(kShop, [this]() -> std::optional<std::pair<int32_t, int32_t>> {
    const auto& season = premidum_shop_manager_.ShopSeason();
    if (!season) return std::nullopt;
    return std::pair{season->season_year, season->season_seq};
  });
  RegisterReset(ResetPlace::Flags, [this] { flag_manager_.Reset(); });
  RegisterReset(ResetPlace::SeasonInfo, [this] { season_info_manager_.Reset(); });
  RegisterReset(ResetPlace::SharedCatalogues, [this] { shared_data_manager_.Reset(); });
}

void UserDataManager::RegisterUserKey(const std::string& key, UserStep step) { user_steps_[key] = std::move(step); }

void UserDataManager::RegisterReset(ResetPlace place, std::function<void()> reset) {
  resets_[static_cast<size_t>(place)] = std::move(reset);
}

void UserDataManager::RegisterLoginStep(LoginStep step, std::function<void(const MsgPackMessage&)> run) {
  login_steps_[static_cast<size_t>(step)].push_back(std::move(run));
}

void UserDataManager::RegisterSeasonOwner(SeasonKind kind, SeasonOwner owner) { season_owners_[kind] = std::move(owner); }

// ---- login ----

void UserDataManager::Reset() {
  tutorial_.reset();
  user_system_.reset();
  friendship_match_.reset();
  dirty_item_list_.clear();
  item_list_.clear();
  item_map_.clear();
  notify_map_.clear();
  for (const auto& reset : resets_) {
    if (reset) reset();
  }
  // Another server's (or an earlier login's) exclusions must not linger.
  list_exception_actors_id_.clear();
  new_card_revision_ = 0;
  refresh_interval_.reset();
  is_gm_ = false;
  seasons_ = {};
  next_update_time_ = game_clock_ + kPushInterval;
  push_wait_ = kPushInterval;
  ++login_count_;
  PlayerProgression::current().SetMatchLogServerID(Util::MakeHashCode(ServerConfig::current().server_url));
}

void UserDataManager::LoginStepGuarded(const char* what, const std::function<void()>& step) {
  try {
    step();
  } catch (const std::exception& e) {
    engine::LogError("login data not read : {0} : {1}", what, e.what());
  }
}

void UserDataManager::SetUserData(const MsgPackMessage& reply) {
  engine::LogWarning("User Data alived!!");
  Reset();
  const MsgPackValue* config = reply.get("server_config");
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
    refresh_interval_ = value != nullptr ? value->AsRecord<RefreshInterval>() : nullptr;
  });
  PlayerProgression::current().InitClientServices();
  RunLoginSteps(LoginStep::InitServices, reply);
  QueryExcludedCards();
  RunLoginSteps(LoginStep::ABResults, reply);
}

void UserDataManager::RunLoginSteps(LoginStep step, const MsgPackMessage& reply) {
  for (const auto& run : login_steps_[static_cast<size_t>(step)]) {
    LoginStepGuarded("login step", [&] { run(reply); });
  }
}

void UserDataManager::ReadSeasons(const MsgPackMessage& reply) {
  if (auto rows = ClientSyncData::GetSyncDataMulti<SeasonInfoForClient>("season_seq", reply)) {
    season_info_manager_.Update(*rows);
  }
  for (int kind = 0; kind < kSeasonKinds; ++kind) {
    SeasonState& state = seasons_[kind];
    auto info = season_info_manager_.get(kSeasonType[kind]);
    if (!info || !info->season_seq) {
      engine::LogWarning("{0}", kSeasonMissing[kind]);
      continue;
    }
    state.remain_tick = info->remain_tick;
    NextSeasonTimeRenew(static_cast<SeasonKind>(kind));
    // Without the player's row there is nothing to compare: no change.
    auto current = season_owners_[kind] ? season_owners_[kind]() : std::nullopt;
    if (!current) continue;
    state.is_change = current->first != info->season_seq->year || current->second != info->season_seq->seq;
    if (state.is_change) engine::Log("{0}", kSeasonChanged[kind]);
  }
}

void UserDataManager::ReadCatalogues(const MsgPackMessage& reply) {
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

bool UserDataManager::CheckExceptionActors(int32_t card_ref_id) const {
  return std::find(list_exception_actors_id_.begin(), list_exception_actors_id_.end(), card_ref_id) !=
         list_exception_actors_id_.end();
}

// ---- sync dispatch ----

void UserDataManager::SyncData(const ::SyncData* root) {
  if (root == nullptr) {
    engine::LogWarning("sync_data is null!!");
    return;
  }
  for (const auto& [key, value] : root->map_data) {
    if (key != "/user" && key != "/guild") {
      engine::LogWarning("unknown sync element!! : {0}", key);
      continue;
    }
    const ::SyncData* node = AsSyncNode(value);
    if (node == nullptr) {
      engine::LogError("invalid sync_data type!! - element[{0}], type[{1}] ", key, value.KindName());
      continue;
    }
    if (key == "/user") {
      SyncDataUser(key, *node);
    } else if (guild_step_) {
      try {
        guild_step_(key, *node);
      } catch (const std::exception& e) {
        engine::LogError("sync_data not applied : {0} : {1}", key, e.what());
      }
    }
  }
}

void UserDataManager::SyncDataUser(const std::string& base_path, const ::SyncData& node) {
  for (const auto& [key, value] : node.map_data) {
    if (key.empty()) continue;  // "/user" itself carries no table
    auto it = user_steps_.find(key);
    if (it == user_steps_.end()) {
      engine::LogWarning("unknown user sync element!! : {0}", key);
      continue;
    }
    const ::SyncData* child = AsSyncNode(value);
    if (child == nullptr) {
      engine::LogError("invalid sync_data type!! - element[{0}], type[{1}] ", key, value.KindName());
      continue;
    }
    std::string path = base_path + key;
    try {
      it->second(path, *child);
    } catch (const std::exception& e) {
      engine::LogError("sync_data not applied : {0} : {1}", path, e.what());
    }
  }
}

void UserDataManager::ApplyNotify(const ::SyncData& node) {
  auto table = single_row_detail::NodeTable(node);
  if (!table) {
    engine::LogWarning("can't get data!!");
    return;
  }
  // Built aside first: a table that fails leaves the held rows as they were.
  tsl::ordered_map<int32_t, std::shared_ptr<UserNotify>> rows;
  MultiRowDataBase::UpdateDictionary(rows, *table);
  notify_map_.swap(rows);
}

// ---- local changes and the push ----

void UserDataManager::SetDirty(UserDataBase& record) {
  record.setDirty();
  auto held = record.shared_from_this();
  if (std::find(dirty_item_list_.begin(), dirty_item_list_.end(), held) == dirty_item_list_.end()) {
    dirty_item_list_.push_back(std::move(held));
  }
}

void UserDataManager::ChangeHero(int32_t hero) {
  if (!game_data_ || game_data_->hero == hero) return;
  game_data_->hero = hero;
  game_data_->UpdateRevision();
  SetDirty(*game_data_);
}

void UserDataManager::OnFrame(float game_clock) {
  game_clock_ = game_clock;
  if (game_clock < next_update_time_) return;
  next_update_time_ = game_clock + push_wait_;
  ApplyDirtyDataToServer();
}

void UserDataManager::ApplyDirtyDataToServer() {
  if (dirty_item_list_.empty()) return;
  std::vector<std::shared_ptr<UserDataBase>> records;
  records.swap(dirty_item_list_);
  std::vector<std::shared_ptr<UserDataBase>> quests;
  std::vector<int32_t> slots;
  std::vector<int32_t> progress;
  uint32_t login = login_count_;
  for (const auto& record : records) {
    if (auto* game = dynamic_cast<UserGameData*>(record.get())) {
      if (server_ == nullptr) continue;
      server_->ChangeHero(game->hero, [this, record, login](int32_t result) {
        if (result != NetConst::Result_OK && !IsLostAnswer(result)) engine::LogError("ChangeHero fail");
        OnPushAnswer(result, {record}, login);
      });
    } else if (auto* quest = dynamic_cast<UserQuest*>(record.get())) {
      quests.push_back(record);
      slots.push_back(quest->slot_id);
      progress.push_back(quest->progress);
    } else {
      engine::LogWarning("unknown user data dirty : {0}", record->record_type().name);
    }
  }
  if (quests.empty() || server_ == nullptr) return;
  server_->Quest_UpdateMulti(slots, progress, [this, quests, login](int32_t result) {
    if (result != NetConst::Result_OK && !IsLostAnswer(result)) engine::LogError("update quest multi fali");
    OnPushAnswer(result, quests, login);
  });
}

void UserDataManager::OnPushAnswer(int32_t result, const std::vector<std::shared_ptr<UserDataBase>>& records,
                                   uint32_t login) {
  if (login != login_count_) return;  // the records belong to a login that is gone
  if (result == NetConst::Result_OK) {
    push_wait_ = kPushInterval;
    for (const auto& record : records) {
      // A record changed again since it was sent still waits.
      if (std::find(dirty_item_list_.begin(), dirty_item_list_.end(), record) == dirty_item_list_.end()) {
        record->clearDirty();
      }
    }
    return;
  }
  if (!IsLostAnswer(result)) return;  // refused: the server keeps its view
  engine::LogWarning("user data push lost ({0}); sent again in {1} s", result, push_wait_);
  for (const auto& record : records) SetDirty(*record);
  next_update_time_ = game_clock_ + push_wait_;
  push_wait_ = std::min(push_wait_ * 2.0f, kLongestPushWait);
}

void UserDataManager::UpdateMatchSchedule() {
  SetMatchScheduleRemainTick(match_schedule_manager_.UpdateSchedule(shared_data_manager_));
  RenewMatchSchedule();
}

void UserDataManager::UpdateCardSummery() {
  card_summery_.Update(card_manager_.card_list(), game_data_ ? game_data_->gold : 0);
}

std::vector<std::shared_ptr<UserQuest>> UserDataManager::quest_list() const {
  std::vector<std::shared_ptr<UserQuest>> list;
  for (const auto& [slot, quest] : quest_manager_.dic_quest()) list.push_back(quest);
  return list;
}

Util::Ticks UserDataManager::RemainNextSeasonTimeHour(SeasonKind kind) const {
  Util::Ticks span = RemainNextSeasonTime(kind);
  return span - std::chrono::duration_cast<Util::Ticks>(std::chrono::duration_cast<std::chrono::days>(span));
}

std::shared_ptr<Item> UserDataManager::FindItemByID(int32_t id) const {
  auto it = item_map_.find(id);
  if (it == item_map_.end()) {
    engine::LogWarning("can't fin item by id : {0}", id);
    return nullptr;
  }
  return it->second;
}

bool UserDataManager::can_use_roadshop() const {
  return static_cast<float>(castle_level()) >= RefCommonConfig::GetValue(GameConst::ConfigKey::roadhop_openlevel);
}
