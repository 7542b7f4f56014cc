#pragma once
// Counts the text on its own object from a start value to a target over
// `duration`, optionally pulsing the object's scale meanwhile, and calls back
// once at the end. The rank form appends an ordinal suffix ("st", "nd", "rd",
// "th") in a smaller font.
//
// Values are counted in double so that whole targets stay exact up to 2^53
// (a single-precision count would show 16,777,217 as 16,777,216). A running
// count writes its text into kept buffers ("N0" without the general
// formatter), so once warm its frames allocate nothing; a plain count
// started again while it runs takes its new ends in place (no new routine).

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/tween/Easing.h"

namespace engine {
class Text;
}

class NumberCount : public engine::Component {
 public:
  float duration = 1.0f;
  bool add_tweenkle_animation = false;
  float tweenkle_basic_scale = 1.4f;
  float tweenkle_max_scale = 0.7f;
  int tweenkleCount = 2;
  engine::EaseType scale_up_ease_type = engine::EaseType::linear;
  engine::EaseType scale_down_ease_type = engine::EaseType::linear;

  void StartCount(int start, int64_t target, std::string str_format, std::string to_string_format,
                  std::function<void()> onCampleteCallback);
  // Amounts past the range of an int (gold).
  void StartCount(int64_t start, int64_t target, std::string str_format, std::string to_string_format,
                  std::function<void()> onCampleteCallback);
  void StartCount(float start, float target, std::string str_format, std::string to_string_format,
                  std::function<void()> onCampleteCallback);
  void StartRankCount(int start, int target, int font_size, std::string str_format, std::string to_string_format,
                      std::function<void()> onCampleteCallback);
  // Screens call this directly to stop a count; a running pulse is left to end.
  void OnDisable() override;

  // The English ordinal suffix of a rank: 1st, 2nd, 3rd, 11th, 21st...
  static const char* OrdinalSuffix(int64_t n);

  int tweenID() const { return _tweenID; }
  double current() const { return _cur; }

 private:
  void Prepare(double start, double target, std::string str_format, std::string to_string_format,
               std::function<void()> callback);
  bool Retarget(double start, double target, const std::string& str_format, const std::string& to_string_format,
                const std::function<void()>& callback);
  engine::Routine CountRoutine();
  engine::Routine RankRoutine(int font_size);
  void FormatValue(double value);
  void ShowCount(double value);
  void ShowRank(int64_t n, std::string_view size);
  void Finish();

  void StartPulses();
  void StartPulseUp();
  void EndPulseUp();
  void EndPulseDown();
  void SetScale(float s);

  int _tweenID = -1;
  float _tweenkleHalfDuration = 0.0f;
  int _tweenkleRemainCount = 0;
  engine::Text* _text_component = nullptr;
  std::string _string_format = "{0}";
  std::string _to_string_format = "N0";
  std::function<void()> _onCompleteCabllback;
  double _from = 0, _to = 0, _cur = 0;
  // The running count's time so far, and the count routine that is still
  // counting (0: none). A routine clears its own number when its count is
  // done or when it is stopped, however it is stopped.
  float _elapsed = 0.0f;
  int _counting = 0;
  int _last_count = 0;
  std::string _digits;
  std::string _shown;
  // The whole number `_shown` holds in the "N0" form, while it does: a
  // count spends several frames on each whole number.
  int64_t _shown_whole = 0;
  bool _shown_whole_kept = false;
  // The formats' kinds, known from the start of the count: "N0" in "{0}"
  // (the commonest) is written straight into `_shown`.
  bool _whole_format = true;
  bool _plain_string_format = true;
  engine::RoutineHandle _count_routine;
  engine::RoutineHandle _rank_routine;
};
