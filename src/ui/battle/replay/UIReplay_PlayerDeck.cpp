/*
 * Shows one member of a replayed match: profile, hero, card slots, status, territory score and, in
 * sudden death, town hall health. Setup binds the panel to a member and resets what was shown;
 * Update then drives everything. Cards are followed by revision numbers, so a slot is refreshed
 * only when its card, its deck or its owner changed, while score and health are polled once a
 * second. The slots are driven from this panel, and the list of driven cards is rebuilt whenever
 * the deck's slots change.
 */
#include "ui/battle/replay/UIReplay_PlayerDeck.h"

#include "actors/BaseActor.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectCache.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "match/brain/MatchBrain.h"
#include "match/cards/MatchCard.h"
#include "match/cards/MatchCardDeck.h"
#include "match/cards/MatchCard_Hero.h"
#include "match/session/MatchManager.h"
#include "refdata/IconData.h"
#include "refdata/RefDataManager.h"
#include "refdata/constants/ConstKeys.h"
#include "refdata/honor/RefHonorPlayerIcon.h"
#include "refdata/match/RefMatchConfig.h"
#include "refdata/strings/PlayerName.h"
#include "ui/battle/replay/ReplayTerritory.h"
#include "ui/battle/replay/ReplayTexts.h"
#include "match/log/MatchLog_Player.h"
#include "replay/MatchBrain_Replay.h"
#include "ui/battle/replay/UIReplay_PlayerDeck_Info.h"
#include "ui/battle/replay/UIReplay_PlayerDeck_Item.h"
#include "ui/battle/replay/UIReplay_PlayerDeck_Item_Hero.h"
#include "ui/battle/replay/UIReplay_PlayerDeck_Item_HeroSkill.h"
#include "ui/battle/replay/UIReplay_PlayerDeck_Status.h"
#include "ui/framework/widgets/count/NumberCount.h"

namespace {

constexpr int kCacheTypeNormal = 1;
constexpr int32_t kTeamMatch = 12;
constexpr int32_t kTeamDeckCount = 4;
constexpr float kScoreSeconds = 1.0f;
constexpr float kHallCountSeconds = 0.5f;

float Now() {
  const engine::Engine* e = engine::Engine::Current();
  return e != nullptr ? e->time().time() : 0.0f;
}

int32_t MatchType() {
  // Without a match the type is 0, which is not a team match, so UpdateCardDeck takes its count
  // from the match config.
  const MatchManager* match = MatchManager::instance();
  return match != nullptr ? match->match_type() : 0;
}

void SetProfileIcon(engine::Image* icon, int32_t player_icon) {
  // An icon id the table does not hold leaves the present picture in place.
  if (icon == nullptr || !RefDataManager::ContainsRefData<RefHonorPlayerIcon>(player_icon)) return;
  // The row caches its sprite: the table's rows are its own to update.
  auto* row = const_cast<RefHonorPlayerIcon*>(RefDataManager::GetRefData<RefHonorPlayerIcon>(player_icon));
  auto sprite = row->icon_sprite();
  if (sprite != nullptr) icon->set_sprite(sprite->name);
}

// Hidden for a frame so that its layout is built again around the new name.
engine::Routine RelayoutInfo(engine::GameObject* info) {
  // The object is used again after the wait, so it has to live until the end of the frame.
  info->SetActive(false);
  co_await engine::EndOfFrame();
  info->SetActive(true);
}

}  // namespace

// The member's record in the log when the replay holds one (the brain's
// copy otherwise: the same values).
void UIReplay_PlayerDeck::SetupInfo(UIReplay_PlayerDeck_Info& plate, const MatchBrain& player) {
  // The cast gives null for a brain that is not a replayed one, and the plate then takes the
  // brain's own data.
  const auto* replayed = dynamic_cast<const MatchBrain_Replay*>(&player);
  const MatchLog_Player* record = replayed != nullptr ? replayed->player_log() : nullptr;
  if (record != nullptr && record->user_data.has_value()) {
    plate.Setup(record->client_id, *record->user_data);
  } else {
    plate.Setup(player.client_id(), player.user_data());
  }
  StartCoroutine(RelayoutInfo(plate.gameObject()));
}

