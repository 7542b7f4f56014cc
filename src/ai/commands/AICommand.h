#pragma once
// The executor of one decision: it turns a tactic's choice into the
// member's inputs, and only through the member's own input operations. The
// brain holds one instance per kind; a tactic configures it and hands it
// over, the brain steps it until `doStep` answers true (done). Configuring
// an instance again replaces the parameters of the one that may still sit
// in a slot.

#include <cstdint>
#include <vector>

#include "ai/commands/AICommand_Param.h"

class DominationData;
class MatchBrain_AI;
class MatchCard;
class MatchCardDeck;
class RefBotBuildOrder;

class AICommand {
 public:
  using ParamList = std::vector<AICommand_Param*>;

  AICommand() = default;
  virtual ~AICommand();
  AICommand(const AICommand&) = delete;
  AICommand& operator=(const AICommand&) = delete;

  virtual int32_t command_type() const { return -1; }
  // Binds the command to its owner's deck and the match's territory.
  virtual void Reset(MatchBrain_AI* owner);
  virtual void CheckExecuteCondition() { _can_execute = false; }
  // One AI step; true when the command is done.
  virtual bool doStep() { return true; }
  // Gives the parameter record and the list back to their pools.
  virtual void ReleaseParam();
  // The command owns what it is given until it is configured again.
  virtual void SetParam(AICommand_Param* param);
  virtual void SetParamList(ParamList* param_list);
  // The owner's mana reaches the cost (mana already promised to inputs not
  // yet applied is not subtracted).
  virtual bool CheckMana(int32_t cost) const;
  virtual void SetBuildOrder(const RefBotBuildOrder* build_order) { _build_order = build_order; }

  MatchBrain_AI* owner() const { return _owner; }
  bool can_execute() const { return _can_execute; }
  const AICommand_Param* param() const { return _param; }
  const ParamList* param_list() const { return _param_list; }
  const RefBotBuildOrder* build_order() const { return _build_order; }

 protected:
  // The card a slot index names: the hero card for -1, else the slot's.
  MatchCard* CardOfSlot(int32_t slot_index) const;

  MatchBrain_AI* _owner = nullptr;
  MatchCardDeck* _card_deck = nullptr;
  DominationData* _domination = nullptr;
  bool _can_execute = false;
  AICommand_Param* _param = nullptr;
  ParamList* _param_list = nullptr;
  const RefBotBuildOrder* _build_order = nullptr;
};
