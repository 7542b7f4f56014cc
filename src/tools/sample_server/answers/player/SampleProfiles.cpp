#include "tools/sample_server/answers/player/SampleProfiles.h"

#include <fstream>
#include <stdexcept>
#include <string>

#include "net/http/MessageID.h"
#include "net/http/MsgPackMessage.h"
#include "social/profiles/Profile.h"
#include "tools/sample_server/net/ReplyJson.h"

namespace {

using json = nlohmann::ordered_json;

}  // namespace

SampleProfiles::SampleProfiles(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  data_ = json::parse(in);
  // The challenge record travels as a record of its class.
  Profile::RegisterTypes();
}

std::shared_ptr<MsgPackMessage> SampleProfiles::Answer(int32_t message_id, const MsgPackMessage& request) const {
  switch (message_id) {
    case MessageID::Profile_View:
      return View(static_cast<int32_t>(request.getLong("user_id")));
    case MessageID::Profile_inner_ChallengeModeRecord:
      return Challenge(static_cast<int32_t>(request.getLong("user_id")));
    default:
      return nullptr;
  }
}

// The profile as a one-row table, its records and lists nested tables.
std::shared_ptr<MsgPackMessage> SampleProfiles::View(int32_t user_id) const {
  const json& rows = data_.at("profiles");
  auto it = rows.find(std::to_string(user_id));
  if (it == rows.end()) return ReplyJson::Refusal(kUnknownPlayer, "no such player");
  json table = {{"c", data_.at("columns")}, {"r", json::array({*it})}};
  return ReplyJson::Pack(json{{"profile", std::move(table)}});
}

std::shared_ptr<MsgPackMessage> SampleProfiles::Challenge(int32_t user_id) const {
  const json& all = data_.at("challenge");
  auto it = all.find(std::to_string(user_id));
  if (it == all.end()) return ReplyJson::Refusal(kUnknownPlayer, "no such player");
  auto part = std::make_shared<Profile_ChallengeMode>();
  for (const json& row : *it) {
    auto score = std::make_shared<UserChallengeModeScore>();
    score->hero_ref_id = row.at(0).get<int32_t>();
    score->cur_season_highest_score = row.at(1).get<int32_t>();
    score->all_season_highest_score = row.at(2).get<int32_t>();
    score->all_season_play_cnt = row.at(3).get<int32_t>();
    part->list_user_challenge_mode_score.push_back(std::move(score));
  }
  std::shared_ptr<MsgPackMessage> reply = ReplyJson::Pack(json{{"sync_data", json::object()}});
  reply->put("profile_challengeMode", MsgPackValue::Record(part));
  return reply;
}
