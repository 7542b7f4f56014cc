#pragma once
// The player's card collection ("/user/card"): one record per owned card,
// its "new" badge state, and the card-pack timer and gacha table
// ("/user/cardpack").

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <tsl/ordered_map.h>

#include "refdata/IconData.h"
#include "userdata/sync/DueTime.h"
#include "userdata/sync/UserDataBase.h"

class RefActor;
class SyncData;

struct CardItem : SyncRecord<CardItem, MultiRowDataBase> {
  // 2: just created, 1: new (not yet seen), 0: seen.
  static constexpr uint8_t kCreated = 2;
  static constexpr uint8_t kNew = 1;
  static constexpr uint8_t kSeen = 0;

  int32_t user_id = 0;
  int32_t ref_id = 0;
  int32_t level = 0;
  int32_t count = 0;
  uint8_t card_state = kCreated;
  bool book_mark = false;

  static constexpr std::string_view msgpack_name = "CardItem";
  static void MsgPackFields(auto& f) {
    f("user_id", &CardItem::user_id);
    f("ref_id", &CardItem::ref_id);
    f("level", &CardItem::level);
    f("count", &CardItem::count);
    f("card_state", &CardItem::card_state);
    f("book_mark", &CardItem::book_mark);
  }

  CardItem() = default;
  // A display card that screens build; it is in no map.
  CardItem(int32_t ref_id_, int32_t level_) : ref_id(ref_id_), level(level_) {}

  int32_t GetSlotId() const override { return ref_id; }
  // The actor row, looked up at each read (so a reload never leaves a stale
  // row); a random-card display item may set its own. Null without a row.
  const RefActor* ref_data() const;
  void SetRandomCard(const RefActor* row) { random_card_ = row; }

  // A card without its actor row is none of these and costs nothing.
  bool is_hero() const;
  bool is_building() const;
  bool is_spell() const;
  int32_t tier() const;
  int32_t card_growth_level() const;
  bool is_max_level() const;
  int32_t upgrade_gold_cost() const;
  int32_t upgrade_card_cost() const;
  std::string name() const;
  std::string str_level() const;
  std::string str_growth_level() const;
  // The row's icon, or for a hero the icon of its current skin.
  std::shared_ptr<const IconSprite> icon_sprite() const;
  std::shared_ptr<const IconSprite> icon_sprite_original() const;
  // None when the row names no image.
  std::shared_ptr<const IconSprite> image_sprite() const;
  std::shared_ptr<const IconSprite> skill_icon_sprite() const;

  // Both updates keep the badge state and the bookmark: they are the
  // client's once the card is held.
  void Update(const UserDataBase& other) override;
  void Update(const nlohmann::json& table) override;

 private:
  const RefActor* random_card_ = nullptr;
};
MULTI_ROW_RECORD_EXTERN(CardItem);

class CardManager {
 public:
  void Reset();
  void Update(const std::string& base_path, const SyncData& node);
  const tsl::ordered_map<int32_t, std::shared_ptr<CardItem>>& card_map() const { return card_map_; }
  // One list object, rebuilt in map order when the cards moved since.
  const std::vector<std::shared_ptr<CardItem>>& card_list();
  std::shared_ptr<CardItem> Find(int32_t ref_id) const;
  int32_t revision() const { return revision_; }

 private:
  tsl::ordered_map<int32_t, std::shared_ptr<CardItem>> card_map_;
  std::vector<std::shared_ptr<CardItem>> list_card_;
  int32_t list_card_revision_ = 0;
  int32_t revision_ = 0;
};

// The badge counts of the collection: upgradable and new cards, per entry
// (0 heroes, else the card's tier) and in total.
class CardSummery {
 public:
  static constexpr size_t kEntries = 4;
  void Reset() {}
  // `gold`: the player's gold, for what can be paid.
  void Update(const std::vector<std::shared_ptr<CardItem>>& cards, int64_t gold);
  int32_t revision() const { return revision_; }
  int32_t total_upgradable_count() const { return total_upgradable_count_; }
  int32_t total_new_count() const { return total_new_count_; }
  const std::array<int32_t, kEntries>& upgradable_count() const { return upgradable_count_; }
  const std::array<int32_t, kEntries>& new_count() const { return new_count_; }

 private:
  int32_t revision_ = 0;
  std::array<int32_t, kEntries> upgradable_count_{};
  int32_t total_upgradable_count_ = 0;
  std::array<int32_t, kEntries> new_count_{};
  int32_t total_new_count_ = 0;
};

struct UserCardPack : SyncRecord<UserCardPack> {
  int32_t user_id = 0;
  int32_t free_gacha_remain_tick = 0;

  static constexpr std::string_view msgpack_name = "UserCardPack";
  static void MsgPackFields(auto& f) {
    f("user_id", &UserCardPack::user_id);
    f("free_gacha_remain_tick", &UserCardPack::free_gacha_remain_tick);
  }
  void UpdateRenewTime() { free_gacha_renew_time_ = DueTime::FromNow(free_gacha_remain_tick); }
  Util::DateTime free_gacha_renew_time() const { return free_gacha_renew_time_; }
  Util::Ticks free_gacha_remain_time() const { return DueTime::Remain(free_gacha_renew_time_); }
  void OnApplied() override { UpdateRenewTime(); }

 private:
  Util::DateTime free_gacha_renew_time_{};
};
SYNC_RECORD_EXTERN(UserCardPack);

struct UserCardPackGacha : SyncRecord<UserCardPackGacha, MultiRowDataBase> {
  int32_t gacha_ref_id = 0;
  int32_t card_pack_ref_id = 0;

  static constexpr std::string_view msgpack_name = "UserCardPackGacha";
  static void MsgPackFields(auto& f) {
    f("gacha_ref_id", &UserCardPackGacha::gacha_ref_id);
    f("card_pack_ref_id", &UserCardPackGacha::card_pack_ref_id);
  }
  int32_t GetSlotId() const override { return gacha_ref_id; }
};
MULTI_ROW_RECORD_EXTERN(UserCardPackGacha);

class CardPackManager {
 public:
  void Reset();
  void Update(const std::string& base_path, const SyncData& node);
  const std::shared_ptr<UserCardPack>& card_pack() const { return user_card_pack_; }
  const tsl::ordered_map<int32_t, std::shared_ptr<UserCardPackGacha>>& dic_gacha() const { return dic_gacha_; }
  int32_t revision() const { return revision_; }

 private:
  std::shared_ptr<UserCardPack> user_card_pack_;
  tsl::ordered_map<int32_t, std::shared_ptr<UserCardPackGacha>> dic_gacha_;
  int32_t revision_ = 0;
};
