// The tutorial script read from its data: the shipped script, the new
// record's defaults, and the refusals of malformed scripts, each naming
// the step.
#include <gtest/gtest.h>

#include <string>

#include "ui/screens/tutorial/TutorialHookList.h"
#include "ui/screens/tutorial/TutorialScriptLoader.h"

namespace {

// Feeds script text and files to the tutorial script loader and checks that it returns either
// filled steps or an error with no steps at all. OneStep wraps the JSON of a single sub step into
// a script where it becomes main step 1, sub step 1, behind empty records. The tests therefore
// read script[1].sub_step[1], and refusals must name those two indices; as neither is 0, a loader
// that reported 0 throughout would be noticed.
std::string OneStep(const std::string& sub) {
  return R"({"main_steps": [{"sub_step": [{}]}, {"sub_step": [{}, )" + sub + "]}]}";
}

TEST(TutorialScriptLoaderTest, TheShippedScriptReadsWithEightStagesAndKnownHooks) {
  // Reads the real data file below PROJECT_DATA_DIR, so an edit to the script itself can fail this
  // test.
  const TutorialScriptLoad load = LoadTutorialScriptFile(std::string(PROJECT_DATA_DIR) + "/tutorial/script.json");
  ASSERT_TRUE(load.ok()) << load.error;
  // Stops the test on a wrong count, because stages 0 and 7 are indexed below.
  ASSERT_EQ(load.script.size(), 8u);
  for (const TutorialMainStep& main : load.script) EXPECT_FALSE(main.sub_step.empty());
  // The lobby's re-entries (sub steps 2 and 4) exist.
  EXPECT_GE(load.script[0].sub_step.size(), 5u);
  // The completion sets stage 7 and advances: its closing message is the
  // second sub step, or the advance would pass it by.
  ASSERT_GE(load.script[7].sub_step.size(), 2u);
  EXPECT_EQ(load.script[7].sub_step[1].message_type, TutorialSubStep::MessageType::CenterMessage);
}

TEST(TutorialScriptLoaderTest, AFieldLeftOutKeepsTheNewRecordsDefault) {
  // Only ref_desc is given, so each value checked below comes from the defaults of a new record.
  const TutorialScriptLoad load = LoadTutorialScript(OneStep(R"({"ref_desc": "x"})"));
  ASSERT_TRUE(load.ok()) << load.error;
  const TutorialSubStep& s = load.script[1].sub_step[1];
  EXPECT_EQ(s.step_type, TutorialSubStep::StepType::None);
  EXPECT_EQ(s.message_type, TutorialSubStep::MessageType::None);
  EXPECT_EQ(s.prod_type, TutorialSubStep::ProductionType::None);
  EXPECT_EQ(s.target_type, TutorialSubStep::TargeType::None);
  EXPECT_FALSE(s.next_subStep);
  EXPECT_FALSE(s.target_lock);
  EXPECT_FALSE(s.screen_lock);
  EXPECT_TRUE(s.OnStepStart.empty());
}

TEST(TutorialScriptLoaderTest, HooksKeepTheirArgumentAndMisspelledNames) {
  // The odd spellings are the names the loader knows. "ResotreStunFieldActors" loads here, while
  // "RestoreStunFieldActors" is refused as unknown in the next test, so tidying the names on one
  // side only would break the script.
  const TutorialScriptLoad load = LoadTutorialScript(OneStep(
      R"({"OnStepStart": [{"hook": "ResotreStunFieldActors", "int": 206}, {"hook": "SetGamePause", "bool": true},
          {"hook": "TargetActiveTurnOff", "float": 0.5}, {"hook": "CallTapjoyTrackEvent", "string": "k"},
          {"hook": "RestoreSturnAllActors"}], "array_target_fieldPos": [[1, 2.5]], "tr_target": "A/B"})"));
  ASSERT_TRUE(load.ok()) << load.error;
  const TutorialSubStep& s = load.script[1].sub_step[1];
  ASSERT_EQ(s.OnStepStart.size(), 5u);
  // std::get throws when the variant holds another type, so these lines check the argument's type
  // as well as its value. A hook without an argument holds std::monostate.
  EXPECT_EQ(std::get<int32_t>(s.OnStepStart[0].argument), 206);
  EXPECT_TRUE(std::get<bool>(s.OnStepStart[1].argument));
  EXPECT_FLOAT_EQ(std::get<float>(s.OnStepStart[2].argument), 0.5f);
  EXPECT_EQ(std::get<std::string>(s.OnStepStart[3].argument), "k");
  EXPECT_TRUE(std::holds_alternative<std::monostate>(s.OnStepStart[4].argument));
  // A position is given as [x, y], so the second number, 2.5, lands in y.
  EXPECT_EQ(s.array_target_fieldPos[0].y, 2.5f);
  // The target is kept as path text; the loader needs no scene to read a script.
  EXPECT_EQ(s.tr_target_path, "A/B");
}

