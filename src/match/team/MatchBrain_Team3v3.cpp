/*
 * Puts the team match's own rules in place of the base brain's: mana, refills, shared halls, one
 * copy of a card per team, and emotions. The overrides pass on to the static Rules functions,
 * which take a MatchBrain so that brains of other classes can use them too. During a match an
 * emotion is packed into a play event by SendEmotion and shown once ApplyEmotion gets that event.
 * For neutral buildings, ResetForNoTeam has to run before SpawnNeutralCard, as it makes the deck.
 */
#include "match/team/MatchBrain_Team3v3.h"

#include <array>

#include "engine/log/Log.h"
#include "match/cards/MatchCard.h"
#include "match/team/MatchCardDeck_Team3v3.h"
#include "match/session/MatchManager.h"
#include "match/session/Session.h"
#include "match/services/MatchPlayerData.h"
#include "match/services/MatchPresentation.h"
#include "net/wire/SyncConst.h"
#include "refdata/constants/ConstKeys.h"
#include "refdata/match/RefMatchConfig.h"

namespace {

// Unit emoticons are all counted under this one number, whichever icon was shown.
constexpr int32_t kUnitEmoticonCounted = 10;

bool EmotionsBlocked() { return MatchPlayerData::current().emotions_blocked(); }

}  // namespace

std::unique_ptr<MatchCardDeck> MatchBrain_Team3v3::createCardDeck() {
  return std::make_unique<MatchCardDeck_Team3v3>();
}

void MatchBrain_Team3v3::StartGame() {
  MatchBrain::StartGame();
  _mana = Rules::StartMana();
  // Interval and countdown start equal, so the first refill is a full interval away.
  _refill_mana_interval = _remain_refill_mana = Rules::RefillFrames();
  RefreshLastOpTime();
}

int32_t MatchBrain_Team3v3::canAddDeck(int32_t card_index, int32_t slot_index) const {
  const int32_t code = MatchBrain::canAddDeck(card_index, slot_index);
  // The base refusal comes first and keeps its code; the team search, which logs when it refuses,
  // runs only for a card the base check lets through.
  return code != 0 ? code : Rules::TeamHoldsCard(*this, card_index);
}

BaseActor* MatchBrain_Team3v3::getTownHallToSpawnBuilder() const { return Rules::BuilderHall(*this); }

BaseActor* MatchBrain_Team3v3::getAttackMoveTargetTownHall() const { return Rules::AttackMoveTargetHall(*this); }

BaseActor* MatchBrain_Team3v3::getReturnTargetTownHall(const BaseActor& actor) const {
  return getReturnTargetTownHall_3v3Rule(actor);
}

IntFloat MatchBrain_Team3v3::GetRefillAmount(int32_t type, int32_t boost_level) const {
  return Rules::RefillAmount(type, boost_level);
}

void MatchBrain_Team3v3::TrySendEmotion(int32_t e_type, int32_t emotion_sub_id) {
  Rules::SendEmotion(*this, e_type, emotion_sub_id);
}

void MatchBrain_Team3v3::ProcessSync_Event_Emotion(const PlayEvent& e) { Rules::ApplyEmotion(*this, e); }

void MatchBrain_Team3v3::SpawnEmotionTeamMatch(int32_t emotion_id) { Rules::ShowEmotion(*this, emotion_id); }

void MatchBrain_Team3v3::SpawnUnitEmoticon(int32_t icon_id) { Rules::ShowUnitEmoticon(*this, icon_id); }

// ---- the rules ----

IntFloat MatchBrain_Team3v3::Rules::StartMana() {
  return RefMatchConfig::GetValueIntFloat(Const::MatchConfig_Team3v3::mana_startup);
}

int32_t MatchBrain_Team3v3::Rules::RefillFrames() {
  return RefMatchConfig::GetFrameValueRound(Const::MatchConfig_Team3v3::refill_time);
}

int32_t MatchBrain_Team3v3::Rules::TeamHoldsCard(const MatchBrain& brain, int32_t card_index) {
  const MatchManager* m = Session();
  if (m == nullptr) return 0;
  // card_index has to be a valid index into the brain's deck list, as it is used here without a
  // range check.
  const int32_t ref_id = brain.deck_list()[static_cast<size_t>(card_index)].ref_id;
  for (MatchBrain* other : m->brains()) {
    if (other == nullptr || other->team_type() != brain.team_type() || other->card_deck() == nullptr) continue;
    // The brain asking is not skipped, so a card it already holds itself is refused like a
    // teammate's.
    if (other->card_deck()->FindRealCard(ref_id) != nullptr) {
      engine::Log("Member[{0}] card already added in other brain : ref_id[{1}] other member_id[{2}]",
                  brain.member_id(), ref_id, other->member_id());
      return 100;
    }
  }
  return 0;
}

BaseActor* MatchBrain_Team3v3::Rules::BuilderHall(const MatchBrain& brain) {
  // Role 0 answers with the member's own hall and needs no session; other roles look the main hall
  // up in the match and get null without one.
  if (brain.user_data().role_type == 0) return brain.town_hall_actor();
  const MatchManager* m = Session();
  return m != nullptr ? m->getTeamMainTownHall(brain.team_type()) : nullptr;
}

