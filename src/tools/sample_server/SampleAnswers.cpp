#include "tools/sample_server/SampleAnswers.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "foundation/util/Util.h"
#include "net/constants/NetConst.h"
#include "net/http/MessageID.h"
#include "net/http/MsgPackMessage.h"
#include "refdata/RefDataBundle.h"
#include "refdata/RefDataPacker.h"
#include "tools/sample_server/net/ReplyJson.h"
#include "tools/sample_server/answers/player/SampleAccount.h"
#include "tools/sample_server/answers/player/SampleCards.h"
#include "tools/sample_server/answers/social/SampleFriends.h"
#include "tools/sample_server/answers/quests/SampleChallenge.h"
#include "tools/sample_server/answers/quests/SampleStory.h"
#include "tools/sample_server/answers/guild/SampleGuilds.h"
#include "tools/sample_server/answers/social/SampleMail.h"
#include "tools/sample_server/answers/social/SampleNotices.h"
#include "tools/sample_server/answers/social/SampleRankings.h"
#include "tools/sample_server/answers/matches/SampleReplays.h"
#include "tools/sample_server/answers/quests/SampleTrophies.h"
#include "tools/sample_server/answers/matches/SampleBattleLog.h"
#include "tools/sample_server/answers/player/SampleProfiles.h"
#include "tools/sample_server/net/SampleRequestCheck.h"
#include "tools/sample_server/answers/shop/SampleShop.h"
#include "tools/sample_server/store/SampleStore.h"
#include "tools/sample_server/answers/quests/SamplePractice.h"
#include "tools/sample_server/answers/quests/SampleQuests.h"
#include "userdata/UserRecordTypes.h"
#include "tools/sample_server/answers/shop/SampleRoulette.h"

