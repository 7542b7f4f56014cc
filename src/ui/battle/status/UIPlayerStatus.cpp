/*
 * Draws the local player's mana, castle tier, population and grade, and runs the emotion and
 * recording buttons. PrepareBattle picks the player and the normal or 3v3 layout, and everything
 * later relies on that choice. From then on Update polls two change counters: the player's drives
 * mana and tier, the deck's drives population. A changed population limit takes a longer way,
 * since its text may be written only when the hand's animation calls back into RefreshPopuluation.
 */
#include "ui/battle/status/UIPlayerStatus.h"

#include <string>

#include "engine/NameHash.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "foundation/util/NumberFormat.h"
#include "match/brain/MatchBrain.h"
#include "match/cards/MatchCardDeck.h"
#include "match/session/MatchManager.h"
#include "ui/battle/carddeck/HandMatch.h"
#include "ui/framework/widgets/count/NumberCount.h"
#include "engine/Engine.h"
#include "engine/ui/widgets/Button.h"
#include "match/services/MatchPresentation.h"
#include "refdata/IconData.h"
#include "refdata/RefRows.h"
#include "refdata/account/RefGMAccount.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/constants/ConstKeys.h"
#include "refdata/match/RefMatchConfig.h"
#include "refdata/strings/StringManager.h"
#include "ui/battle/emotion/UIEmotionBoard.h"
#include "ui/battle/panels/UIBattleGameMenu.h"
#include "ui/battle/panels/UIRecord_Option.h"
#include "ui/framework/widgets/icons/Others_IconsData_Manager.h"

namespace {
constexpr int32_t kTierUp = engine::NameHash("tier_up");
}  // namespace

void UIPlayerStatus::PrepareBattle() {
  const MatchManager* match = MatchManager::instance();
  player_ = match != nullptr ? match->player() : nullptr;
  // With the counters at -1, the next Update finds them changed and draws everything; a tier of -1
  // also marks that none has been shown, so the first one appears without its animation.
  brain_revision_ = population_revision_ = castle_tier_ = -1;
  mana_ = 0;
  const int32_t type = hand_match::Type();
  // Practice and challenge matches count no population.
  if (population_base != nullptr)
    population_base->SetActive(type != hand_match::kChallenge && type != hand_match::kSingle);
  // A 3v3 match shows the compact block in place of the normal one.
  team_ = type == hand_match::kTeam;
  // Exactly one of the two blocks is active, and the Draw methods write to that block by the same
  // flag.
  if (normal_root != nullptr) normal_root->SetActive(!team_);
  if (root_3v3 != nullptr) root_3v3->SetActive(team_);
  if (btn_record_mode != nullptr) {
    // On while record mode is on or the recording hides the presentation.
    const UIRecord_Option* options = UIRecord_Option::instance();
    RecordOptionBtnEnabled(options != nullptr && ((options->use_authority() && options->active_option()) ||
                                                  UIRecord_Option::OptionOn(UIRecord_Option::key_index_match_all)));
  }
  // Ends a rest left over from the previous match, so the button starts out usable.
  emotion_rest_left_ = 0.0f;
  if (emotion_button != nullptr) emotion_button->set_interactable(true);
  // Needs player_ and team_ as set above: the first gives the grade, the second the pivot.
  DrawGrade();
}

void UIPlayerStatus::DrawGrade() {
  // Both places go dark first, so a player without a grade row doesn't keep the badge of an
  // earlier match.
  for (engine::GameObject* pivot : tr_user_grade_pivot) {
    if (pivot != nullptr) pivot->SetActive(false);
  }
  const int32_t grade = player_ != nullptr ? player_->user_data().user_grade : 0;
  // Grade 0 means no badge and skips the lookup.
  const RefGMAccount* row = grade != 0 ? RefRows::Probe<RefGMAccount>(grade) : nullptr;
  engine::GameObject* pivot = tr_user_grade_pivot[team_ ? 1 : 0];
  if (row == nullptr || pivot == nullptr) return;
  pivot->SetActive(true);
  // One badge, moved to the place of the kind of match.
  if (icon_user_grade != nullptr) {
    icon_user_grade->transform().SetParent(&pivot->transform(), false);
    const Others_IconsData_Manager* icons = Others_IconsData_Manager::instance();
    const Others_IconsData_Manager::Sprite sprite = icons != nullptr ? icons->GetSNSIcon(row->grade_icon) : nullptr;
    // Without an icon manager or a matching sprite, the row's own icon name is used.
    icon_user_grade->set_sprite(sprite != nullptr ? sprite->name : row->grade_icon);
  }
  if (txt_user_grade != nullptr) {
    txt_user_grade->transform().SetParent(&pivot->transform(), false);
    txt_user_grade->set_text(StringManager::FindUIString(row->grade_name));
  }
}

void UIPlayerStatus::OnClickEmotion() {
  UIEmotionBoard* board = UIEmotionBoard::instance();
  if (board == nullptr) return;
  // The board's active state is the toggle, so a board closed by other means opens again on the
  // next click.
  if (board->gameObject()->activeSelf()) {
    MatchPresentation::current().PlayUISound(Const::UISound_Default_Touch03);
    board->Hide();
    return;
  }
  if (UIBattleGameMenu* menu = UIBattleGameMenu::instance(); menu != nullptr && menu->shown()) menu->Hide();
  MatchPresentation::current().PlayUISound(Const::UISound_Default_Touch01);
  board->Show();
}

void UIPlayerStatus::SetActivatgeEmotionBtn() {
  if (emotion_button != nullptr) emotion_button->set_interactable(false);
  // Sending again during a rest starts the full second over.
  emotion_rest_left_ = kEmotionRestSeconds;
}

