#include "ui/battle/emotion/UIEmotionBoard.h"
#include "ui/battle/status/UIPlayerStatus.h"

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "match/brain/MatchBrain.h"
#include "match/session/MatchManager.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/constants/ConstKeys.h"
#include "ui/framework/sound/SoundControl.h"
#include "ui/battle/emotion/UIEmotionBubble.h"
#include "ui/battle/BattleHudHooks.h"
#include "ui/battle/emotion/UIEmotion_Item.h"
#include "userdata/LocalPref.h"
#include "userdata/managers/cosmetics/EmoticonInfo.h"
#include "userdata/managers/cosmetics/EmoticonManager_Client.h"

void UIEmotionBoard::InitSingleton() {
  UISingleton<UIEmotionBoard>::InitSingleton();
  gameObject()->SetActive(false);
}

void UIEmotionBoard::PrepareBattle() {
  MatchManager* m = MatchManager::instance();
  Bind(m != nullptr ? m->player() : nullptr);
  gameObject()->SetActive(false);
  // The block lasts for one match: until the result screen clears it on
  // leaving, a new match starts unblocked.
  InitEmotionBlock();
}

bool UIEmotionBoard::blocked() { return LocalPref::has_instance() && LocalPref::getBool(Const::PrefID_BlockEmotion, false); }

namespace {
void PlayUI(int32_t id) {
  if (SoundControl* sound = SoundControl::instance()) sound->PlayUISound(id, 1);
}
}  // namespace

// The board stays shut while the tutorial still has steps to play.
void UIEmotionBoard::Show() {
  if (BattleHudHooks::TutorialRemains()) return;
  if (!new_emoticon_init_) SetupEmoticon();
  DrawLines();
  PlayUI(Const::UISound_Deck);
  UIBase::Show();
  if (img_check_emotion_block != nullptr) img_check_emotion_block->gameObject()->SetActive(blocked());
}

void UIEmotionBoard::OnClose() {
  PlayUI(Const::UISound_Default_Touch01);
  Hide();
}

// A choice closes the board even when the lock drops it.
void UIEmotionBoard::OnBtnEmotion(int32_t index) {
  OnSelectEmotion(index);
  OnClose();
}

void UIEmotionBoard::OnBtnUnitEmotion(int32_t index) {
  if (index < 0 || static_cast<size_t>(index) >= new_emoticon.size()) return;
  const UIEmotion_Item* holder = new_emoticon[static_cast<size_t>(index)];
  const EmoticonInfo* info = holder != nullptr ? holder->emoticon_info() : nullptr;
  if (info == nullptr) return;
  OnSelectEmoticon(info->emoticon_id());
  OnClose();
}

void UIEmotionBoard::OnBtnEmotionBlock() {
  PlayUI(Const::UISound_Default_Touch01);
  const bool now = !blocked();
  if (LocalPref::has_instance()) LocalPref::setBool(Const::PrefID_BlockEmotion, now);
  if (img_check_emotion_block != nullptr) img_check_emotion_block->gameObject()->SetActive(now);
}

void UIEmotionBoard::InitEmotionBlock() {
  new_emoticon_init_ = false;
  if (img_check_emotion_block != nullptr) img_check_emotion_block->gameObject()->SetActive(false);
  if (LocalPref::has_instance()) LocalPref::setBool(Const::PrefID_BlockEmotion, false);
}

// The equipped emoticons in slot order; holders past them stay empty.
void UIEmotionBoard::SetupEmoticon() {
  const std::vector<EmoticonInfo*> equipped = EmoticonManager_Client::instance().list_use_emoticon();
  emoticons_shown_ = 0;
  for (size_t i = 0; i < new_emoticon.size(); ++i) {
    UIEmotion_Item* holder = new_emoticon[i];
    if (holder == nullptr) continue;
    EmoticonInfo* info = i < equipped.size() ? equipped[i] : nullptr;
    if (info == nullptr) {
      holder->SetupEmpty();
      continue;
    }
    holder->Setup(info, UIEmotion_Item::kLayoutBoard, 0.0f);
    if (holder->gameObject()->activeSelf() && holder->emoticon_info() != nullptr) ++emoticons_shown_;
  }
  if (tr_new_root != nullptr) tr_new_root->SetActive(emoticons_shown_ > 0);
  new_emoticon_init_ = true;
}

// The buttons read the lines of the player's own hero.
void UIEmotionBoard::DrawLines() {
  if (player_ == nullptr) return;
  const int32_t hero = UIEmotionBubble::SpeakingHero(*player_);
  for (size_t i = 0; i < txt_lines.size(); ++i) {
    if (txt_lines[i] != nullptr) txt_lines[i]->set_text(UIEmotionBubble::LineText(hero, static_cast<int32_t>(i) + 1));
  }
}

bool UIEmotionBoard::locked() const { return unlock_time_ >= 0.0f && Now() < unlock_time_; }

bool UIEmotionBoard::Send(int32_t kind, int32_t id) {
  // A number of 100 or more would read as another kind when applied.
  if (player_ == nullptr || locked() || id < 0 || id > kMaxExpression) return false;
  player_->TrySendEmotion(kind, id);
  // Before the start the choice only shows here: nothing went out, so the
  // button is not rested.
  const MatchManager* match = MatchManager::instance();
  if (match == nullptr || !match->is_match_started()) return true;
  unlock_time_ = Now() + kLockSeconds;
  // The panel's emotion button rests as long.
  if (UIPlayerStatus* status = UIPlayerStatus::instance()) status->SetActivatgeEmotionBtn();
  return true;
}

float UIEmotionBoard::Now() {
  const engine::Engine* e = engine::Engine::Current();
  return e != nullptr ? e->time().time() : 0.0f;
}
