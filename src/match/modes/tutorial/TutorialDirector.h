#pragma once
// What the tutorial battles ask of the tutorial director, which lives in the
// screens above the simulation. The simulation calls this narrow interface;
// the screens install their director at start-up. Until then the default
// answers from the running tutorial session and reports nothing.

#include <cstdint>
#include <string_view>

class TutorialDirector {
 public:
  virtual ~TutorialDirector() = default;

  static TutorialDirector& current();
  // nullptr restores the default.
  static void Install(TutorialDirector* director);

  // The director's current main step: the tutorial step plus 1 during a
  // battle, -1 without a tutorial session.
  virtual int32_t stage_index() const;
  // The battle being played (the main step minus 1).
  int32_t battle_index() const { return stage_index() - 1; }
  // A tracking event of the lesson ("Tutorial_Step2_Deploy_Archer2").
  virtual void ReportTrackingEvent(std::string_view name) { (void)name; }
  virtual void SetTooltipOption(bool on) { (void)on; }
};
