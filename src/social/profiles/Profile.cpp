/*
 * Looks up entries in a profile's lists and attaches the parts that are fetched separately. The
 * list lookups share FirstOf, and each Update method sets a flag that tells the part has arrived.
 */
#include "social/profiles/Profile.h"

#include <algorithm>

#include "engine/log/Log.h"

namespace {

// Skips null elements before calling pred, so predicates may dereference freely; among duplicates
// the first match wins.
template <class T, class Pred>
std::shared_ptr<T> FirstOf(const ProfileList<T>& list, Pred pred) {
  auto it = std::find_if(list.begin(), list.end(), [&](const std::shared_ptr<T>& e) { return e && pred(*e); });
  return it == list.end() ? nullptr : *it;
}

}  // namespace

std::shared_ptr<UserMatchLogWins> Profile::FindMatchLogWins(int32_t match_type) const {
  return FirstOf(list_match_log_wins, [&](const UserMatchLogWins& w) { return w.match_type == match_type; });
}

// An age of exactly five minutes is not yet too old.
bool Profile::is_too_old() const { return Util::UtcNow() - make_time > kLifetime; }

std::shared_ptr<UserHonorHeroEdge> Profile::GetHeroEdge(int32_t hero_ref_id) const {
  // Only an empty list is logged; a hero missing from a filled list gives null silently.
  if (list_hero_edge.empty()) {
    engine::LogWarning("list_hero_edge == null");
    return nullptr;
  }
  return FirstOf(list_hero_edge, [&](const UserHonorHeroEdge& e) { return e.hero_ref_id == hero_ref_id; });
}

int32_t Profile::GetSkinID(int32_t actor_ref_id) const {
  auto slot = FirstOf(list_skin_slot, [&](const UserSkinSlot& s) { return s.target_actor == actor_ref_id; });
  // 0 stands for no slot, and is also what a slot with skin_id 0 returns.
  return slot ? slot->skin_id : 0;
}

void Profile::UpdateChallengeData(const std::shared_ptr<Profile_ChallengeMode>& part) {
  // A null part keeps the earlier lists and flag untouched.
  if (!part) {
    engine::LogWarning("profile_challenge == null");
    return;
  }
  // The vectors are copied but their elements are shared pointers, so profile and part refer to
  // the same records.
  list_user_challenge_mode_score = part->list_user_challenge_mode_score;
  list_user_challenge_mode_curr_record = part->list_user_challenge_mode_curr_record;
  list_user_challenge_mode_prev_record = part->list_user_challenge_mode_prev_record;
  is_update_challenge = true;
}

void Profile::UpdatePrevSeasonData(const std::shared_ptr<Profile_PrevSeason>& part) {
  if (!part) {
    engine::LogWarning("prev_season == null");
    return;
  }
  list_user_season_record_game = part->list_user_season_record_game;
  list_user_season_record_win = part->list_user_season_record_win;
  list_user_season_record_card = part->list_user_season_record_card;
  is_update_prevseason = true;
}

void Profile::UpdateIconList(const std::shared_ptr<Profile_IconList>& part) {
  if (!part) {
    engine::LogWarning("icon_list == null");
    return;
  }
  // Holds the part itself, so later changes to it show in the profile.
  user_icon_list = part;
  is_update_icon_list = true;
}
