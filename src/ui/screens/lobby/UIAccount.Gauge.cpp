// The top bar's experience gauge: drawn at once, or run towards the new
// experience; a run across castle levels fills one gauge per level within
// one total time and shows the castle level-up presentation for each.
#include <string>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "foundation/util/NumberFormat.h"
#include "refdata/RefRows.h"
#include "refdata/account/RefCastleLevel.h"
#include "ui/framework/anim/UIScreenLock.h"
#include "ui/screens/lobby/LobbyHooks.h"
#include "ui/screens/lobby/UIAccount.h"
#include "userdata/account/UserGameData.h"

namespace {

constexpr float kFadeInSeconds = 0.5f;
constexpr float kFadeOutSeconds = 2.0f;
// Seconds between two looks at whether the popups ahead of the level-up presentation have closed.
constexpr float kPoll = 0.1f;

std::string N0(int64_t v) { return NumberFormat::Format(static_cast<double>(v), "N0"); }

void ScreenLock(bool shown) {
  UIScreenLock* lock = UIScreenLock::instance();
  if (lock == nullptr) return;
  if (shown) {
    lock->Show();
  } else {
    lock->Hide();
  }
}

void SetFill(engine::Image* image, float fill) {
  if (image != nullptr) image->set_fillAmount(fill);
}

void Shown(engine::GameObject* o, bool shown) {
  if (o != nullptr) o->SetActive(shown);
}

}  // namespace

void UIAccount::DrawGaugeAtOnce(const UserGameData& game) {
  _pre_level = game.castle_level;
  _pre_exp = game.castle_exp;
  if (level != nullptr) level->set_text(std::to_string(game.castle_level));
  // The row of the next level holds the experience it needs. Having no such row means the castle
  // is at its top level: the gauge is drawn full and the text reads "MaxLv".
  const RefCastleLevel* next = RefRows::Probe<RefCastleLevel>(game.castle_level + 1);
  SetFill(exp_gauge, next != nullptr ? game.exp_ratio() : 1.0f);
  if (txt_exp == nullptr) return;
  if (next != nullptr) {
    txt_exp->set_text(N0(game.castle_exp) + "/" + N0(next->exp));
    _castle_level_max = false;
  } else {
    txt_exp->set_text("MaxLv");
    _castle_level_max = true;
  }
}

void UIAccount::SetAndCheckUpdateLevelExp() {
  if (_game_data == nullptr) return;
  const UserGameData& game = *_game_data;
  const int32_t lv = game.castle_level;
  const int32_t exp = game.castle_exp;
  // A run needs an earlier value to start from and goes forward, so a -1 in either field, or a
  // drop in level or experience, is drawn at once.
  if (_pre_level == -1 || _pre_exp == -1 || lv < _pre_level || (lv == _pre_level && exp < _pre_exp)) {
    DrawGaugeAtOnce(game);
    return;
  }
  if (lv == _pre_level && exp == _pre_exp) return;
  // The experience is taken over at once, but the level stays behind: CompleteExpGaugeEase raises
  // it by one for each gauge filled.
  _pre_exp = exp;
  if (exp_gauge_eff_bg != nullptr) exp_gauge_eff_bg->gameObject()->SetActive(true);
  Shown(ps_obtain_exp, true);
  const int32_t d = lv - _pre_level;
  const float current = exp_gauge != nullptr ? exp_gauge->fillAmount() : 0.0f;
  const float ratio = game.exp_ratio();
  if (d == 0) {
    _exp_eff_destChargeRatio = ratio;
    // The layer beneath jumps to the target while the gauge itself runs up to it from the fill it
    // shows now.
    SetFill(exp_gauge_eff_bg, ratio);
    RunGauge(current, ratio, exp_eff_duration, false);
    return;
  }
  // The target counts whole gauges plus the final fill. From level 4 at 0.4 to level 6 at 0.3 it
  // is 2.3, and the way to go is 0.6 + 1 + 0.3 = 1.9 gauges. Dividing the duration by 1.9 gives
  // the time of a full gauge, so the three runs together take exactly that duration.
  _exp_eff_destChargeRatio = static_cast<float>(d) + ratio;
  SetFill(exp_gauge_eff_bg, 1.0f);
  _exp_eff_ratio_per_time = exp_eff_duration / ((1.0f - current) + static_cast<float>(d - 1) + ratio);
  engine::Log("Calced Dest Charge Ratio : {0}", _exp_eff_destChargeRatio);
  RunGauge(current, 1.0f, _exp_eff_ratio_per_time * (1.0f - current), true);
}

// One tween of the gauge; its start fades the experience text in and, in a
// level-up run, locks the screen until it ends.
void UIAccount::RunGauge(float from, float to, float seconds, bool lock_screen) {
  // Without a gauge a run completes at once. The remaining levels are then worked off by the two
  // methods calling each other, which ends because the target drops by one each time.
  if (exp_gauge == nullptr) {
    CompleteExpGaugeEase();
    return;
  }
  engine::Ref<engine::Component> self(this);
  // The update lambda keeps its own copy of this flag and changes it, hence mutable; the fade and
  // the lock thus happen on the first update and not again.
  bool started = false;
  engine::Tweens::value(*gameObject(), from, to, seconds)
      .setEase(gauge_effct_ease_type)
      .setOnUpdate([self, started, lock_screen](float value) mutable {
        auto* bar = dynamic_cast<UIAccount*>(self.get());
        if (bar == nullptr) return;
        if (!started) {
          started = true;
          bar->FadeExpText(true);
          if (lock_screen) ScreenLock(true);
        }
        SetFill(bar->exp_gauge, value);
      })
      .setOnComplete([self] {
        if (auto* bar = dynamic_cast<UIAccount*>(self.get())) bar->CompleteExpGaugeEase();
      });
}

