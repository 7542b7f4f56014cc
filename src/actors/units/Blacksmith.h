#pragma once
// The builder: the figure that walks from its town hall's entrance to a
// building under construction, hammers on it in blocks of nine frames,
// wanders to other spots beside it, and walks back and disappears when the
// construction ends (or the building is gone).
//
// It is a picture only. Only some clients make one (the local player's team,
// or everyone in a rookie battle), so it is made outside the battlefield:
// no actor id, no place in the field's lists or counts, no crowd agent, no
// territory, fog or target. It moves in view time, draws its spots and its
// rhythm from the presentation random source, and only reads the match.

#include "actors/BaseActor.h"

class Building;

class Blacksmith : public BaseActor {
 public:
  // Starts the walk from `from` (the hall's entrance) to the building.
  void StartCommand_Build(Building* target, Vector3f from);
  // The construction ended here: walk back to the start.
  void GoBack();
  bool can_pick() const override { return false; }
  void Init() override;
  void Reveal_at_Despawn() override {}
  void UpdateTransform() override;

  // Whether the work is over: the target is gone or dead, a town hall no
  // longer upgrading, another building active.
  bool IsBuildComplete() const;
  Building* build_target() const;
  bool returning() const { return _returning; }
  // Back at its start: the rules state may return the figure.
  bool finished() const { return _finished; }
  int next_move_frame() const { return _next_move_frame; }
  // Where it walks to, in the shown field.
  Vector2f destination() const { return _destination; }

  // One view step of `dt` seconds (UpdateTransform's work).
  void StepView(float dt);

 private:
  void WalkTo(Vector2f local);
  void Hammer();

  int _target_team = -1;
  int _target_id = -1;
  int _next_move_frame = 0;
  Vector2f _return_position{0.0f, 0.0f};
  Vector2f _destination{0.0f, 0.0f};
  bool _returning = false;
  bool _finished = false;
};
