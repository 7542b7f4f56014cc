#pragma once
// The single holder of the player's state. The login reply rebuilds it;
// every later reply's sync tree is routed path by path to the owner of each
// part; local changes (the chosen hero, quest progress) are pushed back to
// the game server at most once a second.
//
// Owners: each "/user" key names one step; the managers built here take
// theirs at construction, the other player data registers its own
// (`RegisterUserKey`, `RegisterReset`, `RegisterLoginStep`,
// `RegisterSeasonOwner`). A key without an owner is logged and skipped.
//
// Malformed data never spreads: a table that cannot be read fails only its
// owner's step (logged at error level); what was applied before stays, and
// the other keys are still applied.
//
// Main thread only.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>

#include "foundation/util/Util.h"
#include "userdata/account/AccountRecords.h"
#include "userdata/account/AdEmailData.h"
#include "userdata/account/BuffSkinSkillData.h"
#include "userdata/cards/CardItem.h"
#include "userdata/modes/ChallengeModeData.h"
#include "userdata/events/EventData.h"
#include "userdata/account/FlagManager.h"
#include "userdata/honor/HonorSystem.h"
#include "userdata/cards/ItemRecords.h"
#include "userdata/league/LeagueData.h"
#include "userdata/match/MatchEndResults.h"
#include "userdata/shop/PackageDataManager.h"
#include "userdata/shop/PremiumShopData.h"
#include "userdata/quests/QuestManager.h"
#include "userdata/RefreshInterval.h"
#include "userdata/events/RouletteAttendanceData.h"
#include "userdata/league/SeasonInfoManager.h"
#include "userdata/league/SeasonProfiles.h"
#include "userdata/SharedDataManager.h"
#include "userdata/modes/SingleModeData.h"
#include "userdata/honor/TrophyData.h"
#include "userdata/UserDataServer.h"
#include "userdata/account/UserGameData.h"
#include "userdata/account/UserNotify.h"
#include "userdata/account/UserSystem.h"

class MatchEndSecondAckMember;
class MsgPackMessage;
class MsgPackValue;
class RefActor;
class RefQuest;
class RefQuestGroup;
class SyncData;

class UserDataManager {
 public:
  // Asked on every question about the player; only the first one makes it.
  static UserDataManager& instance() { return instance_ != nullptr ? *instance_ : CreateInstance(); }
  static bool is_instance_created() { return instance_ != nullptr; }
  // Drops the instance (tests and shutdown); the next `instance` makes a new one.
  static void DestroyInstance();
  // Nullptr: nothing is sent. The server must outlive its use.
  static void SetServer(UserDataServer* server) { server_ = server; }

  UserDataManager();
  // Registers the record classes with the object mapping and builds the
  // path registry. Once at start-up; repeats are harmless.
  void Init();

  // ---- owners of the other player data ----
  using UserStep = std::function<void(const std::string& path, const ::SyncData& node)>;
  // The step of a "/user" key (such as "/league"); a later registration
  // replaces an earlier one.
  void RegisterUserKey(const std::string& key, UserStep step);
  // The walk of the root's "/guild" (the guild data's own).
  void RegisterGuildRoot(UserStep step) { guild_step_ = std::move(step); }
  // The login reset, in this order.
  enum class ResetPlace {
    ABTests, Ads, Quests, Cards, CardPacks, Coins, League, Trophies, Packages, EventCoins, ShopGacha, SingleMode,
    ChallengeMode, Honor, DailyCardShop, PremiumShop, MatchReward, MatchLogHero, TreasureEvents, Skins, Email, Flags,
    Buffs, Milestones, Roulette, Attendance, Skills, SeasonInfo, GuildData, SharedCatalogues, Count,
  };
  void RegisterReset(ResetPlace place, std::function<void()> reset);
  // Login steps other owners run, at their place in the login.
  enum class LoginStep {
    AfterSync,       // card states, coin values, the quest event, the guild refresh
    Catalogues,      // the buff catalogues of the reply
    RefreshDerived,  // league id, card summary, statistics, schedule, treasure
    InitServices,    // skins, emoticons, notices, research, milestones, buffs, mail
    ABResults,       // the A/B card-pack results to the reference data
    Count,
  };
  void RegisterLoginStep(LoginStep step, std::function<void(const MsgPackMessage& reply)> run);
  // The season kinds whose change the login tells.
  enum SeasonKind { kLeague, kChallenge, kShop, kSkin, kSeasonKinds };
  // The player's current season of a kind (year and number), from the row
  // its owner holds; none while there is no such row.
  using SeasonOwner = std::function<std::optional<std::pair<int32_t, int32_t>>()>;
  void RegisterSeasonOwner(SeasonKind kind, SeasonOwner owner);