void UIPlayerStatus::OnBtnRecordOption() {
  if (UIRecord_Option* options = UIRecord_Option::instance()) options->Show();
}

void UIPlayerStatus::RecordOptionBtnEnabled(bool active_mode_btn) {
  if (btn_record_mode != nullptr) btn_record_mode->set_interactable(active_mode_btn);
}

void UIPlayerStatus::RefreshPopuluation() {
  const MatchCardDeck* deck = player_ != nullptr ? player_->card_deck() : nullptr;
  if (deck == nullptr || txt_population_max_count == nullptr) return;
  // Reads the deck at the moment of the call, not cur_populuation_max_, so an animation that ends
  // late still writes the current limit.
  txt_population_max_count->set_text(NumberFormat::Format(static_cast<float>(deck->population_max()), "0.#"));
}

void UIPlayerStatus::Update() {
  // Runs ahead of the player check, so the button recovers even with no player bound. With 0.01 s
  // left and a 0.016 s frame, the rest falls to -0.006, the button is enabled, and later frames
  // skip this block.
  if (emotion_rest_left_ > 0.0f) {
    emotion_rest_left_ -= engine().time().deltaTime();
    if (emotion_rest_left_ <= 0.0f && emotion_button != nullptr) emotion_button->set_interactable(true);
  }
  if (player_ == nullptr) return;
  if (player_->revision() != brain_revision_) {
    brain_revision_ = player_->revision();
    DrawMana();
    DrawTier();
  }
  const MatchCardDeck* deck = player_->card_deck();
  if (deck != nullptr && deck->revision() != population_revision_) {
    population_revision_ = deck->revision();
    DrawPopulation();
  }
}

void UIPlayerStatus::DrawMana() {
  const int32_t mana = static_cast<int32_t>(player_->mana());
  NumberCount* counter = team_ ? nc_mana_3v3 : nc_mana;
  // Counts from the last target to the new one: after 120, a value of 150 runs from 120 to 150.
  // PrepareBattle resets the start to 0.
  if (counter != nullptr) counter->StartCount(mana_, mana, "{0}", "N0", {});
  mana_ = mana;
}

void UIPlayerStatus::DrawTier() {
  const int32_t tier = player_->tier();
  // A tier below 1 is not stored, so the first real tier still counts as the first one shown.
  if (tier == castle_tier_ || tier < 1) return;
  // Has to be worked out before castle_tier_ is overwritten. Going from 1 to 2 animates; a first
  // sight of tier 3, from -1, only sets the frame.
  const bool tier_up = castle_tier_ >= 1 && tier > 1;
  castle_tier_ = tier;
  const size_t frame = static_cast<size_t>(tier - 1);
  if (tier_up) {
    // The old frame stays behind the new one while the animation plays.
    if (base_tier_before != nullptr && base_tier != nullptr) base_tier_before->set_sprite(base_tier->sprite());
    if (animator_tier != nullptr) animator_tier->SetTrigger(kTierUp);
    ++tier_up_plays_;
  }
  if (txt_tier != nullptr) txt_tier->set_text("Castle Tier " + std::to_string(tier));
  // Comes after the old sprite was copied to base_tier_before. A tier beyond the frame list
  // changes the text but keeps the last frame.
  if (base_tier != nullptr && frame < frame_tier.size()) base_tier->set_sprite(frame_tier[frame]);
}

void UIPlayerStatus::DrawPopulation() {
  const MatchCardDeck& deck = *player_->card_deck();
  const IntFloat limit = deck.population_max();
  const std::string count = NumberFormat::Format(static_cast<float>(deck.population()), "0.#");
  const std::string max = NumberFormat::Format(static_cast<float>(limit), "0.#");
  // The 3v3 block writes its limit directly and returns, so it neither plays the hand's animation
  // nor touches cur_populuation_max_.
  if (team_) {
    if (txt_popula_3v3 != nullptr) {
      txt_popula_3v3->set_text(count + "<size=10><color=#ADADADFF>/</color></size>");
      txt_popula_3v3->set_fontSize(PopulationFont3v3(limit));
    }
    if (txt_popula_3v3_max != nullptr) {
      txt_popula_3v3_max->set_text(max);
      txt_popula_3v3_max->set_fontSize(kLimitFont3v3);
    }
    return;
  }
  const int font = PopulationFont(limit);
  if (txt_population != nullptr) {
    txt_population->set_text(count + "<color=#ADADADFF>/</color>");
    txt_population->set_fontSize(font);
  }
  // Only the font changes here; the number itself is left to DrawLimit, which may delay it.
  if (txt_population_max_count != nullptr) txt_population_max_count->set_fontSize(font);
  if (txt_population_max != nullptr)
    txt_population_max->SetActive(limit >= RefMatchConfig::GetValueIntFloat(Const::MatchConfig_Population_Max));
  DrawLimit(limit);
}

// The first limit is written at once; a later change plays the hand's
// animation, which writes it at its end.
void UIPlayerStatus::DrawLimit(IntFloat limit) {
  // Zero stands for no limit drawn yet.
  if (cur_populuation_max_ == IntFloat::zero) {
    cur_populuation_max_ = limit;
    RefreshPopuluation();
    return;
  }
  if (limit == cur_populuation_max_) return;
  // Stored before the animation starts, so redraws at the same limit return above instead of
  // starting it again. From 50 to 60 it plays once, however often the population moves meanwhile.
  cur_populuation_max_ = limit;
  if (play_increase_pop) play_increase_pop();
  else RefreshPopuluation();
}
