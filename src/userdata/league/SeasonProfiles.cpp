/*
 * Turns the JSON snapshot stored in a season profile into a typed league or challenge object and
 * caches it per player, slot and type. GetSnapShotData drives the path: cache, then profile row,
 * then parse, then the reader for the type. The readers demand a few core values and return null
 * without them, while later parts are optional and reading stops at the first that fails. Numbers
 * pass through Int32Of, so strings, fractions and values out of range count as unreadable.
 */
#include "userdata/league/SeasonProfiles.h"

#include <charconv>
#include <string>

#include "engine/log/Log.h"

SYNC_RECORD_INSTANTIATE(UserSeasonRecordGame);
SYNC_RECORD_INSTANTIATE(UserSeasonRecordWin);
SYNC_RECORD_INSTANTIATE(UserSeasonRecordCard);

namespace {

// A member's JSON text as a decimal int32: a number reads, a string keeps
// its quotes and does not.
std::optional<int32_t> Int32Of(const nlohmann::json& value) {
  std::string text = value.dump();
  int32_t out = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  // The whole text must be used up: 42 reads, 1.5 stops at the point and fails, and 3000000000 is
  // out of range for int32.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return out;
}

const nlohmann::json* Member(const nlohmann::json& object, const char* name) {
  auto it = object.find(name);
  // The pointer leads into the caller's JSON, so it is valid only while that document lives
  // unchanged.
  return it != object.end() ? &*it : nullptr;
}

// A JSON object to a record of int32 members: members not sent keep the
// record's -1; one that is no int32, or a value that is no object, gives
// nothing.
template <class Row>
std::shared_ptr<Row> RowOf(const nlohmann::json& value) {
  if (!value.is_object()) return nullptr;
  auto row = std::make_shared<Row>();
  bool ok = true;
  // MsgPackFields calls this once per member, which lets one template fill any of the row types.
  // The name is copied to a std::string because a string_view need not end in a null character.
  auto field = [&](std::string_view name, auto member) {
    if (const nlohmann::json* cell = Member(value, std::string(name).c_str())) {
      if (auto number = Int32Of(*cell)) {
        (*row).*member = *number;
      } else {
        // The visit goes on over the remaining members, but the row is already lost.
        ok = false;
      }
    }
  };
  Row::MsgPackFields(field);
  return ok ? row : nullptr;
}

}  // namespace

std::shared_ptr<SnapShotData_League> SeasonProfileManager::GetSnapShotData_League(const nlohmann::json& snapshot) {
  if (!snapshot.is_object()) return nullptr;
  auto out = std::make_shared<SnapShotData_League>();
  // The dots are part of a flat key; this is no path into nested objects.
  const nlohmann::json* point = Member(snapshot, "league.point");
  const nlohmann::json* id = Member(snapshot, "league.id");
  if (point == nullptr || id == nullptr) return nullptr;
  auto point_value = Int32Of(*point);
  auto id_value = Int32Of(*id);
  if (!point_value || !id_value) return nullptr;
  out->league_point = *point_value;
  out->league_id = *id_value;
  // A missing rank keeps the default, but one that is present and unreadable rejects the whole
  // snapshot.
  if (const nlohmann::json* rank = Member(snapshot, "common.rank")) {
    auto rank_value = Int32Of(*rank);
    if (!rank_value) return nullptr;
    out->league_rank = *rank_value;
  }
  const nlohmann::json* heroes = Member(snapshot, "league.hero");
  if (heroes == nullptr || !heroes->is_array()) return out;
  for (const auto& element : *heroes) {
    auto hero = RowOf<LeagueHero>(element);
    // An unreadable hero ends the reading: if the second of three fails, the result has one hero
    // and no cards.
    if (!hero) return out;
    out->league_hero.push_back(std::move(hero));
  }
  const nlohmann::json* cards = Member(snapshot, "league.cardList");
  if (cards == nullptr || !cards->is_array()) return out;
  for (const auto& element : *cards) {
    auto card = RowOf<LeagueCardList>(element);
    // Cards read before the bad one are kept.
    if (!card) break;
    out->league_cardList.push_back(std::move(card));
  }
  return out;
}