  // ---- login and sync ----
  void Reset();
  void SetUserData(const MsgPackMessage& login_reply);
  void SyncData(const ::SyncData* root);

  // ---- local changes and the push ----
  void SetDirty(UserDataBase& record);
  // Before the game-data row exists there is nothing to change.
  void ChangeHero(int32_t hero);
  // The per-frame check, with the game clock in seconds.
  void OnFrame(float game_clock);
  void ApplyDirtyDataToServer();
  size_t dirty_count() const { return dirty_item_list_.size(); }

  // ---- what the rest reads ----
  bool CheckExceptionActors(int32_t card_ref_id) const;
  const std::shared_ptr<UserGameData>& game_data() const { return game_data_; }
  const std::shared_ptr<UserTutorial>& tutorial() const { return tutorial_; }
  const std::shared_ptr<UserFriendshipMatch>& friendship_match() const { return friendship_match_; }
  const std::shared_ptr<UserSystem>& user_system() const { return user_system_; }
  const std::shared_ptr<UserAgreement>& agreement() const { return agreement_; }
  const tsl::ordered_map<int32_t, std::shared_ptr<UserNotify>>& notify_map() const { return notify_map_; }
  QuestManager& quest_manager() { return quest_manager_; }
  HonorSystemManager& honor_system_manager() { return honor_system_manager_; }
  SingleModeDataManager& single_mode_data_manager() { return single_mode_data_manager_; }
  CoinManager& coin_manager() { return coin_manager_; }
  UserData::AdManager& ad_manager() { return ad_manager_; }
  EmailManager& email_manager() { return email_manager_; }
  std::shared_ptr<UserAd> GetAd(int32_t ad_reward_type) const { return ad_manager_.GetAd(ad_reward_type); }
  UserData::BuffManager& buff_manager() { return buff_manager_; }
  SkinManager& skin_manager() { return skin_manager_; }
  SkillManager& skill_manager() { return skill_manager_; }
  RouletteManager& roulette_manager() { return roulette_manager_; }
  AttendanceManager& attendance_manager() { return attendance_manager_; }
  TrophyDataManager& trophy_data_manager() { return trophy_data_manager_; }
  EventCoinDataManager& event_coin_data_manager() { return event_coin_data_manager_; }
  EventManager& event_manager() { return event_manager_; }
  const std::shared_ptr<UserCoin>& coin() { return coin_manager_.coin(); }
  ChallengeModeDataManager& challenge_mode_data_manager() { return challenge_mode_data_manager_; }
  // Empty at each login; no path fills them.
  const std::vector<std::shared_ptr<Item>>& item_list() const { return item_list_; }
  // The item of that id; null (logged) without one.
  std::shared_ptr<Item> FindItemByID(int32_t id) const;
  CardManager& card_manager() { return card_manager_; }
  const CardSummery& card_summery() const { return card_summery_; }
  CardPackManager& card_pack_manager() { return card_pack_manager_; }
  PackageDataManager& package_data_manager() { return package_data_manager_; }
  LeagueDataManager& league_data_manager() { return league_data_manager_; }
  MatchRewardManager& match_reward_manager() { return match_reward_manager_; }
  MatchLogManager& match_log_manager() { return match_log_manager_; }
  MilestoneManager& milestone_manager() { return milestone_manager_; }
  MatchScheduleManager& match_schedule_manager() { return match_schedule_manager_; }
  PremiumShopManager& premium_shop_manager() { return premidum_shop_manager_; }
  UserDailyCardShopManager& daily_card_shop_manager() { return daily_card_shop_manager_; }
  ShopGachaDataManager& shop_gacha_data_manager() { return shop_gacha_data_manager_; }
  const std::shared_ptr<UserLeague>& league() const { return league_data_manager_.league(); }
  // The match schedule from the catalogues, and its due time.
  void UpdateMatchSchedule();
  const std::vector<std::shared_ptr<CardItem>>& card_list() { return card_manager_.card_list(); }
  std::shared_ptr<CardItem> FindCard(int32_t ref_id) const { return card_manager_.Find(ref_id); }
  // Recounts the collection's badges (after a screen changed a card).
  void UpdateCardSummery();
  FlagManager& flag_manager() { return flag_manager_; }
  ABManager& ab_manager() { return ab_manager_; }
  SeasonInfoManager& season_info_manager() { return season_info_manager_; }
  // Never reset: parsed snapshots are kept for the run.
  SeasonProfileManager& season_profile_manager() { return season_profile_manager_; }
  const SharedDataManager& shared_data_manager() const { return shared_data_manager_; }
  // The catalogues a time-based reply replaces (the lobby's discount and
  // schedule refreshes).
  SharedDataManager& shared_data() { return shared_data_manager_; }
  const std::shared_ptr<RefreshInterval>& refresh_interval() const { return refresh_interval_; }
  int32_t server_config() const { return server_config_; }
  bool IsReviewServer() const { return (server_config_ & 1) != 0; }
  bool is_gm() const { return is_gm_; }
  int32_t revision() const { return revision_; }
  void UpdateRevision() { ++revision_; }
  int32_t new_card_revision() const { return new_card_revision_; }
  void UpdateNewCardRevision() { ++new_card_revision_; }
  int32_t quest_revision() const { return quest_manager_.revision(); }
  std::vector<std::shared_ptr<UserQuest>> quest_list() const;
  int32_t castle_level() const { return game_data_ ? game_data_->castle_level : 0; }
  int32_t castle_exp() const { return game_data_ ? game_data_->castle_exp : 0; }
  float castle_exp_ratio() const { return game_data_ ? game_data_->exp_ratio() : 0.0f; }
  // The castle has reached the level that opens the road shop.
  bool can_use_roadshop() const;
  const std::shared_ptr<UserQuestRenew>& quest_renew() const { return quest_manager_.quest_renew(); }
  const std::shared_ptr<UserCardPack>& card_pack() const { return card_pack_manager_.card_pack(); }
  const std::shared_ptr<UserMatchReward>& match_reward() const { return match_reward_manager_.match_reward(); }
  const std::shared_ptr<UserLeagueRecord>& league_record() const { return league_data_manager_.record(); }
  const std::shared_ptr<UserLeagueRank>& league_rank() const { return league_data_manager_.rank(); }
  // The player's name for screens and invitations; empty before login.
  std::string player_name() const { return game_data_ ? game_data_->name : std::string(); }

