#pragma once
// What the match reads of the player's own data and reports to progression:
// the league group, a private preference, the hero statistics. The player
// data store installs its own; the default knows nothing.

#include <cstdint>
#include <string_view>

class MatchPlayerData {
 public:
  virtual ~MatchPlayerData() = default;

  static MatchPlayerData& current() { return installed_ != nullptr ? *installed_ : default_data(); }
  static void Install(MatchPlayerData* d) { installed_ = d; }

  virtual int32_t cur_league_group_id() const { return 0; }
  virtual bool getBoolPrivate(std::string_view key, bool default_value) const {
    (void)key;
    return default_value;
  }
  // The in-match statistics collector learns each team's hero.
  virtual void AddInfo_SetHeroID(int32_t team_type, int32_t hero_ref_id) { (void)team_type, (void)hero_ref_id; }

 private:
  static MatchPlayerData& default_data() {
    static MatchPlayerData d;
    return d;
  }
  static inline MatchPlayerData* installed_ = nullptr;
};
