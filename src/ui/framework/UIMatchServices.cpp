/*
 * Carries a match's requests for sounds, notices, popups and effects to the interface objects that
 * show them. Most calls look up a screen's singleton at that moment and do nothing when it is
 * absent, so a match can run without those screens; queries return a permissive default instead.
 * Notice codes are turned into text here first. The ways out of an aborted match start as
 * coroutines on the main control, and the popup remembered by ShowAbortPopup tells the lobby
 * return how long to wait.
 */
#include "ui/framework/UIMatchServices.h"

#include <cmath>
#include <set>
#include <string>
#include <utility>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MainControl.h"
#include "match/services/MatchTutorialScreen.h"
#include "refdata/strings/StringManager.h"
#include "ui/battle/BattleHand.h"
#include "ui/battle/overlays/UISpawnPing.h"
#include "ui/battle/overlays/UIBattleDebug.h"
#include "ui/battle/replay/UIReplay.h"
#include "ui/battle/overlays/UIUnitName.h"
#include "ui/battle/overlays/UIWaveCountdown.h"
#include "ui/battle/panels/UISingleModeTips.h"
#include "actors/BaseActor.h"
#include "ui/battle/status/UIBattleNetError.h"
#include "ui/battle/status/UIWaitSync.h"
#include "ui/battle/status/UIMatchStatus.h"
#include "ui/battle/status/UIMineEffectRoot.h"
#include "ui/battle/boards/UIUnlockBoard.h"
#include "ui/battle/carddeck/HandMatch.h"
#include "ui/battle/carddeck/UICardDeck.h"
#include "match/session/MatchManager.h"
#include "match/brain/MatchBrain.h"
#include "ui/framework/MatchAbortReturn.h"
#include "ui/framework/UISingleton.h"
#include "ui/framework/notice/UIInform.h"
#include "ui/framework/popup/UIPopup.h"
#include "ui/framework/popup/UIPopupRoot.h"
#include "ui/framework/sound/SoundControl.h"
#include "userdata/managers/cosmetics/EmoticonManager_Client.h"

void UIBattleServices::PlayUISound(int32_t sound_id, float volume) {
  (void)volume;  // the interface sounds play at the effect volume
  if (SoundControl* sound = SoundControl::instance()) sound->PlayUISound(sound_id, 1);
}

void UIBattleServices::PlayEffectSound_Delayed(const std::shared_ptr<engine::AudioClip>& clip, Vector2f position,
                                               float delay) {
  if (SoundControl* sound = SoundControl::instance()) sound->PlayEffectSound_Delayed(clip, position.x, position.y, 0.0f, delay);
}

// Without a sound control there is no limit to apply, so the answer is yes; GetMaxSfxVolume
// likewise falls back to full volume, 1.
bool UIBattleServices::CanPlayEffect(const engine::AudioClip& clip, int limit_count) {
  SoundControl* sound = SoundControl::instance();
  return sound == nullptr || sound->Allow(clip, limit_count);
}

float UIBattleServices::GetMaxSfxVolume() {
  SoundControl* sound = SoundControl::instance();
  return sound != nullptr ? sound->GetMaxSfxVolume() : 1.0f;
}

void UIBattleServices::SetMaxSfxVolume(float volume) {
  if (SoundControl* sound = SoundControl::instance()) sound->SetMaxSfxVolume(volume);
}

void UIBattleServices::SetSpatialBlend(engine::AudioSource& source, Vector2f viewport) {
  if (SoundControl* sound = SoundControl::instance()) sound->ApplyViewport(source, viewport);
}

void UIBattleServices::ShowNextWaveCountdown(const BaseActor& hall, int32_t wave_frame, bool boss) {
  if (UIWaveCountdown* view = UIWaveCountdown::instance()) view->ShowCountdown(hall, wave_frame, boss);
}

void UIBattleServices::PlaySpawnUnitEffect(const BaseActor& hall) {
  if (UIWaveCountdown* view = UIWaveCountdown::instance()) view->Flash(hall);
}

void UIBattleServices::HideHeroSkillReady() {
  if (UICardDeck* deck = UICardDeck::instance()) deck->HideSkillReadyEffect();
}

