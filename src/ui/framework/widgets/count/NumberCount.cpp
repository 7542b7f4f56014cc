#include "ui/framework/widgets/count/NumberCount.h"

#include <cmath>
#include <utility>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "foundation/NumberFormat.h"

namespace {

// The composite format of the callers: "{0}" (and "{1}") replaced, the rest
// kept as it stands (rich-text markup included).
std::string Compose(const std::string& format, const std::string& arg0, const std::string& arg1 = {}) {
  std::string out;
  out.reserve(format.size() + arg0.size() + arg1.size());
  for (size_t i = 0; i < format.size(); ++i) {
    if (format[i] == '{' && i + 2 < format.size() && format[i + 2] == '}' &&
        (format[i + 1] == '0' || format[i + 1] == '1')) {
      out += format[i + 1] == '0' ? arg0 : arg1;
      i += 2;
    } else {
      out += format[i];
    }
  }
  return out;
}

}  // namespace

const char* NumberCount::OrdinalSuffix(int64_t n) {
  const int64_t hundred = n % 100;
  if (hundred == 11 || hundred == 12 || hundred == 13) return "th";
  switch (n % 10) {
    case 1: return "st";
    case 2: return "nd";
    case 3: return "rd";
    default: return "th";
  }
}

void NumberCount::StartCount(int start, int64_t target, std::string str_format, std::string to_string_format,
                             std::function<void()> onCampleteCallback) {
  StopCoroutine(_count_routine);
  Prepare(start, static_cast<double>(target), std::move(str_format), std::move(to_string_format),
          std::move(onCampleteCallback));
  _count_routine = StartCoroutine(CountRoutine());
}

void NumberCount::StartCount(float start, float target, std::string str_format, std::string to_string_format,
                             std::function<void()> onCampleteCallback) {
  StopCoroutine(_count_routine);
  Prepare(start, target, std::move(str_format), std::move(to_string_format), std::move(onCampleteCallback));
  _count_routine = StartCoroutine(CountRoutine());
}

void NumberCount::StartRankCount(int start, int target, int font_size, std::string str_format,
                                 std::string to_string_format, std::function<void()> onCampleteCallback) {
  StopCoroutine(_rank_routine);
  Prepare(start, target, std::move(str_format), std::move(to_string_format), std::move(onCampleteCallback));
  _rank_routine = StartCoroutine(RankRoutine(font_size));
}

void NumberCount::Prepare(double start, double target, std::string str_format, std::string to_string_format,
                          std::function<void()> callback) {
  if (_tweenID != -1) engine::Tweens::cancel(_tweenID);
  _tweenID = -1;
  _text_component = gameObject()->GetComponent<engine::Text>();
  _string_format = std::move(str_format);
  _to_string_format = std::move(to_string_format);
  _onCompleteCabllback = std::move(callback);
  _from = _cur = start;
  _to = target;
  _tweenkleHalfDuration = tweenkleCount > 0 ? duration * 0.5f / static_cast<float>(tweenkleCount) : 0.0f;
}

void NumberCount::OnDisable() {
  transform().SetLocalScale({1, 1, 1});
  StopCoroutine(_count_routine);
  StopCoroutine(_rank_routine);
}

std::string NumberCount::CountText(double value) const {
  return Compose(_string_format, NumberFormat::Format(value, _to_string_format));
}

void NumberCount::Finish() {
  if (!_onCompleteCabllback) return;
  std::function<void()> done = std::move(_onCompleteCabllback);
  _onCompleteCabllback = nullptr;
  done();
}

engine::Routine NumberCount::CountRoutine() {
  if (add_tweenkle_animation && tweenkleCount > 0) StartPulses();
  float elapsed = 0.0f;
  while (elapsed < duration) {
    _cur = _from + (_to - _from) * static_cast<double>(elapsed / duration);
    if (_text_component != nullptr) _text_component->set_text(CountText(_cur));
    elapsed += engine().time().deltaTime();
    co_await engine::EndOfFrame{};
  }
  _cur = _to;
  if (_text_component != nullptr) _text_component->set_text(CountText(_cur));
  Finish();
}

engine::Routine NumberCount::RankRoutine(int font_size) {
  if (add_tweenkle_animation && tweenkleCount > 0) StartPulses();
  const std::string size = std::to_string(font_size);
  float elapsed = 0.0f;
  while (elapsed < duration) {
    _cur = _from + (_to - _from) * static_cast<double>(elapsed / duration);
    const auto n = static_cast<int64_t>(_cur);
    if (_text_component != nullptr)
      _text_component->set_text(Compose(std::string("{0}<size={1}>") + OrdinalSuffix(n) + "</size>",
                                        std::to_string(n), size));
    elapsed += engine().time().deltaTime();
    co_await engine::EndOfFrame{};
  }
  _cur = _to;
  if (_text_component != nullptr)
    _text_component->set_text(Compose(std::string("{0}<size={1}>") + OrdinalSuffix(static_cast<int64_t>(_to)) +
                                          "</size>",
                                      NumberFormat::Format(_cur, _to_string_format), size));
  Finish();
}

void NumberCount::SetScale(float s) { transform().SetLocalScale({s, s, s}); }

void NumberCount::StartPulses() {
  _tweenkleRemainCount = tweenkleCount;
  StartPulseUp();
}

void NumberCount::StartPulseUp() {
  SetScale(1.0f);
  _tweenID = engine::Tweens::value(*gameObject(), 1.0f, tweenkle_max_scale, _tweenkleHalfDuration)
                 .setEase(scale_up_ease_type)
                 .setOnUpdate([this](float v) { SetScale(v); })
                 .setOnComplete([this] { EndPulseUp(); })
                 .id();
}

void NumberCount::EndPulseUp() {
  --_tweenkleRemainCount;
  SetScale(tweenkle_max_scale);
  const float to = _tweenkleRemainCount > 0 ? tweenkle_basic_scale : 1.0f;
  _tweenID = engine::Tweens::value(*gameObject(), tweenkle_max_scale, to, _tweenkleHalfDuration)
                 .setEase(scale_down_ease_type)
                 .setOnUpdate([this](float v) { SetScale(v); })
                 .setOnComplete([this] { EndPulseDown(); })
                 .id();
}

void NumberCount::EndPulseDown() {
  if (_tweenkleRemainCount <= 0) {
    SetScale(1.0f);
    _tweenID = -1;
    return;
  }
  SetScale(tweenkle_basic_scale);
  StartPulseUp();
}
