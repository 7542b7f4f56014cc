/*
 * Extends the basic actor bar for shielded units, heroes, town halls, buildings with a countdown
 * and the flying mouse. The derived methods build on the base ones and then add gauges or labels
 * of their own, reading the show_gauge_ and fog_out_ that the base status update left behind. What
 * the base does not watch, such as skill counters, tiers, builders and the clock, is polled in the
 * derived Update methods. Since the base Setup already calls the derived UpdateStatus, fields it
 * reads are set before that call and finishing touches come after it.
 */
#include "ui/battle/overlays/UIActorStatusKinds.h"

#include <algorithm>
#include <string>

#include "actors/BaseActor.h"
#include "actors/buildings/Building.h"
#include "actors/buildings/TownHall.h"
#include "actors/buildings/TownHall_3v3_Sub.h"
#include "actors/units/archers/Mice.h"
#include "actors/units/Hero.h"
#include "engine/scene/GameObjectCache.h"
#include "engine/ui/RectTransform.h"
#include "match/cards/MatchCard.h"
#include "match/cards/MatchCard_Hero.h"
#include "match/cards/MatchHeroSkill.h"
#include "match/cards/MatchHeroSkill_AttackCount.h"
#include "match/cards/MatchHeroSkill_Stackable.h"
#include "refdata/constants/ConstCodes.h"
#include "engine/Engine.h"
#include "engine/NameHash.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "match/brain/MatchBrain.h"
#include "match/session/MatchManager.h"
#include "refdata/strings/StringManager.h"
#include "ui/battle/overlays/BattleDebug.h"
#include "ui/battle/overlays/TownHallSkinEffect.h"
#include "ui/framework/popup/PartLink.h"

namespace {
constexpr int32_t kHit = engine::NameHash("hit");
constexpr int32_t kHitSuddenDeath = engine::NameHash("hit_sudden_death");
constexpr int32_t kEnableGauge = engine::NameHash("enable_gauge");
constexpr int32_t kDisableGauge = engine::NameHash("disable_gauge");
constexpr int32_t kScaleGauge = engine::NameHash("scale_gauge");
constexpr int kSkillTickPool = 1;
constexpr float kLabelHeight = 6.55f;
constexpr float kLabelHeightShield = 10.0f;
constexpr int32_t kTeamMatchType = 12;
constexpr int32_t kChallengeMatchType = 8;
constexpr int32_t kSingleMatchType = 9;
// The match steps in frames of 0.1 s.
constexpr float kFrameSeconds = 0.1f;

int32_t MatchType() {
  const MatchManager* m = MatchManager::instance();
  return m != nullptr ? m->match_type() : 0;
}

// Without a running engine the clock reads 0.
float Now() {
  const engine::Engine* e = engine::Engine::Current();
  return e != nullptr ? e->time().time() : 0.0f;
}

std::string TierText(int32_t tier) { return "Tier" + std::to_string(tier); }

void SetText(engine::Text* label, const std::string& text) {
  // The label is touched only when its text differs, so callers may pass the same text again and
  // again.
  if (label != nullptr && label->text() != text) label->set_text(text);
}
}  // namespace

// ---- shield ----

void UIActorStatus_WithShield::Awake() {
  UIActorStatus::Awake();
  engine::GameObject& self = *gameObject();
  extra_gauge_animator = PartLink::Own(extra_gauge_animator, self);
  extra_gauge_root = PartLink::OwnObject(extra_gauge_root, self);
  extra_gauge = PartLink::Own(extra_gauge, self);
  extra_gauge_highlight = PartLink::Own(extra_gauge_highlight, self);
}

