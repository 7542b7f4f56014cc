/*
 * Folds the match state into one FNV-1a hash by feeding numbers in a fixed order: the match's
 * frames and outcome first, then for each brain its counters, queued events, reserved sync frames
 * and deck. The helpers only read the state and write into one Digest passed by reference, so the
 * result depends on the order of the add calls as much as on the values. Two programs can compare
 * digests only while both feed the same fields in the same order.
 */
#include "match/MatchStateDigest.h"

#include "match/MatchBrain.h"
#include "match/MatchCard.h"
#include "match/MatchCardDeck.h"
#include "match/MatchCard_Hero.h"
#include "match/MatchCard_Spell.h"
#include "match/MatchManager.h"

namespace {

// FNV-1a over 64-bit words.
class Digest {
 public:
  // Bytes are taken from the lowest up by shifting, so the machine's byte order does not matter.
  void add(int64_t v) {
    uint64_t u = static_cast<uint64_t>(v);
    for (int i = 0; i < 8; ++i) {
      h_ ^= (u >> (8 * i)) & 0xffu;
      h_ *= 1099511628211ull;
    }
  }
  uint64_t value() const { return h_; }

 private:
  uint64_t h_ = 14695981039346656037ull;
};

void AddCard(Digest& d, const MatchCard* c) {
  if (c == nullptr) {
    // A missing card still leaves a mark, so an empty slot and a shorter list hash differently.
    d.add(-1);
    return;
  }
  d.add(c->ref_id());
  d.add(c->index());
  d.add(c->unlock_remain_frame());
  d.add(c->amount_in_deck());
  d.add(c->amount_in_field());
  d.add(c->deck_possession_count());
  if (const auto* spell = dynamic_cast<const MatchCard_Spell*>(c)) d.add(spell->remain_cool_time());
}

void AddDeck(Digest& d, const MatchCardDeck* deck) {
  if (deck == nullptr) return;
  d.add(deck->population().value);
  d.add(deck->population_max().value);
  d.add(deck->unlocked_count());
  d.add(deck->occupied_deck_count());
  d.add(deck->camp_count());
  for (const auto& c : deck->cards()) AddCard(d, c.get());
  for (const auto& c : deck->builtin_cards()) AddCard(d, c.get());
  if (const MatchCard_Hero* hero = deck->hero()) {
    d.add(hero->state());
    d.add(hero->hp().value);
    d.add(hero->revive_remain_frame());
    d.add(hero->refill_hp_frame());
    // An empty skill slot enters as -1 to keep its place in the sequence.
    for (const auto& s : hero->skills()) d.add(s ? s->remain_cool_time() : -1);
  }
}

void AddEvent(Digest& d, const PlayEvent& e) {
  d.add(e.type);
  d.add(e.data_mask);
  d.add(e.param_i);
  // Keeps four decimals and cuts the rest: 1.5 enters as 15000.
  d.add(static_cast<int64_t>(e.param_f * 10000.0f));
  d.add(e.param_v.x);
  d.add(e.param_v.y);
  d.add(e.param_v2.x);
  d.add(e.param_v2.y);
}

}  // namespace

uint64_t MatchStateDigest(const MatchManager& match) {
  Digest d;
  d.add(match.frame());
  d.add(match.reserved_frame());
  d.add(match.match_remain_frame());
  d.add(match.is_match_over());
  d.add(match.surrender_member_id());
  for (const MatchBrain* brain : match.brains()) {
    d.add(brain->member_id());
    d.add(brain->mana_ifloat().value);
    d.add(brain->remain_refill_mana());
    d.add(brain->tier());
    d.add(brain->last_actor_id());
    d.add(brain->single_play_last_send_frame());
    for (const PlayEvent& e : brain->req_play_events()) AddEvent(d, e);
    for (const auto& [frame, sync] : brain->reserved_sync_frames()) {
      d.add(frame);
      for (const PlayEvent& e : sync.event_list) AddEvent(d, e);
    }
    AddDeck(d, brain->card_deck());
  }
  return d.value();
}
