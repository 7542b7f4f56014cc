#pragma once
// How a drawn battle tells its actors apart while their art is placeholder
// boxes: each kind its own outline, and a short label from the actor's
// name.

#include <array>
#include <string_view>

class BaseActor;

enum class MarkKind { Ground, Flier, Hero, Building, Tower, SpellArea };

MarkKind MarkKindOf(const BaseActor& actor);

// Two or three capitals from a name: a kind prefix ("hero_", "spell_",
// "building_", "unit_") is dropped, one word gives its first three letters
// ("goblin": "GOB"), more words their initials ("archer_tower": "AT")
// unless that leaves one letter.
class MarkLabel {
 public:
  explicit MarkLabel(std::string_view name);
  std::string_view text() const { return {letters_.data(), size_}; }

 private:
  std::array<char, 3> letters_{};
  size_t size_ = 0;
};