void UIActorStatus_WithShield::Setup(BaseActor* actor) {
  UIActorStatus::Setup(actor);
  // The fills are written straight to the images here, so a fresh bar starts at the actor's
  // present values without playing a hit for the difference.
  SetFill(hp_gauge, actor->hp_ratio());
  SetFill(hp_gauge_highlight, actor->hp_ratio());
  SetFill(extra_gauge, actor->shield_ratio());
  SetFill(extra_gauge_highlight, actor->shield_ratio());
  // Setup ends with the shield gauge hidden. The base left revision_ at -1, so the next Update
  // runs UpdateStatus, which shows the gauge again if the shield calls for it.
  SetActive(extra_gauge_root, false);
}

void UIActorStatus_WithShield::UpdateStatus() {
  UIActorStatus::UpdateStatus();
  // Must follow the base call, which has just renewed fog_out_ for actors of the other side; an
  // older verdict could show a shield in the fog.
  if (!actor_->ShieldForShowGauge() || fog_out_) {
    SetActive(extra_gauge_root, false);
    return;
  }
  // A damaged shield always shows with the hit points.
  show_gauge_ = true;
  // Called even if the gauge was already up: for an actor with full hit points the base call above
  // may just have turned it off, and this brings it back within the same update.
  showGauge(true);
  // A shield worn down to 0 still keeps the hit-point gauge up, but its own gauge is hidden.
  if (!(static_cast<float>(actor_->shield()) > 0.0f) || extra_gauge == nullptr) {
    SetActive(extra_gauge_root, false);
    return;
  }
  // Read before the new ratio is written, so that a drop, say from 0.9 to 0.5, can be told from a
  // refill. Only a drop plays the hit.
  const float old = extra_gauge->fillAmount();
  SetActive(extra_gauge_root, true);
  SetFill(extra_gauge, actor_->shield_ratio());
  SetFill(extra_gauge_highlight, actor_->shield_ratio());
  if (old > extra_gauge->fillAmount()) StartExtraHitAnimation();
}

void UIActorStatus_WithShield::StartExtraHitAnimation() {
  if (extra_gauge_animator != nullptr) extra_gauge_animator->SetTrigger(kHit);
}

// ---- hero ----

void UIActorStatus_Hero::Awake() {
  UIActorStatus_WithShield::Awake();
  engine::GameObject& self = *gameObject();
  skill_gauge_animator = PartLink::Own(skill_gauge_animator, self);
  skill_gauge = PartLink::Own(skill_gauge, self);
  skill_gauge_stroke = PartLink::Own(skill_gauge_stroke, self);
}

void UIActorStatus_Hero::Setup(BaseActor* actor) {
  // The former hero's tier and skills are dropped before the base Setup, so nothing that runs
  // inside it can meet them.
  tier_ = -1;
  skill_ = cancel_skill_ = nullptr;
  skill_stackable_ = nullptr;
  UIActorStatus_WithShield::Setup(actor);
  const MatchBrain* owner = actor->owner_brain();
  const MatchCard_Hero* card = owner != nullptr ? owner->hero() : nullptr;
  RemoveAllSkillGaugeGrid();
  if (card != nullptr) {
    // The card keeps the skills and the bar only borrows them, so these pointers hold no longer
    // than the card's own. The list must reach both indices; an empty entry simply gives null.
    skill_ = card->skills()[static_cast<size_t>(Const::HeroSkillType_Active)].get();
    cancel_skill_ = card->skills()[static_cast<size_t>(Const::HeroSkillType_CancelActive)].get();
  }
  // Casting a null skill gives null, so a hero without a card or active skill takes the plain path
  // in UpdateSkillGauge.
  skill_stackable_ = dynamic_cast<const MatchHeroSkill_Stackable*>(skill_);
  full_gauge_ = false;
  // The counters are noted before the gauge is drawn below, so the first Update does not draw the
  // same state again.
  skill_revision_ = skill_ != nullptr ? skill_->revision() : -1;
  cancel_skill_revision_ = cancel_skill_ != nullptr ? cancel_skill_->revision() : -1;
  UpdateTier();
  UpdateSkillGauge();
}

