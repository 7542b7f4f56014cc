/*
 * Passes a level-up on to the popup's handlers where they are set; otherwise UpgradeSetAfter
 * pushes a record with the castle values and UpgradeShow, called after it, fills in that record's
 * card id and level.
 */
#include "ui/screens/collection/detail/CardViewHooks.h"

#include "userdata/cards/CardItem.h"

void CardViewHooks::UpgradeSetAfter(int32_t level, int32_t exp) {
  CardViewHooks& hooks = Get();
  if (hooks.upgrade_set_after) {
    hooks.upgrade_set_after(level, exp);
    return;
  }
  hooks.upgrade_calls.push_back(UpgradeCall{0, 0, level, exp});
}

void CardViewHooks::UpgradeShow(std::shared_ptr<CardItem> card) {
  CardViewHooks& hooks = Get();
  if (hooks.upgrade_show) {
    hooks.upgrade_show(std::move(card));
    return;
  }
  // Called without a preceding UpgradeSetAfter, this still needs a record, as back() on an empty
  // vector is undefined.
  if (hooks.upgrade_calls.empty()) hooks.upgrade_calls.emplace_back();
  if (card != nullptr) {
    hooks.upgrade_calls.back().ref_id = card->ref_id;
    hooks.upgrade_calls.back().level_before = card->level;
  }
}
