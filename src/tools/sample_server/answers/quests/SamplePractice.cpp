/*
 * Answers one practice call, the claim of an accumulated star reward, and adds the practice rows
 * to the login. A claim goes through Answer to Claim, which checks it against the fixed reward
 * table, marks the row paid and builds the reply. The paid flags are the only state held here.
 * Gold is credited in the wallet table passed to the constructor, so that table must outlive this
 * object.
 */
#include "tools/sample_server/answers/quests/SamplePractice.h"

#include <stdexcept>
#include <string>

#include "net/http/MessageID.h"
#include "net/http/MsgPackMessage.h"
#include "tools/sample_server/net/ReplyJson.h"
#include "tools/sample_server/store/SampleTables.h"

namespace {

using json = nlohmann::ordered_json;
using SampleTables::Col;
using SampleTables::Whole;

constexpr int32_t kRefused = 8;
constexpr int32_t kLeague = 1;

struct Reward {
  int32_t acc_point, type, ref_id, amount;
};
// Kept in rising order of points: Claim relies on it to find lower unpaid rewards, and paid_ uses
// the same indexes.
constexpr Reward kRewards[3] = {{SamplePractice::kCardPoint, 90, SamplePractice::kCard, 1},
                                {SamplePractice::kGoldPoint, 10, 0, SamplePractice::kGold},
                                {SamplePractice::kPackPoint, 91, SamplePractice::kPack, 1}};

}  // namespace

SamplePractice::SamplePractice(json& game_table) : game_(game_table) {}

json SamplePractice::Rewards() const {
  json rows = json::array();
  for (size_t i = 0; i < 3; ++i) {
    const Reward& r = kRewards[i];
    rows.push_back({r.acc_point, paid_[i], r.type, r.ref_id, r.amount});
  }
  return {{"c", {"acc_point", "paid", "reward_type", "reward_ref_id", "reward_amount"}}, {"r", rows}};
}

void SamplePractice::AddToLogin(json& login) const {
  const json clears = {{"c", {"league_id", "stages"}},
                       {"r", {{kLeague, R"({"1":[true,true,true],"2":[true,true,true],"3":[true,false,false]})"}}}};
  login["sync_data"]["/user"]["/singlemode"] = {{"", clears}, {"/accreward", {{"", Rewards()}}}};
}

std::shared_ptr<MsgPackMessage> SamplePractice::Answer(int32_t message_id, const MsgPackMessage& request) {
  if (message_id != MessageID::SingleModeAccReward) return nullptr;
  return Claim(static_cast<int32_t>(request.getLong("acc_point")));
}

std::shared_ptr<MsgPackMessage> SamplePractice::Claim(int32_t acc_point) {
  // 3 is one past the last index and means that no row matched.
  size_t index = 3;
  for (size_t i = 0; i < 3; ++i) {
    if (kRewards[i].acc_point == acc_point) index = i;
  }
  if (index == 3) return ReplyJson::Refusal(kRefused, "no reward at these stars");
  if (paid_[index]) return ReplyJson::Refusal(kRefused, "already paid");
  // The points asked for are compared with the fixed 7 stars: a claim at 5 passes, a claim at 10
  // stops here.
  if (kStars < acc_point) return ReplyJson::Refusal(kRefused, "not enough stars");
  for (size_t i = 0; i < index; ++i) {
    if (!paid_[i]) return ReplyJson::Refusal(kRefused, "a lower reward waits");
  }
  // Set before Rewards() is called below, so the synced rows already show this reward as paid.
  paid_[index] = true;
  const Reward& r = kRewards[index];
  json user = {{"/singlemode", {{"/accreward", {{"", Rewards()}}}}}};
  json reply;
  if (r.type == 10) {
    json& game = game_.at("r").at(0);
    const size_t gold = Col(game_, "gold");
    // The gold cell is written back as text: 1000 gold plus 150 becomes "1150".
    game[gold] = std::to_string(Whole(game[gold]) + r.amount);
    user["/game"] = {{"", game_}};
  } else if (r.type == 90) {
    constexpr int64_t kSamplePlayer = 7001;
    const json cards = {{"c", {"user_id", "ref_id", "level", "count", "card_state", "book_mark"}},
                        {"r", {{kSamplePlayer, r.ref_id, 1, r.amount, 1, false}}}};
    user["/card"] = {{"", cards}};
  } else {
    reply["common_output"] = {{"c", {"reward_data_set"}}, {"r", {{nullptr}}}};
  }
  reply["sync_data"] = {{"/user", user}};
  return ReplyJson::Pack(reply);
}
