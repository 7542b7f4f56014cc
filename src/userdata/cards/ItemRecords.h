#pragma once
// Two small records other features carry: an inventory item and a card
// deck. No sync path fills them.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "refdata/IconData.h"
#include "userdata/sync/UserDataBase.h"

class RefItem;

struct Item : SyncRecord<Item> {
  int32_t id = 0;
  int32_t user_id = 0;
  int32_t ref_id = 0;
  int32_t count = 0;

  static constexpr std::string_view msgpack_name = "Item";
  static void MsgPackFields(auto& f) {
    f("id", &Item::id);
    f("user_id", &Item::user_id);
    f("ref_id", &Item::ref_id);
    f("count", &Item::count);
  }
  // The item row of `ref_id`; null without one.
  const RefItem* ref_data() const;
  // The sprite of the row's icon; none without the row.
  std::shared_ptr<const IconSprite> icon_sprite() const;
};

struct CardDeck : SyncRecord<CardDeck> {
  int32_t id = 0;
  int32_t user_id = 0;
  int32_t hero = 0;
  std::vector<int32_t> slot;

  static constexpr std::string_view msgpack_name = "CardDeck";
  static void MsgPackFields(auto& f) {
    f("id", &CardDeck::id);
    f("user_id", &CardDeck::user_id);
    f("hero", &CardDeck::hero);
    f("slot", &CardDeck::slot);
  }
  // The card is the deck's hero or sits in one of its slots.
  bool IsUsed(int32_t card_ref_id) const;
};
