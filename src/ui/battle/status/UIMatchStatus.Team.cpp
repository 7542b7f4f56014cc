// The status bar's 3v3 expressions: two rows of team bubbles under the bar,
// the player's team on the left (the local player's own bubble last) and
// the other team on the right, each bubble with its unit emoticon. A member
// whose place cannot be found gets nothing.

#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "match/brain/MatchBrain.h"
#include "match/session/MatchManager.h"
#include "engine/animation/Animator.h"
#include "ui/battle/emotion/UIEmotion_Item.h"
#include "ui/battle/emotion/UIEmotionBubble.h"
#include "ui/battle/status/UIMatchStatus.h"
#include "ui/framework/widgets/WidgetSamples.h"

namespace {

// Lays out two rows of bubbles and emoticons for team matches and finds the slot that belongs to a
// member. BuildTeamEmotions fills the four arrays; the Setup methods then work out an index, and
// At turns an index outside the row into null, which shows nothing. The sides count differently:
// the player's row leaves the local player out and keeps the last slot for them, while the
// opponents' row counts everyone. Bubbles and emoticons follow the same numbering, so a member's
// two expressions share a column.
constexpr float kTeamEmotionSeconds = 3.0f;
constexpr float kRowWidth = 480.0f;
constexpr float kNarrowRowScale = 0.868f;
constexpr float kNarrowAspect = 0.56f;
constexpr engine::Color kBubbleColour{1.0f, 1.0f, 0.97f, 0.95f};
constexpr engine::Color kSpeechColour{0.1f, 0.1f, 0.15f, 1.0f};

UIEmotionBubble* MakeTeamBubble(engine::GameObject& row, int32_t slot, float x) {
  engine::GameObject* o = WidgetSamples::Rect("Bubble" + std::to_string(slot), &row, {x, 0}, {150, 60});
  auto* bubble = o->AddComponent<UIEmotionBubble>();
  bubble->tr_pivot = WidgetSamples::Panel("Pivot", o, {0, 0}, {150, 60}, kBubbleColour)->gameObject();
  bubble->img_hero = WidgetSamples::Rect("Hero", bubble->tr_pivot, {-52, 0}, {40, 40})->AddComponent<engine::Image>();
  bubble->txt_speech_normal = WidgetSamples::Label("Speech", bubble->tr_pivot, {20, 0}, {100, 54}, 14, "");
  bubble->txt_speech_normal->set_color(kSpeechColour);
  return bubble;
}

// Sits 70 units below the bubble in the same column. Both are 60 high, which leaves a gap of 10
// between them.
UIEmotion_Item* MakeTeamEmoticon(engine::GameObject& row, int32_t slot, float x) {
  engine::Image* base =
      WidgetSamples::Panel("UnitEmoticon" + std::to_string(slot), &row, {x, -70}, {60, 60}, kBubbleColour);
  auto* item = base->gameObject()->AddComponent<UIEmotion_Item>();
  item->img_base = base;
  item->animator_bubble = base->gameObject()->AddComponent<engine::Animator>();
  return item;
}

// The position of `member_id` among `brains`, leaving `skip` out uncounted.
int32_t IndexAmong(const std::vector<MatchBrain*>& brains, int32_t member_id, const MatchBrain* skip) {
  // Null entries and the skipped brain do not raise the index. For the ids 7, 5 and 9 with 5
  // skipped, member 9 gets index 1, not 2. Asking for the skipped member itself gives -1.
  int32_t index = 0;
  for (const MatchBrain* b : brains) {
    if (b == nullptr || b == skip) continue;
    if (b->member_id() == member_id) return index;
    ++index;
  }
  return -1;
}

// Takes the array by reference with its length, so a row of any other size would not compile. The
// -1 of a failed search becomes null here, so callers need a single test.
template <typename T>
T* At(T* const (&row)[UIMatchStatus::kTeamBubbles], int32_t index) {
  return index >= 0 && index < UIMatchStatus::kTeamBubbles ? row[index] : nullptr;
}

// The team form of ShowUnitEmoticon: the item keeps its fixed place in the row, so no position is
// set. It is animated only if Setup left it active.
void ShowTeamItem(UIEmotion_Item* item, EmoticonInfo* info) {
  if (item == nullptr || info == nullptr) return;
  item->Setup(info, UIEmotion_Item::kLayoutBattle, UIEmotion_Item::kBattleSeconds);
  if (item->gameObject()->activeSelf()) item->ChangeAniState(true);
}

}  // namespace

void UIMatchStatus::BuildTeamEmotions() {
  engine::GameObject* top = gameObject();
  rt_root_emotion_player = WidgetSamples::Rect("TeamEmotionPlayer", top, {-260, -260}, {kRowWidth, 140});
  rt_root_emotion_opponent = WidgetSamples::Rect("TeamEmotionOpponent", top, {260, -260}, {kRowWidth, 140});
  for (int32_t i = 0; i < kTeamBubbles; ++i) {
    // Slots 0, 1 and 2 land at -158, 0 and 158. With bubbles 150 wide that leaves 8 between
    // neighbours, and the 466 units in total fit the row's 480.
    const float x = (static_cast<float>(i) - 1.0f) * 158.0f;
    emotion_bubble_player_team[i] = MakeTeamBubble(*rt_root_emotion_player, i, x);
    unit_emoticon_player_team[i] = MakeTeamEmoticon(*rt_root_emotion_player, i, x);
    emotion_bubble_opponent_team[i] = MakeTeamBubble(*rt_root_emotion_opponent, i, x);
    unit_emoticon_opponent_team[i] = MakeTeamEmoticon(*rt_root_emotion_opponent, i, x);
  }
  // Runs last, because it hides what the loop has just put into the arrays.
  ResetTeamEmotion();
}

