/*
 * Empties the catalogues on reset and writes each A/B card-pack row to the log as it is stored.
 */
#include "userdata/SharedDataManager.h"

#include "engine/log/Log.h"

// A catalogue added to the class must be cleared here too, or its rows outlive the reset.
void SharedDataManager::Reset() {
  dic_client_skin.clear();
  dic_client_emoticon.clear();
  dic_client_skin_dc.clear();
  dic_client_emoticon_dc.clear();
  dic_client_event_trigger.clear();
  dic_client_match_schedule.clear();
  dic_client_ab_cardpack_result.clear();
}

// Runs after the row is in its map, once for every time it is sent.
void ClientABCardPackResult::onUpdated() const {
  engine::LogError(
      "ClientABCardPackResult - key[{0}] ab_id[{1}] cardpack[{2}] league[{3}] gold_min[{4}] gold_max[{5}] normal[{6}] "
      "rare[{7}] unique[{8}] legend[{9}] hero[{10}]",
      key, ab_id, card_pack_ref_id, league_ref_id, gold_min, gold_max, normal_count, rare_count, unique_count,
      legend_count, hero_count);
}
