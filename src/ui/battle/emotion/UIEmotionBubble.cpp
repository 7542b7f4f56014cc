/*
 * Runs a speech bubble through its opening, timing, following and closing. The Setup variants
 * choose picture and text, then meet in Open, which starts the animation, shows the pivot and sets
 * the deadline; Update closes the bubble when that passes and keeps it over the followed actor.
 * Closing hides only the pivot, so the component's own object stays active and IsOpen has to look
 * at both. A deadline of 0 stands for no timeout throughout. Hero lines and NPC speech use
 * different text fields but share the portrait, whose original offset is kept so that it can be
 * restored.
 */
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
#include "refdata/constants/AnimationIds.h"
#include "refdata/strings/StringManager.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/RenderIds.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/preview/HeroSkin_Pivot.h"
#include "ui/framework/sound/SoundControl.h"
#include "ui/framework/text/QTextMeshPro.h"
#include "ui/framework/widgets/icons/Others_IconsData_Manager.h"

namespace {
constexpr const char* kOpenState = "Emotion_bubble_me";
constexpr int32_t kCloseTrigger = engine::NameHash("close");
constexpr const char* kHiddenPortrait = "icon_hero_random";
// The skin model's places: a bubble of the local team, of the other.
constexpr int kSkinUiLocal = 5;
constexpr int kSkinUiOther = 6;
constexpr int32_t kKeepOpen = -1;
// The NPC text's outline.
constexpr Vector4f kNpcOutline{0.8823f, 0.8745f, 0.8705f, 1.0f};
constexpr float kNpcOutlineWidth = 0.3f;
constexpr float kNpcFaceDilate = 0.3f;

void PlayUI(int32_t id) {
  if (SoundControl* sound = SoundControl::instance()) sound->PlayUISound(id, 1);
}

void SetShown(engine::Component* c, bool shown) {
  if (c != nullptr) c->gameObject()->SetActive(shown);
}

engine::RectTransform* RectOf(engine::Component* c) {
  return c != nullptr ? c->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
}

const MatchCard* HeroCard(const MatchBrain& brain) {
  const MatchCardDeck* deck = brain.card_deck();
  return deck != nullptr ? deck->hero() : nullptr;
}

// All three conditions must hold: the brain is on the other team, it plays a random hero, and that
// hero has not been revealed yet. The local team's random hero is therefore never hidden.
bool HeroHidden(const MatchBrain& brain) {
  return !brain.isMyTeam() && brain.user_data().random_hero &&
         !const_cast<MatchBrain&>(brain).deck_watcher().revealed_hero();
}
}  // namespace

// The hidden id is returned in two cases, a hero that must stay secret and a deck or hero card
// that is absent, so callers get a usable id either way.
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
  // Has to come before DrawPicture, which reads hero_id_ to decide whether the real hero may be
  // shown.
  hero_id_ = SpeakingHero(brain);
  DrawPicture(brain);
  CaptureDefaultOffset();
  // SetupNPC may have moved the portrait, so a hero line puts it back at the captured offset. With
  // a skin holder present the portrait's place is left alone.
  if (hero_skin == nullptr) {
    if (engine::RectTransform* rect = RectOf(img_hero)) rect->SetAnchoredPosition(default_img_offset_);
  }
  // Numbers outside the lines leave the text shown before.
  if (txt_speech_normal != nullptr && speech_index >= kFirstLine && speech_index <= kLastLine) {
    txt_speech_normal->set_text(LineText(hero_id_, speech_index));
  }
  ShowNextArrow(false);
  Open(show_time);
  UpdatePosition();
}

// The hero's skin model where there is a holder and the hero may be seen,
// its portrait otherwise (or when the model fails).
void UIEmotionBubble::DrawPicture(const MatchBrain& brain) {
  const MatchCard* hero = HeroCard(brain);
  const RefActor* row = hero != nullptr ? hero->ref_card() : nullptr;
  if (hero_skin == nullptr) {
    const Others_IconsData_Manager* icons = Others_IconsData_Manager::instance();
    const Others_IconsData_Manager::Sprite soldier = icons != nullptr ? icons->GetPortraitSoldier() : nullptr;
    if (img_hero == nullptr) return;
    // Without a skin holder a soldier portrait, when the icon data supplies one, wins over the
    // hero's own icon. The random-hero icon is used for a hidden hero and also when the card has
    // no reference row.
    if (soldier != nullptr) {
      img_hero->set_sprite(soldier->name);
    } else {
      img_hero->set_sprite(hero_id_ == kHiddenHeroId || row == nullptr ? std::string(kHiddenPortrait) : row->icon);
    }
    return;
  }
  if (hero_id_ == kHiddenHeroId || hero == nullptr) {
    // The other side's random hero keeps its secret: the portrait as it stands.
    SetShown(img_hero, true);
    SetShown(hero_skin, false);
    return;
  }
  // Model and portrait are shown as alternatives: a successful load hides the portrait, a failed
  // one brings it back.
  const bool loaded = hero_skin->Setup(hero->ref_id(), hero->card().skin_id, brain.isMyTeam() ? kSkinUiLocal : kSkinUiOther);
  SetShown(hero_skin, loaded);
  SetShown(img_hero, !loaded);
}

