/*
 * Answers the skill upgrade and reset calls from tables read once at construction. An upgrade
 * looks up the wanted level in those tables and moves points_ and one entry of learned_; a reset
 * adds up the same tables' prices to find what to give back. The wallet is not held here: game_
 * refers to the player's shared game table, so a reset's payment is written straight into it.
 * League points are read through results_ at each use, so a change in standing counts at once.
 * State and Restore carry points_ and learned_ alone.
 */
#include "tools/sample_server/answers/player/SampleSkills.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "foundation/util/Util.h"
#include "net/constants/NetConst.h"
#include "net/http/MessageID.h"
#include "net/http/MsgPackMessage.h"
#include "tools/sample_server/answers/matches/SampleMatchResults.h"
#include "tools/sample_server/answers/player/SampleRewards.h"
#include "tools/sample_server/net/ReplyJson.h"
#include "tools/sample_server/store/SampleTables.h"

namespace {

using json = nlohmann::ordered_json;
using Error = NetConst::ErrorCode;
using SampleTables::Col;
using SampleTables::Whole;

}  // namespace

// Columns are looked up by name in each table, so their order in the files does not matter. If two
// rows have the same key, the later one wins, since the maps are filled by assignment.
SampleSkills::SampleSkills(const std::filesystem::path& data_folder, json& game_table, const SampleMatchResults& results)
    : game_(game_table), results_(results) {
  const std::filesystem::path refdata = data_folder / "refdata";
  const json skills = SampleTables::Read(refdata / "RefSkill.json");
  for (const json& row : skills.at("r")) {
    skills_[row.at(Col(skills, "id")).get<int32_t>()] = row.at(Col(skills, "view_sequence")).get<int32_t>();
  }
  const json levels = SampleTables::Read(refdata / "RefSkillLevel.json");
  for (const json& row : levels.at("r")) {
    levels_[{row.at(Col(levels, "id")).get<int32_t>(), row.at(Col(levels, "level")).get<int32_t>()}] = {
        Whole(row.at(Col(levels, "league_point"))), Whole(row.at(Col(levels, "skill_point"))),
        row.at(Col(levels, "value")).get<double>()};
  }
  const json config = SampleTables::Read(refdata / "RefSkillConfig.json");
  for (const json& row : config.at("r")) {
    const auto id = row.at(Col(config, "id")).get<int32_t>();
    // Read as a double and cut to a whole number, so 30.0 becomes 30.
    const auto value = static_cast<int64_t>(row.at(Col(config, "value")).get<double>());
    // The configuration rows are keyed by a hash of the setting's name, so the names are hashed
    // here to compare. A setting without a row stays 0.
    if (id == Util::MakeHashCode("skill_reset_payment_type")) reset_payment_type_ = static_cast<int32_t>(value);
    if (id == Util::MakeHashCode("skill_reset_payment_amount")) reset_payment_amount_ = value;
  }
}

std::shared_ptr<MsgPackMessage> SampleSkills::Answer(int32_t message_id, const MsgPackMessage& request) {
  if (message_id == MessageID::Upgrade_Skill) return Upgrade(request);
  if (message_id == MessageID::Reset_Skill) return Reset();
  return nullptr;
}

// Climbs from level 1 and stops at the first level that has no row or asks more league points than
// the player has. Each level's value replaces the one before, they do not add up. With level 3
// learned, requirements of 0, 100 and 300 and a standing of 150, level 2's value counts; if that
// is 0.05 the result is 1.05.
double SampleSkills::Rate(int32_t skill) const {
  auto held = std::find_if(learned_.begin(), learned_.end(), [&](const Learned& l) { return l.ref_id == skill; });
  double value = 0;
  for (int32_t level = 1; held != learned_.end() && level <= held->level; ++level) {
    auto row = levels_.find({skill, level});
    if (row == levels_.end() || results_.league_point() < row->second.league_point) break;
    value = row->second.value;
  }
  return 1.0 + value;
}

// Every check stands before the first change, so a refusal leaves the points and slots as they
// were.
std::shared_ptr<MsgPackMessage> SampleSkills::Upgrade(const MsgPackMessage& request) {
  const auto id = static_cast<int32_t>(request.getLong("id"));
  if (skills_.count(id) == 0) return ReplyJson::Refusal(Error::INVALID_REFERENCES, "no such skill");
  auto held = std::find_if(learned_.begin(), learned_.end(), [&](const Learned& l) { return l.ref_id == id; });
  // A skill not yet learned counts as level 0, which makes level 1 its next.
  const int32_t level = held != learned_.end() ? held->level : 0;
  auto next = levels_.find({id, level + 1});
  if (next == levels_.end()) return ReplyJson::Refusal(Error::ALREADY_COMPLETED, "the skill is at its last level");
  if (results_.league_point() < next->second.league_point) return ReplyJson::Refusal(Error::INVALID_CONDITION, "too few league points");
  if (points_ < next->second.skill_point) return ReplyJson::Refusal(Error::INVALID_CONDITION, "too few skill points");
  points_ -= next->second.skill_point;
  if (held == learned_.end()) {
    // The first empty slot, or a new one.
    held = std::find_if(learned_.begin(), learned_.end(), [](const Learned& l) { return l.ref_id == 0; });
    // Slot numbers are index + 1, so with two slots in use the new one is 3. The iterator is taken
    // from insert because growing the vector may invalidate the old one.
    if (held == learned_.end()) held = learned_.insert(learned_.end(), {static_cast<int32_t>(learned_.size()) + 1, 0, 0});
    held->ref_id = id;
  }
  held->level = level + 1;
  json reply;
  // Carries just the slot that changed, unlike Reset, which sends them all.
  reply["sync_data"]["/user"]["/skill"][""] = SkillTable({*held});
  reply["sync_data"]["/user"]["/coin"][""] = CoinTable();
  return ReplyJson::Pack(reply);
}