namespace {

std::string ReadWhole(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("sample server: cannot read " + file.string());
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

std::string ContentType(const std::filesystem::path& file) {
  const std::string ext = file.extension().string();
  if (ext == ".json") return "application/json";
  if (ext == ".txt") return "text/plain; charset=UTF-8";
  return "application/octet-stream";
}

// A file name under a folder, never outside it.
bool SafeRelative(const std::string& path) {
  return !path.empty() && path.find("..") == std::string::npos && path.front() != '/' &&
         path.find('\\') == std::string::npos;
}

// The rows the sample adds to two tables: settings by name, and interface
// strings by code (the same text in every language).
void AddRows(std::vector<RefDataTableText>& tables, const nlohmann::ordered_json& rows) {
  for (RefDataTableText& table : tables) {
    if (!rows.contains(table.first)) continue;
    nlohmann::ordered_json json = nlohmann::ordered_json::parse(table.second);
    for (const auto& [code, text] : rows[table.first].items()) {
      const int32_t id = Util::MakeHashCode(code);
      const std::string value = text.get<std::string>();
      if (table.first == "RefClientConfig") {
        json["r"].push_back({code, id, 0.0, value});
      } else {
        nlohmann::ordered_json row = {id, "sample", value, value};
        for (size_t i = row.size(); i < json["c"].size(); ++i) row.push_back("");
        json["r"].push_back(row);
      }
    }
    table.second = json.dump();
  }
}

}  // namespace

SampleAnswers::SampleAnswers(std::filesystem::path data_folder)
    : data_(std::move(data_folder)), sample_(data_ / "sample_server") {
  MsgPackMessage::RegisterTypes();
  // The player's records its replies carry (another player's icons, say):
  // in a server of its own no client in the process has registered them.
  UserRecordTypes::Register();
  if (!std::filesystem::is_directory(sample_)) throw std::runtime_error("sample server: no folder " + sample_.string());
  guilds_ = std::make_unique<SampleGuilds>(sample_ / "guilds.json");
  cards_ = std::make_unique<SampleCards>(data_);
  mail_ = std::make_unique<SampleMail>();
  profiles_ = std::make_unique<SampleProfiles>(sample_ / "profiles.json");
  shop_ = std::make_unique<SampleShop>(data_, cards_->game_table());
  roulette_ = std::make_unique<SampleRoulette>(data_, cards_->game_table());
  quests_ = std::make_unique<SampleQuests>(data_, cards_->game_table());
  friends_ = std::make_unique<SampleFriends>(sample_ / "friends.json");
  account_ = std::make_unique<SampleAccount>(cards_->game_table());
  replays_ = std::make_unique<SampleReplays>(SampleReplays::ReadRevision(data_), SampleReplays::ReadStoredLog(sample_));
  trophies_ = std::make_unique<SampleTrophies>(data_);
  battle_log_ = std::make_unique<SampleBattleLog>(SampleReplays::ReadRevision(data_),
                                                  SampleReplays::ReadRevision(data_, "match.replay_revision_varuvezi"));
}

SampleAnswers::~SampleAnswers() = default;

void SampleAnswers::SetBaseUrl(const std::string& base) {
  std::lock_guard hold(mutex_);
  base_ = base;
  PackRefData();
}

std::string SampleAnswers::base_url() const {
  std::lock_guard hold(mutex_);
  return base_;
}

void SampleAnswers::SetConsent(const std::string& name) {
  std::lock_guard hold(mutex_);
  consent_ = name;
}

std::string SampleAnswers::Text(const std::filesystem::path& file) const {
  std::string text = ReadWhole(file);
  ReplaceAll(text, "{base}", base_);
  return text;
}

void SampleAnswers::PackRefData() {
  std::vector<RefDataTableText> tables = ReadRefDataFolder(data_ / "refdata");
  AddRows(tables, nlohmann::ordered_json::parse(Text(sample_ / "refdata_rows.json")));
  if (story_) story_->PatchTables(tables);
  refdata_bundle_ = PackRefDataBundle(tables);
}

std::shared_ptr<MsgPackMessage> SampleAnswers::FromFile(const std::string& name) const {
  return ReplyJson::Pack(nlohmann::ordered_json::parse(Text(sample_ / name)));
}

void SampleAnswers::SetTutorialQuestsDone(bool done) {
  std::lock_guard hold(mutex_);
  tutorial_quests_done_ = done;
}

void SampleAnswers::SetRookiePlayer(bool rookie) {
  std::lock_guard hold(mutex_);
  rookie_player_ = rookie;
}

void SampleAnswers::SetSeasonEnd(bool ended) {
  std::lock_guard hold(mutex_);
  season_end_ = ended;
}

// The sample login as chosen: every tutorial quest counted complete for a
// returning player; league 1 of the rookie group with no points (the first
// regular league's cut-line) for a rookie; the shop record as the shop has it.
void SampleAnswers::SetChallengeSamples(bool on) {
  std::lock_guard<std::mutex> hold(mutex_);
  challenge_ = on ? std::make_unique<SampleChallenge>() : nullptr;
  if (challenge_) challenge_->SetAuditLog(SampleReplays::ReadRevision(data_), SampleReplays::ReadStoredLog(sample_));
}

void SampleAnswers::SetPracticeSamples(bool on) {
  std::lock_guard<std::mutex> hold(mutex_);
  practice_ = on ? std::make_unique<SamplePractice>(cards_->game_table()) : nullptr;
}

void SampleAnswers::SetStorySamples(bool on) {
  std::lock_guard<std::mutex> hold(mutex_);
  story_ = on ? std::make_unique<SampleStory>() : nullptr;
  PackRefData();
}

void SampleAnswers::SetQuestSamples(bool on) {
  std::lock_guard<std::mutex> hold(mutex_);
  quests_->SetOn(on);
}

void SampleAnswers::SetNewPlayer(bool on) {
  std::lock_guard<std::mutex> hold(mutex_);
  new_player_ = on;
  if (on) tutorial_step_seq_ = 0;
}

void SampleAnswers::SetChatter(int64_t every_ms, std::function<int64_t()> clock) {
  std::lock_guard<std::mutex> hold(mutex_);
  guilds_->SetChatter(every_ms);
  guilds_->SetClock(std::move(clock));
}

int32_t SampleAnswers::tutorial_step_seq() const {
  std::lock_guard<std::mutex> hold(mutex_);
  return tutorial_step_seq_;
}

// The tutorial battle saved as this stage is the first the new player wins:
// like every first win it brings a winner pack, in the first reward slot,
// and the key that opens it, which the lobby's next steps show and open.
void SampleAnswers::AddTutorialWinnerPack(nlohmann::ordered_json& user) {
  constexpr int32_t kRewardUnpackCardPack = 91;
  constexpr int32_t kPaymentUnpackKey = 70;
  constexpr int32_t kNormalCardPack = 1;
  nlohmann::ordered_json& game = user["/game"][""];
  if (!game.contains("c")) game = {{"c", nlohmann::ordered_json::array()}, {"r", {nlohmann::ordered_json::array()}}};
  game["c"].push_back("unpack_key");
  for (auto& row : game["r"]) row.push_back(1);
  user["/match"]["/reward"]["/slot"][""] = {
      {"c", {"slot_id", "reward_type", "reward_ref_id", "payment_type", "payment_value"}},
      {"r", {{1, kRewardUnpackCardPack, kNormalCardPack, kPaymentUnpackKey, 1}}}};
}

std::shared_ptr<MsgPackMessage> SampleAnswers::LoginReply() const {
  nlohmann::ordered_json login = nlohmann::ordered_json::parse(Text(sample_ / "login.json"));
  // The wallet and the cards as the player's calls left them.
  login["sync_data"]["/user"]["/game"][""] = cards_->game_table();
  login["sync_data"]["/user"]["/card"][""] = cards_->card_table();
  if (new_player_) {
    for (auto& row : login["sync_data"]["/user"]["/tutorial"][""]["r"]) row[0] = tutorial_step_seq_;
    // Back before the pack is opened: it waits in its slot.
    if (tutorial_step_seq_ == kFirstWinnerPackStage) AddTutorialWinnerPack(login["sync_data"]["/user"]);
  }
  if (tutorial_quests_done_) {
    for (auto& row : login["sync_data"]["/user"]["/tutorial"][""]["r"]) row[1] = 99;
  }
  // A new player starts as a rookie does: the first league, no points.
  if (rookie_player_ || new_player_) {
    login["sync_data"]["/user"]["/league"][""] = {
        {"c", {"cur_season_year", "cur_season_seq", "cur_point", "cur_league_ref_id", "cur_league_group_id"}},
        {"r", {{2026, 1, 0, 1, 1}}}};
  }
  if (season_end_) {
    const nlohmann::ordered_json end = nlohmann::ordered_json::parse(Text(sample_ / "season_end.json"));
    // The league season (type 1) and the challenge one (type 2) end soon.
    for (auto& row : login["season_seq"]["r"]) {
      const int type = row[0]["r"][0][0].get<int>();
      if (type == 1) row[1] = end["league_remain_tick"];
      if (type == 2) row[1] = end["challenge_remain_tick"];
    }
    login["sync_data"]["/user"]["/league"]["/record"] = end["league_record"];
  }
  quests_->AddToLogin(login["sync_data"]["/user"]);
  shop_->AddToLogin(login);
  roulette_->AddToLogin(login);
  if (challenge_) challenge_->AddToLogin(login);
  if (practice_) practice_->AddToLogin(login);
  if (story_) story_->AddToLogin(login);
  return ReplyJson::Pack(login);
}

std::shared_ptr<MsgPackMessage> SampleAnswers::AnswerInvitation(const MsgPackMessage& request) const {
  const int64_t slot = request.getLong("slot_id");
  const std::optional<int64_t> guild = mail_->InvitationGuild(slot);
  if (!guild) return ReplyJson::Refusal(NetConst::ErrorCode::INVALID_PARAM, "no guild invitation in that slot");
  const MsgPackValue* accept = request.get("accept");
  const bool accepted = accept != nullptr && accept->Get<bool>() != nullptr && *accept->Get<bool>();
  nlohmann::ordered_json sync = nlohmann::ordered_json::object();
  if (accepted) {
    if (std::optional<std::string> refused = guilds_->Admit(*guild, sync)) {
      return ReplyJson::Refusal(NetConst::ErrorCode::INVALID_CONDITION, *refused);
    }
  }
  sync["/user"]["/mail"][""] = *mail_->Take(slot, accepted ? 2 : 1);
  return ReplyJson::Pack({{"sync_data", sync}});
}

std::shared_ptr<MsgPackMessage> SampleAnswers::Built(const MsgPackMessage& request) const {
  const auto id = static_cast<int32_t>(request.getLong(NetConst::Message_ID));
  if (challenge_) {
    if (std::shared_ptr<MsgPackMessage> run = challenge_->Answer(id, request)) return run;
  }
  if (practice_) {
    if (std::shared_ptr<MsgPackMessage> practice = practice_->Answer(id, request)) return practice;
  }
  if (story_) {
    if (std::shared_ptr<MsgPackMessage> story = story_->Answer(id, request)) return story;
  }
  if (std::shared_ptr<MsgPackMessage> guild = guilds_->Answer(id, request)) return guild;
  if (std::shared_ptr<MsgPackMessage> mail = mail_->Answer(id, request)) return mail;
  if (std::shared_ptr<MsgPackMessage> cards = cards_->Answer(id, request)) return cards;
  if (std::shared_ptr<MsgPackMessage> quests = quests_->Answer(id, request)) return quests;
  if (std::shared_ptr<MsgPackMessage> friends = friends_->Answer(id, request)) return friends;
  if (std::shared_ptr<MsgPackMessage> account = account_->Answer(id, request)) return account;
  if (id == MessageID::Guild_Invite_Ack) return AnswerInvitation(request);
  // The hero-win rankings of the trophies, before the other rankings.
  if (id == MessageID::RankingPoint) {
    if (std::shared_ptr<MsgPackMessage> heroes = trophies_->Answer(id, request)) return heroes;
  }
  if (std::shared_ptr<MsgPackMessage> ranks = SampleRankings().Answer(id, request)) return ranks;
  if (std::shared_ptr<MsgPackMessage> profile = profiles_->Answer(id, request)) return profile;
  if (std::shared_ptr<MsgPackMessage> shop = shop_->Answer(id, request)) return shop;
  if (std::shared_ptr<MsgPackMessage> spin = roulette_->Answer(id, request)) return spin;
  if (std::shared_ptr<MsgPackMessage> log = battle_log_->Answer(id, request)) return log;
  if (std::shared_ptr<MsgPackMessage> replays = replays_->Answer(id, request)) return replays;
  if (std::shared_ptr<MsgPackMessage> trophies = trophies_->Answer(id, request)) return trophies;
  switch (request.getLong(NetConst::Message_ID)) {
    case MessageID::CheckLicense:
      return FromFile("consent_" + consent_ + ".json");
    case MessageID::Login:
      return LoginReply();
    // The day's notices only when the run asks for them (an override).
    case MessageID::Notice_Query:
      return SampleNotices::NoneToday();
    case MessageID::Match_Request:
      return FromFile("match.json");
    // A private room on no match server: the sample has none to enter.
    case MessageID::PrivateMatch_CreateRoom:
      return FromFile("private_room.json");
    case MessageID::PrivateMatch_JoinRoom:
      return FromFile("private_join.json");
    // Two card packs of two pages each, whatever gacha was bought.
    case MessageID::CardPackGacha_Buy:
      return FromFile("card_pack_gacha.json");
    // A new player's tutorial progress: kept for the next login, synced back.
    case MessageID::TutorialStepSequence_Save:
      if (new_player_) {
        tutorial_step_seq_ = static_cast<int32_t>(request.getLong("seq"));
        nlohmann::ordered_json reply;
        reply["sync_data"]["/user"]["/tutorial"][""] = {{"c", {"step_seq", "quest_complete"}},
                                                        {"r", {{tutorial_step_seq_, 0}}}};
        if (tutorial_step_seq_ == kFirstWinnerPackStage) AddTutorialWinnerPack(reply["sync_data"]["/user"]);
        return ReplyJson::Pack(reply);
      }
      return ReplyJson::Pack(nlohmann::ordered_json::parse(R"({"sync_data":{}})"));
    // A won pack opened: the slot asked for is emptied, the pack holds what
    // the gacha sample holds.
    case MessageID::Match_Reward_Get: {
      nlohmann::ordered_json reply = nlohmann::ordered_json::parse(Text(sample_ / "card_pack_gacha.json"));
      const int64_t slot = request.getLong("slot_id");
      reply["sync_data"] = {{"/user",
                             {{"/match",
                               {{"/reward",
                                 {{"/slot",
                                   {{"",
                                     {{"c", {"slot_id", "reward_type", "reward_ref_id", "payment_type", "payment_value"}},
                                      {"r", {{slot, 0, 0, 0, 0}}}}}}}}}}}}}};
      return ReplyJson::Pack(reply);
    }
    // A key bought with rubies and the refill shortened after a video.
    case MessageID::UnpackKey_GetNow:
      return ReplyJson::Pack(nlohmann::ordered_json::parse(Text(sample_ / "winner_pack.json"))["unpack_key"]);
    case MessageID::Ad_Reduce_KeyRefillTime:
      return ReplyJson::Pack(nlohmann::ordered_json::parse(Text(sample_ / "winner_pack.json"))["reduce_key"]);
    case MessageID::TimeBasedContent_Refresh:
      if (season_end_) {
        // The client sends the content bits as an unsigned 32-bit number.
        const MsgPackValue* value = request.get("value");
        const uint32_t* bits = value != nullptr ? value->Get<uint32_t>() : nullptr;
        const int64_t bit = bits != nullptr ? *bits : request.getLong("value");
        const nlohmann::ordered_json end = nlohmann::ordered_json::parse(Text(sample_ / "season_end.json"));
        if (bit == 0x2) return ReplyJson::Pack(end["league_reply"]);
        if (bit == 0x40) return ReplyJson::Pack(end["challenge_reply"]);
      }
      // A refreshed content's next change a day away.
      return FromFile("time_based.json");
    // A milestone claim: the milestone's record completed (its point is its slot).
    case MessageID::CompleteMilestoneByLeague: {
      const int64_t point = request.getLong("league_point");
      nlohmann::ordered_json reply = nlohmann::ordered_json::parse(R"({"sync_data":{"/user":{"/milestone":{"/league":{"":
          {"c":["slot_id","league_point","complete"],"r":[]}}}}}})");
      reply["sync_data"]["/user"]["/milestone"]["/league"][""]["r"].push_back({point + 1, point, true});
      return ReplyJson::Pack(reply);
    }
    default:
      // Every other call of the sample player succeeds with nothing to sync.
      return ReplyJson::Pack(nlohmann::ordered_json::parse(R"({"sync_data":{}})"));
  }
}

