#pragma once
// Casts the scan spell on the human's town hall while some of the human's
// unlocked cards have not been seen on the field yet. The client
// configuration can forbid the cast: the tactic then still rates itself but
// makes no command.

#include "ai/tactics/AITactic.h"
#include "foundation/maths/IntVector2.h"

class MatchCard_Spell;

class AITactic_Scout : public AITactic {
 public:
  void Init(MatchBrain_AI* owner) override;
  void Analyze() override;
  AICommand* MakeCommand() override;

  bool can_scout() const { return _can_scout; }
  MatchCard_Spell* scout_spell_card() const { return _scout_spell_card; }
  IntVector2 spell_use_pos() const { return _spell_use_pos; }

 protected:
  // The human's town hall, in whole field units; false without one.
  virtual bool FindSpawnPosition();

  MatchCard_Spell* _scout_spell_card = nullptr;
  IntVector2 _spell_use_pos;
  bool _can_scout = true;
};
