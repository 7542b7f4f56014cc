// The member's town hall, spawned once before the game starts: at the
// member's fixed cell on a 1v1 map, at the team's castle position of role 0
// on a 3v3-style map (none without one).

#include <algorithm>

#include "actors/BaseActor.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "actors/templates/ActorData.h"
#include "field/Field.h"
#include "match/brain/MatchBrain.h"
#include "match/cards/MatchCard.h"
#include "match/session/MatchManager.h"
#include "refdata/constants/Const.h"
#include "refdata/actors/RefActor.h"
#include "refdata/match/RefMatchMap.h"

namespace {

// Cell coordinates carry over one to one, without a half-cell offset: cell (5, 12) becomes (5.0,
// 12.0). SpawnCustomTownHall relies on this when it casts the position back to a cell.
RVO::Vector2 ToPosition(IntVector2 v) { return RVO::Vector2(IntFloat(v.x), IntFloat(v.y)); }

}  // namespace

// On a 3v3-style map the position is chosen by team alone; the member's own role matters only to
// the card that makeTownhallCard picks.
void MatchBrain::SpawnTownHall() {
  MatchManager* m = MatchManager::instance();
  if (m != nullptr && m->is_3v3_map_style()) {
    for (const auto& pos : m->ref_map()->castle_pos_3v3) {
      if (pos == nullptr || pos->team_type != _team_type || pos->role_type != 0) continue;
      if (MatchCard* card = makeTownhallCard()) SpawnTownHall(IntVector2(pos->pos_x, pos->pos_y), *card);
      // The first matching position ends the search, even when no card could be made.
      return;
    }
    return;
  }
  // The member id doubles as the table index, so an id outside the table spawns nothing.
  if (_member_id < 0 || _member_id >= static_cast<int32_t>(Const::Townhall_Position.size())) return;
  SpawnTownHall(Const::Townhall_Position[static_cast<size_t>(_member_id)]);
}

// The returned pointer is borrowed: _extra_cards owns the card. It stays valid while that list
// grows, because the list holds pointers and not the cards themselves. Null means there is no
// deck.
MatchCard* MatchBrain::makeTownhallCard() {
  if (_card_deck == nullptr) return nullptr;
  const int32_t ref_id =
      _user_data.role_type == 0 ? Const::ActorID_3v3_TownHall_Main : Const::ActorID_3v3_TownHall_Sub;
  const BattleCardItem* item = MatchCardDeck::FindBattleCardItem(_deck_list, ref_id);
  // The member's own deck entry wins; without one the hall is made at level 1.
  _extra_cards.push_back(item != nullptr ? std::make_unique<MatchCard>(_card_deck.get(), -1, *item)
                                         : std::make_unique<MatchCard>(_card_deck.get(), -1, ref_id, 1));
  return _extra_cards.back().get();
}

void MatchBrain::SpawnTownHall(IntVector2 position) {
  if (_card_deck == nullptr) return;
  const BattleCardItem* item = MatchCardDeck::FindBattleCardItem(_deck_list, Const::ActorID_TownHall);
  // Without a deck entry the level comes from the castle, raised to at least 1: castle level 0
  // gives 1, level 7 stays 7.
  _extra_cards.push_back(item != nullptr ? std::make_unique<MatchCard>(_card_deck.get(), -1, *item)
                                         : std::make_unique<MatchCard>(_card_deck.get(), -1, Const::ActorID_TownHall,
                                                                       std::max(_user_data.castle_level, 1)));
  SpawnTownHall(position, *_extra_cards.back());
}

BaseActor* MatchBrain::SpawnTownHall(IntVector2 position, MatchCard& card) {
  MatchManager* m = MatchManager::instance();
  BaseActor* hall = nullptr;
  if (_team_type == 1 && m != nullptr && m->match_type() == Const::MatchType_ChallengeMode) {
    hall = SpawnCustomTownHall(card, ToPosition(position));
  } else {
    hall = SpawnCard(card, ToPosition(position));
  }
  // Stored even when the spawn failed, so a null hall here means that none was made.
  _town_hall_actor = hall;
  return hall;
}

// The challenge opponent's hall takes its own asset.
BaseActor* MatchBrain::SpawnCustomTownHall(MatchCard& card, RVO::Vector2 pos) {
  engine::GameObject* t = engine::Engine::Instance().templates().Find("TownHall_Orc");
  // A missing template, or one without ActorData, falls back to the ordinary card spawn.
  if (t == nullptr || t->GetComponent<ActorData>() == nullptr) return SpawnCard(card, pos);
  ActorData* data = t->GetComponent<ActorData>();
  // Taken before Snap may move the position: the cell claimed and the cell passed to SpawnActor
  // must be the same one.
  const IntVector2 cell(static_cast<int>(pos.x), static_cast<int>(pos.y));
  if (MatchManager* m = MatchManager::instance(); m != nullptr && card.ref_card() != nullptr) {
    DominationData& d = m->domination();
    d.Dominate(cell, card.ref_card()->domination_type, _team_type, false);
    pos = d.MakeCellPos(cell.x, cell.y);
    d.Snap(card.ref_card()->domination_type, pos);
  }
  const int32_t id = GenerateActorID();
  Field* field = Field::instance();
  return field != nullptr ? field->SpawnActor(data, &card, pos, cell, _team_type, id) : nullptr;
}