std::shared_ptr<MsgPackMessage> SampleAnswers::Call(const MsgPackMessage& request) {
  Note(request);
  return Answer(request);
}

void SampleAnswers::Note(const MsgPackMessage& request) {
  std::lock_guard hold(mutex_);
  requests_.push_back(std::make_shared<MsgPackMessage>(request));
}

std::shared_ptr<MsgPackMessage> SampleAnswers::Answer(const MsgPackMessage& request) {
  if (std::optional<std::string> problem = SampleRequestCheck::Problem(request)) {
    return ReplyJson::Refusal(NetConst::ErrorCode::INVALID_PARAM, *problem);
  }
  Reply override;
  {
    std::lock_guard hold(mutex_);
    if (auto it = overrides_.find(static_cast<int32_t>(request.getLong(NetConst::Message_ID))); it != overrides_.end()) {
      override = it->second;
    }
  }
  if (override) {
    if (std::shared_ptr<MsgPackMessage> reply = override(request)) return reply;
  }
  std::lock_guard hold(mutex_);
  return Kept(request);
}

std::shared_ptr<MsgPackMessage> SampleAnswers::Kept(const MsgPackMessage& request) {
  const std::map<std::string, std::string> before = store_ != nullptr ? SnapshotLocked() : std::map<std::string, std::string>{};
  std::shared_ptr<MsgPackMessage> reply;
  try {
    reply = Built(request);
  } catch (const std::exception& e) {
    // A call that fails half-way leaves nothing behind.
    if (store_ != nullptr) RestoreLocked(before);
    return ReplyJson::Refusal(NetConst::ErrorCode::INVALID_PARAM, e.what());
  }
  if (store_ == nullptr) return reply;
  std::map<std::string, std::string> changed = SnapshotLocked();
  for (auto it = changed.begin(); it != changed.end();) {
    auto was = before.find(it->first);
    it = was != before.end() && was->second == it->second ? changed.erase(it) : std::next(it);
  }
  try {
    store_->Save(store_account_, changed);
  } catch (const std::exception& e) {
    RestoreLocked(before);
    return ReplyJson::Refusal(NetConst::ErrorCode::DB_FAIL, e.what());
  }
  return reply;
}

