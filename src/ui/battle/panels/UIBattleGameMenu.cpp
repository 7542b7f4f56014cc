/*
 * Runs the in-battle menu: Show() loads volumes, rows and check marks from the sound control, the
 * match type and the stored preferences, and the button handlers write changes back. Volume
 * changes reach the sound control at once through UpdateSetting(), but are stored only by Hide().
 * Most options go through Flip(), which stores the new state and sets the mark, after which the
 * handler tells whichever views are present. Surrender first asks in a popup, which the menu keeps
 * hold of so that Hide() can close it too.
 */
#include "ui/battle/panels/UIBattleGameMenu.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/widgets/Slider.h"
#include "match/session/MatchManager.h"
#include "net/http/ServerConfig.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/constants/ConstKeys.h"
#include "refdata/strings/StringManager.h"
#include "ui/battle/UIBattle.h"
#include "ui/battle/carddeck/UICardDeck.h"
#include "ui/battle/overlays/UIBattleDebug.h"
#include "ui/battle/panels/UICardDeck_Item_Tooltip.h"
#include "ui/battle/status/UIMatchStatus.h"
#include "ui/battle/status/UIOpponentDeck.h"
#include "ui/battle/status/UIPlayerStatus.h"
#include "ui/framework/popup/UIPopup.h"
#include "ui/framework/popup/UIPopupRoot.h"
#include "ui/framework/sound/SoundControl.h"
#include "userdata/LocalPref.h"
#include "userdata/UserDataManager.h"
#include "ui/battle/panels/UIRecord_Option.h"

namespace {
constexpr int32_t kRankedMatch = 1;
constexpr int32_t kTrainingMatch = 4;
constexpr int32_t kTeamMatch = 12;

// Zero without a match manager. That equals none of the types above, so the level row stays hidden
// and surrender is offered.
int32_t MatchType() {
  const MatchManager* m = MatchManager::instance();
  return m != nullptr ? m->match_type() : 0;
}

void SetActive(engine::GameObject* o, bool active) {
  if (o != nullptr) o->SetActive(active);
}

// A mark is on when its object is active; OnBtnRecordBtn() reads the state back from there.
void SetCheck(engine::Image* check, bool on) {
  if (check != nullptr) check->gameObject()->SetActive(on);
}

// `is_private` picks which of the two preference stores is read. The default answers when there is
// no store at all.
bool GetPref(int32_t pref, bool is_private, bool default_value) {
  if (!LocalPref::has_instance()) return default_value;
  return is_private ? LocalPref::getBoolPrivate(pref, default_value) : LocalPref::getBool(pref, default_value);
}

// The fallback is used when the string table gives an empty text for the code.
std::string Localised(const char* code, const char* fallback) {
  std::string text = StringManager::FindUIString(code);
  return text.empty() ? std::string(fallback) : text;
}
}  // namespace

void UIBattleGameMenu::InitSingleton() {
  UISingleton<UIBattleGameMenu>::InitSingleton();
  gameObject()->SetActive(false);
  // Read once, here: Show() does not look at this row's visibility again.
  const bool gm = UserDataManager::is_instance_created() && UserDataManager::instance().is_gm();
  SetActive(record_mode_btn_root, gm);
}

bool UIBattleGameMenu::shown() const { return gameObject()->activeSelf(); }

