/*
 * Checks how PermissionGranter turns the text answers of the Android side into yes or no for a
 * callback. A request goes out through the AndroidBridge fake, which either answers by itself or
 * waits for Answer(), and the callback is expected once Drain() has run the platform events.
 * PermissionGranter keeps one waiting callback for all requests, so the order of request, answer
 * and drain matters in each test.
 */
#include "app/platform/PermissionGranter.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/platform/PlatformFixture.h"

namespace {

using RTS::Android::PermissionGranter;
using platform::AndroidBridge;

class PermissionGranterTest : public platform_test::PlatformFixture {
 protected:
  // PermissionGranter keeps static state that ResetFakes() in the base fixture does not touch, so
  // it is reset on both sides of each test.
  PermissionGranterTest() { PermissionGranter::Reset(); }
  ~PermissionGranterTest() override { PermissionGranter::Reset(); }
};

TEST_F(PermissionGranterTest, AnswersMapToYesOrNo) {
  AndroidBridge::SetAutoAnswer(false);
  struct Case {
    const char* answer;
    bool granted;
  };
  // Only the two exact upper-case words count as yes. Anything else is a no, including lower-case
  // "granted" and an empty answer.
  for (const Case& c : {Case{"PERMISSION_GRANTED", true}, Case{"TRUE", true}, Case{"PERMISSION_DENIED", false},
                        Case{"FALSE", false}, Case{"granted", false}, Case{"", false}}) {
    SCOPED_TRACE(c.answer);
    // Starts empty so that a callback that never ran is told apart from one that said no.
    std::optional<bool> result;
    PermissionGranter::checkPermission("android.permission.CAMERA", [&](bool granted) { result = granted; });
    AndroidBridge::Answer(c.answer);
    Drain();
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(*result, c.granted);
  }
}

// No set-up call comes first, so the first request has to do it. The calls are recorded at once,
// which is why nothing is drained here.
TEST_F(PermissionGranterTest, FirstUseSetsUpTheBridgeAndEachRequestCallsItsMethod) {
  PermissionGranter::requestPermission("android.permission.CAMERA", [](bool) {});
  PermissionGranter::shouldShowRequestPermissionRationale("android.permission.CAMERA", [](bool) {});
  PermissionGranter::gotoInstallDetails();
  EXPECT_TRUE(PermissionGranter::is_initialized());
  EXPECT_EQ(AndroidBridge::calls(),
            (std::vector<std::string>{
                "PermissionGranter.grantPermission(activity, android.permission.CAMERA)",
                "PermissionGranter.shouldShowRequestPermissionRationale(activity, android.permission.CAMERA)",
                "PermissionGranter.gotoInstallDetails(activity, com.ordovane.client)"}));
}

TEST_F(PermissionGranterTest, ASecondRequestTakesTheAnswerOfTheFirst) {
  AndroidBridge::SetAutoAnswer(false);
  int first = 0, second = 0;
  PermissionGranter::requestPermission("android.permission.CAMERA", [&](bool) { ++first; });
  // Adds only a yes, so 1 shows both that the callback ran once and that it was told the
  // permission is granted.
  PermissionGranter::requestPermission("android.permission.RECORD_AUDIO", [&](bool granted) { second += granted; });
  AndroidBridge::Answer("PERMISSION_GRANTED");
  Drain();
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

// The usual flow asks the next question from an answer: a check refused
// leads to the request, whose answer reaches the request's callback.
TEST_F(PermissionGranterTest, AnAnswerMayAskTheNextQuestion) {
  AndroidBridge::SetAutoAnswer(false);
  std::vector<std::string> heard;
  // The text is long enough that common string implementations keep it on the heap. The request
  // made inside the callback replaces the stored callback while it is still running, and the
  // captured text is read after that, so it must still be alive.
  const std::string permission = "android.permission.CAMERA, asked by a long-lived flow";
  PermissionGranter::checkPermission(permission, [&heard, permission](bool granted) {
    if (!granted) {
      PermissionGranter::requestPermission(permission, [&heard](bool ok) { heard.push_back(ok ? "granted" : "no"); });
    }
    heard.push_back("checked " + permission);
  });
  AndroidBridge::Answer("PERMISSION_DENIED");
  Drain();
  AndroidBridge::Answer("PERMISSION_GRANTED");
  Drain();
  EXPECT_EQ(heard, (std::vector<std::string>{"checked " + permission, "granted"}));
}

TEST_F(PermissionGranterTest, HostDefaultsGrantEverything) {
  std::optional<bool> check, rationale;
  PermissionGranter::checkPermission("android.permission.CAMERA", [&](bool granted) { check = granted; });
  // Automatic answers also arrive as platform events. Draining between the two questions keeps the
  // second from taking over the first one's answer.
  Drain();
  PermissionGranter::shouldShowRequestPermissionRationale("android.permission.CAMERA",
                                                          [&](bool advise) { rationale = advise; });
  Drain();
  EXPECT_EQ(check, true);
  EXPECT_EQ(rationale, false);
}

}  // namespace