std::map<std::string, std::string> SampleAnswers::Snapshot() const {
  std::lock_guard hold(mutex_);
  return SnapshotLocked();
}

void SampleAnswers::Restore(const std::map<std::string, std::string>& parts) {
  std::lock_guard hold(mutex_);
  RestoreLocked(parts);
}

std::map<std::string, std::string> SampleAnswers::SnapshotLocked() const {
  return {{"cards", cards_->State().dump()},
          {"guilds", guilds_->State().dump()},
          {"mail", mail_->State().dump()},
          {"quests", quests_->State().dump()}};
}

// Every part is read and checked before any module changes.
void SampleAnswers::RestoreLocked(const std::map<std::string, std::string>& parts) {
  std::map<std::string, nlohmann::ordered_json> read;
  for (const auto& [part, text] : parts) {
    read[part] = nlohmann::ordered_json::parse(SampleStore::CheckedPart(store_account_, part, text));
  }
  const std::map<std::string, std::string> undo = SnapshotLocked();
  try {
    if (auto it = read.find("cards"); it != read.end()) cards_->Restore(it->second);
    if (auto it = read.find("guilds"); it != read.end()) guilds_->Restore(it->second);
    if (auto it = read.find("mail"); it != read.end()) mail_->Restore(it->second);
    if (auto it = read.find("quests"); it != read.end()) quests_->Restore(it->second);
  } catch (const std::exception& e) {
    // A part refused after others were taken: the taken ones go back.
    for (const auto& [part, text] : undo) {
      const auto json = nlohmann::ordered_json::parse(text);
      if (part == "cards") cards_->Restore(json);
      if (part == "guilds") guilds_->Restore(json);
      if (part == "mail") mail_->Restore(json);
      if (part == "quests") quests_->Restore(json);
    }
    throw std::runtime_error(std::string("sample server: stored state of ") + store_account_ + " refused: " + e.what());
  }
}