void UIReplay_PlayerDeck::Setup(const MatchBrain* player) {
  // Drops the kept scores of both sides, even when the panel is being emptied, so the first score
  // after a new binding is counted afresh.
  ReplayTerritory::Reset();
  player_ = player;
  gameObject()->SetActive(player != nullptr);
  // The rest keeps its old state for an empty panel; Update stops on the null player before it
  // reads any of it.
  if (player == nullptr) return;
  card_deck_ = player->card_deck();
  // Taken now because UpdateCardDeck at the end fills the slots for this very revision. Update
  // then rebuilds them only after the number moves again.
  card_deck_revision_ = card_deck_ != nullptr ? card_deck_->deck_revision() : 0;
  if (item_card_source != nullptr) item_card_source->gameObject()->SetActive(false);
  if (text_burning_hp != nullptr) text_burning_hp->gameObject()->SetActive(false);
  if (info != nullptr) SetupInfo(*info, *player);
  if (item_hero != nullptr) item_hero->Setup(player->hero());
  if (item_hero_skill != nullptr) item_hero_skill->Setup(player->hero());
  if (item_return != nullptr) item_return->Setup(player->hero());
  if (text_user_name != nullptr) text_user_name->set_text(ShownPlayerName(player->user_data().name));
  SetProfileIcon(icon_profile, player->player_icon());
  if (status != nullptr) status->Setup(player);
  // The slots and the status are handed to the panel's drive after they are bound to the member.
  DriveMemberWidgets();
  pre_player_hp_ratio_ = 1.0f;
  // These resets make the first refresh write its texts: no health counts as shown, -1 stands for
  // no score, and a due time of 0 has already passed.
  hall_hp_shown_ = false;
  shown_score_ = -1;
  next_update_score_ = 0.0f;
  sudden_death_mode_ = false;
  if (item_hero != nullptr && item_hero->icon_random != nullptr) {
    item_hero->icon_random->gameObject()->SetActive(player->user_data().random_hero);
  }
  UpdateCardDeck();
}

void UIReplay_PlayerDeck::SetupHeroEdge(int32_t edge_level) {
  if (item_hero != nullptr) item_hero->SetupEdge(edge_level);
}

void UIReplay_PlayerDeck::OnFrameAnimation() {
  if (item_hero != nullptr) item_hero->OnEdgeAnimation();
}

void UIReplay_PlayerDeck::SetRandomCard(int32_t index) {
  // The bound is the number of slots made so far, so an index that comes before the slots exist is
  // ignored. The default spell's slot is not in this list.
  if (index < 0 || index >= static_cast<int32_t>(item_card_list_.size())) return;
  UIReplay_PlayerDeck_Item_Card* item = item_card_list_[static_cast<size_t>(index)];
  if (item->icon_random != nullptr) item->icon_random->gameObject()->SetActive(true);
}

void UIReplay_PlayerDeck::UpdateCardDeck() {
  if (card_deck_ == nullptr) return;
  // Entries hold pointers to cards, so they are emptied before the slots are bound again;
  // otherwise a card that left its slot would still be followed.
  driven_.clear();
  const bool team = MatchType() == kTeamMatch;
  const int32_t n = team ? kTeamDeckCount : static_cast<int32_t>(RefMatchConfig::GetValue(Const::MatchConfig_DeckCount));
  for (int32_t i = 0; i < n && i < MatchCardDeck::kSlotCount; ++i) {
    // Slots are made only where the list is too short and are reused afterwards: with n = 4 the
    // first call makes four, the next makes none.
    if (static_cast<int32_t>(item_card_list_.size()) <= i) {
      // Without a source or a root no slot can be made, and the default spell below is left out as
      // well.
      if (item_card_source == nullptr || item_card_root == nullptr) return;
      auto* item = GameObjectCache::Make(*item_card_source, &item_card_root->transform(), kCacheTypeNormal);
      item->gameObject()->SetActive(true);
      item_card_list_.push_back(item);
    }
    item_card_list_[static_cast<size_t>(i)]->Setup(card_deck_->card(i));
    DriveCardSlot(item_card_list_[static_cast<size_t>(i)]);
  }
  // The default spell is the card just after the deck's n: with n = 4 it is card(4), provided the
  // deck has that many slots.
  if (!team && item_default_spell != nullptr && n < MatchCardDeck::kSlotCount) {
    item_default_spell->Setup(card_deck_->card(n));
    DriveCardSlot(item_default_spell);
  }
}

void UIReplay_PlayerDeck::DriveCardSlot(UIReplay_PlayerDeck_Item_Base* slot) {
  slot->DriveFromPanel();
  // An empty slot has nothing to follow until it is bound again.
  if (const MatchCard* card = slot->card()) driven_.push_back(DrivenSlot{slot, card, card->revision(), false});
}

