/*
 * Maps a reward kind to the way it is drawn, through one switch whose cases build a Look with
 * three small helpers. Kinds not listed show the image alone at normal scale.
 */
#include "ui/screens/events/plate/PlateRewardLook.h"

#include "refdata/RefRows.h"
#include "refdata/shop/RefCardPack.h"
#include "refdata/strings/StringManager.h"

namespace PlateRewardLook {

namespace {

// The helpers fill Look by member order, so moving or adding a field in the struct must be matched
// here.
Look Plain(int32_t amount, float scale = 1.0f) { return {false, true, std::to_string(amount), scale, {}}; }
Look Times(int32_t amount, float scale = 1.0f) { return {false, true, "x" + std::to_string(amount), scale, {}}; }
Look NoAmount(float scale = 1.0f) { return {false, false, {}, scale, {}}; }

}  // namespace

Look Of(int32_t reward_type, int32_t reward_ref_id, int32_t reward_amount,
        const std::function<std::optional<int32_t>(int32_t pack_id)>& pack_cards) {
  switch (reward_type) {
    case 0:
      return {true, false, {}, 1.0f, {}};
    case 10:
      return Plain(reward_amount);
    case 30:
      return Plain(reward_amount, 1.04f);
    case 70:
      return Times(reward_amount, 1.12f);
    case 90:
      return Times(reward_amount);
    case 91: {
      const RefCardPack* pack = RefRows::Probe<RefCardPack>(reward_ref_id);
      if (pack == nullptr || pack->effect_string != "random_card") return Times(reward_amount, 1.47f);
      Look look = NoAmount();
      look.rarity_label = StringManager::GetRarity(pack->GetRandomCardRarityKey());
      // An empty callback counts as no row. With a count of 5 the text becomes "x5", whatever
      // reward_amount says; without one only the label shows. The label is copied before the
      // assignment replaces look.
      const std::optional<int32_t> cards = pack_cards ? pack_cards(pack->id) : std::nullopt;
      if (cards) look = {false, true, "x" + std::to_string(*cards), 1.0f, look.rarity_label};
      return look;
    }
    case 100:
      return NoAmount();
    case 120:
    case 121:
      return Plain(reward_amount);
    case 170:
    case 171:
      return NoAmount(1.3f);
    default:
      return NoAmount();
  }
}

}  // namespace PlateRewardLook
