// The reader of the stand-in push service's answer: a push with its shown
// texts and data pairs in order, one of data only, and each malformed or
// oversized answer refused with its reason.
#include <gtest/gtest.h>

#include <string>

#include "tools/client/ClientPushMessages.h"

namespace {

// Feeds answer bodies to client_push::Read, which gives back an optional list of pushes and, when
// it refuses a body, puts the reason in the error string. One test reads well-formed answers, the
// other runs a table of bodies that each break one rule. The oversized bodies are built from the
// reader's own limits, so they follow a change to those constants.
TEST(ClientPushMessagesTest, APushReadsWithItsTextsAndDataInOrder) {
  std::string error;
  const auto pushes = client_push::Read(
      R"([{"title":"A match","body":"P asks","data":[["type","1"],["request_msg","hi"]]},{"data":[]}])", error);
  ASSERT_TRUE(pushes.has_value()) << error;
  ASSERT_EQ(pushes->size(), 2u);
  ASSERT_TRUE((*pushes)[0].notification.has_value());
  EXPECT_EQ((*pushes)[0].notification->title, "A match");
  EXPECT_EQ((*pushes)[0].notification->body, "P asks");
  EXPECT_EQ((*pushes)[0].data, (std::vector<std::pair<std::string, std::string>>{{"type", "1"}, {"request_msg", "hi"}}));
  EXPECT_FALSE((*pushes)[1].notification.has_value()) << "a push of data only";
  // An empty list is a good answer with no pushes, which differs from the empty optional of a
  // refusal.
  EXPECT_TRUE(client_push::Read("[]", error).has_value());
}

TEST(ClientPushMessagesTest, AMalformedOrOversizedAnswerIsRefusedWithItsReason) {
  std::string many = "[";
  // The <= makes one entry more than the limit: were it 2, the text would be [{},{},{}].
  for (size_t i = 0; i <= client_push::kMostPerFetch; ++i) many += std::string(i == 0 ? "" : ",") + "{}";
  many += "]";
  const std::string long_title = R"([{"title":")" + std::string(client_push::kMostFieldBytes + 1, 'x') + R"("}])";
  struct Case {
    std::string body;
    const char* reason;
  };
  for (const Case& c : {Case{"", "no JSON list"}, Case{"{}", "no JSON list"}, Case{"[1]", "no object"},
                        Case{R"([{"title":7}])", "not text"}, Case{long_title, "longer than"},
                        Case{R"([{"data":{"type":"1"}}])", "no short list"}, Case{R"([{"data":[["type"]]}])", "not two texts"},
                        Case{R"([{"data":[["type",1]]}])", "not two texts"}, Case{many, "more than"}}) {
    std::string error;
    EXPECT_FALSE(client_push::Read(c.body, error).has_value()) << c.body.substr(0, 40);
    // Only a part of the reason is looked for, so the rest of its wording may change.
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
}

}  // namespace
