// The result's reward pieces beside the gauges: the slot this match earned,
// the card-pack tooltip's lines, a defeat's slot applied to the player, the
// practice panel, the banners of quests done in the match, the statistics
// button and the result's sounds.

#include <algorithm>

#include "engine/Engine.h"
#include "engine/NameHash.h"
#include "engine/animation/Animator.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "refdata/config/RefCommonConfig.h"
#include "refdata/constants/Const.h"
#include "refdata/constants/GameConstConfig.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/popup/UIPopupRoot.h"
#include "ui/framework/sound/SoundControl.h"
#include "ui/framework/widgets/reward/UIMatchReward_Item.h"
#include "ui/screens/match/result/UIMatchOver.h"
#include "userdata/UserDataManager.h"
#include "userdata/match/MatchEndSecondAckMember.h"
#include "userdata/quests/UserQuest.h"

namespace {

constexpr int32_t kSingle = 9;
constexpr float kBannerGap = 2.0f;
constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kRed{0.92f, 0.25f, 0.22f, 1};

void SetActive(engine::GameObject* o, bool active) {
  if (o != nullptr) o->SetActive(active);
}
void SetText(engine::Text* t, const std::string& s) {
  if (t != nullptr) t->set_text(s);
}
std::string ConfigNumber(int32_t key) {
  return std::to_string(static_cast<int32_t>(RefCommonConfig::GetValue(key)));
}

}  // namespace

void UIMatchOver::PlayResultSound(int32_t id) const {
  if (hooks().play_sound) {
    hooks().play_sound(id);
  } else if (SoundControl* sound = SoundControl::instance()) {
    sound->PlayUISound(id, 1);
  }
}

void UIMatchOver::PlayRewardSound() { PlayResultSound(Const::UISound_Default_GoldGet); }

// The won slot shows in the card-pack row, its pack hidden until the gauge
// completes one; without a slot the row's icon is the quest pack's.
void UIMatchOver::SetupRewardSlot(const MatchView& view, const ResultNumbers::Member& numbers) {
  if (view.match_type == kSingle || match_reward_slot == nullptr) return;
  engine::Image* icon = match_reward_slot->icon_reward;
  if (numbers.reward_slot != nullptr) {
    match_reward_slot->Setup(numbers.reward_slot);
    SetActive(icon != nullptr ? icon->gameObject() : nullptr, false);
  } else if (icon != nullptr) {
    icon->set_sprite("icon_cardpack_quest01");
  }
}

void UIMatchOver::SetupPieceTootip() {
  SetActive(tr_tooltip, false);
  SetText(txt_rank_piece_reward,
          StringManager::FormatUIString("WIN_REWARD_DESC_1", {ConfigNumber(GameConst::ConfigKey::reward_card_pack_point_win_ranked)}));
  SetText(txt_casual_piece_reward,
          StringManager::FormatUIString("WIN_REWARD_DESC_2", {ConfigNumber(GameConst::ConfigKey::reward_card_pack_point_win_casual)}));
  SetText(txt_lose_piece_reward, StringManager::FindUIString("WIN_REWARD_DESC_3"));
  SetText(txt_info_desc, StringManager::FindUIString("WIN_REWARD_DESC_4"));
}

// After a defeat a slot may still have been earned: the member's sync data
// brings it to the player's records.
void UIMatchOver::InitGaugeValue() {
  if (is_win_ || is_replay_ || !match_end_ack_second_) return;
  const ResultNumbers::Member numbers = ResultNumbers::Read(*match_end_ack_second_, view_.member_id);
  if (!numbers.has_reward_slot || numbers.entry == nullptr || !numbers.entry->sync_data) return;
  if (hooks().apply_sync_data) hooks().apply_sync_data(*numbers.entry->sync_data);
}

void UIMatchOver::UIResultProductCard::Setup(const std::string& sprite) {
  if (sprite.empty()) {
    SetActive(tr_parent, false);
    return;
  }
  if (icon_card != nullptr) icon_card->set_sprite(sprite);
  SetActive(tr_parent, true);
}

