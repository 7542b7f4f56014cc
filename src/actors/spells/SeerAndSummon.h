#pragma once
// Two spells that strike nothing and run on the actor base itself.
//   Spell_Seer    lights up its sight range for param1 seconds for its team;
//                 when an enemy town hall stood in range at the cast, the
//                 caster's own client is shown param2 cards of the
//                 opponents' decks on the first fog rebuild that finds one
//                 of their buildings in view (once, presentation only).
//   Spell_Summon  makes the actor of the card its param1 names on the spot
//                 and vanishes in its spawn.

#include "actors/BaseActor.h"
#include "actors/spells/SpellLooks.h"

class Spell_Seer : public BaseActor {
 public:
  void Init() override;
  void Spawn(NavMesh2D* field_nav_mesh, RVO::Vector2 pos, IntVector2 cell_position) override;
  void doStep() override;
  // The seer leaves no sight behind.
  void Reveal_at_Despawn() override {}
  void onDeployEnd() override;
  void SetupPreview() override;
  void SetupWaitSpawn() override;
  void StopPreview() override;

  // Whether an enemy town hall lies within the seer's sight of `position`.
  bool CheckTownInSpell(RVO::Vector2 position) const;
  // Shows the opponents' cards on the caster's client (once).
  void revealOpponentDeck();

  int spell_end_time() const { return _spell_end_time; }
  bool town_in_spell() const { return _town_in_spell; }
  bool revealed() const { return _reveal; }
  int open_card_count() const { return _open_card_count; }

 private:
  int _match_fog_revision = 0;
  int _spell_end_time = 0;
  bool _reveal = false;
  bool _town_in_spell = false;
  int _open_card_count = 0;
  SpellLooks _looks;
};

class Spell_Summon : public BaseActor {
 public:
  void Init() override;
  void Spawn(NavMesh2D* field_nav_mesh, RVO::Vector2 pos, IntVector2 cell_position) override;
  void SetupPreview() override;
  void SetupWaitSpawn() override;
  void StopPreview() override;

 private:
  void _Spawn_Object();
  SpellLooks _looks;
};