void UIActorStatus_Hero::Update() {
  UIActorStatus_WithShield::Update();
  if (actor_ == nullptr) return;
  const MatchBrain* owner = actor_->owner_brain();
  // The tier belongs to the owner's brain and is compared each frame, as the base watches only the
  // actor's counter. An actor without an owner keeps the tier 1 that UpdateTier gave it.
  if (owner != nullptr && owner->tier() != tier_) UpdateTier();
  // The gauge is redrawn when either skill's counter moved (it moves every
  // frame of a cool-down), not every frame once it first moved.
  const bool skill_moved = skill_ != nullptr && skill_->revision() != skill_revision_;
  const bool cancel_moved = cancel_skill_ != nullptr && cancel_skill_->revision() != cancel_skill_revision_;
  if (!skill_moved && !cancel_moved) return;
  if (skill_ != nullptr) skill_revision_ = skill_->revision();
  if (cancel_skill_ != nullptr) cancel_skill_revision_ = cancel_skill_->revision();
  UpdateSkillGauge();
}

void UIActorStatus_Hero::UpdateSkillGauge() {
  if (skill_stackable_ != nullptr) {
    const int32_t m = std::max(1, skill_stackable_->stack_count_max());
    // Full stacks and the progress of the next one share the bar in equal parts: with a maximum of
    // 3, one stack and a cool-down ratio of 0.5 the fill is 1/3 + 0.5/3 = 0.5.
    const float fill = static_cast<float>(skill_stackable_->stack_count()) / static_cast<float>(m) +
                       skill_stackable_->cool_time_ratio() / static_cast<float>(m);
    SetFill(skill_gauge, fill);
    // One stack is enough to count as charged, even though the bar itself is not full.
    const bool charged = skill_stackable_->stack_count() > 0;
    UpdateSkillGaugeAnimation(charged);
    if (!UpdateStackTicks(m)) return;
    if (full_gauge_ && skill_->cool_time_ratio() < 1.0f) full_gauge_ = false;
    UpdateSkillGaugeAnimation(charged);
    return;
  }
  bool show = false;
  if (skill_ != nullptr) {
    // Has to come before SetFill: it compares the fill still on screen with the new ratio, and
    // after the write the two would agree.
    ChargeSkillGaugeAnimation();
    const auto* hero = dynamic_cast<const Hero*>(actor_);
    // While the hero can cancel its active skill, the gauge shows the cool-down of the cancelling
    // skill instead.
    const bool cancelling = cancel_skill_ != nullptr && hero != nullptr && hero->can_cancel_active_skill();
    const float ratio = (cancelling ? cancel_skill_ : skill_)->cool_time_ratio();
    SetFill(skill_gauge, ratio);
    show = ratio == 1.0f;
  }
  // UpdateSkillGaugeAnimation sets full_gauge_ but does not clear it. Dropping it here, once the
  // active skill is cooling down, lets the enable trigger fire again the next time the gauge is
  // full.
  if (full_gauge_ && skill_ != nullptr && skill_->cool_time_ratio() < 1.0f) full_gauge_ = false;
  UpdateSkillGaugeAnimation(show);
}

void UIActorStatus_Hero::ChargeSkillGaugeAnimation() {
  const auto* counting = dynamic_cast<const MatchHeroSkill_AttackCount*>(skill_);
  if (counting == nullptr || skill_gauge == nullptr || skill_gauge_animator == nullptr) return;
  if (skill_gauge->fillAmount() != counting->cool_time_ratio()) skill_gauge_animator->SetTrigger(kScaleGauge);
}

void UIActorStatus_Hero::UpdateSkillGaugeAnimation(bool show) {
  // Returns without touching full_gauge_ while the animator is inactive, so an enable trigger that
  // could not be sent is still due at a later call.
  if (skill_gauge_animator == nullptr || !skill_gauge_animator->gameObject()->activeInHierarchy()) return;
  if (show && !full_gauge_) {
    // A scale trigger still waiting is withdrawn, so it cannot play after the gauge has changed to
    // its full look.
    skill_gauge_animator->ResetTrigger(kScaleGauge);
    skill_gauge_animator->SetTrigger(kEnableGauge);
    full_gauge_ = true;
  } else if (!show && full_gauge_) {
    skill_gauge_animator->SetTrigger(kDisableGauge);
  }
}

