/*
 * Builds a small story table for two heroes and tracks each one's mission and count. PatchTables
 * swaps the generated table into the reference data, AddToLogin writes the matching records and
 * card into the login, and Answer moves those same records on. The table and Answer both take
 * their goals from Target, so the published goals and the counted ones agree.
 */
#include "tools/sample_server/answers/quests/SampleStory.h"

#include <string>

#include "net/constants/NetConst.h"
#include "net/http/MessageID.h"
#include "net/http/MsgPackMessage.h"
#include "tools/sample_server/net/ReplyJson.h"

namespace {

using json = nlohmann::ordered_json;

constexpr int kStoryOnly = 2;
// A mission type whose condition text takes the target count.
constexpr int kWinsType = 2;
constexpr int kConditionHidden = 1;
constexpr int32_t kLastMission = SampleStory::kChapters * SampleStory::kMissionsPerChapter;

// Each hero's target for mission no; the first of hero 1000's needs none.
int32_t Target(int32_t hero, int no) {
  // Zero only for mission 1 of hero 1000; mission 4 of either hero asks for 20.
  if (hero == SampleStory::kClearedHero && no == 1) return 0;
  return 5 * no;
}

int SubStep(int32_t hero, int no) {
  if (hero == SampleStory::kCurrentHero && no == 2) return kConditionHidden;
  if (hero == SampleStory::kClearedHero && no > SampleStory::kMissionsPerChapter) return kStoryOnly;
  return 0;
}

// Pads the row to 14 cells: group, id, an empty cell, the text and ten blanks.
json StringRow(int group, int id, const std::string& text) {
  json row = {group, id, "", text};
  for (int i = 0; i < 10; ++i) row.push_back("");
  return row;
}

}  // namespace

SampleStory::SampleStory() {
  records_[kCurrentHero] = {2, 3};
  // Mission 7, one past the last, stands for a finished story: the kLastMission bound in Answer
  // keeps it from moving on.
  records_[kClearedHero] = {kLastMission + 1, 0};
}

json SampleStory::StoryTable() {
  json rows = json::array();
  for (int32_t hero : {kCurrentHero, kClearedHero}) {
    for (int no = 1; no <= kLastMission; ++no) {
      // The texts of the shipped story's three missions, chapter by chapter.
      const int32_t text_id = 10000 + (no - 1) % kMissionsPerChapter + 1;
      const int chapter = (no - 1) / kMissionsPerChapter + 1;
      // Mission 5 gives text 10002 in chapter 2: the texts repeat in each chapter while the
      // mission number runs on across both.
      rows.push_back({text_id, no, hero, kWinsType, 0, 0, 0, Target(hero, no), chapter, SubStep(hero, no), no});
    }
  }
  return {{"c", {"ref_id", "no", "hero_ref_id", "type", "cond1", "cond2", "cond3", "target_count", "chapter",
                 "sub_step_display_known", "interview_seq"}},
          {"r", rows}};
}

void SampleStory::PatchTables(std::vector<RefDataTableText>& tables) const {
  for (RefDataTableText& table : tables) {
    if (table.first == "RefHonorStoryMission") {
      table.second = StoryTable().dump();
    } else if (table.first == "RefString") {
      json strings = json::parse(table.second);
      for (int32_t key : {1, kCurrentHero, kClearedHero}) {
        const std::string place = key == 1 ? "The first war" : "The land of hero " + std::to_string(key);
        strings["r"].push_back(StringRow(900, key, place));
        strings["r"].push_back(StringRow(901, key, place + ": how it all began, told by those who were there."));
      }
      table.second = strings.dump();
    }
  }
}

json SampleStory::Records() const {
  json rows = json::array();
  for (const auto& [hero, record] : records_) rows.push_back({hero, record.first, record.second});
  return {{"", {{"c", {"hero_ref_id", "mission_no", "count"}}, {"r", rows}}}};
}

void SampleStory::AddToLogin(json& login) const {
  json& user = login["sync_data"]["/user"];
  user["/honor"]["/story"]["/mission"] = Records();
  json& cards = user["/card"][""]["r"];
  // The new card takes its owner from the first card row; 7001 serves when the login has no cards.
  const json owner = cards.empty() ? json(7001) : cards[0][0];
  cards.push_back({owner, kClearedHero, 1, 1, 0, false});
}

std::shared_ptr<MsgPackMessage> SampleStory::Answer(int32_t message_id, const MsgPackMessage& request) {
  if (message_id != MessageID::Honor_Story_MissionUpdate) return nullptr;
  const auto hero = static_cast<int32_t>(request.getLong("hero_ref_id"));
  const auto no = static_cast<int32_t>(request.getLong("mission_no"));
  const auto add = static_cast<int32_t>(request.getLong("add_count"));
  auto record = records_.find(hero);
  // A report must name the mission the hero is on, so one sent again after the mission moved on is
  // refused and not counted twice.
  if (record == records_.end() || record->second.first != no || add < 1) {
    return ReplyJson::Refusal(NetConst::ErrorCode::INVALID_PARAM, "not the hero's current mission");
  }
  auto& [current, count] = record->second;
  count += add;
  // Hero 1008 starts at 3 of 10; adding 7 or more leads to mission 3 with count 0, the surplus
  // dropped.
  if (count >= Target(hero, current) && current <= kLastMission) {
    ++current;
    count = 0;
  }
  json sync;
  sync["/user"]["/honor"]["/story"]["/mission"][""] = {{"c", {"hero_ref_id", "mission_no", "count"}}, {"r", {{hero, current, count}}}};
  return ReplyJson::Pack({{"sync_data", sync}});
}
