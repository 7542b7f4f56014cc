#include "ui/framework/widgets/count/NumberCount.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>
#include <utility>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/text/Text.h"
#include "foundation/util/NumberFormat.h"

namespace {

// The composite format of the callers: "{0}" (and "{1}") replaced, the rest
// kept as it stands (rich-text markup included).
void ComposeInto(std::string& out, std::string_view format, std::string_view arg0, std::string_view arg1 = {}) {
  out.clear();
  for (size_t i = 0; i < format.size(); ++i) {
    if (format[i] == '{' && i + 2 < format.size() && format[i + 2] == '}' &&
        (format[i + 1] == '0' || format[i + 1] == '1')) {
      out += format[i + 1] == '0' ? arg0 : arg1;
      i += 2;
    } else {
      out += format[i];
    }
  }
}

std::string Compose(std::string_view format, std::string_view arg0, std::string_view arg1 = {}) {
  std::string out;
  ComposeInto(out, format, arg0, arg1);
  return out;
}

void AppendInteger(std::string& out, int64_t n) {
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
  out.append(digits, end);
}

// A whole number with thousands separators, as "N0" writes it: laid out
// from the last digit back in a local buffer, then appended at once (a
// running count writes one each frame).
void AppendGrouped(std::string& out, int64_t n) {
  char text[32];
  char* p = text + sizeof text;
  uint64_t magnitude = n < 0 ? 0 - static_cast<uint64_t>(n) : static_cast<uint64_t>(n);
  int in_group = 0;
  do {
    if (in_group == 3) {
      *--p = ',';
      in_group = 0;
    }
    *--p = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
    ++in_group;
  } while (magnitude != 0);
  if (n < 0) *--p = '-';
  out.append(p, static_cast<size_t>(text + sizeof text - p));
}

// Marks a count routine as the one counting while its frame lives: it
// clears the mark when done early or when its frame goes, but not a mark a
// newer routine has set meanwhile.
class CountingMark {
 public:
  CountingMark(int& current, int number) : current_(current), self_(number) { current_ = self_; }
  ~CountingMark() { Done(); }
  CountingMark(const CountingMark&) = delete;
  CountingMark& operator=(const CountingMark&) = delete;
  void Done() const {
    if (current_ == self_) current_ = 0;
  }

 private:
  int& current_;
  const int self_;
};

// Whole counts below this are written without the general formatter.
constexpr double kDirectLimit = 1e15;

}  // namespace

void NumberCount::FormatValue(double value) {
  _digits.clear();
  if (_to_string_format == "N0" && std::abs(value) < kDirectLimit) {
    AppendGrouped(_digits, std::llround(value));
  } else if (_to_string_format == "####" && std::abs(value) < kDirectLimit && std::llround(value) != 0) {
    // Plain digits (the milestone road's points label); a zero is left to
    // the general formatter, which writes "####" of 0 as nothing.
    AppendInteger(_digits, std::llround(value));
  } else {
    _digits = NumberFormat::Format(value, _to_string_format);
  }
}

void NumberCount::ShowCount(double value) {
  if (_text_component == nullptr) return;
  const bool whole = _whole_format && std::abs(value) < kDirectLimit;
  const int64_t rounded = whole ? std::llround(value) : 0;
  if (whole && _shown_whole_kept && rounded == _shown_whole && _text_component->text() == _shown) return;
  if (whole && _plain_string_format) {
    _shown.clear();
    AppendGrouped(_shown, rounded);
  } else {
    FormatValue(value);
    ComposeInto(_shown, _string_format, _digits);
  }
  _text_component->assign_text(_shown);
  _shown_whole = rounded;
  _shown_whole_kept = whole;
}