void UIBattleGameMenu::Show() {
  if (const SoundControl* sound = SoundControl::instance()) {
    // Set without notifying, since a listener would run UpdateSetting() while the other slider
    // still held its old value and push that to the sound control.
    if (slider_bgm != nullptr) slider_bgm->SetValueWithoutNotify(sound->bgmVolume());
    if (slider_sfx != nullptr) slider_sfx->SetValueWithoutNotify(sound->GetMaxSfxVolume());
  }
  // The debug row is a test server's tool only.
  const bool debug_row = ServerConfig::current().skip_tutorial;
  SetActive(battle_debug_root, debug_row);
  // The mark is only brought up to date when its row can be seen.
  if (debug_row) SetCheck(img_check_battle_debug, GetPref(Const::PrefID_Battle_Debug, true, false));
  const int32_t type = MatchType();
  const bool level_row = type == kRankedMatch || type == kTrainingMatch;
  SetActive(enemy_level_root, level_row);
  if (level_row) SetCheck(img_check_show_enemy_level, GetPref(Const::PrefID_ShowEnemyLevel_New, true, true));
  SetActive(btn_surrender, type != kTeamMatch);
  // This row is hidden in every match type, though its mark is still set on the next line.
  SetActive(emotion_block_root, false);
  SetCheck(img_check_emotion_block, GetPref(Const::PrefID_BlockEmotion, false, false));
  SetCheck(img_check_battle_tooltip, GetPref(Const::PrefID_ShowBattle_Tooltip, true, true));
  SetCheck(img_check_record_mode, GetPref(Const::PrefID_Record_Disable_Option, true, false));
  if (SoundControl* sound = SoundControl::instance()) sound->PlayUISound(Const::UISound_Deck, 0);
  UISingleton<UIBattleGameMenu>::Show();
}

// Checks the popup's own state instead of trusting the reference, so Hide() does not touch one
// that has already gone.
UIPopup* UIBattleGameMenu::popup_surrender() const {
  // A popup closed by its own close button answers nothing and goes back to
  // its pool: it is no longer this menu's.
  UIPopup* p = popup_surrender_.get();
  return p != nullptr && !p->deleted && p->gameObject()->activeSelf() ? p : nullptr;
}

void UIBattleGameMenu::Hide() {
  if (UIPopup* popup = popup_surrender()) {
    // Cleared first, so popup_surrender() already answers none while the popup is hiding.
    popup_surrender_ = nullptr;
    popup->Hide();
  }
  // Must be read before the base class hides the menu, after which shown() is false. Hiding a menu
  // that is already hidden therefore stores nothing.
  const bool was_shown = shown();
  UISingleton<UIBattleGameMenu>::Hide();
  // Any way out keeps what the player set.
  if (was_shown) StoreVolumes();
}

void UIBattleGameMenu::OnClose() {
  // Closing has its own touch sound, unlike the menu's rows.
  if (SoundControl* sound = SoundControl::instance()) sound->PlayUISound(Const::UISound_Default_Touch03, 0);
  Hide();
}

// Stores the sliders' positions, not the sound control's values, so the sliders must still hold
// what the player chose.
void UIBattleGameMenu::StoreVolumes() const {
  if (!LocalPref::has_instance()) return;
  if (slider_bgm != nullptr) LocalPref::setFloat(Const::PrefID_Sound_BgmVolume, slider_bgm->normalizedValue());
  if (slider_sfx != nullptr) LocalPref::setFloat(Const::PrefID_Sound_EffectVolume, slider_sfx->normalizedValue());
}

// Slider changes while the menu is hidden do not reach the sound control.
void UIBattleGameMenu::OnValueChanged() {
  if (shown()) UpdateSetting();
}

// Applies both volumes whichever slider moved, so a caller has to set its slider first. Nothing is
// stored here.
void UIBattleGameMenu::UpdateSetting() {
  SoundControl* sound = SoundControl::instance();
  if (sound == nullptr) return;
  if (slider_bgm != nullptr) sound->SetMaxBGMVolume(slider_bgm->normalizedValue());
  if (slider_sfx != nullptr) sound->SetMaxSfxVolume(slider_sfx->normalizedValue());
}

void UIBattleGameMenu::Step(engine::Slider* slider, float step) {
  // A press at either end still sounds.
  PlayTouch();
  if (slider == nullptr) return;
  // Clamped, so 0.95 plus a step of 0.1 ends at 1. The normalised value is written back as the
  // plain value, which needs sliders that run from 0 to 1. As the listener is not told,
  // UpdateSetting() is called directly.
  slider->SetValueWithoutNotify(std::clamp(slider->normalizedValue() + step, 0.0f, 1.0f));
  UpdateSetting();
}

