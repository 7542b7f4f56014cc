/*
 * Runs the flight as a chain of handlers: transport until the drop point is near, a short wait
 * after the drop, then the way out, which ends with the ship's removal. Each stage installs the
 * handler of the next. The planned drop and death share one flag, so the cargo is recorded once,
 * whichever comes first.
 */
#include "actors/units/air/DropShip.h"

#include "field/Field.h"
#include "foundation/FrameTime.h"
#include "match/brain/MatchBrain.h"
#include "match/session/MatchManager.h"
#include "refdata/constants/Const.h"

void DropShip::Init() {
  Character::Init();
  // Cleared at each Init; a ship used again could not drop otherwise.
  _drop_unit = false;
  _is_air_unit = true;
}

void DropShip::Start_Dead(BaseActor* attacker) {
  Character::Start_Dead(attacker);
  DropUnits();
}

void DropShip::DropUnits() {
  if (_drop_unit) return;
  _drop_unit = true;
  if (_owner_brain != nullptr) _owner_brain->RecordPendingDrop(*this, ref_id(), Position());
}

// The ship need not hit the point exactly: anything closer than one unit counts, a distance of
// exactly one does not.
bool DropShip::Arrived() const { return (DestinationPosition() - Position()).magnitude() < IntFloat::one; }

void DropShip::Record(Const::CommandType type, int code) {
  if (_cur_command != nullptr) _cur_command->process_step = code;
  if (_id != 0) RecordSyncDebugInfo(type, code);
}

void DropShip::StartCommand_Transport(RVO::Vector2 target_position) {
  _transport_target = target_position;
  Command* c = NewCommand(Const::CommandType::DropShip_Transport, 0);
  c->target_type = Const::TargetType_None;
  SetCommand(c, CommandHandle::Bind(this, &DropShip::UpdateCommand_Transport));
  SetDestination(target_position);
}

void DropShip::UpdateCommand_Transport() {
  if (!is_dead() && Arrived()) StartCommand_Drop();
}

void DropShip::StartCommand_Drop() {
  Stop();
  DropUnits();
  // Only the handler is swapped here; this stage makes no Command of its own.
  cur_command_handle = CommandHandle::Bind(this, &DropShip::UpdateCommand_Drop);
  command_end_frame = FrameTime::frame + FrameTime::TimeToFrame(0.2f);
}

void DropShip::UpdateCommand_Drop() {
  int code = kWaiting;
  if (is_dead()) {
    code = kDead;
  } else if (FrameTime::frame >= command_end_frame) {
    StartCommand_MoveOut();
    code = kNextStage;
  }
  Record(Const::CommandType::DropShip_Transport, code);
}

void DropShip::StartCommand_MoveOut() {
  cur_command_handle = CommandHandle::Bind(this, &DropShip::UpdateCommand_MoveOut);
  // Every client picks the same exit: the far row of the ship's own side's
  // opponent, along its own column.
  const IntVector2 exit = Const::DropShip_StartPosition[_team_type == 0 ? 1 : 0];
  MatchManager* match = MatchManager::instance();
  // Only the row of the exit cell is used. Without a match the ship's own row stands in, so the
  // destination is where it already is and it counts as arrived.
  const IntFloat y = match != nullptr ? match->domination().MakeCellPos(exit).y : Position().y;
  SetDestination(RVO::Vector2(Position().x, y));
}

void DropShip::UpdateCommand_MoveOut() {
  int code = kWaiting;
  if (is_dead()) {
    code = kDead;
  } else if (Arrived()) {
    if (MatchManager* match = MatchManager::instance()) match->OnCharacterDead(this, this);
    if (Field* field = Field::instance()) field->RemoveActor(this);
    // Without a handler this stage cannot run again and report the same ship twice.
    cur_command_handle = {};
    code = kNextStage;
  }
  Record(Const::CommandType::DropShip_MoveOut, code);
}
