#pragma once
// A developer screen that tabulates the ceiling of the average of two whole
// numbers for every pair drawn from two typed ranges, both inclusive. The
// lobby's top bar opens it from the gold icon when the scene holds it.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/framework/UISingleton.h"

namespace engine {
class GameObject;
class InputField;
class Text;
}  // namespace engine

class UIBlurredBackground;

// Up to two values, with two ways of taking the ceiling of their average.
class Value_C {
 public:
  static constexpr int32_t kEmpty = -10;  // a place without a value

  // Sums in 64 bits, so that two values near the ends of the int range
  // still add up right.
  int64_t total = 0;
  int32_t count = 0;
  std::array<int32_t, 2> values{kEmpty, kEmpty};

  // Into place 0 while it is empty, else place 1 (a third replaces the second).
  void AddValue(int32_t value);
  // ceil(total / count) in single precision; 0 with no values.
  int32_t getAverage() const;
  // The same over the stored values that are not -10; 1 when none is.
  int32_t getAverage2() const;
  std::string ToString() const;
};

class CeilTest : public UISingleton<CeilTest> {
 public:
  // More pairs than this are refused, as a bad number is.
  static constexpr int64_t kMaxPairs = 10000;

  engine::InputField* if_min_a = nullptr;
  engine::InputField* if_max_a = nullptr;
  engine::InputField* if_min_b = nullptr;
  engine::InputField* if_max_b = nullptr;
  engine::Text* result_source = nullptr;
  engine::GameObject* tr_source_parent = nullptr;
  engine::Text* txt_message = nullptr;  // optional: why a calculation was refused
  UIBlurredBackground* background = nullptr;

  void InitSingleton() override;
  void Show() override;
  void Close();
  void OnBtnCalcAverage();

  const std::vector<Value_C>& values() const { return list_values; }
  const std::vector<engine::Text*>& rows() const { return list_txt_result; }

 private:
  void Refuse(const std::string& message);

  int32_t min_1 = 0;
  int32_t max_1 = 0;
  int32_t min_2 = 0;
  int32_t max_2 = 0;
  std::vector<engine::Text*> list_txt_result;
  std::vector<Value_C> list_values;
};

namespace CeilTestSamples {
// The screen in placeholder looks: four fields, the calculate and close
// buttons, and the rows under a scrollless column.
CeilTest* Build(engine::GameObject& ui_root);
}  // namespace CeilTestSamples
