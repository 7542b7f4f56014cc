#pragma once
// The sample game server's answers, from the files of data/sample_server
// and the reference tables of data/refdata: the CDN's client configuration,
// server status, consent texts and asset bundles; the reference data's
// revision and bundle; and the game calls (consent, login, the match
// request with a computer opponent, the guild calls (SampleGuilds.h), the
// player profiles (SampleProfiles.h), the cash shop (SampleShop.h) ...).
// "{base}" in the files becomes the server's own address.
//
// Each device id that logs in has an account of its own, with a player of
// its own (SamplePlayer.h); the first device takes the sample's seeded
// player. A login opens a session, and every later call is of the player
// its session names: a session the server never opened, or another
// account's, is refused CLIENT_SESSION_INVALID, and so is a call of no
// session (0) but the few a client sends before its login. Until the first
// device logs in there is only the seeded player, and every call is its
// own (the in-process tests' calls). At most 1,000 accounts: a new device
// past them is refused REACH_TO_LIMIT. The guilds, their chat and the
// account list are the world's, shared by all.
//
// Thread-safe: the server answers on its own threads. A test replaces the
// answer of one call (a refusal, silence) with `SetOverride`.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>
#include <nlohmann/json_fwd.hpp>

#include "tools/sample_server/answers/matches/SampleMatchResults.h"
#include "tools/sample_server/match/SampleMatchServer.h"
#include "tools/sample_server/answers/matches/SampleFriendlyMatches.h"
#include "tools/sample_server/answers/matches/SamplePrivateRooms.h"
#include "tools/sample_server/answers/social/SamplePushes.h"
#include "tools/sample_server/answers/SampleShowcase.h"
#include "tools/sample_server/store/SampleStore.h"

class MsgPackMessage;
class SampleStore;
class SampleGuilds;
class SampleDonationRewards;
class SampleProfiles;
class SampleReplays;
class SampleBattleLog;
class SampleMatches;
class SampleComputerFiles;
class SampleFriends;
class SamplePlayer;

class SampleAnswers {
 public:
  struct File {
    std::string body;
    std::string content_type;
  };
  using Reply = std::function<std::shared_ptr<MsgPackMessage>(const MsgPackMessage& request)>;

  // `data_folder`: the folder holding sample_server/ and refdata/. Throws
  // std::runtime_error when a file it needs cannot be read.
  explicit SampleAnswers(std::filesystem::path data_folder);
  ~SampleAnswers();

  void SetBaseUrl(const std::string& base);
  std::string base_url() const;
  // Which consent the server asks for: "gdpr" (the default), "korean", "none".
  void SetConsent(const std::string& name);
  // The sample player has done the tutorial's quests (a returning player,
  // who gets the login notices).
  void SetTutorialQuestsDone(bool done);
  // The sample player still in the rookie league group, at the first
  // regular league's cut-line: the battle page offers the move up.
  void SetRookiePlayer(bool rookie);
  // The sample player's next ranked win is a promotion: its points one
  // below the next league's cut line, its hero one ranked win short of its
  // first edge (the rank-up and the edge's ceremony follow the win).
  void SetPromotion(bool on);
  // The league and challenge seasons end a few seconds after the login:
  // their refreshes bring the new seasons and the finished seasons'
  // snapshots (a drop from league 6; a challenge deck), so the lobby plays
  // both season-end presentations.
  void SetSeasonEnd(bool ended);
  // The sample player logs in with quests, castle quests and a login-reward
  // chain (quests.json).
  void SetQuestSamples(bool on);
  // The sample player is new: the tutorial starts at its beginning, and
  // each saved step sequence is what the next login reports.
  void SetNewPlayer(bool on);
  // The step sequence the sample player's tutorial record holds now.
  int32_t tutorial_step_seq() const;
  // The sample player has reached the league challenge mode opens at and
  // has a challenge run to begin (SampleChallenge.h).
  void SetChallengeSamples(bool on);
  // The sample player has practice stars and star rewards to claim
  // (SamplePractice.h).
  void SetPracticeSamples(bool on);
  // The sample player's hero stories (SampleStory.h).
  void SetStorySamples(bool on);
  // The 3v3 schedule the login reports: closed (status 0, the default), or
  // open (1) for a run with a match server to play team matches on.
  void SetTeamMatchOpen(bool open);
  // Every player outside a guild enters the sample guild at its login (for
  // its waiting rooms).
  void SetPlayersInGuild(bool in_guild);
  // The match configuration's deck slots of a hand (0, the default: the
  // data's, all eight). Fewer leave the slot after them to the default
  // spell, or, where the deck has none there, to the tower board's building.
  void SetHandDeckSlots(int32_t slots);
  // The login names the player a game master (grade 100): the recording
  // options and the battle menu's record switch open to them.
  void SetGameMaster(bool on);
  // The switches that dress the sample player for screens a default run
  // never reaches (SampleShowcase.h).
  void SetShowcase(const SampleShowcase& showcase);
  // The login's e-mail event (trigger 1) runs for a day from the login: the
  // options screen shows its e-mail block.
  void SetEmailEvent(bool on);
  // The client's configuration and the server's status name the test-phase
  // server (kTestPhaseServer): the lobby shows its test-phase notice.
  void SetTestPhase(bool on);
  static constexpr const char* kTestPhaseServer = "cbt_kr";
  // A game-services account that a device connects and no account has
  // bound yet is found bound to an older account of the server (made for
  // it, SampleAccountBinds.cpp): the bind asks the player which to keep.
  void SetOldAccount(bool on);
  // The sample guild's other members post an event every `every_ms` (0, the
  // default: never), by `clock` (Unix milliseconds; the system's when empty).
  void SetChatter(int64_t every_ms, std::function<int64_t()> clock = {});