BaseActor* MatchBrain_Team3v3::Rules::AttackMoveTargetHall(const MatchBrain& brain) {
  const MatchManager* m = Session();
  return m != nullptr ? m->getTeamMainTownHall(brain.opponent_team_type()) : nullptr;
}

IntFloat MatchBrain_Team3v3::Rules::RefillAmount(int32_t type, int32_t boost_level) {
  if (type != 0) return IntFloat::zero;
  // Keeps other levels away from the three-entry array below; they read config key 0 instead.
  if (boost_level < 0 || boost_level > 2) return RefMatchConfig::GetValueIntFloat(0);
  namespace T = Const::MatchConfig_Team3v3;
  return RefMatchConfig::GetValueIntFloat(std::array<int32_t, 3>{
      T::refill_amount, T::refill_amount_boost1, T::refill_amount_boost2}[static_cast<size_t>(boost_level)]);
}

// ---- emotions ----

void MatchBrain_Team3v3::Rules::SendEmotion(MatchBrain& brain, int32_t e_type, int32_t emotion_sub_id) {
  MatchManager* m = Session();
  // Outside a started match no event is filed: the emotion is shown here at once, and as a team
  // emotion whatever e_type says.
  if (m == nullptr || !m->is_match_started()) {
    ShowEmotion(brain, emotion_sub_id);
    return;
  }
  // While waiting for sync the emotion is dropped, not kept for later.
  if (brain.isWaitSync()) {
    engine::Log("[Emotion] wait sync : {0}", m->wait_sync_remain_frame());
    return;
  }
  // Member 2 sending type 1 with sub id 5 files 3 x 1000 + 100 + 5 = 3105. The sub id must stay
  // below 100 and the type below 10, or they run into the next digits.
  brain.Add_PlayEvent(SyncConst::Event_Emotion, {(brain.member_id() + 1) * 1000 + e_type * 100 + emotion_sub_id});
}

void MatchBrain_Team3v3::Rules::ApplyEmotion(MatchBrain& brain, const PlayEvent& e) {
  // Strips the member part: 3105 leaves 105, team emotion 5, while 3205 leaves 205, unit emoticon
  // 5.
  const int32_t c = e.param_i % 1000;
  if (c >= 100 && c <= 199) {
    // The number's member part is not trusted: the emotion is this
    // member's, the one the event is filed under.
    if (e.param_i / 1000 - 1 != brain.member_id()) {
      engine::LogWarning("Member[{0}] emotion names member {1}", brain.member_id(), e.param_i / 1000 - 1);
    }
    ShowEmotion(brain, c % 100);
    MatchPlayerData::current().AddInfo_Emotion(brain.team_type(), c % 100);
  } else if (c >= 200 && c <= 299) {
    ShowUnitEmoticon(brain, c % 100);
    MatchPlayerData::current().AddInfo_Emotion(brain.team_type(), kUnitEmoticonCounted);
  }
  // Logged even when the number fits neither range and nothing was shown, so the match log keeps
  // every emotion event applied here.
  brain.MatchLog_RecordPlayEvent(e);
}

void MatchBrain_Team3v3::Rules::ShowEmotion(const MatchBrain& brain, int32_t emotion_id) {
  // The player's block on emotions holds for the other team alone; teammates' emotions are shown
  // regardless. The last argument marks the player's own.
  if (brain.isMyTeam()) {
    MatchPresentation::current().ShowTeamEmotion(brain, emotion_id, true, brain.isPlayerBrain());
  } else if (!EmotionsBlocked()) {
    MatchPresentation::current().ShowTeamEmotion(brain, emotion_id, false, false);
  }
}

void MatchBrain_Team3v3::Rules::ShowUnitEmoticon(const MatchBrain& brain, int32_t icon_id) {
  if (brain.isMyTeam()) {
    MatchPresentation::current().ShowTeamUnitEmoticon(brain, icon_id, true, brain.isPlayerBrain());
  } else if (!EmotionsBlocked()) {
    MatchPresentation::current().ShowTeamUnitEmoticon(brain, icon_id, false, false);
  }
}

// ---- the neutral owner ----

void MatchBrain_Team3v3::ResetForNoTeam() {
  Reset(kNoTeam);
  _member_id = kNoTeamMemberId;
  _user_data = BattleUserData{};
  _user_data.member_id = kNoTeamMemberId;
  _user_data.team_type = kNoTeam;
  // A deck from an earlier use is kept and initialised again. The card builder takes a plain
  // pointer to it, so the deck has to exist first.
  if (_card_deck == nullptr) _card_deck = createCardDeck();
  _card_deck->Init(this);
  _card_builder.Init(this, _card_deck.get());
}

void MatchBrain_Team3v3::SpawnNeutralCard(int32_t ref_id, int32_t level, RVO::Vector2 position) {
  MatchCard& card = MakeExtraCard(ref_id, level);
  _card_deck->Init(this);
  // By now the extra card has been made; a card without an actor just puts nothing on the field.
  if (!CanMakeActor(card)) return;
  SpawnCard(card, position);
}