// Returns false when the m - 1 ticks already stand and true when the list was cleared, even if no
// new ticks could be made. The caller passes m of at least 1.
bool UIActorStatus_Hero::UpdateStackTicks(int32_t m) {
  if (static_cast<int32_t>(skill_gauge_grid_list_.size()) == m - 1) return false;
  RemoveAllSkillGaugeGrid();
  if (m <= 1 || gauge_grid_source == nullptr || skill_gauge_stroke == nullptr) return true;
  auto* stroke = skill_gauge_stroke->gameObject()->GetComponent<engine::RectTransform>();
  if (stroke == nullptr) return true;
  const float w = stroke->size().x;
  const float h = stroke->size().y;
  for (int32_t i = 1; i < m; ++i) {
    engine::Image* tick = GameObjectCache::Make(*gauge_grid_source, &skill_gauge_stroke->transform(), kSkillTickPool);
    // Skill ticks use the third colour; the first two are the team colours of the hit-point ticks.
    // A shorter list leaves the template's colour.
    if (gauge_grid_colors.size() > 2) tick->set_color(gauge_grid_colors[2]);
    auto* rect = tick->gameObject()->GetComponent<engine::RectTransform>();
    rect->SetAnchorMin({0.0f, 0.5f});
    rect->SetAnchorMax({0.0f, 0.5f});
    rect->SetSizeDelta({1.0f, h});
    // With three stacks on a stroke 90 wide the ticks stand at 30 and 60.
    rect->SetAnchoredPosition({w / static_cast<float>(m) * static_cast<float>(i), 0.0f});
    skill_gauge_grid_list_.push_back(tick);
  }
  return true;
}

void UIActorStatus_Hero::RemoveAllSkillGaugeGrid() {
  for (engine::Image* tick : skill_gauge_grid_list_) GameObjectCache::Delete(&tick->transform());
  skill_gauge_grid_list_.clear();
}

void UIActorStatus_Hero::UpdateTier() {
  const MatchBrain* owner = actor_->owner_brain();
  tier_ = owner != nullptr ? owner->tier() : 1;
  SetText(level, TierText(tier_));
  // The number of hit-point segments is read again with the new tier, and the ticks are rebuilt
  // only if it changed.
  UpdateGaugeGrid(false);
}

void UIActorStatus_Hero::UpdateStatus() {
  UIActorStatus_WithShield::UpdateStatus();
  // The hero's gauge shows whenever it can be picked and is seen, and
  // always under the debug switch.
  const bool show = battle_debug::GaugesAll() || (actor_->can_pick() && !fog_out_);
  if (show != show_gauge_) {
    show_gauge_ = show;
    showGauge(show);
    // The base fills the bar only when it wants the gauge shown, which it does not for an unhurt
    // hero. The fill is therefore set here, without a hit animation, when the gauge changes state.
    SetFill(hp_gauge, actor_->hp_ratio());
    SetFill(hp_gauge_highlight, actor_->hp_ratio());
  }
  if (level != nullptr) SetActive(level->gameObject(), show && actor_->buff_provocation() == nullptr);
  // The tier label sits higher while a damaged shield shows beneath it.
  const float shield = static_cast<float>(actor_->shield());
  const float shield_max = static_cast<float>(actor_->shield_max());
  // With a maximum of 100, a shield of 40 raises the label and a full 100 does not. A shield of 0
  // raises it only while the hero still has hit points.
  const bool shield_up = shield_max > 0.0f && (static_cast<float>(actor_->hp()) > 0.0f || shield > 0.0f) &&
                         shield < shield_max && !fog_out_;
  label_height_ = shield_up ? kLabelHeightShield : kLabelHeight;
  if (auto* rect = level != nullptr ? level->gameObject()->GetComponent<engine::RectTransform>() : nullptr) {
    rect->SetAnchoredPosition({rect->anchoredPosition().x, label_height_});
  }
}

