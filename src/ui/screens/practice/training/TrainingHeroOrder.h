#pragma once
// The orders of the two training hero lists. The player's list puts the
// early-access heroes first, then the owned ones (bookmarked before the
// rest), then by unlock league, sort index and id; the computer's list goes
// by unlock league, sort index and id only.

#include <cstdint>
#include <memory>
#include <vector>

class RefActor;
struct CardItem;

class CompareHero {
 public:
  // The player's own cards, against which ownership and bookmarks are
  // tested, and the configured early-access heroes.
  std::vector<std::shared_ptr<CardItem>> _user_card_item;
  std::vector<int32_t> early_access;

  // True when a goes before b.
  bool operator()(const RefActor* a, const RefActor* b) const;

 private:
  const CardItem* Owned(int32_t ref_id) const;
};

class CompareOpponentHero {
 public:
  bool operator()(const RefActor* a, const RefActor* b) const;
};
