#include "ui/battle/emotion/UIEmotionBubble.h"

#include <algorithm>

#include "actors/BaseActor.h"
#include "engine/Engine.h"
#include "engine/NameHash.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "match/brain/MatchBrain.h"
#include "match/cards/MatchCard.h"
#include "match/cards/MatchCardDeck.h"
#include "match/cards/MatchCard_Hero.h"
#include "refdata/actors/RefActor.h"
#include "refdata/strings/StringManager.h"

namespace {
constexpr const char* kOpenState = "Emotion_bubble_me";
constexpr int32_t kCloseTrigger = engine::NameHash("close");
constexpr const char* kHiddenPortrait = "icon_hero_random";

const MatchCard* HeroCard(const MatchBrain& brain) {
  const MatchCardDeck* deck = brain.card_deck();
  return deck != nullptr ? deck->hero() : nullptr;
}

bool HeroHidden(const MatchBrain& brain) {
  return !brain.isMyTeam() && brain.user_data().random_hero &&
         !const_cast<MatchBrain&>(brain).deck_watcher().revealed_hero();
}
}  // namespace

int32_t UIEmotionBubble::SpeakingHero(const MatchBrain& brain) {
  if (HeroHidden(brain)) return kHiddenHeroId;
  const MatchCard* hero = HeroCard(brain);
  return hero != nullptr ? hero->ref_id() : kHiddenHeroId;
}

std::string UIEmotionBubble::LineText(int32_t hero_id, int32_t speech_index) {
  return StringManager::FindString(kLineStringBase + speech_index, hero_id);
}

void UIEmotionBubble::Setup(const MatchBrain& brain, int32_t speech_index, float show_time) {
  if (tr_new_pivot != nullptr) tr_new_pivot->SetActive(false);
  actor_ = brain.town_hall_actor();
  hero_id_ = SpeakingHero(brain);
  if (img_hero != nullptr) {
    const MatchCard* hero = HeroCard(brain);
    const RefActor* row = hero != nullptr ? hero->ref_card() : nullptr;
    img_hero->set_sprite(hero_id_ == kHiddenHeroId || row == nullptr ? std::string(kHiddenPortrait) : row->icon);
  }
  if (animator_bubble != nullptr) {
    animator_bubble->ResetTrigger(kCloseTrigger);
    animator_bubble->Play(kOpenState);
  }
  // Numbers outside the lines leave the text shown before.
  if (txt_speech_normal != nullptr && speech_index >= kFirstLine && speech_index <= kLastLine) {
    txt_speech_normal->set_text(LineText(hero_id_, speech_index));
  }
  gameObject()->SetActive(true);
  if (tr_pivot != nullptr) tr_pivot->SetActive(true);
  next_hide_time_ = Now() + show_time;
  UpdatePosition();
}

void UIEmotionBubble::SetupTeamMatch(const MatchBrain& brain, int32_t speech_index, float show_time) {
  // The bubble keeps its place in the row: the set-up's move to the hall
  // is undone.
  const Vector3f place = transform().localPosition();
  Setup(brain, speech_index, show_time);
  actor_ = nullptr;
  transform().SetLocalPosition(place);
  init_team_match_ = true;
}

void UIEmotionBubble::HideNpcSpeechNow() {
  // A hide time of 0 would mean "stays".
  next_hide_time_ = std::max(Now(), 1e-6f);
}

void UIEmotionBubble::ResetTeamEmotion() { init_team_match_ = false; }

bool UIEmotionBubble::IsOpen() const {
  return gameObject()->activeInHierarchy() && (tr_pivot == nullptr || tr_pivot->activeSelf());
}

void UIEmotionBubble::Update() {
  if (next_hide_time_ > 0.0f && Now() >= next_hide_time_) Close();
  if (actor_ != nullptr) UpdatePosition();
}

void UIEmotionBubble::Close() {
  next_hide_time_ = 0.0f;
  if (animator_bubble != nullptr) animator_bubble->SetTrigger(kCloseTrigger);
  // Without its closing animation here the bubble simply goes.
  if (tr_pivot != nullptr) tr_pivot->SetActive(false);
}

void UIEmotionBubble::UpdatePosition() {
  if (actor_ == nullptr) return;
  // The actor's position is in the battlefield's space, its parent's.
  const Vector2f at = actor_->status_position() + offset;
  const Vector3f local{at.x, at.y, 0.0f};
  const engine::Transform* field = actor_->transform().parent();
  transform().SetPosition(field != nullptr ? field->TransformPoint(local) : local);
}

float UIEmotionBubble::Now() {
  const engine::Engine* e = engine::Engine::Current();
  return e != nullptr ? e->time().time() : 0.0f;
}
