#include "net/http/ProtocolDate.h"

#include <algorithm>

std::vector<int> ProtocolDate::list_date;

int ProtocolDate::Init() {
  list_date.clear();
  list_date.push_back(season_profile);
  list_date.push_back(email_register);
  list_date.push_back(change_msg1);
  list_date.push_back(shop_event_coin);
  std::sort(list_date.begin(), list_date.end());
  std::reverse(list_date.begin(), list_date.end());
  return GetLastDate();
}

// Before Init the list is empty; 0 there rather than reading past it.
int ProtocolDate::GetLastDate() { return list_date.empty() ? 0 : list_date.front(); }
