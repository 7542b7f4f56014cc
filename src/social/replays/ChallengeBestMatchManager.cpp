/*
 * Keeps best-match records by hero and then by player, and queries the server when the held one
 * does not fit the points asked for. Those points are stamped on each record that arrives, which
 * is how a later ask tells whether it is still current. RemoveReplay empties the cache and
 * advances season_, so replies to earlier queries are no longer stored.
 */
#include "social/replays/ChallengeBestMatchManager.h"

#include <exception>
#include <utility>

#include "engine/log/Log.h"
#include "foundation/msgpack/MsgPackReflectionCache.h"
#include "net/ClientCodeVersion.h"
#include "net/client/HttpClient.h"
#include "net/http/MsgPackMessage.h"
#include "refdata/constants/ConstKeys.h"
#include "refdata/match/RefMatchConfig.h"

bool ChallengeModeBestMatch::is_replay_available() const {
  const auto revision = static_cast<int32_t>(RefMatchConfig::GetValue(Const::MatchConfig_ReplayRevision));
  // Both must match exactly; a record from a newer revision is refused just like an older one.
  return refdata_revision == revision && client_code_version == ClientCodeVersion::kCurrent;
}

void ChallengeModeBestMatch::Log() const {
  engine::Log("match_id[{0}], unlock_slot1[{1}], refdata_revision[{2}]", best_match_id,
              array_unlock_card_ref_id.empty() ? 0 : array_unlock_card_ref_id.front(), refdata_revision);
}

void ChallengeBestMatchManager::InitSingleton() {
  if (instance_ == nullptr) instance_ = std::make_unique<ChallengeBestMatchManager>();
}

ChallengeBestMatchManager& ChallengeBestMatchManager::instance() {
  InitSingleton();
  return *instance_;
}

void ChallengeBestMatchManager::RegisterTypes() { MsgPackReflectionCache::Register<ChallengeModeBestMatch>(); }

std::shared_ptr<ChallengeModeBestMatch> ChallengeBestMatchManager::Held(int32_t hero_id, int32_t user_id) const {
  // Uses find rather than operator[], so a lookup adds no entries; an unknown hero and an unknown
  // player both give null.
  auto hero = cache_data_.find(hero_id);
  if (hero == cache_data_.end()) return nullptr;
  auto user = hero->second.find(user_id);
  return user != hero->second.end() ? user->second : nullptr;
}

void ChallengeBestMatchManager::GetBestMatch(int32_t hero_id, int32_t user_id, int32_t user_points,
                                             BestMatchCallback callback) {
  // Any difference in points counts as stale: a record held at 1200 is fetched again when 1250 is
  // asked for.
  if (std::shared_ptr<ChallengeModeBestMatch> held = Held(hero_id, user_id); held && held->point == user_points) {
    if (callback) callback(held);
    return;
  }
  // The reply handler stores only under a hero already in the map, so the entry has to exist
  // before the query; an existing one keeps its players.
  cache_data_.try_emplace(hero_id);
  HttpClient::instance().ChallengeMode_BestMatch(
      user_id, hero_id,
      [self = this, season = season_, hero_id, user_id, user_points,
       callback = std::move(callback)](std::shared_ptr<MsgPackMessage> reply) {
        if (!self->Current()) return;
        std::shared_ptr<ChallengeModeBestMatch> record;
        if (reply != nullptr && reply->succeeded()) {
          try {
            const MsgPackValue* value = reply->get("best_match");
            // If reading throws, record stays null and the failure path below handles it.
            if (value != nullptr) record = value->AsRecord<ChallengeModeBestMatch>();
          } catch (const std::exception& e) {
            engine::LogError("best_match not read : {0}", e.what());
          }
        }
        if (record == nullptr) {
          engine::Log("UIChellengeModeRank ChallengeMode_BestMatch ack.failed");
          // Falls back to the older held record, whose points may differ from those asked for, or
          // to null.
          if (callback) callback(self->Held(hero_id, user_id));
          return;
        }
        // Must be set before the record is stored, since the next GetBestMatch compares this
        // value.
        record->point = user_points;
        auto hero = self->cache_data_.find(hero_id);
        // The hero test alone is not enough: a query sent in season 3, then RemoveReplay and a new
        // ask, finds the hero present again, but 3 differs from 4. The callback still gets the
        // record.
        if (season == self->season_ && hero != self->cache_data_.end()) hero->second[user_id] = record;
        if (callback) callback(record);
      });
}

void ChallengeBestMatchManager::RemoveReplay() {
  cache_data_.clear();
  ++season_;
}