void UIAccount::CompleteExpGaugeEase() {
  engine::Log("CompleteExpGaugeEase - Remain ChargeRatio : {0}", _exp_eff_destChargeRatio);
  if (_exp_eff_destChargeRatio >= 1.0f) {
    // One level completed.
    StartCoroutine(ProcessCastleUpgrade(engine::Ref<engine::Component>(this)));
    LobbyHooks::Run("UIMenu_Button_Mail.CheckMailForced");
    _pre_level += 1;
    if (level != nullptr) level->set_text(std::to_string(_pre_level));
    // One filled gauge is taken off the target: 2.3 leaves 1.3 and another full run, then 0.3 and
    // a last partial one.
    _exp_eff_destChargeRatio -= 1.0f;
    const RefCastleLevel* next = RefRows::Probe<RefCastleLevel>(_pre_level + 1);
    if (next == nullptr) {
      engine::Log("Max Level Achived : {0}(exp {1})", _pre_level, _pre_exp);
      _exp_eff_destChargeRatio = 0;
      if (exp_gauge_eff_bg != nullptr) exp_gauge_eff_bg->gameObject()->SetActive(false);
      SetFill(exp_gauge, 1.0f);
      ScreenLock(false);
      return;
    }
    SetFill(exp_gauge, 0.0f);
    // The comparison with zero is exact on purpose: a final fill of 0 made the target a whole
    // number, and taking ones off it leaves no rounding error.
    if (_exp_eff_destChargeRatio == 0.0f) {
      engine::Log("CompleteExpGaugeEase - Over And Remain 0");
      if (exp_gauge_eff_bg != nullptr) exp_gauge_eff_bg->gameObject()->SetActive(false);
      _castle_level_max = false;
      if (txt_exp != nullptr) txt_exp->set_text(N0(_pre_exp) + "/" + N0(next->exp));
      FadeExpText(false);
      ScreenLock(false);
      return;
    }
    if (_exp_eff_destChargeRatio >= 1.0f) {
      engine::Log("Loop ChargeTo 1({0})", _exp_eff_ratio_per_time);
      SetFill(exp_gauge_eff_bg, 1.0f);
      RunGauge(0.0f, 1.0f, _exp_eff_ratio_per_time, true);
    } else {
      const float rest = _exp_eff_destChargeRatio;
      engine::Log("Last Loop ChargeTo {0}({1}s)", rest, rest * _exp_eff_ratio_per_time);
      SetFill(exp_gauge_eff_bg, rest);
      // The last stretch takes its share of a full gauge's time, so the speed stays the same, and
      // it runs without the screen lock.
      RunGauge(0.0f, rest, rest * _exp_eff_ratio_per_time, false);
    }
  } else {
    engine::Log("CompleteExpGaugeEase - Over");
    // The closing fill comes from the player data as it is now, not from the value the tween ended
    // on.
    if (_game_data != nullptr) SetFill(exp_gauge, _game_data->exp_ratio());
    _exp_eff_destChargeRatio = 0;
    if (exp_gauge_eff_bg != nullptr) exp_gauge_eff_bg->gameObject()->SetActive(false);
  }
  // This is reached between levels too, after the next run has been set up: the text starts to
  // fade out and the screen unlocks, until that run's first update fades it in again and, for a
  // full gauge, locks once more.
  ShowExpText(_pre_level + 1);
  FadeExpText(false);
  ScreenLock(false);
}

void UIAccount::ShowExpText(int32_t level_after) {
  if (txt_exp == nullptr) return;
  const RefCastleLevel* row = RefRows::Probe<RefCastleLevel>(level_after);
  txt_exp->set_text(row != nullptr ? N0(_pre_exp) + "/" + N0(row->exp) : std::string("MaxLv"));
  _castle_level_max = false;
}

// The experience text fades on real time: a sped-up presentation elsewhere
// does not cut it short.
void UIAccount::FadeExpText(bool in) {
  if (txt_exp == nullptr) return;
  // The running fade is dropped so that two do not write the same alpha. The new one starts from
  // the present alpha, so a fade turned round midway does not jump.
  if (_exp_fade_tween != 0) engine::Tweens::cancel(_exp_fade_tween);
  engine::Text* text = txt_exp;
  _exp_fade_tween = engine::Tweens::value(*text->gameObject(), text->color().a, in ? 1.0f : 0.0f,
                                          in ? kFadeInSeconds : kFadeOutSeconds)
                        .setIgnoreTimeScale(true)
                        .setOnUpdate([text](float a) {
                          engine::Color c = text->color();
                          c.a = a;
                          text->set_color(c);
                        })
                        .id();
}

engine::Routine UIAccount::ProcessCastleUpgrade(engine::Ref<engine::Component> self) {
  // Screens that installed no Shown query answer 0 and hold nothing up.
  while (LobbyHooks::Shown("UIOpenCardPack") || LobbyHooks::Shown("UIUpgradeComplete")) {
    co_await engine::WaitForSeconds(kPoll);
    // The bar may have gone during the wait, so the reference is looked at before going on.
    if (self.get() == nullptr) co_return;
  }
  LobbyHooks::Run("UIUpgradeComplete.Show_CastleUpgrade");
}