  // The sample store's public key (PEM) that store receipts are signed
  // with; without it every receipt is refused.
  void SetStoreKey(const std::string& public_pem);

  // Keeps the state in `store` from now on: the stored accounts and parts
  // replace the sample's seed, and what the store lacks is stored. Each
  // call's changes, of every account it touched, are saved in one
  // transaction; when the save fails, the call's changes are undone in
  // memory too and the call is refused DB_FAIL. Throws when a stored part
  // is malformed.
  void AttachStore(SampleStore* store);
  // The state as the store's parts, and back (all or nothing): the seeded
  // player's parts and the world's by their names ("cards", "guilds",
  // "accounts" ...), another account's as "player-ID/PART".
  std::map<std::string, std::string> Snapshot() const;
  void Restore(const std::map<std::string, std::string>& parts);
  // The store's account and part of a snapshot's key.
  static std::pair<std::string, std::string> StoreKey(const std::string& key);

  // The match server that plays the ranked and casual searches: their match
  // request leaves the player's ticket there and its reply names the
  // server. Without one, every search is answered for the client's own
  // play against the computer.
  void AttachMatchServer(SampleMatchServer* server);
  // Any thread: the pushes sent to this registration token since the last
  // fetch, as game_client's stand-in for the push service fetches them.
  nlohmann::ordered_json TakePushes(const std::string& token) { return pushes_.Take(token); }

  // A match the match server played and ended: kept in each of its
  // players' battle logs with the match's log as its replay, each player's
  // result as the match's outcome decided it, saved as a call's changes are.
  void RecordOnlineMatch(const SampleMatchServer::Report& report);
  // A member's end on the match server: its result applied to its player
  // once (SampleMatchResults.h), saved in one transaction as a call's
  // changes are; the member's entry of the second end answer, none when
  // nothing was applied (a match applied before, a type that gives
  // nothing, a failed save).
  std::optional<MatchEndSecondAckMember> SettleMatchEnd(const SampleMatchServer::Settled& settled);
  // The stored replay of a match; none when no log names it.
  std::optional<std::vector<uint8_t>> ReplayOf(int64_t match_id) const;

  // A game call's reply (never null); the call is recorded first.
  std::shared_ptr<MsgPackMessage> Call(const MsgPackMessage& request);
  // Records a call the server holds back before it answers it.
  void Note(const MsgPackMessage& request);
  std::shared_ptr<MsgPackMessage> Answer(const MsgPackMessage& request);
  // A GET under the server's root: "cdn/...", "texts/...", "refdata" (with
  // its "name" parameter); none for what it does not serve.
  std::optional<File> Get(const std::string& path, const std::map<std::string, std::string>& params) const;

  void SetOverride(int32_t message_id, Reply answer);
  // Serves `body` at `path` (a CDN file, a text) in place of the data's;
  // "{base}" in it is replaced too.
  void SetFile(const std::string& path, std::string body);
  // Answers a GET of `path` with "not found".
  void Refuse(const std::string& path);
  // Serves the bundles of `folder` (its NAME.assetbundle files, the build's,
  // the sample's pictures among them) on the CDN, before the data's own.
  void ServeBundles(std::filesystem::path folder);
  void ClearOverrides();
  // The calls recorded, oldest first: the latest of them, up to
  // kRecordedRequestBytes of their wire bytes (and the latest always), so
  // that a client calling on and on never grows the server without bound.
  std::vector<std::shared_ptr<MsgPackMessage>> requests() const;
  static constexpr size_t kRecordedRequestBytes = 8 * 1024 * 1024;
  // The reference data's revision the server names.
  static constexpr int32_t kRefDataRevision = 1;
  // The tutorial stage a new player's first won battle saves.
  static constexpr int32_t kFirstWinnerPackStage = 3;

