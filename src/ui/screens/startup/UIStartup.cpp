// The start-up screen's own life: registration, the splash logo, the launch,
// the status line and the loading gauge.
#include "ui/screens/startup/UIStartup.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/animation/SmoothDamp.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "refdata/constants/ConstKeys.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/sound/SoundControl.h"
#include "ui/framework/widgets/icons/Others_IconsData_Manager.h"
#include "ui/screens/startup/UIStartup_DateItem.h"
#include "userdata/LocalPref.h"

namespace {

// A field left unset on the scene object is skipped, so a scene may lack some of these parts.
void HideObject(engine::GameObject* o) {
  if (o != nullptr) o->SetActive(false);
}

}  // namespace

// Puts the screen into its starting state: inactive itself, with its panels, marks and gauge root
// hidden until a later step shows them. The picker's source entry is hidden too.
void UIStartup::InitSingleton() {
  UISingleton<UIStartup>::InitSingleton();
  gameObject()->SetActive(false);
  for (engine::GameObject* o : {tr_new_agreement, tr_new_agreement_base, tr_new_agreement_complete,
                                tr_app_transfer_guide, icon_check_guide, tr_drop_down_root, icon_gdpr_check,
                                icon_gdpr_age16, tr_item_age_desc1, tr_item_age_desc2, tr_gdpr_agreement, ui_logo,
                                loading_root, downloading_root, tr_effect_ready}) {
    HideObject(o);
  }
  for (engine::GameObject* mark : icon_check_new) HideObject(mark);
  if (date_item_source != nullptr) HideObject(date_item_source->gameObject());
  if (press_any_key != nullptr) HideObject(press_any_key->gameObject());
  // An unset hook counts as false, so the object below is then shown.
  const bool brenlow = hooks().ui_brenlow && hooks().ui_brenlow();
  if (tr_ci_zelt != nullptr) tr_ci_zelt->SetActive(!brenlow);
  // Setting the gauge at once also writes "0%", because the remembered percentage starts at -1 and
  // so differs from 0.
  SetGauge(0.0f, true);
}

// InitSingleton left the screen inactive, so it is shown before its routine starts.
void UIStartup::ShowLogo() {
  Show();
  StartCoroutine(_ShowLogo());
}

// 0.3 s dark, a 0.4 s fade-in within 1.2 s shown, a 0.4 s fade-out and the
// logo gone 0.5 s later: 2.4 s in all.
engine::Routine UIStartup::_ShowLogo() {
  // With either part missing the logo is not switched on here; after InitSingleton logo_active()
  // then stays false and a caller waiting on it is not held up.
  if (ui_logo == nullptr || canvas_group_logo == nullptr) co_return;
  ui_logo->SetActive(true);
  canvas_group_logo->gameObject()->SetActive(true);
  canvas_group_logo->set_alpha(0.0f);
  co_await engine::WaitForSeconds(0.3f);
  engine::Tweens::alphaCanvas(*canvas_group_logo, 1.0f, 0.4f);
  co_await engine::WaitForSeconds(1.2f);
  // The routine ends here while the fade still runs. The tween's completion carries on the
  // sequence by starting HideLogoLater as a second routine.
  engine::Tweens::alphaCanvas(*canvas_group_logo, 0.0f, 0.4f).setOnComplete([this] { OnCompleteLogoFadeOut(); });
}

void UIStartup::OnCompleteLogoFadeOut() { StartCoroutine(HideLogoLater()); }

engine::Routine UIStartup::HideLogoLater() {
  co_await engine::WaitForSeconds(0.5f);
  HideObject(ui_logo);
}

// Stays true through the fade-out and the half second after it, since only HideLogoLater switches
// the object off, not the alpha reaching zero.
bool UIStartup::logo_active() const { return ui_logo != nullptr && ui_logo->activeSelf(); }

