#pragma once
// The guild search's filter: name text, member range, least points, country
// or area, joinable guilds only. An empty country reads as the default one
// (see GuildScreenKit::DefaultCountry) and keeps it.

#include <cstdint>
#include <string>

class RefCountryName;

class GuildFindOption {
 public:
  std::string name;
  int32_t min_user_count = 1;
  int32_t max_user_count = 50;
  int32_t min_point = 0;
  bool able_to_join = true;

  const RefCountryName* cc();
  void set_cc(const RefCountryName* cc) { _cc = cc; }
  bool change() const { return _change; }
  void set_change(bool change) { _change = change; }
  // The country code to send; "ANY" (logged) when there is no country row at all.
  std::string cc_code();

  // Whether `check_option` differs; when it does, takes its values.
  void CheckChange(GuildFindOption& check_option);
  void RefreshOption(GuildFindOption& check_option);
  void ResetOption();

 private:
  const RefCountryName* _cc = nullptr;
  bool _change = false;
};
