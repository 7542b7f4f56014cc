#include "tools/client/ClientPlayer.h"

#include <algorithm>
#include <chrono>

#include "actors/BaseActor.h"
#include "engine/Engine.h"
#include "engine/rendering/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "field/Field.h"
#include "match/brain/MatchBrain.h"
#include "match/cards/MatchCard.h"
#include "match/session/MatchManager.h"
#include "refdata/strings/StringManager.h"
#include "ui/battle/carddeck/UICardDeck.h"
#include "ui/battle/carddeck/UICardDeck_Item.h"
#include "ui/screens/cardpacks/UICardPack_Item.h"
#include "ui/screens/collection/heroes/UIHeroWinComplete.h"
#include "ui/screens/collection/result/UIUpgradeComplete.h"
#include "ui/screens/cardpacks/UIOpenCardPack.h"
#include "ui/screens/match/result/UIMatchOver.h"
#include "ui/screens/match/search/UISearchOpponent.h"
#include "ui/screens/match/team/UISelectTeamMatch.h"
#include "ui/screens/lobby/battle/MainBattle_BattleButton.h"
#include "ui/screens/tutorial/UITargetLock.h"
#include "ui/screens/tutorial/UITutorial_TEST.h"
#include "ui/screens/lobby/battle/UIMainBattle.h"
#include "ui/framework/popup/UIPopup.h"
#include "ui/framework/popup/UIPopupRoot.h"
#include "ui/framework/popup/UIPopup_Button.h"
#include "ui/screens/startup/UIStartup.h"
#include "ui/screens/stats/rankup/UIRankUp.h"
#include "ui/screens/stats/season/UISeasonEnd.h"
#include "ui/screens/stats/season/UISeasonEndChallenge.h"
#include "userdata/UserDataManager.h"

namespace {

// Frames between two taps: long enough for an opening popup to take input.
constexpr int kTapPause = 30;
// Frames a player reads a presentation that waits for its tap (a rank-up,
// a hero's new edge) before tapping on.
constexpr int kReadFrames = 90;

bool Active(const engine::GameObject* o) { return o != nullptr && o->activeInHierarchy(); }

engine::GameObject* ButtonOf(engine::GameObject* mark) { return mark != nullptr ? mark->parent() : nullptr; }

engine::GameObject* Child(engine::GameObject& parent, const std::string& name) {
  for (int i = 0; i < parent.childCount(); ++i) {
    if (parent.GetChild(i)->name() == name) return parent.GetChild(i);
  }
  return nullptr;
}

UIPopup* OpenPopup() {
  UIPopupRoot* popups = UIPopupRoot::instance();
  if (popups == nullptr) return nullptr;
  for (int i = popups->gameObject()->childCount() - 1; i >= 0; --i) {
    engine::GameObject* child = popups->gameObject()->GetChild(i);
    auto* popup = child->GetComponent<UIPopup>();
    if (popup != nullptr && child->activeSelf() && popup != popups->popup_source && popup != popups->popup_review_source) {
      return popup;
    }
  }
  return nullptr;
}

// The search screen or the result lies over the lobby.
bool LobbyCovered() {
  const UISearchOpponent* search = UISearchOpponent::instance();
  const UIMatchOver* result = UIMatchOver::instance();
  return (search != nullptr && Active(search->gameObject())) || (result != nullptr && Active(result->gameObject()));
}

// A season that ends this close to now holds the next battle: the lobby
// sends its refresh only while no search runs, and a headless run plays
// faster than the clock the season is timed by.
constexpr auto kSeasonEndWait = std::chrono::seconds(10);

bool SeasonEndsSoon(UserDataManager::SeasonKind kind) {
  const auto remain = UserDataManager::instance().RemainNextSeasonTime(kind);
  return remain < kSeasonEndWait && remain > -kSeasonEndWait;
}

template <class Presentation>
bool Presenting(const Presentation* p) {
  return p != nullptr && (p->is_product || Active(p->gameObject()));
}

// A season-end presentation is due, waited for or showing.
bool SeasonEndPending() {
  if (Presenting(UISeasonEnd::instance()) || Presenting(UISeasonEndChallenge::instance())) return true;
  if (!UserDataManager::is_instance_created()) return false;
  return SeasonEndsSoon(UserDataManager::kLeague) || SeasonEndsSoon(UserDataManager::kChallenge);
}

// The screen button of a showing presentation once it takes a tap.
template <class Presentation>
engine::GameObject* TappableScreen(Presentation* p) {
  if (p == nullptr || !Active(p->gameObject()) || p->btn_screen == nullptr || !p->btn_screen->interactable()) {
    return nullptr;
  }
  return p->btn_screen->gameObject();
}

}  // namespace

