#pragma once
// Card packs and the offers to buy them: the packs themselves, virtual packs
// standing for another pack in a league, the purchase offers (gacha), their
// settings and their prices by league.

#include <cstdint>
#include <string>

#include "foundation/RecordType.h"
#include "refdata/RefDataItem.h"

class RefCardPack : public RefDataItem {
 public:
  int32_t id = 0;
  int32_t pack_type = 0;
  int32_t drop_type = 0;
  int32_t drop_count = 0;
  std::string icon;
  std::string effect_string;

  static const RecordType& Type();
  int32_t GetKey() const override { return id; }

  // The rarity of the card a pack of one rarity gives (by its icon), 0 for
  // other packs.
  int32_t GetRandomCardRarityKey() const;
  // The contents come from RefCardPackResult2.
  bool use_result2() const { return drop_type == 4 || drop_type == 5; }
  bool isRankingPack() const { return effect_string == "ranking_pack"; }
  bool use_skill_reward() const { return drop_type == 6; }
};

class RefCardPackVirtual : public RefDataItem {
 public:
  int32_t card_pack_ref_id = 0;
  int32_t original_card_pack_ref_id = 0;
  int32_t league_ref_id = 0;

  static const RecordType& Type();
  int32_t GetKey() const override { return card_pack_ref_id; }
};

class RefCardPackGacha : public RefDataItem {
 public:
  int32_t id = 0;
  std::string image;
  int32_t view_seq = 0;
  int32_t payment_method = 0;
  int32_t card_pack_ref_id = 0;
  int32_t need_league_ref_id = 0;
  int32_t need_castle_level = 0;
  int32_t bundle_size = 0;
  int32_t bundle_bonus = 0;

  static const RecordType& Type();
  int32_t GetKey() const override { return id; }
};

// A pack-purchase setting under the 31-hash of its name
// (GameConst::CardPack::Gacha::Config).
class RefCardPackGachaConfig : public RefDataItem {
 public:
  int32_t id = 0;
  float value = 0.0f;

  static const RecordType& Type();
  int32_t GetKey() const override { return id; }
};

class RefCardPackGachaPaymentLeague : public RefDataItem {
 public:
  int32_t gacha_ref_id = 0;
  int32_t league_ref_id = 0;
  int32_t payment_type = 0;
  int32_t payment_ref_id = 0;
  int32_t payment_value = 0;

  static const RecordType& Type();
  int32_t GetKey() const override { return MakeKey(gacha_ref_id, league_ref_id); }
  static constexpr int32_t MakeKey(int32_t gacha_id, int32_t league_id) {
    return KeyAdd(league_id, KeyMul(gacha_id, 1000));
  }
};