void UIStartup::Launch() {
  if (SoundControl* sound = SoundControl::instance()) {
    using namespace Const;
    // The stored settings go in before the music starts, so it begins at the player's own level.
    // Without a stored value the volume is full and nothing is muted; only a stored 1 mutes.
    sound->SetMaxBGMVolume(LocalPref::getFloat(PrefID_Sound_BgmVolume, 1.0f));
    sound->SetMaxSfxVolume(LocalPref::getFloat(PrefID_Sound_EffectVolume, 1.0f));
    sound->SetMuteBGM(LocalPref::getInt(PrefID_Sound_BgmMute, 0) == 1);
    sound->SetMuteSFX(LocalPref::getInt(PrefID_Sound_EffectMute, 0) == 1);
    sound->PlayBGM_UI();
  }
  SetText("STARTUP_CONNECTING");
  if (icon_logo != nullptr) {
    if (Others_IconsData_Manager* icons = Others_IconsData_Manager::instance()) {
      if (Others_IconsData_Manager::Sprite logo = icons->GetOrdovaneLogo()) icon_logo->set_sprite(logo->name);
    }
  }
  Show();
  // A launch while an earlier run still goes (a return to the title in the
  // middle of the chain) replaces that run: two would fight over the panels.
  if (_process) StopCoroutine(_process);
  // Reset before the new run starts, so that its passes are counted from the beginning.
  _pass_count = 0;
  _process = StartCoroutine(_ProcessStartup());
}

void UIStartup::SetText(std::string_view key) {
  if (press_any_key != nullptr) press_any_key->set_text(StringManager::FindSystemUIString(key));
}

// Without update_now only the target moves, and TransformGauge brings the bar there over the next
// frames. With it, target and current value become equal, so the following frames have nothing
// left to do.
void UIStartup::SetGauge(float r, bool update_now) {
  _target_gauge = r;
  if (!update_now) return;
  _cur_gauge = r;
  if (loading_gauge != nullptr) loading_gauge->set_fillAmount(r);
  ShowPercent(loading_percent, r, true);
}

void UIStartup::Update() {
  engine::Engine* engine = engine::Engine::Current();
  TransformGauge(engine != nullptr ? static_cast<float>(engine->time().deltaTime()) : 0.0f);
}

void UIStartup::TransformGauge(float delta) {
  if (_cur_gauge == _target_gauge) return;
  // A lower target, as when the gauge starts over, is taken at once; only a rise is smoothed.
  if (_target_gauge < _cur_gauge) {
    _cur_gauge = _target_gauge;
  } else {
    _cur_gauge = engine::SmoothDamp(_cur_gauge, _target_gauge, _gauge_velocity, kGaugeSmoothTime, delta);
    // Smoothing closes in on the target ever more slowly, so the last bit is jumped: at 0.796 with
    // a target of 0.8 the gap of 0.004 is within kGaugeSnap. The values are then exactly equal,
    // which lets the early return above stop the per-frame work.
    if (_target_gauge - _cur_gauge <= kGaugeSnap) _cur_gauge = _target_gauge;
  }
  if (loading_gauge != nullptr) loading_gauge->set_fillAmount(_cur_gauge);
  ShowPercent(loading_percent, _cur_gauge, false);
}

// "{0}%": set values are truncated, shown ones rounded half to even. The
// text is written only when the number changes, into the room it has.
void UIStartup::ShowPercent(engine::Text* text, float shown, bool truncate) {
  // For example 0.296 gives 29.6, shown as 29% when truncated and as 30% when rounded.
  const float hundred = shown * 100.0f;
  const int percent = static_cast<int>(truncate ? std::trunc(hundred) : std::nearbyint(hundred));
  // The number is remembered only when there is a text to write it to. One remembered value serves
  // every call, so a second text passed here would share it and could miss its update.
  if (text == nullptr || percent == _shown_percent) return;
  _shown_percent = percent;
  // Any int with its sign and the percent sign takes at most 12 characters. No terminator is
  // written, so the view's length comes from the returned end.
  char buffer[16];
  const auto end = fmt::format_to_n(buffer, sizeof(buffer), "{}%", percent).out;
  text->assign_text(std::string_view(buffer, static_cast<size_t>(end - buffer)));
}