bool ClientPlayer::season_end_pending() const { return battle_ && SeasonEndPending(); }

// The team choice's Quick start once the choice shows, else the lobby's
// 3v3 button that opens it.
bool ClientPlayer::TapTeamQuickStart(MainBattle_BattleButton* panel) {
  UISelectTeamMatch* choice = UISelectTeamMatch::instance();
  if (choice != nullptr && Active(choice->gameObject())) {
    engine::GameObject* inside = Child(*choice->gameObject(), "Panel");
    engine::GameObject* quick = inside != nullptr ? Child(*inside, "QuickStart") : nullptr;
    const auto* button = quick != nullptr ? quick->GetComponent<engine::Button>() : nullptr;
    if (button == nullptr || !button->interactable() || !Tap(quick)) return false;
    ++battles_;
    return true;
  }
  if (panel == nullptr || !Active(panel->gameObject()) || panel->btn_3v3_battle == nullptr ||
      !panel->btn_3v3_battle->interactable() || LobbyCovered()) {
    return false;
  }
  return Tap(panel->btn_3v3_battle->gameObject());
}

bool ClientPlayer::hero_edge_pending() const {
  const UIHeroWinComplete* ceremony = UIHeroWinComplete::instance();
  return battle_ && ceremony != nullptr && (ceremony->is_product() || Active(ceremony->gameObject()));
}

// The lobby's presentations after a won battle: the rank-up's screen once
// it takes a tap, the hero edge ceremony's confirm once it shows.
bool ClientPlayer::TapPresentation() {
  engine::GameObject* target = TappableScreen(UIRankUp::instance());
  const UIHeroWinComplete* edge = UIHeroWinComplete::instance();
  if (target == nullptr && edge != nullptr && Active(edge->gameObject()) && Active(edge->tr_btn_confirm)) {
    target = edge->tr_btn_confirm;
  }
  if (target == nullptr) {
    read_frames_ = 0;
    return false;
  }
  if (++read_frames_ < kReadFrames) return true;
  read_frames_ = 0;
  Tap(target);
  return true;
}

bool ClientPlayer::TapSeasonEnd() {
  engine::GameObject* screen = TappableScreen(UISeasonEnd::instance());
  if (screen == nullptr) screen = TappableScreen(UISeasonEndChallenge::instance());
  return screen != nullptr && Tap(screen);
}