void SampleAnswers::AttachStore(SampleStore* store, const std::string& account) {
  std::lock_guard hold(mutex_);
  store_account_ = account;
  const SampleStore::Parts stored = store->Load(account);
  if (!stored.empty()) RestoreLocked(stored);
  // A new account starts from the seed; an older store lacking a part gets it.
  SampleStore::Parts missing;
  for (const auto& [part, text] : SnapshotLocked()) {
    if (stored.count(part) == 0) missing[part] = text;
  }
  store->Save(account, missing);
  store_ = store;
}

std::optional<SampleAnswers::File> SampleAnswers::Get(const std::string& path,
                                                      const std::map<std::string, std::string>& params) const {
  std::lock_guard hold(mutex_);
  if (path == "refdata") {
    auto name = params.find("name");
    if (name == params.end()) return std::nullopt;
    if (name->second == "revision") {
      const std::vector<uint8_t> bytes = WriteRevisionBytes(kRefDataRevision);
      return File{std::string(bytes.begin(), bytes.end()), "application/octet-stream"};
    }
    if (name->second == "all_in_one") {
      return File{std::string(refdata_bundle_.begin(), refdata_bundle_.end()), "application/octet-stream"};
    }
    return std::nullopt;
  }
  if (!SafeRelative(path) || !(path.starts_with("cdn/") || path.starts_with("texts/"))) return std::nullopt;
  if (refused_.count(path) > 0) return std::nullopt;
  if (auto replaced = files_.find(path); replaced != files_.end()) {
    std::string body = replaced->second;
    ReplaceAll(body, "{base}", base_);
    return File{std::move(body), ContentType(path)};
  }
  const std::filesystem::path file = sample_ / path;
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
  const bool binary = file.extension() == ".assetbundle";
  return File{binary ? ReadWhole(file) : Text(file), ContentType(file)};
}

void SampleAnswers::SetOverride(int32_t message_id, Reply answer) {
  std::lock_guard hold(mutex_);
  overrides_[message_id] = std::move(answer);
}

void SampleAnswers::ClearOverrides() {
  std::lock_guard hold(mutex_);
  overrides_.clear();
  files_.clear();
  refused_.clear();
}

void SampleAnswers::Refuse(const std::string& path) {
  std::lock_guard hold(mutex_);
  refused_.insert(path);
}

void SampleAnswers::SetFile(const std::string& path, std::string body) {
  std::lock_guard hold(mutex_);
  files_[path] = std::move(body);
}

std::vector<std::shared_ptr<MsgPackMessage>> SampleAnswers::requests() const {
  std::lock_guard hold(mutex_);
  return requests_;
}