void UIReplay_PlayerDeck::FollowCardSlots(bool all) {
  for (DrivenSlot& d : driven_) {
    const int32_t revision = d.card->revision();
    // A slot is passed over only when nothing forces a refresh: neither owner nor deck moved, its
    // card is unchanged and no earlier change is owed.
    if (!all && !d.missed && revision == d.card_revision) continue;
    // Recorded even for a hidden slot, which is why `missed` is needed. If the card goes from 5 to
    // 6 while the slot is hidden, the numbers match on the next pass, but the flag keeps the slot
    // in the loop until it shows and follows.
    d.card_revision = revision;
    // A slot runs only while it shows, as in its own pass.
    d.missed = !d.slot->enabledInScene();
    if (!d.missed) d.slot->Follow();
  }
}

std::array<UIReplay_PlayerDeck_Item_Base*, 3> UIReplay_PlayerDeck::MemberSlots() const {
  // Entries can be null, so each caller tests them.
  return {item_hero, item_hero_skill, item_return};
}

void UIReplay_PlayerDeck::DriveMemberWidgets() {
  for (UIReplay_PlayerDeck_Item_Base* slot : MemberSlots()) {
    if (slot != nullptr) slot->DriveFromPanel();
  }
  if (status != nullptr) status->DriveFromPanel();
}

// Each looks as in its own pass, and only while it shows.
void UIReplay_PlayerDeck::FollowMember() {
  for (UIReplay_PlayerDeck_Item_Base* slot : MemberSlots()) {
    if (slot != nullptr && slot->enabledInScene()) slot->Follow();
  }
  if (status != nullptr && status->enabledInScene()) status->Follow();
}

void UIReplay_PlayerDeck::Update() {
  if (player_ == nullptr) return;
  // Comes before the deck check, so hero and status keep moving for a member without a card deck.
  FollowMember();
  if (card_deck_ == nullptr) return;
  // The slots' own count moves when a card comes into or leaves a slot.
  if (card_deck_->deck_revision() != card_deck_revision_) {
    // The rebuild has to come before FollowCardSlots, so that the pass walks the cards now in the
    // slots.
    card_deck_revision_ = card_deck_->deck_revision();
    UpdateCardDeck();
  }
  const int32_t owner_revision = player_->revision();
  const int32_t deck_revision = card_deck_->revision();
  // A change in the owner or in the deck as a whole can alter how any card shows, so it refreshes
  // every slot and not just those whose own card moved.
  const bool all = owner_revision != driven_owner_revision_ || deck_revision != driven_deck_revision_;
  driven_owner_revision_ = owner_revision;
  driven_deck_revision_ = deck_revision;
  FollowCardSlots(all);
  const float now = Now();
  if (now >= next_update_score_) {
    next_update_score_ = now + kScoreSeconds;
    UpdateScore();
    if (sudden_death_mode_) UpdateTownHallHp();
  }
  const MatchManager* match = MatchManager::instance();
  // Tested after the timed block, so on the frame sudden death begins the health is written once,
  // here; later writes come with the score's second. The flag holds until the next Setup.
  if (match != nullptr && match->sudden_death_mode() && !sudden_death_mode_) {
    sudden_death_mode_ = true;
    if (text_burning_hp != nullptr) {
      text_burning_hp->gameObject()->SetActive(true);
      UpdateTownHallHp();
    }
  }
}

// Written only when the score moved: an idle second formats nothing.
void UIReplay_PlayerDeck::UpdateScore() {
  if (text_score == nullptr) return;
  const int32_t score = ReplayTerritory::TeamScore(player_->team_type());
  // Compared in thousandths, finer than the text: a move from 456 to 457 passes this test although
  // both read 45%.
  if (score == shown_score_) return;
  shown_score_ = score;
  text_score->set_text(ReplayTexts::Score(score));
}

void UIReplay_PlayerDeck::UpdateTownHallHp() {
  const BaseActor* hall = player_->town_hall_actor();
  // With no hall to read, the last health shown stays on screen.
  if (hall == nullptr || text_burning_hp == nullptr) return;
  const float target =
      ReplayTexts::HallHealthTarget(static_cast<float>(hall->hp()), static_cast<float>(hall->hp_max()));
  // The same health counts again only the first time it is shown.
  if (hall_hp_shown_ && target == pre_player_hp_ratio_) return;
  hall_hp_shown_ = true;
  // With a counter on the text the number runs from the last target to the new one; without it the
  // new value is written directly.
  if (auto* count = text_burning_hp->gameObject()->GetComponent<NumberCount>()) {
    count->duration = kHallCountSeconds;
    count->StartCount(pre_player_hp_ratio_, target, "{0}<size=19>%</size>", "F1", nullptr);
  } else {
    text_burning_hp->set_text(ReplayTexts::HallHealth(target));
  }
  // Stored only after the count has started, because the old value is its starting point: from
  // 80.0 to 75.5 the count needs 80.0 first, and then 75.5 is kept for the next one.
  pre_player_hp_ratio_ = target;
}