// ---- town hall ----

bool UIActorStatus_TownHall::TierShown() {
  // With no match the type reads 0, which counts as a match that shows tiers.
  const int32_t type = MatchType();
  return type != kChallengeMatchType && type != kSingleMatchType;
}

bool UIActorStatus_TownHall::Own() const { return actor_ != nullptr && actor_->isPlayerBrain(); }

void UIActorStatus_TownHall::Awake() {
  UIActorStatus::Awake();
  engine::GameObject& self = *gameObject();
  builder_root = PartLink::OwnObject(builder_root, self);
  builder_count = PartLink::Own(builder_count, self);
  txt_tier = PartLink::Own(txt_tier, self);
  minion_gauge_root = PartLink::OwnObject(minion_gauge_root, self);
  minion_gauge = PartLink::Own(minion_gauge, self);
}

void UIActorStatus_TownHall::Setup(BaseActor* actor) {
  // Set before the base Setup, because that call reaches this class's UpdateStatus, which draws
  // the builders from player_.
  player_ = actor->owner_brain();
  builder_revision_ = -1;
  tier_ = -1;
  builders_shown_[0] = builders_shown_[1] = -1;
  sudden_death_mode_ = false;
  SetSuddenDeathLayer(0.0f);
  show_minion_ = false;
  // Cleared before the base Setup places the bar, so the lift of a former hall's skin does not
  // carry over. UpdateTierLabel at the end sets the new one.
  hp_pos_offset_ = 0.0f;
  SetActive(minion_gauge_root, false);
  UIActorStatus::Setup(actor);
  SetActive(builder_root, false);
  if (txt_tier != nullptr) SetActive(txt_tier->gameObject(), TierShown() && !fog_out_);
  // The base Setup has already run this once, but the builder count was hidden after it; the
  // second run shows it again where it applies.
  UIActorStatus_TownHall::UpdateStatus();
  UpdateTierLabel();
}

void UIActorStatus_TownHall::Update() {
  if (actor_ == nullptr) return;
  // One way: once sudden death begins the bar keeps its look.
  if (const MatchManager* m = MatchManager::instance(); m != nullptr && m->sudden_death_mode() && !sudden_death_mode_) {
    sudden_death_mode_ = true;
    // Makes the base Update below redraw the status, though the start of sudden death need not
    // have moved the actor's counter.
    revision_ = -1;
    // A gauge already up takes the sudden-death look at once.
    if (show_gauge_) SetSuddenDeathLayer(1.0f);
  }
  UIActorStatus::Update();
  if (actor_ == nullptr) return;
  UpdateMinionGauge();
  // Builders are counted by the brain and not by the hall, so their counter is watched apart from
  // the actor's.
  if (player_ != nullptr && player_->builder_revision() != builder_revision_) {
    builder_revision_ = player_->builder_revision();
    UpdateStatus();
  }
  UpdateTierLabel();
}

void UIActorStatus_TownHall::UpdateTierLabel() {
  const auto* hall = dynamic_cast<const TownHall*>(actor_);
  // Setup leaves tier_ at -1, so the first call draws the label. A new tier can also change the
  // number of segments and the skin's lift, so both are renewed with it.
  if (hall != nullptr && hall->current_image_tier() != tier_) {
    tier_ = hall->current_image_tier();
    SetText(txt_tier, TierText(tier_));
    UpdateGaugeGrid(false);
    UpdateHpOffset();
  }
}

