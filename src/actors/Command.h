#pragma once
// One order an actor carries out (move and attack, return, guard, build,
// skill ...): its type, a parameter, and its target. Commands are pooled:
// an actor takes one with Create and gives it back with Release when the
// order ends or is replaced.

#include <string>

#include "foundation/rvo/Vector2.h"
#include "refdata/constants/ConstCodes.h"

class BaseActor;

class Command {
 public:
  Const::CommandType type = Const::CommandType::BuildActor;
  int param = 0;
  std::string name;
  bool need_target = false;
  int target_type = Const::TargetType_None;
  RVO::Vector2 target_position;
  BaseActor* target_actor = nullptr;
  // The step code the command's update reported last (for tracing).
  int process_step = 0;

  Command() = default;
  Command(Const::CommandType type_, int param_) : type(type_), param(param_) {}
  Command(Const::CommandType type_, int param_, std::string name_, bool need_target_)
      : type(type_), param(param_), name(std::move(name_)), need_target(need_target_) {}
  // Copies the order and its target; the step starts over.
  Command(const Command& c)
      : type(c.type),
        param(c.param),
        name(c.name),
        need_target(c.need_target),
        target_type(c.target_type),
        target_position(c.target_position),
        target_actor(c.target_actor) {}
  Command& operator=(const Command&) = default;

  void SetTargetActor(BaseActor* actor);
  void SetTargetPosition(RVO::Vector2 position) {
    target_position = position;
    target_type = Const::TargetType_Position;
  }
  void SetTarget(BaseActor* actor, RVO::Vector2 position) {
    if (actor != nullptr) {
      SetTargetActor(actor);
    } else {
      SetTargetPosition(position);
    }
  }

  // A pooled command set to (type, param), the rest cleared.
  static Command* Create(Const::CommandType type, int param);
  static Command* Create(Const::CommandType type, int param, std::string name, bool need_target);
  static void Release(Command* command);
};
