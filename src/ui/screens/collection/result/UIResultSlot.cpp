/*
 * Fills one result row and counts its numbers up. Setup stores the numbers and writes the starting
 * texts. With a positive delay it also switches the row on and starts DelayedCount, which ends in
 * StartAddAnimation; with a zero delay the caller starts the count itself. StopAddAnimation writes
 * the end values directly. The methods share _stop_animation: a stop or a finished count sets it,
 * and Setup starts no delayed count while it is set, so a caller clears it before using the row
 * again.
 */
#include "ui/screens/collection/result/UIResultSlot.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/text/Text.h"
#include "foundation/util/NumberFormat.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/sound/SoundControl.h"
#include "ui/framework/widgets/count/NumberCount.h"

namespace {

void SetText(engine::Text* t, const std::string& text) {
  if (t != nullptr) t->set_text(text);
}

void Shown(engine::GameObject* o, bool shown) {
  if (o != nullptr) o->SetActive(shown);
}

// The counter is looked up on the label's own game object; a label without one keeps its text and
// is not counted.
NumberCount* Counter(engine::Text* t) { return t != nullptr ? t->gameObject()->GetComponent<NumberCount>() : nullptr; }

std::string Seconds() { return StringManager::FindUIString("TIME_STRING_SECOND"); }

}  // namespace

std::string UIResultSlot::Num(IntFloat v) const { return NumberFormat::Format(static_cast<float>(v), _to_string_format); }

std::string UIResultSlot::ValueFormat() const {
  if (_display_type == DisplayType::Percent) return "{0}%";
  if (_display_type == DisplayType::Second) return Seconds();
  return "{0}";
}

std::string UIResultSlot::MaxFormat() const { return _display_type == DisplayType::Percent ? "{0}%" : "{0}"; }

void UIResultSlot::Setup(const std::string& str_name, const std::string& str_level, IntFloat v, IntFloat gain,
                         IntFloat v_max, IntFloat gain_max, float start_ani_time, const std::string& to_string_format,
                         DisplayType display_type) {
  SetText(txt_name, str_name);
  SetText(txt_level, str_level);
  Shown(eff_upgrade, false);
  Shown(eff_upgrade2, false);
  // Num reads _to_string_format, so the fields are stored before the texts below are made.
  _value = v;
  _add_value = gain;
  _value_max = v_max;
  _add_value_max = gain_max;
  _to_string_format = to_string_format;
  _display_type = display_type;
  const IntFloat zero(0);
  switch (display_type) {
    case DisplayType::Percent:
      SetText(txt_value, StringManager::Format("{0}%", {Num(v)}));
      SetText(txt_add_value, StringManager::Format("+{0}%", {Num(gain)}));
      // A maximum of zero leaves the label's old text in place.
      if (v_max > zero) SetText(txt_max_value, StringManager::Format("{0}%", {Num(v_max)}));
      if (gain_max > zero) SetText(txt_add_max_value, StringManager::Format("+{0}%", {Num(gain_max)}));
      break;
    case DisplayType::Second:
      SetText(txt_value, StringManager::Format(Seconds(), {Num(v)}));
      SetText(txt_add_value, "+" + StringManager::Format(Seconds(), {Num(gain)}));
      break;
    default:
      SetText(txt_value, Num(v));
      // With a maximum the gain is written bare, without one it carries a plus: a gain of 5 shows
      // as 5 or as +5.
      if (v_max > zero) {
        SetText(txt_add_value, Num(gain));
        SetText(txt_max_value, Num(v_max));
      } else {
        SetText(txt_add_value, "+" + Num(gain));
      }
      if (gain_max > zero) SetText(txt_add_max_value, Num(gain_max));
      break;
  }
  if (start_ani_time <= 0.0f) return;
  gameObject()->SetActive(true);
  if (!_stop_animation) StartCoroutine(DelayedCount(engine::Ref<engine::Component>(this), start_ani_time));
}

engine::Routine UIResultSlot::DelayedCount(engine::Ref<engine::Component> self, float delay) {
  co_await engine::WaitForSeconds(delay);
  auto* slot = dynamic_cast<UIResultSlot*>(self.get());
  // After the wait the row may be gone or stopped. A stopped row already shows its end values, and
  // a count would run over them.
  if (slot == nullptr || slot->_stop_animation) co_return;
  Shown(slot->eff_upgrade, true);
  if (slot->effSoundID != 0) {
    if (SoundControl* sound = SoundControl::instance()) sound->PlayUISound(slot->effSoundID, 1);
  }
  slot->StartAddAnimation();
}

void UIResultSlot::StartAddAnimation() {
  // Both counts get the same callback, so the first to call it marks the whole row as stopped.
  const auto done = [this] { _stop_animation = true; };
  if (NumberCount* value = Counter(txt_value)) {
    if (_display_type == DisplayType::Normal) {
      value->StartCount(static_cast<int>(_value), static_cast<int64_t>(static_cast<int>(_value + _add_value)), "{0}",
                        _to_string_format, done);
    } else {
      value->StartCount(static_cast<float>(_value), static_cast<float>(_value + _add_value), ValueFormat(),
                        _to_string_format, done);
    }
  }
  if (_display_type == DisplayType::Second) return;
  if (NumberCount* max = Counter(txt_max_value)) {
    max->StartCount(static_cast<float>(_value_max), static_cast<float>(_value_max + _add_value_max), MaxFormat(),
                    _to_string_format, done);
  }
}

void UIResultSlot::StopAddAnimation() {
  // Set first, so that a DelayedCount still waiting gives up when it wakes.
  _stop_animation = true;
  if (NumberCount* value = Counter(txt_value)) value->OnDisable();
  if (NumberCount* max = Counter(txt_max_value)) max->OnDisable();
  const IntFloat end = _value + _add_value;
  // A Normal row passes through int here as it does in StartAddAnimation, so both end on the same
  // number. With value 12 and gain 3 a Percent row ends on 15%. The stored numbers stay unchanged,
  // so a second stop writes the same texts.
  const std::string shown =
      _display_type == DisplayType::Normal ? NumberFormat::Format(static_cast<double>(static_cast<int>(end)), _to_string_format)
                                           : Num(end);
  SetText(txt_value, StringManager::Format(ValueFormat(), {shown}));
  if (_display_type != DisplayType::Second && txt_max_value != nullptr) {
    SetText(txt_max_value, StringManager::Format(MaxFormat(), {Num(_value_max + _add_value_max)}));
  }
}
