/*
 * Both entry points pass each table through Replace, which parses the rows and hands them to the
 * shared catalogue only once that has worked, so tables succeed or fail one by one.
 */
#include "ui/screens/lobby/replies/SharedTables.h"

#include <exception>

#include "engine/log/Log.h"
#include "net/http/MsgPackMessage.h"
#include "userdata/SharedCatalogueRows.h"
#include "userdata/SharedDataManager.h"
#include "userdata/UserDataManager.h"
#include "userdata/sync/ClientSyncData.h"

namespace SharedTables {
namespace {

template <class Row>
void Replace(const MsgPackMessage& reply, const char* key, Catalogue<Row>& catalogue) {
  // Stays empty when the reply brings no such table, and the catalogue is then left untouched.
  std::optional<std::vector<std::shared_ptr<Row>>> rows;
  try {
    rows = ClientSyncData::GetSyncDataMulti<Row>(key, reply);
  } catch (const std::exception& e) {
    engine::LogError("{0} unreadable, the previous rows kept : {1}", key, e.what());
    return;
  }
  if (rows) SharedDataManager::Update(catalogue, *rows);
}

}  // namespace

void ReplaceDiscounts(const MsgPackMessage& reply) {
  SharedDataManager& shared = UserDataManager::instance().shared_data();
  Replace(reply, "client_skin_discount", shared.dic_client_skin_dc);
  Replace(reply, "client_emoticon_discount", shared.dic_client_emoticon_dc);
}

void ReplaceSchedules(const MsgPackMessage& reply) {
  Replace(reply, "client_match_schedule", UserDataManager::instance().shared_data().dic_client_match_schedule);
}

}  // namespace SharedTables
