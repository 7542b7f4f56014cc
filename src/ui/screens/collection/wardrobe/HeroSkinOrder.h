#pragma once
// The heroes the hero skin tab offers and the orders the skin tabs show
// heroes and skins in. Every order ends on the lower id, so equal keys keep
// one stable order from show to show.

#include <cstdint>
#include <vector>

class RefActor;
class SkinInfo;

namespace HeroSkinOrder {

// The listed heroes (rarity 5 and unlock league at most 98) in table order,
// then owned hero cards not among them, then early-access heroes not among
// either; each hero once.
std::vector<const RefActor*> OfferedHeroes();
// A hero with a discounted skin the player lacks first, then owned heroes,
// then heroes with more than one usable skin, then sort index, then id.
void SortHeroes(std::vector<const RefActor*>& heroes);
// Owned skins first (the basic skin counts as owned); of the others the
// discounted; then display order, then id.
void SortSkins(std::vector<SkinInfo*>& skins);
bool OwnsHero(int32_t ref_id);

}  // namespace HeroSkinOrder
