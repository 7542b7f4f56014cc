#pragma once
// The order of the battle tab's hero list: early-access heroes first, then
// owned before unowned, bookmarked before not among owned, then by unlock
// league, sort index and id.

#include <memory>
#include <vector>

struct CardItem;
class RefActor;

namespace UIMain_Battle {

class CompareHero {
 public:
  std::vector<std::shared_ptr<CardItem>> user_card_item;
  std::vector<int> list_earlyaccess_hero;

  // Negative when `a` comes first.
  int Compare(const RefActor& a, const RefActor& b) const;
  bool operator()(const RefActor* a, const RefActor* b) const { return Compare(*a, *b) < 0; }

 private:
  const CardItem* CardOf(int id) const;
  bool EarlyAccess(int id) const;
};

}  // namespace UIMain_Battle