void UIActorStatus_TownHall::UpdateStatus() {
  // The own hall's gauge stays up, full or not; the others as any actor,
  // their tier with the rest of the bar out of the fog.
  if (!LocalTeam()) {
    UIActorStatus::UpdateStatus();
    if (txt_tier != nullptr) SetActive(txt_tier->gameObject(), TierShown() && !fog_out_);
    // A replay in sudden death shows the other side's hall too.
    const MatchManager* m = MatchManager::instance();
    if (m == nullptr || !m->is_replay() || !sudden_death_mode_) return;
    show_gauge_ = true;
    showGauge(true);
    // If the base call above has already drawn this change, the old fill equals the new ratio here
    // and the hit is not played a second time.
    const float old = hp_gauge != nullptr ? hp_gauge->fillAmount() : 0.0f;
    SetFill(hp_gauge, actor_->hp_ratio());
    SetFill(hp_gauge_highlight, actor_->hp_ratio());
    if (hp_gauge != nullptr && old > hp_gauge->fillAmount()) StartHitAnimation();
    return;
  }
  if (show_level_) {
    show_level_ = false;
    if (level != nullptr) SetActive(level->gameObject(), false);
  }
  // The local hall bypasses the base status update, so neither damage nor fog is asked, and the
  // gauge is switched on only once.
  if (!show_gauge_) {
    show_gauge_ = true;
    showGauge(true);
  }
  const float old = hp_gauge != nullptr ? hp_gauge->fillAmount() : 0.0f;
  SetFill(hp_gauge, actor_->hp_ratio());
  SetFill(hp_gauge_highlight, actor_->hp_ratio());
  if (hp_gauge != nullptr && old > hp_gauge->fillAmount()) StartHitAnimation();
  if (Own() && MatchType() != kTeamMatchType) DrawBuilders();
}

// The first offset row of the hall card's skin lifts the local team's bar
// for the hall's tier; a skin without a row keeps the bar where it is.
void UIActorStatus_TownHall::UpdateHpOffset() {
  const MatchCard* card = actor_ != nullptr ? actor_->match_card() : nullptr;
  if (card == nullptr) return;
  for (const SkinOffset& row : skin_hp_offset) {
    if (row.skin_id != card->card().skin_id) continue;
    // The lists start at tier 1: tier 3 reads entry 2, and a list of two entries then gives
    // neither lift nor effect.
    const int32_t at = tier_ - 1;
    if (LocalTeam() && at >= 0 && at < static_cast<int32_t>(row.hp_offset.size())) {
      hp_pos_offset_ = row.hp_offset[static_cast<size_t>(at)];
      UpdatePosition();
    }
    // The lift above is for the local team only, while the tier's effect is applied to halls of
    // either side.
    auto* hall = dynamic_cast<TownHall*>(actor_);
    if (hall != nullptr && at >= 0 && at < static_cast<int32_t>(row.effect_tier.size())) {
      TownHallSkinEffect::SetTownHallEffect(*this, *hall, row.effect_tier[static_cast<size_t>(at)], tier_);
    }
    return;
  }
}

void UIActorStatus_TownHall::UpdatePosition() {
  Vector2f at = actor_->status_position();
  // Only a positive offset counts: a status height of 5 with an offset of 1.5 puts the bar at 6.5,
  // while 0 leaves it at 5.
  if (hp_pos_offset_ > 0.0f) at.y += hp_pos_offset_;
  PlaceAt(at);
}

void UIActorStatus_TownHall::UpdateMinionGauge() {
  const auto* sub = dynamic_cast<const TownHall_3v3_Sub*>(actor_);
  // The neutral kind of sub hall is left out here, so its minion gauge stays as Setup left it,
  // hidden.
  if (sub == nullptr || dynamic_cast<const TownHall_3v3_Sub_NoTeam*>(actor_) != nullptr) return;
  // A sub hall of the local team shows when it spawns its next minion,
  // except while it changes side.
  const bool show = LocalTeam() && !sub->IsChangingTeam();
  if (show != show_minion_) {
    show_minion_ = show;
    SetActive(minion_gauge_root, show);
  }
  if (show) SetFill(minion_gauge, sub->spawn_minion_ratio());
}

