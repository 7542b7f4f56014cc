/*
 * Sets a brain up from a member's logged data, clearing challenge flags and waves left from
 * earlier use, so SetChallengeCardDeck has to be called after SetPlayer, not before.
 */
#include "replay/MatchBrain_Replay.h"

#include "refdata/constants/ConstCodes.h"

void MatchBrain_Replay::SetPlayer(int32_t member_id, int32_t client_id, const BattleUserData& user_data,
                                  const std::vector<BattleCardItem>& deck_list, const BattleGuildData& guild_data) {
  (void)guild_data;
  _member_id = member_id;
  _client_id = client_id;
  _user_data = user_data;
  _deck_list = deck_list;
  _guild_data = BattleGuildData{};
  _is_challenge_mode = _is_opponent = false;
  _waves = ChallengeReplayWaves{};
  setupDeck(_deck_list);
  UnlockCardNow(6, Const::ActorID_Spell_Seer);
}
