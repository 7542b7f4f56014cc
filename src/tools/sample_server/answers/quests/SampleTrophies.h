#pragma once
// The sample player's trophies and player-icon missions as their claims
// change them: the rows start as the login gives them ("/user/trophy",
// "/user/honor/player/icon/mission"); a trophy claim takes the line one
// tier further, a mission claim marks the mission complete, and each reply
// syncs the changed row. A line or mission the player lacks is refused.
// The login carries the rows as the claims left them, so a claimed mission
// is not completed and announced again at the next login; the rows are the
// player's kept part "trophies", so a restart keeps the claims too.
// Also the player's rank in each hero-win line, a hero-win ranking of 45
// players (one of them with a hidden profile, some with country codes no
// flag exists for), the displayed-icon change (refused for an icon the
// player lacks) and the icons other players own.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <set>
#include <utility>

#include <nlohmann/json.hpp>

class MsgPackMessage;

class SampleTrophies {
 public:
  static constexpr int32_t kRefused = 3;
  static constexpr int32_t kHeroRankers = 45;
  static constexpr int32_t kInvalidRequest = 17;

  explicit SampleTrophies(const std::filesystem::path& data_folder);
  // The reply to a trophy or mission claim; none for any other message id.
  std::shared_ptr<MsgPackMessage> Answer(int32_t message_id, const MsgPackMessage& request);
  // The line of (`type`, `ref_id`) moved `by` further (the line started
  // when the player had none): its row as a "/user/trophy" table.
  nlohmann::ordered_json Count(int32_t type, int32_t ref_id, int32_t by);
  static constexpr int32_t kLeague = 2;
  static constexpr int32_t kRankedWins = 3;
  // The lines a match result moves, as one "/user/trophy" table of the
  // moved rows (none: no rows): a ranked win counts in the ranked-wins line
  // of all heroes and in the line of the hero played, a ranked result lifts
  // the league line to the league points reached. A line moves when the
  // player holds it or the reference data has it (all heroes' ranked wins
  // always); other types count nothing here.
  nlohmann::ordered_json CountResult(int32_t match_type, int32_t result, int32_t hero, int32_t league_point);
  // The trophy and mission tables into the login's "/user" node.
  void AddToLogin(nlohmann::ordered_json& user) const;
  // The two tables as the store keeps them ({"trophies", "missions"}), and
  // back; a malformed state throws and changes nothing.
  nlohmann::ordered_json State() const;
  void Restore(const nlohmann::ordered_json& state);

 private:
  std::shared_ptr<MsgPackMessage> ClaimTrophy(const MsgPackMessage& request);
  std::shared_ptr<MsgPackMessage> ClaimMission(const MsgPackMessage& request);
  std::shared_ptr<MsgPackMessage> TrophyRanks() const;
  std::shared_ptr<MsgPackMessage> HeroRanking(const MsgPackMessage& request) const;
  std::shared_ptr<MsgPackMessage> ChangeIcon(const MsgPackMessage& request);
  std::shared_ptr<MsgPackMessage> OthersIcons(const MsgPackMessage& request) const;

  // The row of the line (`type`, `ref_id`), started when `start` and the
  // player has none; null otherwise.
  nlohmann::ordered_json* Line(int32_t type, int32_t ref_id, bool start);
  bool Known(int32_t type, int32_t ref_id) const;

  std::set<std::pair<int32_t, int32_t>> reference_lines_;
  nlohmann::ordered_json trophies_;
  nlohmann::ordered_json missions_;
  nlohmann::ordered_json owned_icons_ = nlohmann::ordered_json::array();
};
