/*
 * Sorts an actor into one mark kind and turns its name into a label of at most three capitals. The
 * kind comes from the actor's own flags and class, with its reference data asked only for flight.
 * The label is built once in the constructor, into a fixed array that text() views, so a view must
 * not outlive its label.
 */
#include "ui/battle/views/ActorMark.h"

#include "actors/BaseActor.h"
#include "actors/buildings/DefenseTower.h"
#include "actors/buildings/TownHall.h"
#include "refdata/actors/RefActor.h"

// The first match wins, so a flying hero is marked Hero, not Flier, and an actor without reference
// data counts as Ground.
MarkKind MarkKindOf(const BaseActor& actor) {
  if (actor.is_spell()) return MarkKind::SpellArea;
  if (actor.is_building()) {
    // A hall shoots as a tower does, but is the side's seat.
    const bool tower = dynamic_cast<const DefenseTower*>(&actor) != nullptr && dynamic_cast<const TownHall*>(&actor) == nullptr;
    return tower ? MarkKind::Tower : MarkKind::Building;
  }
  if (actor.is_hero()) return MarkKind::Hero;
  const RefActor* ref = actor.ref_data();
  return ref != nullptr && ref->is_air_unit ? MarkKind::Flier : MarkKind::Ground;
}

namespace {

char Capital(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

std::string_view WithoutKind(std::string_view name) {
  for (std::string_view prefix : {"hero_", "spell_", "building_", "unit_"}) {
    // A name that is nothing but a prefix is kept whole, so there are still letters to show.
    if (name.size() > prefix.size() && name.substr(0, prefix.size()) == prefix) return name.substr(prefix.size());
  }
  return name;
}

}  // namespace

MarkLabel::MarkLabel(std::string_view name) {
  name = WithoutKind(name);
  // A hall's one word is two ("townhall": TH), not a tower's three letters.
  constexpr std::string_view kHall = "hall";
  if (name.size() > kHall.size() && name.find('_') == std::string_view::npos &&
      name.substr(name.size() - kHall.size()) == kHall) {
    letters_ = {Capital(name.front()), 'H', '\0'};
    size_ = 2;
    return;
  }
  const bool words = name.find('_') != std::string_view::npos;
  bool word_start = true;
  for (char c : name) {
    if (size_ == letters_.size()) break;
    if (c == '_') {
      word_start = true;
      continue;
    }
    if (!words || word_start) letters_[size_++] = Capital(c);
    word_start = false;
  }
  // "hero_" reaches this with one initial, H, and is read again without its underscore as "HER".
  if (size_ >= 2 || !words) return;
  // One word after all ("hero_"): its first letters.
  size_ = 0;
  for (char c : name) {
    if (size_ == letters_.size()) break;
    if (c != '_') letters_[size_++] = Capital(c);
  }
}
