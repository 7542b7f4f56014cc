// Desync dumps of the session: switched on at the start when the server
// asks, a frame dump line per actor after each battlefield step, and the
// upload or drop at the end.

#include "actors/BaseActor.h"
#include "actors/buildings/Building.h"
#include "actors/units/Character.h"
#include "engine/log/Log.h"
#include "field/Field.h"
#include "field/desync/SyncDebugger.h"
#include "field/navigation/query/NavMesh2D_PathNode.h"
#include "field/navigation/rvo/Agent.h"
#include "match/brain/MatchBrain.h"
#include "match/session/MatchManager.h"
#include "match/server/MatchServerLink.h"
#include "net/http/ServerConfig.h"

void MatchManager::prepareSyncDebugger() {
  const ServerConfig& config = ServerConfig::current();
  // Which dumps this match writes: a developer's line, not a fault.
  engine::Log("prepareSyncDebugger : {}, {}", config.enable_sync_debug,
                   config.enable_sync_debug_for_network_mismatch);
  if (!config.enable_sync_debug && !config.enable_sync_debug_for_network_mismatch) return;
  // A replay writes no dumps: its files would bear the live match's names
  // and truncate dumps that may still be on their way up.
  if (is_replay()) return;
  const int32_t client_id = MatchServerLink::current().client_id();
  engine::Log("start sync debug : {} - {}", _match_id, client_id);
  SyncDebugger::Prepare(_match_id, _player != nullptr ? _player->member_id() : 0, client_id);
}

void MatchManager::finishSyncDebugger(bool upload) {
  if (upload) {
    SyncDebugger::Reset_n_Upload(ServerConfig::current().server_url + "/debug/match_debug");
  } else {
    SyncDebugger::Reset();
  }
}

namespace {

void DumpCharacter(SyncWriter& w, const BaseActor& unit) {
  w.write(unit.Position(), unit.DestinationPosition());
  if (const RVO::Agent* agent = unit.RVOAgent()) {
    w.write(agent->prefVelocity_, agent->velocity_, agent->agentNeighbors_.Count(), agent->obstacleNeighbors_.Count(),
            static_cast<int32_t>(agent->orcaLines_.size()));
    for (const RVO::Neighbor& n : agent->agentNeighbors_) w.write(n.agent != nullptr ? n.agent->agent_id : 0);
  }
  if (const Pathfind::NavMesh2D_PathNode* end = unit.current_path_end()) {
    int32_t count = 0;
    for (const Pathfind::NavMesh2D_PathNode* n = end; n != nullptr; n = n->child) ++count;
    w.write(count, end->position);
  }
  w.write(unit.preferred_velocity_step(), "hp", unit.hp());
}

void DumpBuilding(SyncWriter& w, const Building& building) {
  w.write(building.Position(), "hp", building.hp());
  if (building.is_activating()) w.write(building.remain_activate_frame());
}

}  // namespace

void MatchManager::DumpActorStatus() {
  if (!SyncDebugger::IsEnabled()) return;
  Field* field = Field::instance();
  if (field == nullptr) return;
  SyncWriter& w = SyncDebugger::GetWriter();
  for (const BaseActor* actor : field->actors()) {
    if (actor->id() == 0) continue;
    const bool unit = dynamic_cast<const Character*>(actor) != nullptr;
    const auto* building = dynamic_cast<const Building*>(actor);
    if (!unit && building == nullptr && !actor->is_spell()) continue;
    const MatchBrain* owner = actor->owner_brain();
    w.write(_frame, owner != nullptr ? owner->member_id() : -1, actor->id(), actor->ref_id());
    if (unit) {
      DumpCharacter(w, *actor);
    } else if (building != nullptr) {
      DumpBuilding(w, *building);
    } else {
      w.write(actor->Position());
    }
    w.writeLine();
  }
}
