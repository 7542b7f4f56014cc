#pragma once
// The team match (type 12): two teams of up to three on one large map. Each
// team has one main member, whose town hall its sub members share; a team
// holds each card once; a member who stops playing hands the mana above a
// fixed amount to those who stayed (the runaway check, MatchManager.TeamRules.cpp).
//
// The class also keeps the team data every match on a 3v3-style map uses,
// also a one-against-one or a replay: the team configuration, the mana
// decrease queues of captures and the carrier ships per team. It is static,
// so every session's Reset clears it; the configuration is read before.

#include <array>
#include <cstdint>
#include <vector>

#include "foundation/maths/IntFloat.h"
#include "match/session/MatchManager.h"

class BaseActor;

class MatchManager_Team3v3 : public MatchManager {
 public:
  // The team configuration, in frames where it is a time. A one-against-one
  // match on a 3v3-style map fills the four upgrade values from its own
  // keys; a team match fills them all.
  struct ConfigInfo {
    static inline int32_t config_upgrade_tier2_frame = 0;
    static inline int32_t config_upgrade_tier2_duration = 0;
    static inline int32_t config_upgrade_tier3_frame = 0;
    static inline int32_t config_upgrade_tier3_duration = 0;
    static inline int32_t config_upgrade_add_time_occupy = 0;
    // By tier 1..3 (index tier - 1).
    static inline std::array<float, 3> config_runaway_mana_fix{};
    // By boost level 0..2.
    static inline std::array<float, 3> config_runaway_mana_distribute_boost{};
    // Frame counts, by tier 1..3.
    static inline std::array<float, 3> config_runaway_time_tier{};
    static inline int32_t config_runaway_warning_frame = 0;
  };

  ~MatchManager_Team3v3() override;

  // Replaces any session by a team session on a scene object
  // "MatchManager_Team3v3"; the replay form skips Init.
  static MatchManager_Team3v3* InitSingleton_Team3v3();
  static MatchManager_Team3v3* InitSingleton_Team3v3_Repaly();
  static MatchManager_Team3v3* team3v3_instance() { return _team3v3_instance; }

  // ---- team data shared by every 3v3-style match ----
  // Teams other than 0 and 1 (the neutral owner's 10) have no lists: they
  // are ignored, and read as empty.
  static void AddTeamCarrierShip(int32_t team, BaseActor* ship);
  static void RemoveTeamCarrierShip(int32_t team, BaseActor* ship);
  static const std::vector<BaseActor*>& GetTeamCarrierShipList(int32_t team);
  static void TeamShareDataReset();
  // A capture by the team: one more queue of decreases for its refills.
  static void SetDecreaseMana(int32_t team);
  // One refill's decrease: the front of every pending queue of the team,
  // summed; emptied queues are dropped.
  static IntFloat TakeDecreaseMana(int32_t team);
  static size_t decrease_queue_count(int32_t team);
  static void ReadMatchConfig_1v1_3v3Rule();
  static void ReadMatchConfig3v3();
  // ---- end of team data ----

  // A team start names one to three members per team, exactly one main
  // each; anything else is refused (logged).
  static bool IsTeamStart(const std::vector<MatchStartMember>& members);
  // Each team's main member spawns the team's hall; the subs share it.
  static void SpawnTeamTownHalls(const std::vector<MatchBrain*>& brains);
  // The other team's main member, or none.
  static MatchBrain* FindOpponentMain(const std::vector<MatchBrain*>& brains, const MatchBrain& player);

  void DestroySingleton() override;
  // A member's link went down or came back: a notice with the name.
  void informMemberDisconnected(MatchBrain* brain) override;
  // The main halls of both teams decide; both down in one frame is a draw.
  void processTownHallDestroied() override;

 protected:
  // A team brain; for client id 0 with a bot id the installed factory's
  // team computer (the same rules with decisions on top) when there is one.
  MatchBrain* CreatePlayerBrain(const MatchStartMember& member) override;
  void DeleteBrains() override;
  // `player` is the local client's brain; `opponent` the other team's main.
  void makeBrainShortcut() override;
  void SpawnTownHalls() override;

 private:
  static MatchManager_Team3v3* MakeSession();

  static inline MatchManager_Team3v3* _team3v3_instance = nullptr;
  static inline std::array<std::vector<BaseActor*>, 2> _team_carrier_ship;
  // One occupation's decrease: `remaining` refills each take `amount`.
  struct DecreaseQueue {
    int32_t amount = 0;
    int32_t remaining = 0;
  };
  static inline std::array<std::vector<DecreaseQueue>, 2> _list_occupy_mana_dec_count;
};
