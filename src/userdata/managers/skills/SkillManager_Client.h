#pragma once
// The research tree: one view per skill, rebuilt at each login and after
// each upgrade; the level and rate in force of every skill for the screens
// and features that scale their numbers by one; the upgrade request.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <unordered_map>

#include "userdata/UserDataManager.h"
#include "userdata/managers/skills/SkillData.h"

class MsgPackMessage;

// The game server's research request, installed by the client's network
// layer; without it nothing is sent.
class SkillServer {
 public:
  using Reply = std::function<void(const MsgPackMessage& reply)>;
  virtual ~SkillServer() = default;
  virtual void Upgrade_Skill(int32_t id, Reply done) = 0;
  virtual void Reset_Skill(Reply done) = 0;
};

class SkillManager_Client {
 public:
  static constexpr int32_t call_result_succeeded = 0;
  static constexpr int32_t call_result_failed_need_point = 1;
  static constexpr int32_t call_result_failed_call = 2;

  static SkillManager_Client& instance();
  static void SetServer(SkillServer* server) { server_ = server; }
  // The player's points; by default read from the player data at each
  // question (zeros without it).
  std::function<SkillStanding()> standing_source;

  void Init();
  void RefreshSkillMaxLevel();
  void RefreshSkillData();
  int32_t GetSkillMaxLevel(int32_t id) const;
  std::vector<std::shared_ptr<SkillData>> list_skill_data() const;
  std::shared_ptr<SkillData> GetSkillData(int32_t skill_id) const;
  bool CheckLearnedSkill() const;
  bool CheckPossibleUpgrade(int32_t id) const;
  int32_t GetCurrent_SKillLevel(int32_t id) const;
  float getCurrentSkillLevel_OriValue(int32_t id, bool check_penalty) const;
  int32_t getCurrentSkillLevel_Value(int32_t id, bool check_penalty) const;
  // Every feature asks this, often per number it shows: the answer in force
  // is kept per skill and worked out again only when the league points or
  // the learned level changed; the kept answer is read here, in the caller.
  float getCurrentSkillLevel_ValueRate(int32_t id, bool check_penalty) const {
    const SkillData* data = Find(id);
    if (data != nullptr && !standing_source) {
      const SkillData::RateCache& cache = data->rate_cache;
      if (cache.level == LearnedLevel(*data) && cache.point == PlayerLeaguePoint() &&
          cache.check_penalty == check_penalty) {
        return cache.rate;
      }
    }
    return WorkOutValueRate(id, check_penalty);
  }
  SkillStanding standing() const;
  // The callback gets one of the call_result codes.
  void CallProtocol_Update(int32_t id, std::function<void(int32_t)> callback);
  // Resets the whole tree once its price can be paid (else the price check
  // has opened its popup); the callback tells whether it was reset.
  void CallProtocol_Reset(std::function<void(bool)> callback);

 private:
  float WorkOutValueRate(int32_t id, bool check_penalty) const;
  static int32_t LearnedLevel(const SkillData& data) { return data.user_skill != nullptr ? data.user_skill->level : 0; }
  // The league points as the player data holds them; 0 without it.
  static int32_t PlayerLeaguePoint() {
    if (!UserDataManager::is_instance_created()) return 0;
    const auto& league = UserDataManager::instance().league();
    return league != nullptr ? league->cur_point : 0;
  }
  // The view without sharing it: the rate questions of every feature ask
  // here often.
  const SkillData* Find(int32_t skill_id) const {
    if (skill_id >= 0 && static_cast<size_t>(skill_id) < by_id_.size()) return by_id_[static_cast<size_t>(skill_id)];
    return FindUnindexed(skill_id);
  }
  const SkillData* FindUnindexed(int32_t skill_id) const;
  // Skill ids in table order, each with its view.
  std::vector<int32_t> order_;
  std::unordered_map<int32_t, std::shared_ptr<SkillData>> skills_;
  // The views of small ids by id, for the questions asked most.
  std::vector<const SkillData*> by_id_;
  std::unordered_map<int32_t, int32_t> max_levels_;
  static inline SkillServer* server_ = nullptr;
};
