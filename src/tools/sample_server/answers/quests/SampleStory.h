#pragma once
// The hero stories of the sample player, when switched on: two heroes with
// two chapters of three missions each, in place of the shipped story table.
// Hero 1008 works on mission 2 of chapter 1 (mission 2's condition hidden);
// hero 1000 (owned too) has cleared a first chapter whose first mission
// needs no count and a story-only second chapter. A progress report
// adds to the current mission's count and moves on once the target is met.
// Called under the answers' lock.

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "refdata/RefDataPacker.h"

class MsgPackMessage;

class SampleStory {
 public:
  static constexpr int32_t kCurrentHero = 1008;
  static constexpr int32_t kClearedHero = 1000;
  static constexpr int kChapters = 2;
  static constexpr int kMissionsPerChapter = 3;

  SampleStory();

  // The story rows in place of the shipped ones, and the region texts.
  void PatchTables(std::vector<RefDataTableText>& tables) const;
  // The story records and the second hero's card.
  void AddToLogin(nlohmann::ordered_json& login) const;
  // The reply to a story progress report; none for any other call.
  std::shared_ptr<MsgPackMessage> Answer(int32_t message_id, const MsgPackMessage& request);

  static nlohmann::ordered_json StoryTable();

 private:
  nlohmann::ordered_json Records() const;

  // Hero -> (current mission number, count on it).
  std::map<int32_t, std::pair<int32_t, int32_t>> records_;
};