// Runs its body once. Both Setup and SetupNPC call it before they move the portrait; a later
// capture would take an NPC's offset for the default.
void UIEmotionBubble::CaptureDefaultOffset() {
  if (init_) return;
  init_ = true;
  if (engine::RectTransform* rect = RectOf(img_hero)) default_img_offset_ = rect->anchoredPosition();
}

void UIEmotionBubble::Open(float show_time) {
  if (animator_bubble != nullptr) {
    // A close trigger left from the previous closing would otherwise end the new opening at once.
    animator_bubble->ResetTrigger(kCloseTrigger);
    animator_bubble->Play(kOpenState);
  }
  gameObject()->SetActive(true);
  if (tr_pivot != nullptr) tr_pivot->SetActive(true);
  // Only exactly -1 keeps the bubble open. At time 10 a show_time of 3 gives a deadline of 13,
  // while a show_time of 0 gives 10 and closes at the next Update.
  next_hide_time_ = show_time == static_cast<float>(kKeepOpen) ? 0.0f : Now() + show_time;
  PlayUI(Const::UISound_Deck);
}

void UIEmotionBubble::SetupTutorialMessage(const MatchBrain& brain, const std::string& hero_script, float show_time) {
  Setup(brain, 0, show_time);
  if (!hero_script.empty() && txt_speech_normal != nullptr) txt_speech_normal->set_text(hero_script);
}

void UIEmotionBubble::SetupNPC(const std::string& img_npc, Vector2f img_offset, const std::string& npc_speech,
                               float show_time) {
  // Must precede the offset change below, since this may be the first use of the bubble.
  CaptureDefaultOffset();
  if (img_hero != nullptr) {
    img_hero->set_sprite(img_npc);
    if (engine::RectTransform* rect = RectOf(img_hero)) rect->SetAnchoredPosition(img_offset);
  }
  if (txt_speech != nullptr) {
    txt_speech->SetQText(npc_speech);
    txt_speech->RevealCharacters();
    if (const auto& material = txt_speech->fontMaterial()) {
      material->SetVector(engine::RenderIds::PropertyToID("_OutlineColor"), kNpcOutline);
      material->SetFloat(engine::RenderIds::PropertyToID("_OutlineWidth"), kNpcOutlineWidth);
      material->SetFloat(engine::RenderIds::PropertyToID("_FaceDilate"), kNpcFaceDilate);
    }
  }
  ShowNextArrow(false);
  Open(show_time);
}

void UIEmotionBubble::HideNPCSpeech() {
  next_hide_time_ = 0.0f;
  if (animator_bubble != nullptr) animator_bubble->SetTrigger(kCloseTrigger);
  if (tr_pivot != nullptr) tr_pivot->SetActive(false);
  PlayUI(Const::UISound_Default_Quick);
}

void UIEmotionBubble::ShowNextArrow(bool b) {
  if (tr_arrow != nullptr) tr_arrow->SetActive(b);
}

void UIEmotionBubble::SetupTeamMatch(const MatchBrain& brain, int32_t speech_index, float show_time) {
  // The bubble keeps its place in the row: the set-up's move to the hall
  // is undone.
  const Vector3f place = transform().localPosition();
  Setup(brain, speech_index, show_time);
  // Setup stored the town hall as the followed actor; if it stayed, Update would pull the bubble
  // out of its row on the next frame.
  actor_ = nullptr;
  transform().SetLocalPosition(place);
  init_team_match_ = true;
}

// Only moves the deadline to the present; the closing itself, with its trigger and sound, is left
// to Update.
void UIEmotionBubble::HideNpcSpeechNow() {
  // A hide time of 0 would mean "stays".
  next_hide_time_ = std::max(Now(), 1e-6f);
}

void UIEmotionBubble::ResetTeamEmotion() {
  init_team_match_ = false;
  if (hero_skin != nullptr) hero_skin->RemoveSkinItem();
}

bool UIEmotionBubble::IsOpen() const {
  // The object stays active after a close, so the pivot tells open from closed. Without a pivot
  // the object's own state has to do.
  return gameObject()->activeInHierarchy() && (tr_pivot == nullptr || tr_pivot->activeSelf());
}

void UIEmotionBubble::Update() {
  if (next_hide_time_ > 0.0f && Now() >= next_hide_time_) Close();
  if (actor_ != nullptr) UpdatePosition();
}

void UIEmotionBubble::Close() {
  // Clearing the deadline first makes this a single event; otherwise Update would close the bubble
  // and play the sound again every frame.
  next_hide_time_ = 0.0f;
  if (animator_bubble != nullptr) animator_bubble->SetTrigger(kCloseTrigger);
  // Without its closing animation here the bubble simply goes.
  if (tr_pivot != nullptr) tr_pivot->SetActive(false);
  PlayUI(Const::UISound_Default_Quick);
}

void UIEmotionBubble::UpdatePosition() {
  if (actor_ == nullptr) return;
  // The actor's position is in the battlefield's space, its parent's.
  const Vector2f at = actor_->status_position() + offset;
  // With a parent the point is converted to world space; an actor without one is taken to be in
  // world space already.
  const Vector3f local{at.x, at.y, 0.0f};
  const engine::Transform* field = actor_->transform().parent();
  transform().SetPosition(field != nullptr ? field->TransformPoint(local) : local);
}

float UIEmotionBubble::Now() {
  const engine::Engine* e = engine::Engine::Current();
  return e != nullptr ? e->time().time() : 0.0f;
}
