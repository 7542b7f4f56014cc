#include "userdata/SharedDataManager.h"

void SharedDataManager::Reset() {
  dic_client_skin.clear();
  dic_client_emoticon.clear();
  dic_client_skin_dc.clear();
  dic_client_emoticon_dc.clear();
  dic_client_event_trigger.clear();
  dic_client_match_schedule.clear();
  dic_client_ab_cardpack_result.clear();
}