  // ---- after particular replies ----
  // Each applies the reply's sync data where it succeeded (some whatever
  // the result), and touches the records its request changed.
  void PostProcess_QueryFriendshipMatch(const MsgPackMessage& reply);
  // The reply's row: copied into a held one, else kept as it is.
  void PostProcess_InviteFriendshipMatch(const MsgPackMessage& reply);
  void PostProcess_Trophy_Reward(const MsgPackMessage& reply);
  void UpdateUserAdGacha(const MsgPackMessage& reply);
  void PostProcess_Item_Use(const MsgPackMessage& reply) { (void)reply; }
  void PostProcess_Quest_Start(const MsgPackMessage& reply);
  void PostProcess_Quest_Update(const MsgPackMessage& reply);
  void PostProcess_Quest_Complete(const MsgPackMessage& reply);
  void PostProcess_Quest_RenewNow(const MsgPackMessage& reply);
  void PostProcess_Shop_Buy(const MsgPackMessage& reply);
  void PostProcess_Upgrade_Card(const MsgPackMessage& reply);
  // The second match-end answer's member: its sync data and result map;
  // what the match-over screen shows comes back.
  // `apply_sync` false: the caller applied the member's tree already.
  MatchEndResults ApplyMatchEndAckMember(const MatchEndSecondAckMember& member, bool apply_sync = true);