bool ClientPlayer::Tap(const engine::GameObject* target) {
  if (!Active(target)) return false;
  const auto* rect = target->GetComponent<engine::RectTransform>();
  if (rect == nullptr) return false;
  const auto corners = rect->GetWorldCorners();
  engine_.input().BeginTouch(1, {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
  touching_ = true;
  cooldown_ = kTapPause;
  return true;
}

// The tutorial's lock lets touches through its highlight only: a player
// follows its finger and taps there.
bool ClientPlayer::TapTutorialHighlight() {
  const UITargetLock* lock = UITargetLock::instance();
  return lock != nullptr && lock->tr_rect != nullptr && Tap(lock->tr_rect->gameObject());
}

// A pack being revealed: its cards turned over one by one where they lie
// (as the tutorial's marker shows), then touches on the screen below them
// fly them away and close it.
bool ClientPlayer::TapCardPackReveal() {
  // A new card turned over is shown on its own first; its OK takes the player back.
  const UIUpgradeComplete* shown = UIUpgradeComplete::instance();
  if (shown != nullptr && Active(shown->gameObject()) && !shown->presenting() && shown->btn_ok != nullptr &&
      shown->btn_ok->interactable() && Tap(shown->btn_ok->gameObject())) {
    return true;
  }
  const UIOpenCardPack* packs = UIOpenCardPack::instance();
  if (packs == nullptr || !Active(packs->gameObject()) || !Active(packs->tr_page[1])) return false;
  const engine::Button* screen = packs->btn_screen;
  if (screen == nullptr || !screen->interactable()) return false;
  for (const UICardPack_Item* item : packs->ListCardPack()) {
    if (item != nullptr && item->FlipState() == UICardPack_Item::kFaceDown && Active(item->gameObject())) {
      return Tap(item->gameObject());
    }
  }
  const auto* rect = screen->gameObject()->GetComponent<engine::RectTransform>();
  if (rect == nullptr) return false;
  const auto corners = rect->GetWorldCorners();
  constexpr float kBelowTheCards = 0.08f;
  return TapScreen({(corners[0].x + corners[2].x) / 2, corners[0].y + (corners[2].y - corners[0].y) * kBelowTheCards});
}

bool ClientPlayer::TapScreen(Vector2f at) {
  engine_.input().BeginTouch(1, at);
  touching_ = true;
  cooldown_ = kTapPause;
  return true;
}

// Free play: a card of the hand, then a cell a little before the player's
// town hall, towards the middle of the field; the hand's slots in turn.
bool ClientPlayer::PlayFreely() {
  const MatchManager* match = MatchManager::instance();
  const MatchBrain* player = match != nullptr ? match->player() : nullptr;
  const BaseActor* hall = player != nullptr ? player->town_hall_actor() : nullptr;
  const engine::Camera* camera = engine::Camera::main(engine_);
  const UICardDeck* hand = UICardDeck::instance();
  const Field* field = Field::instance();
  if (hall == nullptr || camera == nullptr || hand == nullptr || field == nullptr || !match->start_game()) return false;
  if (card_taken_) {
    card_taken_ = false;
    const Vector3f from = camera->WorldToScreenPoint(hall->transform().position());
    const Vector3f middle = camera->WorldToScreenPoint(field->transform().position());
    constexpr float kAhead = 0.35f;
    return TapScreen({from.x + (middle.x - from.x) * kAhead, from.y + (middle.y - from.y) * kAhead});
  }
  const int slots = std::min<int>(hand->ConfigDeckCount(), static_cast<int>(hand->items.size()));
  for (int tried = 0; tried < slots; ++tried) {
    const UICardDeck_Item* item = hand->items[static_cast<size_t>(free_slot_ % slots)];
    ++free_slot_;
    if (item != nullptr && item->slot.card != nullptr && Tap(item->gameObject())) {
      card_taken_ = true;
      return true;
    }
  }
  return false;
}

std::optional<Vector2f> ClientPlayer::FieldHighlightSpot(const engine::Engine& engine) {
  const UITargetLock* lock = UITargetLock::instance();
  const MatchManager* match = MatchManager::instance();
  const MatchBrain* player = match != nullptr ? match->player() : nullptr;
  const BaseActor* hall = player != nullptr ? player->town_hall_actor() : nullptr;
  const engine::Camera* camera = engine::Camera::main(engine);
  if (lock == nullptr || lock->tr_target != nullptr || lock->tr_rect == nullptr || !Active(lock->tr_rect->gameObject()) ||
      hall == nullptr || camera == nullptr) {
    return std::nullopt;
  }
  const auto corners = lock->tr_rect->GetWorldCorners();
  const Vector3f at = camera->WorldToScreenPoint(hall->transform().position());
  const float x0 = std::min(corners[0].x, corners[2].x), x1 = std::max(corners[0].x, corners[2].x);
  const float y0 = std::min(corners[0].y, corners[2].y), y1 = std::max(corners[0].y, corners[2].y);
  constexpr float kInside = 0.15f;
  const float dx = (x1 - x0) * kInside, dy = (y1 - y0) * kInside;
  return Vector2f{std::clamp(at.x, x0 + dx, x1 - dx), std::clamp(at.y, y0 + dy, y1 - dy)};
}

// A highlight on a hand slot whose card still unlocks waits for it (the
// card takes no tap before); one on the field is tapped on the player's side.
bool ClientPlayer::TapBattleHighlight() {
  const UITargetLock* lock = UITargetLock::instance();
  if (lock == nullptr || lock->tr_rect == nullptr || !Active(lock->tr_rect->gameObject())) return false;
  if (lock->tr_target == nullptr) {
    const std::optional<Vector2f> spot = FieldHighlightSpot(engine_);
    return spot.has_value() && TapScreen(*spot);
  }
  const auto* item = lock->tr_target->gameObject()->GetComponent<UICardDeck_Item>();
  if (item != nullptr && item->slot.card != nullptr && item->slot.card->unlock_remain_frame() > 0) return true;
  return TapTutorialHighlight();
}

bool ClientPlayer::FinishingTap() {
  if (touching_) {
    engine_.input().EndTouch(1);
    touching_ = false;
    return true;
  }
  if (cooldown_ > 0) {
    --cooldown_;
    return true;
  }
  return false;
}

void ClientPlayer::StepTutorialBattle() {
  if (FinishingTap()) return;
  if (TapBattleHighlight()) return;
  PlayFreely();
}

bool ClientPlayer::AnswerPopup() {
  UIPopup* popup = OpenPopup();
  if (popup == nullptr || popup->button_list.empty()) return false;
  const std::string title = popup->text_title != nullptr ? popup->text_title->text() : std::string();
  const std::string yes = StringManager::FindUIString("POPUP_DOWNLOAD_BTN_YES");
  if (title == StringManager::FindUIString("POPUP_DOWNLOAD_TITLE")) {
    for (UIPopup_Button* button : popup->button_list) {
      if (button->button_text != nullptr && button->button_text->text() == yes) return Tap(button->gameObject());
    }
  }
  ++failure_popups_;
  last_failure_ = title + ": " + (popup->text_desc != nullptr ? popup->text_desc->text() : std::string());
  return Tap(popup->button_list.front()->gameObject());
}

bool ClientPlayer::AnswerConsent() {
  UIStartup* s = UIStartup::instance();
  if (s == nullptr || !Active(s->gameObject())) return false;
  if (Active(s->tr_app_transfer_guide)) {
    return Tap(Child(*s->tr_app_transfer_guide, "Confirm"));
  }
  if (Active(s->tr_new_agreement_base)) {
    if (!Active(s->icon_check_new[4])) return Tap(ButtonOf(s->icon_check_new[4]));
    return Tap(Child(*s->tr_new_agreement_base, "Confirm"));
  }
  if (Active(s->tr_gdpr_agreement)) {
    if (Active(s->tr_drop_down_root)) return false;
    if (!Active(s->icon_gdpr_check)) return Tap(ButtonOf(s->icon_gdpr_check));
    if (s->btn_gdpr_confirm != nullptr && s->btn_gdpr_confirm->interactable()) {
      return Tap(s->btn_gdpr_confirm->gameObject());
    }
  }
  return false;
}

void ClientPlayer::Step() {
  if (FinishingTap()) return;
  if (AnswerPopup() || AnswerConsent()) return;
  if (!battle_) return;
  if (TapTutorialHighlight() || TapCardPackReveal()) return;
  UIMatchOver* result = UIMatchOver::instance();
  if (tutorial_retry_ && result != nullptr && result->btn_rematch != nullptr && Active(result->btn_rematch->gameObject()) &&
      result->btn_rematch->interactable() && result->btn_ok != nullptr && Active(result->btn_ok->gameObject())) {
    if (Tap(result->btn_rematch->gameObject())) tutorial_retry_ = false;
    return;
  }
  if (result != nullptr && result->btn_ok != nullptr && Active(result->btn_ok->gameObject()) &&
      result->btn_ok->interactable()) {
    if (Tap(result->btn_ok->gameObject())) result_confirmed_ = true;
    return;
  }
  // The season-end presentations are watched and tapped through first.
  if (TapSeasonEnd() || SeasonEndPending()) return;
  if (TapPresentation() || hero_edge_pending()) return;
  UIMainBattle* page = UIMainBattle::instance();
  MainBattle_BattleButton* panel = page != nullptr ? page->mainbattle_battlebutton : nullptr;
  // Back in the lobby, with the start open again, for the next battle;
  // while the tutorial leads, only through its highlight.
  const UITutorial_TEST* tutorial = UITutorial_TEST::instance();
  if (tutorial != nullptr && tutorial->IsRemainTutorialStep()) return;
  if (friendship_ && battles_ < battle_limit_) {
    bool last = false;
    engine::GameObject* next = client_friendship::NextTap(*friendship_, last);
    if (next != nullptr && Tap(next) && last) ++battles_;
    return;
  }
  if (team_ && battles_ < battle_limit_ && TapTeamQuickStart(panel)) return;
  if (!team_ && battles_ < battle_limit_ && panel != nullptr && Active(panel->gameObject()) &&
      panel->btn_start != nullptr && panel->btn_start->interactable() && !LobbyCovered()) {
    if (Tap(panel->btn_start->gameObject())) ++battles_;
  }
}
