/*
 * Keeps the honor rows in four maps, fed either by synced tables or by single rows, and raises a
 * separate counter for the map that changed. Icon missions take an extra step that sets their
 * notice once the target in the reference data is reached. Story missions remember their reference
 * row between calls. Lookups of an unknown hero give null or 0 and add nothing to the maps.
 */
#include "userdata/honor/HonorSystem.h"

#include <array>

#include "refdata/RefDataManager.h"
#include "refdata/honor/RefHonorPlayerIconMission.h"
#include "refdata/honor/RefHonorStoryMission.h"
#include "userdata/sync/RowMaps.h"
#include "userdata/sync/SyncHandler.h"

// Each line here matches a MULTI_ROW_RECORD_EXTERN in the header; keep the two lists in step when
// a record is added.
MULTI_ROW_RECORD_INSTANTIATE(UserHonorHeroEdge);
MULTI_ROW_RECORD_INSTANTIATE(UserHonorPlayerIcon);
MULTI_ROW_RECORD_INSTANTIATE(UserHonorPlayerIconMission);
MULTI_ROW_RECORD_INSTANTIATE(UserHonorStoryMission);

namespace {

// The honor-mission constants' names, in their order (ids 1 to 34).
constexpr std::array<const char*, 34> kMissionKeys = {
    "ID_01_Battle_GroundMeleeUnitRegist", "ID_02_Battle_GroundRangeUnitRegist", "ID_03_Battle_AirUnitRegist",
    "ID_04_Battle_SpellRegist",           "ID_05_Battle_TowerRegist",           "ID_06_Battle_LegendaryRegist",
    "ID_07_Battle_Slot6GoblinRegist",     "ID_08_Battle_Slot6WizardRegist",     "ID_09_Battle_RandomCrystalBall",
    "ID_10_Battle_AllSlotRandom",         "ID_11_Battle_Win_WinterRepublic",    "ID_12_Client_Win_DecorationGolem",
    "ID_13_Battle_Win_OpponentMouse",     "ID_14_Battle_Win_OpponentCat",       "ID_15_Battle_Win_OpponentGoblin",
    "ID_16_Battle_Win_CrystalBall",       "ID_17_Battle_Win_MoreCardRegist",    "ID_18_Battle_Win_LessCardRegist",
    "ID_19_Battle_Win_MapTwinCanyon",     "ID_20_Battle_Win_OpponentDragon",    "ID_21_Game_RankedMatchStreak",
    "ID_22_Client_BurningTime",           "ID_23_Battle_KillOpoonentCastle",    "ID_24_Client_BuildCamp",
    "ID_25_Client_KillOpponentCamp",      "ID_26_Client_CastleTierUpgrade",     "ID_27_Game_AchiveChampionLeague",
    "ID_28_Game_OpenMatchRewardCardPack", "ID_29_Client_ViewReplay",            "ID_30_Game_SingleModeAllClear",
    "ID_31_Game_RubyPaymentForChallengeMode", "ID_32_Client_KillChallengeModeBoss",
    "ID_33_Game_RubyPaymentForGoblinShop",    "ID_34_Game_LuckySpinPlay"};

}  // namespace

const RefHonorPlayerIconMission* UserHonorPlayerIconMission::ref_data() const {
  // Asks whether the row exists before fetching it. The lookup is made on every call, unlike the
  // story mission's, which is kept.
  if (mission_id == 0 || !RefDataManager::ContainsRefData<RefHonorPlayerIconMission>(mission_id)) return nullptr;
  return RefDataManager::GetRefData<RefHonorPlayerIconMission>(mission_id);
}

bool UserHonorPlayerIconMission::IsNotAcquired() const {
  const RefHonorPlayerIconMission* row = ref_data();
  // The null test must come first, as target_count is read through the pointer. With a target of
  // 10, a count of 9 gives false and 10 gives true, until `complete` is set.
  return row != nullptr && !complete && count >= row->target_count;
}

void UserHonorPlayerIconMission::CheckNotiState(bool check_complete) {
  // For a merged table the argument is the row's own `complete`, which IsNotAcquired already
  // tests. It matters for direct updates, where it comes from the row held before.
  if (IsNotAcquired() && !check_complete) complete_noti = true;
}

const RefHonorStoryMission* UserHonorStoryMission::ref_data() {
  // A null result fails the first test again, so a missing row is looked up on every call and only
  // a found one is kept. Changing mission_no by hand while revision() stays the same leaves the
  // old reference row in use.
  if (ref_data_ == nullptr || pre_revision_ != revision()) {
    int32_t key = RefHonorStoryMission::MakeKey(mission_no, hero_ref_id);
    ref_data_ = RefDataManager::ContainsRefData<RefHonorStoryMission>(key)
                    ? RefDataManager::GetRefData<RefHonorStoryMission>(key)
                    : nullptr;
    pre_revision_ = revision();
  }
  return ref_data_;
}