  // ---- lookups ----
  std::shared_ptr<UserQuest> FindQuest(int32_t slot_id) const;
  std::shared_ptr<UserQuest> FindQuestByRefID(int32_t ref_id) const;
  // Appends the quests in progress or complete whose quest row names the id.
  void FindQuestByClientID(int32_t client_id, std::vector<std::shared_ptr<UserQuest>>& out) const;
  std::shared_ptr<UserQuest> FindQuestByRefID_in_Next(int32_t ref_id) const;
  // 0 (logged) without the gacha's row.
  int32_t GetCardPackRefId(int32_t gacha_ref_id) const;
  // Three or more reward slots, each offering something.
  bool IsMaxRewardSlot() const;
  // Types 1 and 2: the last live test's variant; 0 otherwise.
  int32_t Get_AB_ID(int32_t ab_type) const;

  // ---- the next quest of a slot ----
  bool ChooseNextQuest(UserQuest& quest);
  bool ChooseNextQuest_Normal(UserQuest& quest);
  bool ChooseNextQuest_Beginner(UserQuest& quest);
  // The highest quest of the group slots 2 and 3 hold or offer; -1 once one
  // of them has left the beginner quests.
  int32_t GetQuestMaxRefID(const RefQuestGroup& group) const;
  bool CanPerformable(const RefQuest& quest) const;
  static bool isEarlyAccessCard(int32_t card_ref_id);
  static bool isEarlyAccessCard(const std::function<bool(const RefActor&)>& check);

  // ---- seasons ----
  bool IsChangeSeason(SeasonKind kind) const { return seasons_[kind].is_change; }
  void SetChangeSeason(SeasonKind kind, bool value) { seasons_[kind].is_change = value; }
  int64_t RamainTickToChangeSeason(SeasonKind kind) const { return seasons_[kind].remain_tick; }
  void SetRemainTick(SeasonKind kind, int64_t ms) { seasons_[kind].remain_tick = ms; }
  // The kind's due time = now + its remaining milliseconds.
  void NextSeasonTimeRenew(SeasonKind kind) { seasons_[kind].renew_time = DueTime::FromNow(seasons_[kind].remain_tick); }
  // Due time minus now; negative once passed.
  Util::Ticks RemainNextSeasonTime(SeasonKind kind) const { return DueTime::Remain(seasons_[kind].renew_time); }
  // The same with whole days removed.
  Util::Ticks RemainNextSeasonTimeHour(SeasonKind kind) const;
  void SetMatchScheduleRemainTick(int64_t ms) { remain_tick_to_match_schedule_ = ms; }
  void RenewMatchSchedule() { check_match_schedule_renew_time_ = DueTime::FromNow(remain_tick_to_match_schedule_); }
  Util::Ticks RemainMatchSchedule() const { return DueTime::Remain(check_match_schedule_renew_time_); }

 private:
  struct SeasonState {
    bool is_change = false;
    int64_t remain_tick = 0;
    Util::DateTime renew_time{};
  };

  void RegisterOwnSteps();
  void ApplyReplySync(const MsgPackMessage& reply);
  void ApplyMatchResult(const std::string& key, const MsgPackValue& value, MatchEndResults& out);
  static std::vector<int32_t> EarlyAccessCards();
  void SyncDataUser(const std::string& base_path, const ::SyncData& node);
  void ApplyNotify(const ::SyncData& node);
  // Each step of the login, so a malformed part is logged and skipped.
  void LoginStepGuarded(const char* what, const std::function<void()>& step);
  void ReadSeasons(const MsgPackMessage& reply);
  void ReadCatalogues(const MsgPackMessage& reply);
  void QueryExcludedCards();
  void RunLoginSteps(LoginStep step, const MsgPackMessage& reply);
  // A push's answer: success clears the marks, a lost answer (70 to 72)
  // puts the records back and waits longer, a refusal keeps the marks only.
  void OnPushAnswer(int32_t result, const std::vector<std::shared_ptr<UserDataBase>>& records, uint32_t login);