void UIBattleServices::StartHeroSkillAnimation(float delay) {
  if (UICardDeck* deck = UICardDeck::instance()) deck->StartSkillUIAnimation(delay);
}

// Goes through the singleton factory instead of a list kept here, so a screen joins in by
// overriding PrepareBattle.
void UIMatchPresentation::PrepareBattle() {
  UISingletonFactory::forEach([](UISingletonBase& screen) { screen.PrepareBattle(); });
}

void UIMatchPresentation::PlayUISound(int32_t sound_id) {
  if (SoundControl* sound = SoundControl::instance()) sound->PlayUISound(sound_id, 1);
}

namespace {

// A string key: upper-case words joined by underscores.
bool IsStringKey(std::string_view code) {
  // The loop below would accept an empty code, so it is refused here. Digits count as key
  // characters: "WAVE_2" is a key, while "Wave 2" fails at its first lower-case letter and is
  // shown as written.
  if (code.empty()) return false;
  for (const char ch : code) {
    if (!((ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '_')) return false;
  }
  return true;
}

// What a match notice shows for its code: the key's text, or a sentence the
// match names as it stands (it has no key). A key no string source holds
// shows nothing, and is logged the first time only: a notice may repeat
// every frame.
std::string NoticeText(std::string_view code) {
  if (!IsStringKey(code)) return std::string(code);
  std::string text = StringManager::FindUIString(code);
  if (text.empty()) {
    static std::set<std::string, std::less<>> logged;
    // The insert reports true only for a code not yet in the set, so the second request for the
    // same missing key returns empty without a log line. The set lasts for the whole run, across
    // matches.
    if (logged.insert(std::string(code)).second) engine::LogWarning("notice without text : {0}", code);
  }
  return text;
}

}  // namespace

void UIMatchPresentation::ShowNotice(std::string_view text) {
  UIInform* inform = UIInform::instance();
  // Resolved before the panel is checked, so a key without text is logged even when there is no
  // panel. Noti and Multi check the panel first and do not look the text up without one.
  const std::string shown = NoticeText(text);
  if (inform != nullptr && !shown.empty()) inform->Single(UIInform::Type_Warn, shown);
}

// The filled arguments choose the form. With no title, the text stands alone and the icon is
// unused. With a title only, icon 0 or higher takes the four-argument notice and a negative icon
// the three-argument one. With both, the title is a template and the text is its argument.
void UIMatchPresentation::Noti(int32_t type, int32_t icon, std::string_view title, std::string_view text) {
  UIInform* inform = UIInform::instance();
  // A notice whose text resolved to nothing would be an empty box.
  if (inform == nullptr || NoticeText(title.empty() ? text : title).empty()) return;
  if (title.empty()) {
    inform->Single(type, NoticeText(text));
  } else if (text.empty() && icon >= 0) {
    // The remaining-time notices: the two-line notice, whose main icon is
    // the match's (the clock) and whose empty line stays hidden.
    inform->Noti(type, icon, NoticeText(title), std::string());
  } else if (text.empty()) {
    inform->Noti(type, icon, NoticeText(title));
  } else {
    // The text goes into the template as it stands, without a key lookup, so a caller passes a
    // finished value such as a name or a number, not a string key.
    inform->Single(type, StringManager::Format(NoticeText(title), {std::string(text)}));
  }
}

// Only the title is looked up; the argument is inserted unchanged, and the notice's two remaining
// texts are left empty.
void UIMatchPresentation::Multi(int32_t type, int32_t icon, std::string_view title, std::string_view arg) {
  UIInform* inform = UIInform::instance();
  if (inform == nullptr || NoticeText(title).empty()) return;
  inform->Multi(type, icon, StringManager::Format(NoticeText(title), {std::string(arg)}), std::string(), std::string());
}

// BattleHand::current() gives a reference, so the hand calls need no null check, unlike the
// singleton screens.
void UIMatchPresentation::OnDropUseCardItem(int32_t slot_index) { BattleHand::current().OnDropUseCardItem(slot_index); }

void UIMatchPresentation::StartAttentionEffect(int32_t type) { BattleHand::current().StartAttentionEffect(type); }

void UIMatchPresentation::OnAddDeckItemRandomCard(int32_t team_type, int32_t slot_index) {
  if (UIReplay* replay = UIReplay::instance()) replay->OnAddDeckItemRandomCard(team_type, slot_index);
}

void UIMatchPresentation::OnReplayEnd() {
  if (UIReplay* replay = UIReplay::instance()) replay->OnReplyEnd();
}

void UIMatchPresentation::RefreshCardHandTier() {
  // Runs before the look-ups below, so the hand hears of the upgrade even when there is no match,
  // player or unlock board.
  BattleHand::current().OnTownHallUpgraded();
  // The unlock board's tier locks open with the player's tier (dealt hands have none).
  const MatchManager* match = MatchManager::instance();
  const MatchBrain* player = match != nullptr ? match->player() : nullptr;
  // The 0 for a missing match never decides anything: the player is null then too, and that alone
  // skips the board.
  const int32_t type = match != nullptr ? match->match_type() : 0;
  UIUnlockBoard* board = UIUnlockBoard::instance();
  const bool dealt = type == hand_match::kChallenge || type == hand_match::kSingle;
  if (board != nullptr && player != nullptr && !dealt) board->SetCastleTier(player->tier());
}

void UIMatchPresentation::ShowAbortPopup(std::string_view title, std::string_view text, std::optional<int32_t> arg,
                                         std::function<void()> confirm) {
  UIPopupRoot* popups = UIPopupRoot::instance();
  if (popups == nullptr) return;
  // Title and text must both be string keys here. They go straight to the lookup, without the
  // pass-through that lets a notice show a plain sentence.
  std::string desc = StringManager::FindUIString(text);
  // Formatted only when a number came with the text; otherwise the looked-up string is shown
  // untouched.
  if (arg) desc = StringManager::Format(desc, {std::to_string(*arg)});
  // The popup is remembered so that GoBackCastleAfterAbort can wait for it to close.
  abort_popup_ = popups->SpawnPopup(UIPopupRoot::BuiltInType::Battle_Disconnected, StringManager::FindUIString(title), desc,
                     [confirm = std::move(confirm)](UIPopup&) {
                       if (confirm) confirm();
                     },
                     nullptr);
}

void UIMatchPresentation::GoBackCastleAfterAbort() {
  engine::MainControl* root = engine::MainControl::find();
  if (root == nullptr) return;
  // A copy, captured by value below: the coroutine outlives this call and must go on watching this
  // popup even if abort_popup_ is later given another.
  engine::Ref<UIPopup> popup = abort_popup_;
  // The leading :: picks the free coroutine, as this method of the same name would hide it. The
  // condition tests the reference first, so a popup that is gone or was never spawned is not
  // dereferenced; it reads as closed and the wait ends.
  root->StartCoroutine(::GoBackCastleAfterAbort([popup] {
    return static_cast<bool>(popup) && !popup->deleted && popup->gameObject()->activeInHierarchy();
  }));
}

// A main step of 3 starts battle 2. The step is read when the coroutine is created, before the
// battle screens begin to close, so a later change of step does not alter the battle asked for.
void UIMatchPresentation::StartTutorialRematch() {
  engine::MainControl* root = engine::MainControl::find();
  if (root == nullptr) return;
  // The battle to play is the tutorial's main step less one.
  root->StartCoroutine(StartTutorialRematchAfterAbort(MatchTutorialScreen::current().GetStageIndex() - 1));
}

void UIMatchPresentation::SpawnPing(RVO::Vector2 pos, int32_t flag) {
  if (UISpawnPingRoot* root = UISpawnPingRoot::instance()) root->SpawnPing(pos, flag);
}

// Uses the overload without a position and names the brain's town hall; ShowMineManaTaken gives
// the unit and the point itself.
void UIMatchPresentation::ShowManaGain(const MatchBrain& brain, float amount) {
  if (UIMineEffectRoot* root = UIMineEffectRoot::instance()) root->SpawnEffect(brain.town_hall_actor(), amount);
}

void UIMatchPresentation::ShowMineManaTaken(const BaseActor& unit, Vector3f at, float amount) {
  if (UIMineEffectRoot* root = UIMineEffectRoot::instance()) root->SpawnEffect(&unit, at, amount);
}

void UIMatchPresentation::ShowEmotion(const MatchBrain& brain, int32_t emotion_id) {
  if (UIMatchStatus* bar = UIMatchStatus::instance()) bar->ShowEmotion(brain, emotion_id);
}

void UIMatchPresentation::ShowUnitEmoticon(const MatchBrain& brain, int32_t icon_id) {
  if (UIMatchStatus* bar = UIMatchStatus::instance()) bar->ShowUnitEmoticon(brain, icon_id);
}

// Puts one name at the middle of a group that was spawned together. Units at (2, 4) and (4, 8)
// with a null between them give a sum of (6, 12) and a count of 2, so the name stands at (3, 6).
void UIMatchPresentation::SpawnUnitName(int32_t level, const std::string& name,
                                        std::span<BaseActor* const> spawned) {
  Vector2f sum{0, 0};
  int32_t n = 0;
  for (const BaseActor* a : spawned) {
    // Skipped before the count goes up, so an empty entry does not pull the average towards the
    // origin.
    if (a == nullptr) continue;
    sum = sum + a->status_position();
    ++n;
  }
  // Guards the division below when the span is empty or holds only nulls.
  if (n == 0) return;
  const float scale = 1.0f / static_cast<float>(n);
  UIUnitNameRoot::Spawn(level, name, {sum.x * scale, sum.y * scale});
}

void UIMatchPresentation::ShowSingleModeScript(const RefSingleModeScript& line) {
  if (UISingleModeTips* tips = UISingleModeTips::instance()) tips->ShowText(line);
}

// The member id goes along so the bar can tell teammates apart. For the opposing team `is_mine` is
// ignored and false is passed, whatever the caller gave.
void UIMatchPresentation::ShowTeamEmotion(const MatchBrain& brain, int32_t emotion_id, bool player_team,
                                          bool is_mine) {
  UIMatchStatus* bar = UIMatchStatus::instance();
  if (bar == nullptr) return;
  if (player_team) bar->SetupEmotion_PlayerTeam(brain, emotion_id, brain.member_id(), is_mine);
  else bar->SetupEmotion_OpponentTeam(brain, emotion_id, brain.member_id(), false);
}

void UIMatchPresentation::ShowTeamUnitEmoticon(const MatchBrain& brain, int32_t icon_id, bool player_team,
                                               bool is_mine) {
  UIMatchStatus* bar = UIMatchStatus::instance();
  // An id without its emoticon shows nothing.
  EmoticonInfo* info = EmoticonManager_Client::instance().GetEmoticonInfo(icon_id);
  if (bar == nullptr || info == nullptr) return;
  if (player_team) bar->SetupUnitEmotion_PlayerTeam(brain, info, brain.member_id(), is_mine);
  else bar->SetupUnitEmotion_OpponentTeam(brain, info, brain.member_id());
}

void UIMatchPresentation::ShowNetworkError(int32_t match_status) {
  UIBattleNetError* panel = UIBattleNetError::instance();
  // A running match only means nothing is opened; a panel already on screen is not hidden by this
  // call.
  if (panel == nullptr || match_status == UIBattleNetError::kStatusRunning) return;
  panel->Show();
}

void UIMatchPresentation::ShowWaitSync(bool visible) {
  UIWaitSync* overlay = UIWaitSync::instance();
  if (overlay == nullptr) return;
  if (visible) {
    overlay->Show();
  } else {
    overlay->Hide();
  }
}

void UIMatchPresentation::RefreshNetworkError(int32_t try_count) {
  UIBattleNetError* panel = UIBattleNetError::instance();
  if (panel == nullptr) return;
  // Stored before the check, so an open panel is shown again with the new count already set, while
  // a closed one stays closed and keeps the count for its next showing.
  panel->reconnect_try_count = try_count;
  if (panel->gameObject()->activeSelf()) panel->Show();
}

void UIBattleServices::BattleDebugSpawn(const BaseActor& issuer, std::string_view text) {
  UIBattleDebug::Spawn(issuer, text);
}

void UIBattleServices::BattleDebugDamage(const BaseActor& issuer, IntFloat damage) {
  // Rounds to the nearest whole number, halves away from zero: 2.5 becomes 3, and 0.4 becomes 0,
  // which is sent as an empty text instead of "0".
  const long shown = std::lround(static_cast<double>(damage));
  UIBattleDebug::Spawn(issuer, shown != 0 ? std::to_string(shown) : std::string());
}