// The rank as the count runs: the whole rank, then its suffix in the
// smaller font, written into the kept buffer.
void NumberCount::ShowRank(int64_t n, std::string_view size) {
  if (_text_component == nullptr) return;
  _shown_whole_kept = false;
  _shown.clear();
  AppendInteger(_shown, n);
  _shown.append("<size=").append(size).append(">").append(OrdinalSuffix(n)).append("</size>");
  _text_component->assign_text(_shown);
}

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
  StartCount(static_cast<int64_t>(start), target, std::move(str_format), std::move(to_string_format),
             std::move(onCampleteCallback));
}

void NumberCount::StartCount(int64_t start, int64_t target, std::string str_format, std::string to_string_format,
                             std::function<void()> onCampleteCallback) {
  if (Retarget(static_cast<double>(start), static_cast<double>(target), str_format, to_string_format,
               onCampleteCallback)) {
    return;
  }
  StopCoroutine(_count_routine);
  Prepare(static_cast<double>(start), static_cast<double>(target), std::move(str_format), std::move(to_string_format),
          std::move(onCampleteCallback));
  _count_routine = StartCoroutine(CountRoutine());
}

void NumberCount::StartCount(float start, float target, std::string str_format, std::string to_string_format,
                             std::function<void()> onCampleteCallback) {
  if (Retarget(start, target, str_format, to_string_format, onCampleteCallback)) return;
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
  _shown_whole_kept = false;
  _string_format = std::move(str_format);
  _to_string_format = std::move(to_string_format);
  _whole_format = _to_string_format == "N0";
  _plain_string_format = _string_format == "{0}";
  _onCompleteCabllback = std::move(callback);
  _from = _cur = start;
  _to = target;
  _tweenkleHalfDuration = tweenkleCount > 0 ? duration * 0.5f / static_cast<float>(tweenkleCount) : 0.0f;
}

// A count that restarts often (a gauge's value moving while it counts)
// would make a routine each time. A running count without a callback or
// pulses, in the same formats, instead starts over in place: its first step
// now, as a new routine's, then its frames from there.
bool NumberCount::Retarget(double start, double target, const std::string& str_format,
                           const std::string& to_string_format, const std::function<void()>& callback) {
  if (callback || _onCompleteCabllback || add_tweenkle_animation || _tweenID != -1 || duration <= 0.0f) return false;
  if (str_format != _string_format || to_string_format != _to_string_format) return false;
  if (!_counting || (_rank_routine && engine().routines().IsRunning(_rank_routine))) return false;
  _from = _cur = start;
  _to = target;
  _elapsed = 0.0f;
  ShowCount(_cur);
  _elapsed += engine().time().deltaTime();
  return true;
}

void NumberCount::OnDisable() {
  transform().SetLocalScale({1, 1, 1});
  StopCoroutine(_count_routine);
  StopCoroutine(_rank_routine);
}

void NumberCount::Finish() {
  if (!_onCompleteCabllback) return;
  std::function<void()> done = std::move(_onCompleteCabllback);
  _onCompleteCabllback = nullptr;
  done();
}

engine::Routine NumberCount::CountRoutine() {
  const CountingMark counting(_counting, ++_last_count);
  if (add_tweenkle_animation && tweenkleCount > 0) StartPulses();
  _elapsed = 0.0f;
  while (_elapsed < duration) {
    _cur = _from + (_to - _from) * static_cast<double>(_elapsed / duration);
    ShowCount(_cur);
    _elapsed += engine().time().deltaTime();
    co_await engine::EndOfFrame{};
  }
  // Its ends are fixed from here: a count the callback starts is a new one.
  counting.Done();
  _cur = _to;
  ShowCount(_cur);
  Finish();
}

engine::Routine NumberCount::RankRoutine(int font_size) {
  if (add_tweenkle_animation && tweenkleCount > 0) StartPulses();
  const std::string size = std::to_string(font_size);
  float elapsed = 0.0f;
  while (elapsed < duration) {
    _cur = _from + (_to - _from) * static_cast<double>(elapsed / duration);
    ShowRank(static_cast<int64_t>(_cur), size);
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