void UIActorStatus_TownHall::DrawBuilders() {
  if (player_ == nullptr) return;
  const int32_t remain = player_->builder_remain();
  const int32_t most = player_->builder_max();
  // The count shows only while some builders are busy: 1 of 2 draws "1/2", while 2 of 2 or an
  // unlimited number hides it.
  const bool shown = most != kUnlimitedBuilders && remain != most;
  SetActive(builder_root, shown);
  // The numbers last drawn are kept while the count is hidden. Going from 1/2 to 2/2 and back to
  // 1/2 therefore only shows the old text again.
  if (!shown || (builders_shown_[0] == remain && builders_shown_[1] == most)) return;
  builders_shown_[0] = remain;
  builders_shown_[1] = most;
  SetText(builder_count, std::to_string(remain) + "/" + std::to_string(most));
  // The first colour is for at least one free builder, the second for none left.
  const size_t colour = remain > 0 ? 0 : 1;
  if (builder_count != nullptr && colour < builder_count_colors.size()) {
    builder_count->set_color(builder_count_colors[colour]);
  }
}

void UIActorStatus_TownHall::showGauge(bool show) {
  UIActorStatus::showGauge(show);
  // Sudden death can begin while the gauge is down; its layer then gets full weight when the gauge
  // comes up.
  if (sudden_death_mode_) SetSuddenDeathLayer(1.0f);
}

void UIActorStatus_TownHall::SetSuddenDeathLayer(float weight) {
  if (gauge_animator != nullptr) gauge_animator->SetLayerWeight(kSuddenDeathLayer, weight);
}

float UIActorStatus_TownHall::sudden_death_layer_weight() const {
  return gauge_animator != nullptr ? gauge_animator->GetLayerWeight(kSuddenDeathLayer) : 0.0f;
}

void UIActorStatus_TownHall::StartHitAnimation() {
  UIActorStatus::StartHitAnimation();
  // The sudden-death hit is sent in addition to the normal one, not in its place.
  if (sudden_death_mode_ && gauge_animator != nullptr) gauge_animator->SetTrigger(kHitSuddenDeath);
}

// ---- countdown ----

std::string UIActorStatus_TimeGuage::CountdownText(int32_t remain_frames) {
  // The fraction is cut off: 57 frames are 5.7 s and read "5s", and 9 frames are 0.9 s and give an
  // empty text, so "0s" never shows.
  const int32_t seconds = static_cast<int32_t>(static_cast<float>(remain_frames) * kFrameSeconds);
  return seconds > 0 ? std::to_string(seconds) + "s" : std::string();
}

void UIActorStatus_TimeGuage::Awake() {
  UIActorStatus::Awake();
  txt_time = PartLink::Own(txt_time, *gameObject());
}

void UIActorStatus_TimeGuage::Setup(BaseActor* actor) {
  // An actor that is not a Building gives null; then DrawTime writes nothing and Update stops
  // after the base part.
  building_ = dynamic_cast<const Building*>(actor);
  UIActorStatus::Setup(actor);
  next_gauge_update_time_ = Now() + 1.0f;
  if (txt_time != nullptr) SetActive(txt_time->gameObject(), LocalTeam());
  DrawTime();
}

void UIActorStatus_TimeGuage::DrawTime() {
  if (building_ != nullptr) SetText(txt_time, CountdownText(building_->remain_activate_frame()));
}

void UIActorStatus_TimeGuage::Update() {
  UIActorStatus::Update();
  // A time of 0 marks a countdown that has ended; only a new Setup starts it again.
  if (next_gauge_update_time_ == 0.0f || building_ == nullptr) return;
  if (!building_->is_activating()) {
    next_gauge_update_time_ = 0.0f;
    if (txt_time != nullptr) SetActive(txt_time->gameObject(), false);
    return;
  }
  if (Now() < next_gauge_update_time_) return;
  DrawTime();
  // The next redraw is one second from now, so the text is not rebuilt every frame.
  next_gauge_update_time_ = Now() + 1.0f;
}

