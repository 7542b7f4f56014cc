#pragma once
// The chosen game server's state: open, or in maintenance until a time with
// a message per language. Filled from the CDN status file by the start-up
// sequence, or from a maintenance reply of the game server.

#include <map>
#include <optional>
#include <string>

#include "foundation/util/Util.h"

class MsgPackMessage;

struct MaintenanceMessage {
  std::string url;
  std::string msg;
};

struct ServerStatus {
  static constexpr int kOpen = 1;

  std::string server_id;
  std::string url;
  // 1 open; anything else: in maintenance.
  int status = kOpen;
  // None when the server sent no readable end time.
  std::optional<Util::DateTime> maintenance_end_time;
  // By language postfix ("ko", "en" ...).
  std::map<std::string, MaintenanceMessage> maintenance_message_content_map;

  // From a maintenance reply: the end time and the messages, either from
  // "maintenance_message_contents" (JSON {"ko": {"url": .., "msg": ..}, ..})
  // or from the plain "maintenance_url" and "maintenance_message_ko/_en".
  // Never throws: what cannot be read is left out and logged.
  void setMaintenanceFromMsg(const MsgPackMessage& reply);
  // The entry of the language, else the "en" one, else empty texts.
  MaintenanceMessage current_maintenance_message_content(const std::string& language_postfix) const;

  static ServerStatus& current() {
    static ServerStatus status;
    return status;
  }
};

// "yyyy-MM-dd HH:mm:ss" or "yyyy-MM-ddTHH:mm:ss", an optional fraction and
// an optional "Z"; none for anything else.
std::optional<Util::DateTime> ParseServerDateTime(std::string_view text);