std::shared_ptr<SnapShotData_Challenge> SeasonProfileManager::GetSnapShotData_Challenge(
    const nlohmann::json& snapshot) {
  if (!snapshot.is_object()) return nullptr;
  auto out = std::make_shared<SnapShotData_Challenge>();
  const nlohmann::json* hero = Member(snapshot, "challenge.hero");
  if (hero == nullptr) return nullptr;
  out->challenge_hero = RowOf<ActorHero>(*hero);
  // -1 is what RowOf leaves for a member not sent, so a hero without an actor counts as no hero.
  if (!out->challenge_hero || out->challenge_hero->actor == -1) return nullptr;
  // An unreadable time or rank reads 0, and what follows is not read.
  const nlohmann::json* time = Member(snapshot, "challenge.time");
  if (time == nullptr) return out;
  out->challenge_time = Int32Of(*time).value_or(0);
  if (!Int32Of(*time)) return out;
  const nlohmann::json* rank = Member(snapshot, "common.rank");
  if (rank == nullptr) return out;
  out->challenge_rank = Int32Of(*rank).value_or(0);
  if (!Int32Of(*rank)) return out;
  const nlohmann::json* deck = Member(snapshot, "challenge.deckList");
  if (deck == nullptr || !deck->is_array()) return out;
  // The first element is not a card.
  std::vector<int32_t> cards;
  // A deck of [7, 5, 9] gives the cards 5 and 9. An array with one element or none gives an empty
  // list.
  for (size_t i = 1; i < deck->size(); ++i) {
    auto card = Int32Of((*deck)[i]);
    if (!card) return out;  // the list stays none
    cards.push_back(*card);
  }
  // The list is set only once every card has been read, so unlike the league lists it is never
  // partial.
  out->challenge_cardlist = std::move(cards);
  return out;
}

std::shared_ptr<UserSeasonProfile> SeasonProfileManager::GetCurSeasonProfile(int32_t user_id, int32_t slot,
                                                                              int32_t type) const {
  const auto* rows = GetUserSeasonProfile(user_id);
  if (rows == nullptr) return nullptr;
  for (const auto& [slot_id, row] : *rows) {
    // The row's slot_id already combines slot and type, while the caller passes the bare slot
    // number, so CacheKey has to form the same number: slot 2 of type 1 is 102.
    if (row->type == type && row->slot_id == CacheKey(slot, type)) return row;
  }
  return nullptr;
}

const tsl::ordered_map<int32_t, std::shared_ptr<UserSeasonProfile>>* SeasonProfileManager::GetUserSeasonProfile(
    int32_t user_id) const {
  auto it = seasons_.dic_season_profile().find(user_id);
  // Points into the map that seasons_ owns; do not keep it across a Reset of that manager.
  return it != seasons_.dic_season_profile().end() ? &it->second : nullptr;
}

std::shared_ptr<SnapShotData> SeasonProfileManager::GetDicSeasonData(int32_t user_id, int32_t slot,
                                                                     int32_t type) const {
  auto user = season_datas_.find(user_id);
  if (user == season_datas_.end()) return nullptr;
  auto it = user->second.find(CacheKey(slot, type));
  return it != user->second.end() ? it->second : nullptr;
}

void SeasonProfileManager::AddSeasonData(int32_t user_id, int32_t slot, int32_t type,
                                         std::shared_ptr<SnapShotData> snapshot) {
  // Failures are not cached, so the next request reads the profile again.
  if (!snapshot) return;
  // emplace leaves an existing entry in place, so the first snapshot stored under a key stays.
  season_datas_[user_id].emplace(CacheKey(slot, type), std::move(snapshot));
}

std::shared_ptr<SnapShotData> SeasonProfileManager::GetSnapShotData(int32_t user_id, int32_t slot, int32_t type) {
  // A hit returns the shared cached object without looking at the profile row, so changes made
  // through the pointer show up for all its holders.
  if (auto cached = GetDicSeasonData(user_id, slot, type)) return cached;
  auto profile = GetCurSeasonProfile(user_id, slot, type);
  if (!profile) return nullptr;
  // With exceptions turned off, bad text gives a discarded value, which is tested next.
  nlohmann::json parsed = nlohmann::json::parse(profile->snapshot, nullptr, false);
  if (parsed.is_discarded()) {
    engine::LogError("season snapshot of user {0} slot {1} is no JSON", user_id, profile->slot_id);
    return nullptr;
  }
  std::shared_ptr<SnapShotData> snapshot;
  // Type 1 is the league; every other type is read as a challenge.
  if (type == 1) {
    snapshot = GetSnapShotData_League(parsed);
  } else {
    snapshot = GetSnapShotData_Challenge(parsed);
  }
  if (!snapshot) engine::LogWarning("season snapshot of user {0} slot {1} does not read", user_id, profile->slot_id);
  AddSeasonData(user_id, slot, type, snapshot);
  return snapshot;
}