void UIActorStatus_TimeGuage::UpdateStatus() {
  UIActorStatus::UpdateStatus();
  if (actor_->team_type() == 0 || txt_time == nullptr) return;
  // An ended countdown keeps the label hidden in later status updates. Seen is asked as well
  // because the debug switch clears fog_out_, and the time should still not show over a place the
  // player cannot see.
  SetActive(txt_time->gameObject(), next_gauge_update_time_ != 0.0f && !fog_out_ && Seen());
}

// ---- flying mouse ----

void UIActorStatus_MouseBalloon::Awake() {
  UIActorStatus::Awake();
  engine::GameObject& self = *gameObject();
  for (size_t i = 0; i < kBalloons; ++i) {
    extra_gauge_animators[i] = PartLink::Own(extra_gauge_animators[i], self);
    extra_gauge_roots[i] = PartLink::OwnObject(extra_gauge_roots[i], self);
    extra_gauges[i] = PartLink::Own(extra_gauges[i], self);
    extra_gauge_highlights[i] = PartLink::Own(extra_gauge_highlights[i], self);
  }
}

void UIActorStatus_MouseBalloon::Setup(BaseActor* actor) {
  UIActorStatus::Setup(actor);
  SetupExteraGauge();
  // SetupExteraGauge has just filled and shown every balloon gauge it could; this second run hides
  // those whose balloon is gone, or all of them if the shield does not call for a gauge.
  UpdateStatus();
}

void UIActorStatus_MouseBalloon::SetupExteraGauge() {
  if (dynamic_cast<const FlyingMouse*>(actor_) == nullptr) return;
  // The base dresses only the hit-point gauge, so the balloons take their team colour and sprite
  // here, 0 for the local team and 1 for others.
  const size_t colour = LocalTeam() ? 0 : 1;
  for (size_t i = 0; i < kBalloons; ++i) {
    if (extra_gauges[i] == nullptr) continue;
    if (colour < gauge_colors.size()) extra_gauges[i]->set_color(gauge_colors[colour]);
    if (colour < gauge_sprites.size()) extra_gauges[i]->set_sprite(gauge_sprites[colour]);
    SetFill(extra_gauges[i], actor_->shield_ratio());
    SetFill(extra_gauge_highlights[i], actor_->shield_ratio());
    SetActive(extra_gauge_roots[i], true);
  }
}

void UIActorStatus_MouseBalloon::StartExtraHitAnimation(size_t index) {
  if (index < kBalloons && extra_gauge_animators[index] != nullptr) extra_gauge_animators[index]->SetTrigger(kHit);
}

void UIActorStatus_MouseBalloon::UpdateStatus() {
  UIActorStatus::UpdateStatus();
  const auto* mouse = dynamic_cast<const FlyingMouse*>(actor_);
  if (mouse == nullptr) return;
  // The test for a count below 1 also protects the subtraction below, where 0 - 1 turned into a
  // size_t would become a huge index.
  if (fog_out_ || !actor_->ShieldForShowGauge() || mouse->shield_count < 1) {
    for (engine::GameObject* root : extra_gauge_roots) SetActive(root, false);
    return;
  }
  // Only the last balloon left takes damage on screen. With a count of 2, gauges 0 and 1 show and
  // gauge 1 is refilled, while gauge 0 keeps its fill until the count falls to 1.
  const size_t current = static_cast<size_t>(mouse->shield_count - 1);
  for (size_t i = 0; i < kBalloons; ++i) {
    SetActive(extra_gauge_roots[i], i <= current);
    if (i != current || extra_gauges[i] == nullptr) continue;
    const float old = extra_gauges[i]->fillAmount();
    SetFill(extra_gauges[i], actor_->shield_ratio());
    SetFill(extra_gauge_highlights[i], actor_->shield_ratio());
    // Compared within the same gauge, so losing a balloon does not count as a drop by itself; the
    // next gauge plays a hit only if its own fill falls.
    if (old > extra_gauges[i]->fillAmount()) StartExtraHitAnimation(i);
  }
}