void HonorSystemManager::Reset() {
  hero_edge_map_.clear();
  player_icon_map_.clear();
  player_icon_mission_map_.clear();
  story_mission_map_.clear();
  // The counters restart along with the maps, so a value remembered from before Reset cannot be
  // compared with later ones.
  revision_hero_edge_ = revision_player_icon_ = revision_player_icon_mission_ = revision_story_mission_ = 0;
}

void HonorSystemManager::Update(const std::string& base_path, const SyncData& node) {
  static constexpr PlainWalkTexts texts{"unknown honor sync_data element!! : ", "can't find honor sync_data!! : "};
  // Takes the place of the shared counter that the walk asks for; it is dropped on return, and the
  // callback raises the counter of the table it merged.
  int32_t no_counter = 0;
  PlainSyncWalk(
      base_path, node, texts,
      [this](const std::string& path, const nlohmann::json& table) {
        if (path == "/user/honor/hero/edge") {
          MultiRowDataBase::UpdateDictionary(hero_edge_map_, table);
          // Raised once per table after the merge: five rows in one table add 1, not 5.
          ++revision_hero_edge_;
        } else if (path == "/user/honor/player/icon") {
          MultiRowDataBase::UpdateDictionary(player_icon_map_, table);
          ++revision_player_icon_;
        } else if (path == "/user/honor/player/icon/mission") {
          // Goes over the rows this table carried, after their merge, because the check reads the
          // new count and `complete`. Other held missions are not checked again.
          for (const auto& row : MultiRowDataBase::UpdateDictionary(player_icon_mission_map_, table)) {
            row->CheckNotiState(row->complete);
          }
          ++revision_player_icon_mission_;
        } else if (path == "/user/honor/story/mission") {
          MultiRowDataBase::UpdateDictionary(story_mission_map_, table);
          ++revision_story_mission_;
        } else {
          // An unknown path changes no map and raises no counter.
          return false;
        }
        return true;
      },
      no_counter);
}

std::shared_ptr<UserHonorHeroEdge> HonorSystemManager::GetHeroEdge(int32_t hero_ref_id) const {
  // A row's key is its own hero_ref_id, so asking for hero 0 finds the row whose hero_ref_id is
  // -1. Other ids are looked up unchanged.
  auto it = hero_edge_map_.find(hero_ref_id == 0 ? -1 : hero_ref_id);
  return it != hero_edge_map_.end() ? it->second : nullptr;
}

int32_t HonorSystemManager::GetHeroEdgeId(int32_t hero_ref_id) const {
  auto row = GetHeroEdge(hero_ref_id);
  // Returns the row's level. A hero without a row reads as 0, the same as a row at level 0.
  return row ? row->level : 0;
}

std::shared_ptr<UserHonorStoryMission> HonorSystemManager::GetCurrentHeroMission(int32_t hero_ref_id) const {
  // Hero 0 is not turned into -1 here, unlike in GetHeroEdge.
  auto it = story_mission_map_.find(hero_ref_id);
  return it != story_mission_map_.end() ? it->second : nullptr;
}

void HonorSystemManager::UpdateHeroEdge(const std::shared_ptr<UserHonorHeroEdge>& row) {
  UpdateOrAddRow(hero_edge_map_, row);
  ++revision_hero_edge_;
}

void HonorSystemManager::UpdatePlayerIcon(const std::shared_ptr<UserHonorPlayerIcon>& row) {
  UpdateOrAddRow(player_icon_map_, row);
  ++revision_player_icon_;
}

void HonorSystemManager::UpdateStoryMission(const std::shared_ptr<UserHonorStoryMission>& row) {
  UpdateOrAddRow(story_mission_map_, row);
  ++revision_story_mission_;
}

void HonorSystemManager::UpdatePlayerIconMission(const std::shared_ptr<UserHonorPlayerIconMission>& row) {
  auto it = player_icon_mission_map_.find(row->mission_id);
  if (it != player_icon_mission_map_.end()) {
    // Must run before the update below, which overwrites the held `complete`. Say the new row has
    // count 10 of 10 and is not complete: if the held row is not complete either, the notice is
    // set on the new row and travels with it; if the held one is complete, no notice is raised.
    row->CheckNotiState(it->second->complete);
    it.value()->Update(static_cast<const UserDataBase&>(*row));
  } else {
    // A mission not held yet is stored as the caller's own object, so later changes through that
    // pointer show in the map. Its notice stays as passed.
    player_icon_mission_map_.emplace(row->mission_id, row);
  }
  ++revision_player_icon_mission_;
}

std::optional<std::string> HonorSystemManager::getMissionKeyFromMissionID(int32_t mission_id) {
  // Ids past the constants name nothing either.
  if (mission_id < 1 || mission_id > static_cast<int32_t>(kMissionKeys.size())) return std::nullopt;
  // Ids start at 1 and the array at 0: id 1 reads index 0 and id 34 reads index 33. The range test
  // above keeps the index valid.
  return std::string(kMissionKeys[static_cast<size_t>(mission_id - 1)]);
}