// The practice result: the deck played, the stage and its difficulty, clear
// or defeat, then the card-pack gauge.
void UIMatchOver::SetupMatch_SingleMode(const MatchView& view) {
  bool ended = false;
  for (size_t i = 0; i < single_product_card.size(); ++i) {
    ended = ended || i >= view.deck_icons.size() || view.deck_icons[i].empty();
    single_product_card[i].Setup(ended ? std::string() : view.deck_icons[i]);
  }
  static constexpr const char* kDifficulty[] = {"MODE_PRACTICE_DIFFICULTY_1", "MODE_PRACTICE_DIFFICULTY_2",
                                                "MODE_PRACTICE_DIFFICULTY_3"};
  if (view.practice_level >= 1 && view.practice_level <= 3) {
    SetText(txt_single_stage_name,
            StringManager::FormatUIString("MODE_PRACTICE_MATCHING",
                                          {std::to_string(view.practice_stage),
                                           StringManager::FindUIString(kDifficulty[view.practice_level - 1])}));
  } else if (view.practice_level == 4) {
    SetText(txt_single_stage_name, StringManager::FindUIString("MODE_PRACTICE_STAGE_SPECIAL"));
  }
  if (txt_single_result != nullptr) {
    txt_single_result->set_text(StringManager::FindUIString(is_win_ ? "BATTLE_RESULT_CLEAR" : "BATTLE_RESULT_DEFEAT"));
    txt_single_result->set_color(is_win_ ? kWhite : kRed);
  }
  PlayResultSound(is_win_ ? Const::UISound_Battle_End_Win : Const::UISound_Battle_End_Lose);
  PlayResultSound(is_win_ ? Const::UISound_Ingame_System_Victory : Const::UISound_Ingame_System_Defeat);
  ProcessPieceGauge();
  if (animator != nullptr) animator->SetTrigger(engine::NameHash("single"));
  EnableBackButton();
}

// Issued quests not yet seen get a banner each, two seconds apart, then the
// achievements completed and the daily castle quests after them.
void UIMatchOver::CheckQuestProgress() {
  int32_t banners = 0;
  UIPopupRoot* popups = UIPopupRoot::instance();
  for (const std::shared_ptr<UserQuest>& quest : UserDataManager::instance().quest_list()) {
    if (quest == nullptr || !quest->Issued() || quest->IsConfirmd()) continue;
    if (popups != nullptr) popups->SpawnNotiBanner(std::shared_ptr<const UserQuest>(quest), kBannerGap * banners);
    ++banners;
    quest->Issued(false);
    quest->IsConfirmd(true);
  }
  const int32_t achievements = hooks().check_achievements ? hooks().check_achievements(banners) : 0;
  if (hooks().daily_quest_banners) hooks().daily_quest_banners(kBannerGap * static_cast<float>(banners + achievements));
}

void UIMatchOver::OnBtnBattleInfo() {
  PlayResultSound(Const::UISound_Default_Touch01);
  if (hooks().open_battle_info) hooks().open_battle_info();
}

// Every picture under `root` from clear to full on the real-time clock.
engine::Routine UIMatchOver::FadeIn(engine::GameObject* root, float seconds) {
  if (root == nullptr) co_return;
  std::vector<engine::Image*> images = root->GetComponentsInChildren<engine::Image>(true);
  const auto alpha = [&images](float a) {
    for (engine::Image* image : images) {
      engine::Color c = image->color();
      c.a = a;
      image->set_color(c);
    }
  };
  alpha(0.0f);
  float t = 0.0f;
  while (t < seconds) {
    co_await engine::NextFrame();
    engine::Engine* e = engine::Engine::Current();
    t += e != nullptr ? e->time().unscaledDeltaTime() : seconds;
    alpha(std::min(1.0f, t / seconds));
  }
  alpha(1.0f);
}
