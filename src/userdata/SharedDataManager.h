#pragma once
// The server-wide catalogues of the login reply, each a map from the row's
// key to the row in the order the rows first came. A row for a key already
// held replaces it in its place; rows not sent stay until the next login.

#include <cstdint>
#include <memory>
#include <vector>

#include <tsl/ordered_map.h>

#include "userdata/SharedCatalogueRows.h"

template <class T>
using Catalogue = tsl::ordered_map<int32_t, std::shared_ptr<T>>;

class SharedDataManager {
 public:
  void Reset();
  template <class T>
  static void Update(Catalogue<T>& map, const std::vector<std::shared_ptr<T>>& rows) {
    for (const auto& row : rows) {
      map[row->getKey()] = row;
      row->onUpdated();
    }
  }

  Catalogue<ClientSkin> dic_client_skin;
  Catalogue<ClientEmoticon> dic_client_emoticon;
  Catalogue<ClientSkinDiscount> dic_client_skin_dc;
  Catalogue<ClientEmoticonDiscount> dic_client_emoticon_dc;
  Catalogue<ClientEventTrigger> dic_client_event_trigger;
  Catalogue<ClientMatchSchedule> dic_client_match_schedule;
  Catalogue<ClientABCardPackResult> dic_client_ab_cardpack_result;
};
