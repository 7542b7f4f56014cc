// Feeds arbitrary bytes to the guild data's decoders of the server's JSON:
// the first byte picks one, the second is its parameter, the rest its
// input. 0: a chat row's `data`; 1: a banner row's `data`, its kind from
// the second byte (1 to 8); 2: a "/user/notify" row's `data`, then the
// notifications made from it; 3: a table of the guild store at the path
// the second byte picks.
// Bad input must end in logged lines, error messages or empty results,
// never a throw.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "social/SocialData.h"
#include "social/guild/GuildDataManager.h"
#include "social/guild/GuildTableRecords.h"
#include "social/messages/GuildMessageManager_Client.h"
#include "social/messages/UserNotifyManager.h"
#include "userdata/UserDataManager.h"
#include "userdata/sync/SyncData.h"

namespace {

constexpr const char* kPaths[] = {"/guild",         "/guild/desc",      "/guild/setting",
                                  "/guild/member",  "/guild/statistics", "/guild/blacklist",
                                  "/guild/chat",    "/guild/banner",    "/user/guild/cardsupport"};

std::shared_ptr<SyncData> Node(const std::string& table) {
  auto node = std::make_shared<SyncData>();
  node->map_data.emplace("", MsgPackValue(table));
  return node;
}

void ChatRow(const std::string& text) {
  GuildChat row;
  row.data = text;
  GuildMessageManager_Client::instance().GetMessage(row);
}

void BannerRow(uint8_t kind, const std::string& text) {
  GuildBanner row;
  row.banner_type = 1 + kind % 8;
  row.banner_status = 1;
  row.data = text;
  GuildMessageManager_Client::instance().GetMessage(row);
}

void NotifyRow(const std::string& text) {
  const nlohmann::json table = {{"c", {"slot_id", "data"}}, {"r", {{1, text}}}};
  auto user = std::make_shared<SyncData>();
  // Bytes that are no UTF-8 reach the row as replacement characters.
  const std::string text_table = table.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  user->map_data.emplace("/notify", MsgPackValue::Record(Node(text_table)));
  auto root = std::make_shared<SyncData>();
  root->map_data.emplace("/user", MsgPackValue::Record(user));
  UserDataManager::instance().SyncData(root.get());
  UserNotifyManager::instance().CheckUserNotify();
}

void StoreTable(uint8_t which, const std::string& text) {
  GuildDataManager data;
  data.Update(kPaths[which % std::size(kPaths)], *Node(text));
  data.SortBannerRows();
  data.GetMinChatTime();
  data.CheckBlackList(1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool ready = [] {
    engine::SetLogHandler([](engine::LogLevel, std::string_view) {});
    UserDataManager::instance().Init();
    SyncData::RegisterTypes();
    SocialData::Install();
    return true;
  }();
  (void)ready;
  if (size < 2) return 0;
  const std::string text(reinterpret_cast<const char*>(data) + 2, size - 2);
  try {
    switch (data[0] % 4) {
      case 0: ChatRow(text); break;
      case 1: BannerRow(data[1], text); break;
      case 2: NotifyRow(text); break;
      default: StoreTable(data[1], text); break;
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "a guild row made the decoder throw: %s\n", e.what());
    std::abort();
  }
  return 0;
}