// Applies to screens narrower than the limit: 9:16 is 0.5625 and changes nothing. The changes are
// relative to the present size and position, so a second call on the same bar would shrink the
// rows and shift the parts once more.
void UIMatchStatus::ApplyNarrowLayout(float aspect) {
  if (aspect >= kNarrowAspect) return;
  for (engine::GameObject* row : {rt_root_emotion_player, rt_root_emotion_opponent}) {
    auto* rect = row != nullptr ? row->GetComponent<engine::RectTransform>() : nullptr;
    // Only the width changes: 480 becomes about 417.
    if (rect != nullptr) rect->SetSize({rect->size().x * kNarrowRowScale, rect->size().y});
  }
  for (engine::GameObject* moved : {tr_oppoent_deck, icon_guild_back_root}) {
    auto* rect = moved != nullptr ? moved->GetComponent<engine::RectTransform>() : nullptr;
    if (rect != nullptr) rect->SetAnchoredPosition(rect->anchoredPosition() + Vector2f{move_opponent_deck, 0});
  }
}

// Looks the member up in the team of the given brain. The local player is left out, because the
// last slot is kept for them, and the others fill the row from 0. No match, or an unknown member,
// gives -1.
int32_t UIMatchStatus::GetPlayerTeamIndex(const MatchBrain& brain, int32_t member_id) {
  const MatchManager* match = MatchManager::instance();
  if (match == nullptr) return -1;
  std::vector<MatchBrain*> team;
  match->getMyTeamBrains(brain.team_type(), team);
  return IndexAmong(team, member_id, match->player());
}

int32_t UIMatchStatus::GetOpponentUIIndex(const MatchBrain& brain, int32_t member_id) {
  const MatchManager* match = MatchManager::instance();
  if (match == nullptr) return -1;
  std::vector<MatchBrain*> team;
  match->getMyTeamBrains(brain.team_type(), team);
  // Nobody is skipped here: no slot of this row is reserved for a local player.
  return IndexAmong(team, member_id, nullptr);
}

void UIMatchStatus::SetupEmotion_PlayerTeam(const MatchBrain& brain, int32_t emotion_id, int32_t member_id,
                                            bool is_mine) {
  // The player's own expression goes straight to the last slot without a search, so it shows even
  // if the member id is not found.
  const int32_t index = is_mine ? kTeamBubbles - 1 : GetPlayerTeamIndex(brain, member_id);
  if (UIEmotionBubble* bubble = At(emotion_bubble_player_team, index)) {
    bubble->SetupTeamMatch(brain, emotion_id, kTeamEmotionSeconds);
  }
}

void UIMatchStatus::SetupEmotion_OpponentTeam(const MatchBrain& brain, int32_t emotion_id, int32_t member_id,
                                              bool match_end) {
  // At the match's end the line goes to slot 1, whichever member speaks, and no search is made.
  const int32_t index = match_end ? 1 : GetOpponentUIIndex(brain, member_id);
  if (UIEmotionBubble* bubble = At(emotion_bubble_opponent_team, index)) {
    bubble->SetupTeamMatch(brain, emotion_id, kTeamEmotionSeconds);
  }
}

void UIMatchStatus::SetupUnitEmotion_PlayerTeam(const MatchBrain& brain, EmoticonInfo* info, int32_t member_id,
                                                bool is_mine) {
  // The same choice of slot as in SetupEmotion_PlayerTeam, which keeps the emoticon under its
  // member's bubble; change the two together.
  const int32_t index = is_mine ? kTeamBubbles - 1 : GetPlayerTeamIndex(brain, member_id);
  ShowTeamItem(At(unit_emoticon_player_team, index), info);
}

void UIMatchStatus::SetupUnitEmotion_OpponentTeam(const MatchBrain& brain, EmoticonInfo* info,
                                                  int32_t member_id) {
  ShowTeamItem(At(unit_emoticon_opponent_team, GetOpponentUIIndex(brain, member_id)), info);
}

void UIMatchStatus::ResetTeamEmotion() {
  for (UIEmotionBubble** row : {emotion_bubble_player_team, emotion_bubble_opponent_team}) {
    for (int32_t i = 0; i < kTeamBubbles; ++i) {
      UIEmotionBubble* bubble = row[i];
      if (bubble == nullptr) continue;
      // The bubble clears its own state before its object is switched off. The emoticons below are
      // only switched off.
      bubble->ResetTeamEmotion();
      bubble->gameObject()->SetActive(false);
    }
  }
  for (UIEmotion_Item** row : {unit_emoticon_player_team, unit_emoticon_opponent_team}) {
    for (int32_t i = 0; i < kTeamBubbles; ++i) {
      if (row[i] != nullptr) row[i]->gameObject()->SetActive(false);
    }
  }
}

// Index 0 is the player's 1v1 bubble and 1 the opponent's; other values are ignored, and so is a
// bubble that is not open.
void UIMatchStatus::HideEmotionBubble(int32_t index) {
  if (index < 0 || index > 1) return;
  UIEmotionBubble* bubble = emotion_bubble[index];
  if (bubble == nullptr || !bubble->IsOpen()) return;
  engine::Log("hide emotion buddle : {0}", index);
  bubble->HideNpcSpeechNow();
}

void UIMatchStatus::HideEmotionBubbleTeamMatch() {
  for (UIEmotionBubble** row : {emotion_bubble_opponent_team, emotion_bubble_player_team}) {
    for (int32_t i = 0; i < kTeamBubbles; ++i) {
      // Open bubbles end their own speech here; their objects are not switched off directly as in
      // ResetTeamEmotion, and the emoticons are left alone.
      if (row[i] != nullptr && row[i]->IsOpen()) row[i]->HideNpcSpeechNow();
    }
  }
}