 private:
  // An account: the device that logs in to it, its social id (by which
  // friends find it), its session and its player, and the platform account
  // its last login named.
  struct Account {
    std::string uuid;
    std::string social_id;
    int32_t session = 0;
    std::unique_ptr<SamplePlayer> player;
    int32_t pid_type = 0;
    std::string pid;
    // The device's push registration token (its login's or registered
    // since): where the player's pushes go; never logged.
    std::string push_token;
  };

  std::shared_ptr<MsgPackMessage> Built(const MsgPackMessage& request, SamplePlayer& player);
  // Built for the call's player, with the changes saved to the store
  // (under the lock).
  std::shared_ptr<MsgPackMessage> Kept(const MsgPackMessage& request);
  // The player a call is of; null when its session is not one the server
  // opened for the account it names.
  SamplePlayer* PlayerOf(const MsgPackMessage& request);
  // The account of the login's device, made when new, with a new session.
  Account& LogIn(const MsgPackMessage& request);
  Account& AddAccount(int64_t user_id, const std::string& name = "");
  // The push of a friendship proposal to the invited player's device.
  void PushInvitation(const MsgPackMessage& request, int64_t invited);
  Account* AccountOf(const SamplePlayer& player);
  // The platform account the request names, bound to the caller's
  // account, or the conflict with the account that holds it, or the
  // device moved to that account when the player chose it.
  std::shared_ptr<MsgPackMessage> BindAccount(const MsgPackMessage& request, SamplePlayer& player);
  std::shared_ptr<MsgPackMessage> BindConflict(const Account& holder, const MsgPackMessage& request);
  SamplePlayer* FindPlayer(int64_t user_id);
  // The changes since `before` saved in one transaction with `reported`;
  // when the save fails, all of them are undone in memory too and the
  // failure is returned. Nothing without a store.
  std::optional<std::string> Commit(const std::map<std::string, std::string>& before,
                                    const std::vector<SampleStore::Match>& reported);
  // The league table a login gives before the player's first ranked
  // result: the sample's, or a rookie's.
  nlohmann::ordered_json SeedLeague() const;
  // A player's result of a match applied once, with what else of the
  // player's raises it (its research skill, its running buffs) and the
  // trophies a ranked result moves; none when nothing was applied.
  std::optional<SampleMatchResults::Granted> ApplyResult(SamplePlayer& player, SampleMatchResults::Played played);
  std::map<std::string, std::string> SnapshotLocked() const;
  void RestoreLocked(const std::map<std::string, std::string>& parts);
  void ApplyLocked(const std::map<std::string, nlohmann::ordered_json>& parts);
  nlohmann::ordered_json AccountsState() const;
  void RestoreAccounts(const nlohmann::ordered_json& state);
  std::shared_ptr<MsgPackMessage> FromFile(const std::string& name) const;
  // The search's reply; for an online match type with a match server, the
  // player's ticket left there and the server named.
  std::shared_ptr<MsgPackMessage> MatchRequest(const MsgPackMessage& request, const SamplePlayer& player);
  // A won pack opened: a pack the player's reward slot holds leaves it.
  std::shared_ptr<MsgPackMessage> OpenRewardSlot(const MsgPackMessage& request, SamplePlayer& player) const;
  // A private room: created on the match server with its code, joined by
  // its code, cancelled by its host; without a match server the sample's
  // stand-in answers.
  std::shared_ptr<MsgPackMessage> PrivateRoom(int32_t id, const MsgPackMessage& request, const SamplePlayer& player);
  // A friend's invitation to a friendly match on the match server: sent
  // (its sender seated in the match), looked at (the invited player seated
  // with the session it looks with), refused or called off (the match
  // cancelled, its sender told why).
  std::shared_ptr<MsgPackMessage> FriendshipMatch(int32_t id, const MsgPackMessage& request, const SamplePlayer& player);
  // The guilds' answer for a guild room with the room's match on the match
  // server: opened with its host seated, joined by one member, taken down.
  std::shared_ptr<MsgPackMessage> GuildRoomMatch(int32_t id, const MsgPackMessage& request, const SamplePlayer& player,
                                                 std::shared_ptr<MsgPackMessage> answer);
  // One of the leagues' maps, as a room's map choice lists them.
  bool IsLeagueMap(int32_t map_id) const;
  // A guild member's 3v3 waiting room, opened on the match server.
  std::shared_ptr<MsgPackMessage> CreateWaitingRoom(const MsgPackMessage& request, const SamplePlayer& player);
  // The match server's question: the member this session's player plays
  // (with `hero` when it is one of its own), or none.
  std::optional<SampleMatchServer::Ticket> VouchLocked(int32_t client_id, int32_t session_id, int32_t hero);
  SampleMatchServer::Ticket TicketOf(const SamplePlayer& player, int32_t session_id, int32_t match_type) const;
  std::shared_ptr<MsgPackMessage> LoginReply(const Account& account) const;
  static void AddTutorialWinnerPack(nlohmann::ordered_json& user);
  // A guild invitation accepted (the player enters its guild) or refused;
  // either way its mail leaves the mailbox.
  std::shared_ptr<MsgPackMessage> AnswerInvitation(const MsgPackMessage& request, SamplePlayer& player);
  // An invitation to the player's guild, into the invited account's mailbox.
  std::shared_ptr<MsgPackMessage> Invite(const MsgPackMessage& request, SamplePlayer& player);
  std::shared_ptr<MsgPackMessage> Friends(int32_t message_id, const MsgPackMessage& request) const;
  std::shared_ptr<MsgPackMessage> Poll(const MsgPackMessage& request, SamplePlayer& player);
  // The battle-log calls: a reported match kept, the log listed with the
  // reported matches first, a replay of a reported match or the sample's.
  std::shared_ptr<MsgPackMessage> Matches(int32_t message_id, const MsgPackMessage& request, SamplePlayer& player);
  // A match's result shared with the player's guild: the entry of a match
  // reported, of the sample's battle log or of the stored replays;
  // INVALID_MATCH_ID for a match none of them holds.
  std::shared_ptr<MsgPackMessage> ShareReplay(const MsgPackMessage& request);
  // When an account last logged in, found by its user id or by the
  // platform account its login named (Unix milliseconds).
  std::shared_ptr<MsgPackMessage> LastLogin(int32_t message_id, const MsgPackMessage& request);
  std::string Text(const std::filesystem::path& file) const;
  void PackRefData();