  static UserDataManager& CreateInstance();

  static inline UserDataManager* instance_ = nullptr;
  static inline UserDataServer* server_ = nullptr;

  tsl::ordered_map<std::string, UserStep> user_steps_;
  UserStep guild_step_;
  std::array<std::function<void()>, static_cast<size_t>(ResetPlace::Count)> resets_;
  std::array<std::vector<std::function<void(const MsgPackMessage&)>>, static_cast<size_t>(LoginStep::Count)> login_steps_;
  std::array<SeasonOwner, kSeasonKinds> season_owners_;

  std::vector<std::shared_ptr<UserDataBase>> dirty_item_list_;
  std::shared_ptr<UserGameData> game_data_;
  std::shared_ptr<UserTutorial> tutorial_;
  std::shared_ptr<UserFriendshipMatch> friendship_match_;
  std::shared_ptr<UserSystem> user_system_;
  std::shared_ptr<UserAgreement> agreement_;
  tsl::ordered_map<int32_t, std::shared_ptr<UserNotify>> notify_map_;

  ABManager ab_manager_;
  UserData::AdManager ad_manager_;
  EmailManager email_manager_;
  QuestManager quest_manager_;
  CoinManager coin_manager_;
  UserData::BuffManager buff_manager_;
  SkinManager skin_manager_;
  SkillManager skill_manager_;
  RouletteManager roulette_manager_;
  AttendanceManager attendance_manager_;
  TrophyDataManager trophy_data_manager_;
  EventCoinDataManager event_coin_data_manager_;
  EventManager event_manager_{event_coin_data_manager_};
  SingleModeDataManager single_mode_data_manager_;
  ChallengeModeDataManager challenge_mode_data_manager_;
  HonorSystemManager honor_system_manager_;
  CardManager card_manager_;
  CardSummery card_summery_;
  CardPackManager card_pack_manager_;
  PackageDataManager package_data_manager_;
  LeagueDataManager league_data_manager_{package_data_manager_};
  MatchLogManager match_log_manager_;
  MatchRewardManager match_reward_manager_{match_log_manager_};
  MilestoneManager milestone_manager_;
  MatchScheduleManager match_schedule_manager_;
  UserDailyCardShopManager daily_card_shop_manager_;
  PremiumShopManager premidum_shop_manager_{daily_card_shop_manager_, package_data_manager_};
  ShopGachaDataManager shop_gacha_data_manager_;
  FlagManager flag_manager_;
  SeasonInfoManager season_info_manager_;
  SeasonProfileManager season_profile_manager_{season_info_manager_};
  SharedDataManager shared_data_manager_;
  std::vector<int32_t> list_exception_actors_id_;
  std::vector<std::shared_ptr<Item>> item_list_;
  tsl::ordered_map<int32_t, std::shared_ptr<Item>> item_map_;
  std::shared_ptr<RefreshInterval> refresh_interval_;

  int32_t server_config_ = 0;
  int32_t revision_ = 0;
  int32_t new_card_revision_ = 0;
  bool is_gm_ = false;
  std::array<SeasonState, kSeasonKinds> seasons_{};
  int64_t remain_tick_to_match_schedule_ = 0;
  Util::DateTime check_match_schedule_renew_time_{};

  // The push: the clock of the next check, the wait after it (1 s, doubled
  // while answers are lost, up to 60 s), and which login a pending answer
  // belongs to (an answer from before a login touches nothing).
  float game_clock_ = 0.0f;
  float next_update_time_ = 0.0f;
  float push_wait_ = 1.0f;
  uint32_t login_count_ = 0;
};
