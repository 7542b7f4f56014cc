#pragma once
// Finding the actor template of a reference row, and checking before a
// match starts that every template its decks and town halls need exists
// (the decks' own cards, the mine and camp every deck holds, the town
// halls; the runner's to call before the start):
// a spawn without its template does nothing, so a missing one would play
// another match (or one without town halls) without a word.

#include <string>
#include <vector>

#include "userdata/match/BattleCardItem.h"

class ActorData;
class RefActor;

// A row with no asset name has no template by the data's own word (a card
// this client does not spawn yet): its plays spawn nothing, and no check
// refuses it.
bool NamesActorTemplate(const RefActor& row);

// The row's template: rows name their asset without the folder of actor
// templates, so "Actor/<asset>" first, then the asset as it stands. Null
// when neither exists.
ActorData* FindActorTemplate(const RefActor& row);

// Why the match cannot start for lack of a template (naming it and its
// card), or empty. Cards without a row, or whose row names no template,
// are not this check's to refuse.
std::string FindMissingActorTemplate(const std::vector<std::vector<BattleCardItem>>& decks, bool team_town_halls,
                                     bool challenge_mode);