  std::filesystem::path data_;
  std::filesystem::path sample_;
  std::filesystem::path bundles_;
  mutable std::mutex mutex_;
  std::string base_;
  std::string consent_ = "gdpr";
  std::string store_key_;
  bool tutorial_quests_done_ = false;
  bool rookie_player_ = false;
  bool promotion_ = false;
  bool new_player_ = false;
  bool team_match_open_ = false;
  bool players_in_guild_ = false;
  bool game_master_ = false;
  SampleShowcase showcase_;
  bool email_event_ = false;
  bool old_account_ = false;
  int32_t hand_deck_slots_ = 0;
  bool season_end_ = false;
  // The modes every player has (SamplePlayer::Modes).
  bool quests_on_ = false;
  bool challenge_on_ = false;
  bool practice_on_ = false;
  bool story_on_ = false;
  std::vector<uint8_t> refdata_bundle_;
  std::map<int32_t, Reply> overrides_;
  std::map<std::string, std::string> files_;
  std::set<std::string> refused_;
  struct Recorded {
    std::shared_ptr<MsgPackMessage> request;
    size_t bytes = 0;
  };
  std::deque<Recorded> requests_;
  size_t recorded_bytes_ = 0;
  // The accounts by user id, and the next new one's id.
  std::map<int64_t, Account> accounts_;
  int64_t next_user_id_ = 0;
  // The world's: the guild calls' answers, with what they remember.
  std::unique_ptr<SampleGuilds> guilds_;
  std::unique_ptr<SampleDonationRewards> donations_;
  // A guild's founding price (RefGuildConfig): its wallet and amount.
  int32_t founding_payment_type_ = 0;
  int64_t founding_payment_amount_ = 0;
  // The profiles of the sample players and their challenge records.
  std::unique_ptr<SampleProfiles> profiles_;
  // The stored replays offered for viewing.
  std::unique_ptr<SampleReplays> replays_;
  std::unique_ptr<SampleBattleLog> battle_log_;
  // The matches the players reported, with their replays.
  std::unique_ptr<SampleMatches> matches_;
  // What a team match's computer plays from, served under "cdn/ai_data".
  std::unique_ptr<SampleComputerFiles> computer_files_;
  std::unique_ptr<SampleFriends> friends_;
  SampleStore* store_ = nullptr;
  SampleMatchServer* match_server_ = nullptr;
  std::unique_ptr<SamplePrivateRooms> private_rooms_ = std::make_unique<SamplePrivateRooms>();
  std::unique_ptr<SampleFriendlyMatches> friendly_ = std::make_unique<SampleFriendlyMatches>();
  SamplePushes pushes_;
};
