/*
 * Checks the analytics events the reporter builds by catching them in a sink instead of sending
 * them. The fixture's sink stores the name and parameters of an event and answers with a result
 * the test can choose. The reporter's account fields and the device state are static, so they are
 * reset around the tests, and a test sets what it needs before it sends a report.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/bundles/CustomEventReporter.h"
#include "engine/log/Log.h"
#include "engine/app/DeviceState.h"
#include "net/http/MsgPackMessage.h"
#include "net/constants/NetConst.h"

namespace {

struct Sent {
  std::string name;
  platform::AnalyticsParams params;
};

class CustomEventReporterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CustomEventReporter::Reset();
    engine::DeviceState::Reset();
    platform::Analytics::SetSink([this](const std::string& name, const platform::AnalyticsParams& params) {
      sent_.push_back({name, params});
      // Read when the event arrives, so a test can change result_ after SetUp to have its events
      // refused.
      return result_;
    });
  }
  void TearDown() override {
    platform::Analytics::SetSink(nullptr);
    CustomEventReporter::Reset();
  }
  std::vector<std::string> Names(size_t i) const {
    std::vector<std::string> names;
    for (const auto& param : sent_.at(i).params) names.push_back(param.first);
    return names;
  }
  std::string Text(size_t i, const std::string& name) const {
    for (const auto& param : sent_.at(i).params)
      if (param.first == name) return platform::AnalyticsValueText(param.second);
    // Tells a missing parameter from one that is present with an empty text, which several
    // expectations below rely on.
    return "<absent>";
  }

  std::vector<Sent> sent_;
  platform::AnalyticsResult result_ = platform::AnalyticsResult::Ok;
  engine::LogCapture log_;
};

TEST_F(CustomEventReporterTest, NativeCallCarriesMetadataThenItsFieldsInOrder) {
  engine::DeviceState::SetInternetReachability(engine::NetworkReachability::NotReachable);
  CustomEventReporter::sendReport_HttpCall_Native("https://cdn/x?y=1", std::string(250, 'e'), 1.5f);
  ASSERT_EQ(sent_.size(), 1u);
  EXPECT_EQ(sent_[0].name, "ordovane.NativeWebCallFailed");
  // The first six names are the metadata shared by the events; the call's own three fields follow.
  // The comparison is on order as well as content.
  EXPECT_EQ(Names(0), (std::vector<std::string>{"CountryCode", "UserID", "UUID", "ServerID", "Network",
                                                "ClientVersion", "Url", "Error", "ElapsedTime"}));
  // Nothing set an account after the reset, so the user id is sent as 0 and the UUID as an empty
  // text rather than being left out.
  EXPECT_EQ(Text(0, "UserID"), "0");
  EXPECT_EQ(Text(0, "UUID"), "");
  EXPECT_EQ(Text(0, "Network"), "N/A");
  EXPECT_EQ(Text(0, "Url"), "https://cdn/x?y=1");
  EXPECT_EQ(Text(0, "Error"), std::string(100, 'e'));
}

TEST_F(CustomEventReporterTest, ErrorTextsAreCutAtWholeCharacters) {
  const std::string clef = "\xF0\x9D\x84\x9E";  // two UTF-16 units
  struct Case {
    std::string text;
    std::string expected;
  };
  // The limit counts UTF-16 units. 99 letters and the clef make 101, so the whole clef is dropped
  // and not split; 98 letters and the clef make exactly 100, so only the "b" goes.
  const Case cases[] = {
      {std::string(100, 'a'), std::string(100, 'a')},
      {std::string(99, 'a') + clef, std::string(99, 'a')},
      {std::string(98, 'a') + clef + "b", std::string(98, 'a') + clef},
      {std::string(120, '\xE0'), ""},  // not UTF-8: replaced, then cut
  };
  for (const Case& c : cases) {
    std::string cut = CustomEventReporter::CutToUnits(c.text, 100);
    // An empty expectation marks the malformed input. Its 120 stray bytes become 120 replacement
    // characters, of which 100 remain, at 3 bytes apiece in UTF-8.
    if (c.expected.empty()) {
      EXPECT_EQ(cut.size(), 300u);  // 100 replacement characters of 3 bytes
    } else {
      EXPECT_EQ(cut, c.expected);
    }
  }
}

TEST_F(CustomEventReporterTest, GameCallTakesMessageIdAndErrorOfItsMessages) {
  engine::DeviceState::SetInternetReachability(engine::NetworkReachability::ReachableViaCarrierDataNetwork);
  CustomEventReporter::user_id = 42;
  MsgPackMessage request;
  request.put(NetConst::Message_ID, MsgPackValue(int32_t{77}));
  MsgPackMessage reply;
  // The reply has no error message yet, and the event still carries "Error" with an empty text.
  // The second call repeats the report with the message filled in.
  CustomEventReporter::sendReport_HttpCall("https://gs/game", request, reply, 0.25f);
  reply.put(NetConst::Message_ErrorMessage, MsgPackValue(std::string("bad")));
  CustomEventReporter::sendReport_HttpCall("https://gs/game", request, reply, 0.25f);
  ASSERT_EQ(sent_.size(), 2u);
  EXPECT_EQ(sent_[0].name, "ordovane.GameWebCallFailed");
  EXPECT_EQ(Names(0).back(), "Error");
  EXPECT_EQ(Text(0, "Error"), "");
  EXPECT_EQ(Text(1, "Error"), "bad");
  EXPECT_EQ(Text(0, "MessageID"), "77");
  EXPECT_EQ(Text(0, "UserID"), "42");
  EXPECT_EQ(Text(0, "Network"), "Carrier");
}

TEST_F(CustomEventReporterTest, BundleErrorAddsWholePairsOnly) {
  // The five extra texts form the pairs a=1 and b=2; the last one, "c", has no value and is
  // dropped.
  CustomEventReporter::sendReport_AssetBundleErrorV("can't load asset bundle", "units", {"a", "1", "b", "2", "c"});
  ASSERT_EQ(sent_.size(), 1u);
  EXPECT_EQ(sent_[0].name, "ordovane.AssetBundleError");
  std::vector<std::string> names = Names(0);
  // Skips the six metadata names to compare only the event's own fields.
  EXPECT_EQ(std::vector<std::string>(names.begin() + 6, names.end()),
            (std::vector<std::string>{"Message", "AssetBundle", "a", "b"}));
  EXPECT_EQ(Text(0, "Network"), "WIFI");
}

TEST_F(CustomEventReporterTest, RefusedEventIsLoggedOnceWithTheAccountMasked) {
  result_ = platform::AnalyticsResult::TooManyRequests;
  CustomEventReporter::uuid = "device-secret";
  CustomEventReporter::user_id = 1234567;
  CustomEventReporter::sendReport_AssetBundleErrorV("m", "units", {"path", "/x"});
  // One event for one report: a refusal does not lead to a second attempt.
  EXPECT_EQ(sent_.size(), 1u);
  std::vector<std::string> errors = log_.texts(engine::LogLevel::kError);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("ordovane.AssetBundleError"), std::string::npos);
  EXPECT_NE(errors[0].find("TooManyRequests"), std::string::npos);
  // The extra fields are logged as "name,value" lines, so the log stays useful while the UUID and
  // user id checked below are kept out of it.
  EXPECT_NE(errors[0].find("path,/x\n"), std::string::npos);
  EXPECT_EQ(errors[0].find("device-secret"), std::string::npos);
  EXPECT_EQ(errors[0].find("1234567"), std::string::npos);
}

}  // namespace
