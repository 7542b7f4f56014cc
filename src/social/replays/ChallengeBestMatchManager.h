#pragma once
// The best challenge-mode match of a ranked player with a hero, fetched
// from the game server and kept per hero and player while the player's
// challenge points stay those it was fetched with. A failed fetch answers
// with the record fetched earlier (other points) or none. Asks that miss
// are not merged. A new challenge season forgets everything, and a reply
// that comes after that is passed on but not kept. Main thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

struct ChallengeModeBestMatch {
  std::vector<int32_t> array_unlock_card_ref_id;
  int64_t best_match_id = 0;
  int32_t client_code_version = 0;
  int32_t refdata_revision = 0;
  // The player's challenge points when it was fetched; not sent.
  int32_t point = 0;

  static constexpr std::string_view msgpack_name = "ChallengeModeBestMatch";
  static void MsgPackFields(auto& f) {
    f("array_unlock_card_ref_id", &ChallengeModeBestMatch::array_unlock_card_ref_id);
    f("best_match_id", &ChallengeModeBestMatch::best_match_id);
    f("client_code_version", &ChallengeModeBestMatch::client_code_version);
    f("refdata_revision", &ChallengeModeBestMatch::refdata_revision);
  }

  // Recorded with the replay revision and code version this client plays.
  bool is_replay_available() const;
  void Log() const;
};

class ChallengeBestMatchManager {
 public:
  using BestMatchCallback = std::function<void(std::shared_ptr<ChallengeModeBestMatch>)>;

  static void InitSingleton();
  static ChallengeBestMatchManager& instance();
  static bool has_instance() { return instance_ != nullptr; }
  static void DestroySingleton() { instance_.reset(); }
  static void RegisterTypes();

  void GetBestMatch(int32_t hero_id, int32_t user_id, int32_t user_points, BestMatchCallback callback);
  void RemoveReplay();

  const std::map<int32_t, std::map<int32_t, std::shared_ptr<ChallengeModeBestMatch>>>& cache_data() const {
    return cache_data_;
  }

 private:
  std::shared_ptr<ChallengeModeBestMatch> Held(int32_t hero_id, int32_t user_id) const;
  bool Current() const { return instance_.get() == this; }

  static inline std::unique_ptr<ChallengeBestMatchManager> instance_;
  std::map<int32_t, std::map<int32_t, std::shared_ptr<ChallengeModeBestMatch>>> cache_data_;
  // Counts RemoveReplay calls: a reply of an earlier count is not kept.
  uint32_t season_ = 0;
};
