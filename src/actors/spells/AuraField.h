#pragma once
// A circle on the battlefield owned by an actor: once per simulation frame
// for a number of frames it collects the actors standing in it and hands
// them to its owner, which applies the effect. The aura only keeps time,
// follows its owner, picks actors and ends itself. The owner is looked up by
// the team and id recorded at set-up, at most once per frame.

#include <vector>

#include "foundation/maths/IntFloat.h"
#include "foundation/rvo/Vector2.h"

class BaseActor;

enum class AuraType : int { Normal = 0, Add_Return = 1 };

class AuraField {
 public:
  virtual ~AuraField() = default;

  virtual int id() const { return _id; }
  virtual BaseActor* owner();
  virtual RVO::Vector2 position() const { return _position; }
  virtual void set_position(RVO::Vector2 p) { _position = p; }
  virtual AuraType aura_type() const { return _aura_type; }
  virtual bool attached_to_owner() const { return _attached_to_owner; }
  virtual void set_attached_to_owner(bool v) { _attached_to_owner = v; }
  virtual int effectable_team_type() const { return _effectable_team_type; }
  virtual void set_effectable_team_type(int v) { _effectable_team_type = v; }
  virtual bool owner_will_update() const { return _owner_will_update; }
  virtual void set_owner_will_update(bool v) { _owner_will_update = v; }
  virtual IntFloat time_ratio() const { return _time_ratio; }

  // A duration below one frame is taken as one (the ratio divides by it).
  virtual void Setup(int id, BaseActor* owner, AuraType aura_type, int duration, IntFloat radius,
                     int effectable_team_type);
  virtual void start() {}
  virtual void doStep();
  virtual void PickAffectableActors(std::vector<BaseActor*>& list);
  virtual void PickAffectableActors(int team_type, std::vector<BaseActor*>& list);
  virtual void ApplyAuraEffect(std::vector<BaseActor*>& list);
  virtual void DoStepByOwner();
  virtual void doStepInternal() {}

  int remain_frame() const { return _remain_frame; }
  int duration() const { return _duration; }
  IntFloat radius() const { return _radius; }

 protected:
  int _id = 0;
  int _owner_team_type = 0;
  int _owner_id = 0;
  AuraType _aura_type = AuraType::Normal;
  int _remain_frame = 0;
  int _duration = 1;
  IntFloat _time_ratio;
  RVO::Vector2 _position;
  IntFloat _radius;
  bool _delete_when_owner_dead = true;
  bool _attached_to_owner = true;
  int _effectable_team_type = 0;
  bool _owner_will_update = false;
  int _owner_cache_frame = -1;
  BaseActor* _owner_cache = nullptr;
};