TEST(TutorialScriptLoaderTest, MalformedScriptsAreRefusedNamingTheStep) {
  // Pairs a script with a piece of the expected error. The piece is searched for inside the
  // message, so wording around it may change freely.
  struct Case {
    std::string text;
    std::string says;
  };
  // The rows go from the whole text through the step lists and hook arguments to single fields.
  // The two str_id values fail for different reasons: 4294967296 is 2^32 and would wrap to 0 in 32
  // bits, while 3000000000 fits 32 unsigned bits but exceeds the signed limit of 2147483647. A
  // fraction such as 1.5 under "int" is refused rather than rounded, and a 1 does not pass for
  // true.
  const Case cases[] = {
      {"not json", "not JSON"},
      {R"({"steps": []})", "no list \"main_steps\""},
      {R"({"main_steps": []})", "no main steps"},
      {R"({"main_steps": [{"sub_step": []}]})", "main step 0: no sub steps"},
      {R"({"main_steps": [7]})", "main step 0: not an object"},
      {OneStep(R"({"OnStepEnd": [{"hook": "RestoreStunFieldActors", "int": 1}]})"),
       "main step 1, sub step 1: unknown hook \"RestoreStunFieldActors\""},
      {OneStep(R"({"OnStepStart": [{"hook": "SetGamePause", "int": 1}]})"),
       "main step 1, sub step 1: hook \"SetGamePause\" takes a bool, not an int"},
      {OneStep(R"({"OnStepStart": [{"hook": "NextSubStep", "bool": true}]})"), "takes no argument, not a bool"},
      {OneStep(R"({"OnStepStart": [{"hook": "StunFieldActors"}]})"), "takes an int, not no argument"},
      {OneStep(R"({"OnStepStart": [{"hook": "StunFieldActors", "int": 1, "float": 2.0}]})"), "more than one argument"},
      {OneStep(R"({"OnStepStart": [{"hook": "StunFieldActors", "vector": [1]}]})"), "argument \"vector\" of an unknown type"},
      {OneStep(R"({"OnStepStart": [{"hook": "StunFieldActors", "int": 1.5}]})"), "argument \"int\" of an unknown type"},
      {OneStep(R"({"OnStepStart": {"hook": "NextSubStep"}})"), "OnStepStart is not a list"},
      {OneStep(R"({"step_type": 3})"), "step_type 3 is not a known value"},
      {OneStep(R"({"target_type": 34})"), "target_type 34 is not a known value"},
      {OneStep(R"({"prod_type": "Zoom"})"), "prod_type is not an integer"},
      {OneStep(R"({"str_id": 4294967296})"), "str_id is out of range"},
      {OneStep(R"({"str_id": 3000000000})"), "str_id is out of range"},
      {OneStep(R"({"end_delay": "1"})"), "end_delay is not a number"},
      {OneStep(R"({"next_subStep": 1})"), "next_subStep is not true or false"},
      {OneStep(R"({"array_target_fieldPos": [[1]]})"), "something other than [x, y]"},
      {OneStep(R"({"array_active_target": [3]})"), "something other than a path"},
      {OneStep(R"({"tr_target": 5})"), "tr_target is not a string"},
  };
  for (const Case& c : cases) {
    const TutorialScriptLoad load = LoadTutorialScript(c.text);
    EXPECT_FALSE(load.ok()) << c.text;
    // Prints the script beside the error, since many rows share this one check.
    EXPECT_NE(load.error.find(c.says), std::string::npos) << c.text << " -> " << load.error;
    // In the OneStep rows valid records come before the bad one, so this also shows that steps
    // already read are dropped.
    EXPECT_TRUE(load.script.empty()) << "a refused script keeps no steps";
  }
}

TEST(TutorialScriptLoaderTest, AFileThatCannotBeReadIsAnError) {
  // A missing file is reported through the same result as a malformed script, so callers have one
  // check, ok(), for both.
  const TutorialScriptLoad load = LoadTutorialScriptFile("/nonexistent/script.json");
  EXPECT_FALSE(load.ok());
  EXPECT_NE(load.error.find("cannot read"), std::string::npos);
}

}  // namespace