// Only asks: the match goes on unless the player agrees in the popup. Without a popup root the
// press does no more than sound.
void UIBattleGameMenu::OnBtnSurrender() {
  PlayTouch();
  UIPopupRoot* popups = UIPopupRoot::instance();
  if (popups == nullptr) return;
  popup_surrender_ = popups->SpawnPopup(
      UIPopupRoot::BuiltInType::Surrender, Localised("BATTLE_SURRENDER_TITLE", "Surrender"),
      Localised("BATTLE_SURRENDER_WARN", "Leave the match and lose it?"),
      [this](UIPopup&) {
        // Dropped before OnClose(), whose Hide() would otherwise find this popup and hide it in
        // the middle of its own answer.
        popup_surrender_ = nullptr;
        OnClose();
        // The match hears it only as the player's surrender input.
        if (UIBattle* battle = UIBattle::instance()) battle->SurrenderProcess();
      },
      [this](UIPopup&) { popup_surrender_ = nullptr; });
}

// Turns the stored value round, not the mark, and returns the new state. `is_private` and
// `default_value` must be the same as in Show(), or the mark would show another value than the one
// flipped here. Without a preference store it counts from the default and keeps nothing.
bool UIBattleGameMenu::Flip(int32_t pref, bool is_private, bool default_value, engine::Image* check) {
  PlayTouch();
  const bool now = !GetPref(pref, is_private, default_value);
  if (LocalPref::has_instance()) {
    if (is_private) LocalPref::setBoolPrivate(pref, now);
    else LocalPref::setBool(pref, now);
  }
  SetCheck(check, now);
  return now;
}

void UIBattleGameMenu::OnBtnEmotionBlock() { Flip(Const::PrefID_BlockEmotion, false, false, img_check_emotion_block); }

void UIBattleGameMenu::OnBtnBattleDebug() {
  const bool on = Flip(Const::PrefID_Battle_Debug, true, false, img_check_battle_debug);
  // The running match and the overlay are switched as well, so the change shows without reopening
  // anything.
  if (MatchManager* m = MatchManager::instance()) m->set_config_battle_debug(on);
  if (UIBattleDebug* overlay = UIBattleDebug::instance()) overlay->gameObject()->SetActive(on);
}

void UIBattleGameMenu::OnBtnShowEnemyLevel() {
  // Flipped before the refreshes below, so they run with the new preference already stored.
  Flip(Const::PrefID_ShowEnemyLevel_New, true, true, img_check_show_enemy_level);
  // The opponent's name and card levels follow at once (3v3 has no such view).
  UIMatchStatus* bar = UIMatchStatus::instance();
  if (MatchType() != kTeamMatch && bar != nullptr && bar->opponent_deck != nullptr) {
    bar->opponent_deck->RefreshOpponentName();
    bar->opponent_deck->RefreshLevelInfo();
  }
  // The hand's own card levels too.
  if (UICardDeck* hand = UICardDeck::instance()) hand->RefreshLevelInfo();
}

void UIBattleGameMenu::OnBtnShowBattleTooltip() {
  const bool on = Flip(Const::PrefID_ShowBattle_Tooltip, true, true, img_check_battle_tooltip);
  // The tooltip follows at once, not only from the next sign-in.
  if (UICardDeck_Item_Tooltip* tooltip = UICardDeck_Item_Tooltip::instance()) tooltip->set_battle_tooltip_option(on);
}

void UIBattleGameMenu::OnBtnRecordBtn() {
  // The mark holds the current state here, unlike in Flip(), so without one there is nothing to
  // turn round. Show() must have set it from the same preference.
  if (img_check_record_mode == nullptr) return;
  const bool now = !img_check_record_mode->gameObject()->activeSelf();
  if (LocalPref::has_instance()) LocalPref::setBoolPrivate(Const::PrefID_Record_Disable_Option, now);
  if (UIRecord_Option* options = UIRecord_Option::instance()) options->set_active_option(now);
  if (UIPlayerStatus* panel = UIPlayerStatus::instance()) panel->RecordOptionBtnEnabled(now);
  SetCheck(img_check_record_mode, now);
}

void UIBattleGameMenu::PlayTouch() {
  if (SoundControl* sound = SoundControl::instance()) sound->PlayUISound(Const::UISound_Default_Touch01, 0);
}
