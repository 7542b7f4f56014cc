// game_client's command line: what it takes and the one line it gives for
// what it cannot.

#include <gtest/gtest.h>

#include "tools/client/ClientOptions.h"

namespace {

// Calls ClientOptions::Parse directly with argument lists and checks both outcomes: a true return
// with the options filled in, and a false return with one exact line of error text. No client is
// started, and each parse gets its own options object and error string, so no case depends on
// another. The messages are compared whole, so rewording one in the parser means changing it here
// too.
TEST(ClientOptionsTest, ScreenshotsNameAScreenAndTheBattleAFrame) {
  ClientOptions o;
  std::string error;
  ASSERT_TRUE(ClientOptions::Parse({"--server", "https://127.0.0.1:9", "--screenshot", "lobby:out/l.png", "--screenshot",
                                    "battle:250:b.png", "--play", "--replay", "saved/m.log", "--monkey", "4294967295",
                                    "--log-file", "run/client.log", "--verbose", "--social", "owl", "--social-friend",
                                    "lark", "--social-friend", "wren", "--hash-log", "run/a.hashes", "--script",
                                    "gives_up.txt", "--matches", "1"},
                                   o, error))
      << error;
  // Fatal on purpose: the lines below index both entries and would read past the end of a shorter
  // list.
  ASSERT_EQ(o.screenshots.size(), 2u);
  EXPECT_EQ(o.screenshots[0].screen, "lobby");
  EXPECT_EQ(o.screenshots[0].file, "out/l.png");
  EXPECT_EQ(o.screenshots[1].screen, "battle");
  EXPECT_EQ(o.screenshots[1].frame, 250);
  EXPECT_TRUE(o.play);
  EXPECT_EQ(o.replay_file, "saved/m.log");
  // The top of the seed range, 2^32 - 1, is taken here, and one more is refused in the cases
  // below. It does not fit a signed 32-bit int, hence the LL.
  EXPECT_EQ(o.monkey_seed, 4294967295LL);
  EXPECT_EQ(o.log_file, "run/client.log");
  EXPECT_TRUE(o.verbose);
  EXPECT_EQ(o.social_id, "owl");
  // A repeated --social-friend adds to the list in the order given and does not replace the
  // earlier name.
  EXPECT_EQ(o.social_friends, (std::vector<std::string>{"lark", "wren"}));
  EXPECT_EQ(o.hash_log, "run/a.hashes");
  EXPECT_EQ(o.script, "gives_up.txt");
  EXPECT_EQ(o.matches, 1);
}

TEST(ClientOptionsTest, WhatItCannotTakeIsOneLine) {
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{}, "--server is needed (the sample server's address)"},
      {{"--server", "http://127.0.0.1:9"}, "--server must be an https address"},
      {{"--server", "https://a", "--screenshot", "shop:x.png"},
       "--screenshot: unknown screen \"shop\" (startup, terms, gdpr, download, lobby, intro, battle, result, castle)"},
      {{"--server", "https://a", "--screenshot", "battle:x.png"}, "--screenshot battle:FRAME:FILE needs a frame of 1 or more"},
      {{"--server", "https://a", "--max-frames", "0"}, "--max-frames needs a number of 1 or more"},
      {{"--server"}, "--server needs a value"},
      {{"--server", "https://a", "--log-file"}, "--log-file needs a value"},
      {{"--server", "https://a", "--social"}, "--social needs a value"},
      {{"--server", "https://a", "--fast"}, "unknown option --fast"},
      {{"--server", "https://a", "--monkey", "-1"}, "--monkey needs a seed from 0 to 4294967295"},
      {{"--server", "https://a", "--monkey", "4294967296"}, "--monkey needs a seed from 0 to 4294967295"},
      {{"--server", "https://a", "--monkey", "x"}, "--monkey needs a seed from 0 to 4294967295"},
      {{"--server", "https://a", "--matches", "0"}, "--matches needs a number from 1 to 999"},
      {{"--server", "https://a", "--matches", "1000"}, "--matches needs a number from 1 to 999"},
      {{"--server", "https://a", "--matches", "-2"}, "--matches needs a number from 1 to 999"},
  };
  // Each case starts with fresh options and an empty error, so a message left by the case before
  // cannot pass for this one's. The checks are not fatal, so one wrong message does not hide the
  // rest.
  for (const auto& [args, expected] : cases) {
    ClientOptions o;
    std::string error;
    EXPECT_FALSE(ClientOptions::Parse(args, o, error));
    EXPECT_EQ(error, expected);
  }
}

}  // namespace
