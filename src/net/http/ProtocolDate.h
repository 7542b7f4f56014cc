#pragma once
// The protocol dates of the client, yyyymmdd. The newest is sent with every
// request; feature code compares it with the named dates to pick the newer
// form of a message.

#include <vector>

class ProtocolDate {
 public:
  static constexpr int season_profile = 20181218;
  static constexpr int email_register = 20190409;
  static constexpr int change_msg1 = 20190927;
  static constexpr int shop_event_coin = 20191216;

  // Fills the list, newest first, and returns the newest date.
  static int Init();
  // The first date of the list (the newest once Init has run); 0 before.
  static int GetLastDate();

  static std::vector<int> list_date;
};