// The refund is worked out from the level table, not from a stored sum: a skill at level 3 whose
// levels cost 1, 2 and 3 gives back 6. The wallet is checked before anything is written.
std::shared_ptr<MsgPackMessage> SampleSkills::Reset() {
  int64_t spent = 0;
  for (const Learned& l : learned_) {
    for (int32_t level = 1; level <= l.level; ++level) {
      if (auto row = levels_.find({l.ref_id, level}); row != levels_.end()) spent += row->second.skill_point;
    }
  }
  if (spent == 0) return ReplyJson::Refusal(Error::INVALID_CONDITION, "no skill learned");
  json& game = game_.at("r").at(0);
  const bool gold = reset_payment_type_ == SampleRewards::kGold;
  if (!gold && reset_payment_type_ != SampleRewards::kRubies) {
    return ReplyJson::Refusal(Error::INVALID_REFERENCES, "the reset's price is of no wallet");
  }
  // Rubies are the free ones and the bought ones, the free ones spent first.
  auto wallet = [&](const char* column) -> int64_t {
    const json& columns = game_.at("c");
    // A column the game table lacks counts as 0.
    return std::find(columns.begin(), columns.end(), column) != columns.end() ? Whole(game.at(Col(game_, column))) : 0;
  };
  const int64_t free_rubies = gold ? 0 : wallet("cash_system");
  const int64_t held = gold ? wallet("gold") : free_rubies + wallet("cash_bought");
  if (held < reset_payment_amount_) {
    return ReplyJson::Refusal(gold ? Error::NOT_ENOUGH_GOLD : Error::NOT_ENOUGH_CASH, "the reset costs more");
  }
  if (gold) {
    // Gold is written as decimal text, the ruby columns below as numbers.
    game.at(Col(game_, "gold")) = std::to_string(held - reset_payment_amount_);
  } else {
    // With a price of 50, 30 free and 100 bought rubies, 30 come from the free ones and 20 from
    // the bought ones, leaving 0 and 80. The conditions below also keep a ruby column that is
    // absent, and so counted as 0, from being written.
    const int64_t from_free = std::min(free_rubies, reset_payment_amount_);
    if (from_free > 0) game.at(Col(game_, "cash_system")) = free_rubies - from_free;
    if (from_free < reset_payment_amount_) {
      game.at(Col(game_, "cash_bought")) = wallet("cash_bought") - (reset_payment_amount_ - from_free);
    }
  }
  points_ += spent;
  // The entries stay with their slot numbers and become empty, so the reply can show each slot
  // cleared and Upgrade can fill them again.
  for (Learned& l : learned_) l.ref_id = l.level = 0;
  json reply;
  reply["sync_data"]["/user"]["/skill"][""] = SkillTable(learned_);
  reply["sync_data"]["/user"]["/coin"][""] = CoinTable();
  reply["sync_data"]["/user"]["/game"][""] = game_;
  return ReplyJson::Pack(reply);
}

json SampleSkills::SkillTable(const std::vector<Learned>& rows) const {
  json out = json::array();
  for (const Learned& l : rows) out.push_back({l.slot, l.ref_id, l.level});
  return {{"c", {"slot_id", "ref_id", "level"}}, {"r", out}};
}

json SampleSkills::CoinTable() const { return {{"c", {"skill_point"}}, {"r", {{points_}}}}; }

// The coin table may already hold other columns, so this one is appended to it, with a value in
// each row to keep rows and columns the same length: column a with row [5] becomes a, skill_point
// with [5, 6] for six points. A missing table starts with one empty row. Call it once per login,
// as a second call would add the column again.
void SampleSkills::AddToLogin(json& user) const {
  if (!learned_.empty()) user["/skill"][""] = SkillTable(learned_);
  json& coin = user["/coin"][""];
  if (!coin.contains("c")) coin = {{"c", json::array()}, {"r", {json::array()}}};
  coin.at("c").push_back("skill_point");
  for (json& row : coin.at("r")) row.push_back(points_);
}

// Empty slots are written too, since a new slot's number is counted from the size of the list.
json SampleSkills::State() const {
  json learned = json::array();
  for (const Learned& l : learned_) learned.push_back({l.slot, l.ref_id, l.level});
  return {{"skill_point", points_}, {"learned", learned}};
}

// A missing entry stands for a new player: the seed points and nothing learned. Everything is read
// into locals first and the members are set at the end, so a throw leaves the current skills in
// place.
void SampleSkills::Restore(const json& state) {
  const json points = state.value("skill_point", json(kSeedPoints));
  const json learned = state.value("learned", json::array());
  if (!points.is_number_integer() || points.get<int64_t>() < 0 || !learned.is_array()) {
    throw std::runtime_error("sample server: the skills are malformed");
  }
  std::vector<Learned> rows;
  for (const json& row : learned) {
    if (!row.is_array() || row.size() != 3 || !row[0].is_number_integer() || !row[1].is_number_integer() ||
        !row[2].is_number_integer()) {
      throw std::runtime_error("sample server: a learned skill is malformed");
    }
    rows.push_back({row[0].get<int32_t>(), row[1].get<int32_t>(), row[2].get<int32_t>()});
  }
  points_ = points.get<int64_t>();
  learned_ = std::move(rows);
}
