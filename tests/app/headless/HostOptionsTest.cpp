/*
 * Checks how a command line becomes a HostOptions value or an error text, without starting a
 * match. The tests go through one helper that puts a program name before the arguments and gives
 * /data as the data folder, so default paths are expected under it. A refused line comes back as
 * an empty optional, with the reason in the string the caller passed in. For accepted lines the
 * tests read the parsed fields and also the methods that derive a value, such as the script path,
 * which depends on the mode, the map and the data folder together.
 */
#include "app/headless/HostOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The list is taken by value, so the name inserted in front never reaches the caller's copy:
// {"--seed", "42"} is parsed with a count of 3. Unlike the argv of main, the array has no null
// pointer after its last entry, so parsing has to stop by the count.
std::optional<HostOptions> Parse(std::vector<const char*> args, std::string& error) {
  args.insert(args.begin(), "game_host");
  return ParseHostOptions(static_cast<int>(args.size()), args.data(), "/data", error);
}

TEST(HostOptionsTest, ReadsTheTutorialModeAndItsStep) {
  std::string error;
  auto o = Parse({"--mode", "tutorial", "--step=3"}, error);
  ASSERT_TRUE(o) << error;
  EXPECT_EQ(o->mode, "tutorial");
  EXPECT_EQ(o->step, 3);
  EXPECT_EQ(Parse({}, error)->mode, "");
  // The first entry spells out its type so that the loop can deduce the list's element type; the
  // bare braces after it then convert to the same vector. Step 3 was accepted above, while 5 and
  // -1 fall outside the range on either side.
  for (std::vector<const char*> bad : {std::vector<const char*>{"--mode", "tutor"}, {"--step", "5"}, {"--step=-1"}}) {
    EXPECT_FALSE(Parse(bad, error));
    EXPECT_NE(error.find("bad value"), std::string::npos) << error;
  }
  // The tutorial and single modes take the check alike: the host skips it.
  for (const char* mode : {"tutorial", "single"}) {
    // --save-log has to be there as well: --check-replay without it is refused whatever the mode.
    EXPECT_TRUE(Parse({"--mode", mode, "--save-log", "/tmp/t.log", "--check-replay"}, error)) << mode << error;
  }
  EXPECT_FALSE(Parse({"--replay", "/tmp/t.log", "--mode", "tutorial"}, error));
}

// Both spellings, "--name value" and "--name=value", are mixed within one line, so an option that
// took one argument too many or too few would upset the ones after it.
TEST(HostOptionsTest, ReadsEveryOptionInBothForms) {
  std::string error;
  auto o = Parse({"--seed", "42", "--map=3", "--max-frames", "900", "--script=/tmp/s.txt", "--data", "/d"}, error);
  ASSERT_TRUE(o) << error;
  EXPECT_EQ(o->seed, 42u);
  EXPECT_EQ(o->map_id, 3);
  EXPECT_EQ(o->max_frames, 900);
  EXPECT_EQ(o->data_folder, "/d");
  // A script given by name wins over the sample script, even though --data moved the data folder
  // to /d.
  EXPECT_EQ(o->ScriptPath(), "/tmp/s.txt");
  EXPECT_FALSE(o->help);

  auto defaults = Parse({}, error);
  ASSERT_TRUE(defaults);
  EXPECT_EQ(defaults->seed, 1u);
  EXPECT_EQ(defaults->map_id, 1);
  EXPECT_EQ(defaults->max_frames, 0);
  EXPECT_EQ(defaults->ScriptPath(), "/data/scripts/opening.txt");
  EXPECT_TRUE(Parse({"--help"}, error)->help);
  // The largest 32-bit unsigned value, 2^32 - 1, must survive unchanged; one more is refused in
  // the table of bad lines below.
  EXPECT_EQ(Parse({"--seed", "4294967295"}, error)->seed, 4294967295u);

  auto logged = Parse({"--save-log", "/tmp/m.log", "--check-replay"}, error);
  ASSERT_TRUE(logged) << error;
  EXPECT_EQ(logged->save_log, "/tmp/m.log");
  EXPECT_TRUE(logged->check_replay);
  EXPECT_EQ(Parse({"--replay=/tmp/m.log"}, error)->replay_file, "/tmp/m.log");
  // A frame limit and a data folder may go with --replay, since neither sets up another match as
  // --seed or --map would.
  auto limited = Parse({"--replay", "/tmp/m.log", "--max-frames", "50", "--data", "/d"}, error);
  ASSERT_TRUE(limited) << error;
  EXPECT_EQ(limited->max_frames, 50);

  auto drawn = Parse({"--window", "--screenshot", "100:/tmp/a.png", "--screenshot=0:b:c.png", "--art", "/art",
                      "--shots", "/shots"}, error);
  ASSERT_TRUE(drawn) << error;
  EXPECT_TRUE(drawn->window);
  // A repeated --screenshot adds to the list in the order given instead of replacing the earlier
  // one.
  ASSERT_EQ(drawn->screenshots.size(), 2u);
  EXPECT_EQ(drawn->screenshots[0].frame, 100);
  EXPECT_EQ(drawn->screenshots[0].file, "/tmp/a.png");
  EXPECT_EQ(drawn->screenshots[1].frame, 0);
  // Only the first colon separates the frame from the file, so "0:b:c.png" is frame 0 and a file
  // name that keeps its own colon.
  EXPECT_EQ(drawn->screenshots[1].file, "b:c.png");
  EXPECT_EQ(drawn->ArtFolder(), "/art");
  EXPECT_EQ(drawn->shots_folder, "/shots");
  EXPECT_TRUE(defaults->shots_folder.empty()) << "the working folder";
  EXPECT_TRUE(drawn->draws());
  EXPECT_FALSE(defaults->draws());
  EXPECT_EQ(defaults->ArtFolder(), "/data/art");

  // A scripted opponent's match: its own sample script, its stage.
  auto single = Parse({"--mode", "single", "--stage", "2.1.3"}, error);
  ASSERT_TRUE(single) << error;
  EXPECT_EQ(single->mode, "single");
  // The three numbers differ, so parts of "2.1.3" read in the wrong order would show up here.
  EXPECT_EQ(single->stage.league, 2);
  EXPECT_EQ(single->stage.stage, 1);
  EXPECT_EQ(single->stage.level, 3);
  EXPECT_EQ(single->ScriptPath(), "/data/scripts/single.txt");
  EXPECT_EQ(Parse({"--mode=challenge"}, error)->ScriptPath(), "/data/scripts/challenge.txt");
  // A team map's sample opening is laid out for its wider grid.
  EXPECT_EQ(Parse({"--map", "300"}, error)->ScriptPath(), "/data/scripts/team.txt");
  // A map other than the default does not by itself change the sample script.
  EXPECT_EQ(Parse({"--map", "2"}, error)->ScriptPath(), "/data/scripts/opening.txt");
}

TEST(HostOptionsTest, BadCommandLinesGiveOneLine) {
  struct Case {
    std::vector<const char*> args;
    std::string error;
  };
  // Each text is compared whole, so rewording a message means changing it here too. An option at
  // the end of the line "needs a value", while "--data=" has an empty one and is a "bad value".
  // The "-1" after --seed is taken as its value, not as another option. 4294967296 is 2^32, which
  // would wrap to 0 if it were cut to 32 bits unchecked.
  const Case cases[] = {
      {{"--frames", "3"}, "unknown option \"--frames\" (see --help)"},
      {{"match"}, "unknown option \"match\" (see --help)"},
      {{"--seed"}, "option --seed needs a value (see --help)"},
      {{"--seed", "-1"}, "bad value \"-1\" for --seed (see --help)"},
      {{"--seed", "4294967296"}, "bad value \"4294967296\" for --seed (see --help)"},
      {{"--map", "0"}, "bad value \"0\" for --map (see --help)"},
      {{"--map=x1"}, "bad value \"x1\" for --map (see --help)"},
      {{"--max-frames", "10000001"}, "bad value \"10000001\" for --max-frames (see --help)"},
      {{"--max-frames="}, "bad value \"\" for --max-frames (see --help)"},
      {{"--data="}, "bad value \"\" for --data (see --help)"},
      {{"--replay"}, "option --replay needs a value (see --help)"},
      {{"--check-replay"}, "--check-replay needs --save-log FILE (see --help)"},
      // A replay plays its log's match: what would set up another one is
      // refused rather than ignored, in either order.
      {{"--replay", "m.log", "--seed", "7"}, "--seed cannot be given with --replay: a replay plays its log's match (see --help)"},
      {{"--script=s.txt", "--replay=m.log"}, "--script cannot be given with --replay: a replay plays its log's match (see --help)"},
      {{"--replay", "m.log", "--save-log", "o.log"}, "--save-log cannot be given with --replay: a replay plays its log's match (see --help)"},
      {{"--map", "2", "--replay", "m.log"}, "--map cannot be given with --replay: a replay plays its log's match (see --help)"},
      {{"--screenshot", "100"}, "bad value \"100\" for --screenshot (see --help)"},
      {{"--screenshot", "100:"}, "bad value \"100:\" for --screenshot (see --help)"},
      {{"--screenshot", ":a.png"}, "bad value \":a.png\" for --screenshot (see --help)"},
      {{"--screenshot", "-1:a.png"}, "bad value \"-1:a.png\" for --screenshot (see --help)"},
      {{"--screenshot", "10000001:a.png"}, "bad value \"10000001:a.png\" for --screenshot (see --help)"},
      {{"--art="}, "bad value \"\" for --art (see --help)"},
      {{"--shots="}, "bad value \"\" for --shots (see --help)"},
      {{"--game-server", "ftp://h"}, "bad value \"ftp://h\" for --game-server (see --help)"},
      {{"--game-server", "https://"}, "bad value \"https://\" for --game-server (see --help)"},
      {{"--game-server", "http://127.0.0.1:8080"},
       "--game-server needs an https:// URL: the login would go in clear text to http://127.0.0.1:8080"},
      {{"--game-server=https://h", "--replay", "m.log"},
       "--game-server plays online: --replay, --check-replay, --window and --screenshot cannot be given with it "
       "(see --help)"},
      {{"--hash-out", "h.txt"}, "--ca-file, --hash-out, --short-limits, --warm-up and --team need --game-server URL (see --help)"},
      {{"--warm-up"}, "--ca-file, --hash-out, --short-limits, --warm-up and --team need --game-server URL (see --help)"},
      {{"--team"}, "--ca-file, --hash-out, --short-limits, --warm-up and --team need --game-server URL (see --help)"},
      {{"--mode", "arena"}, "bad value \"arena\" for --mode (see --help)"},
      {{"--mode", "single", "--stage", "1.1"}, "bad value \"1.1\" for --stage (see --help)"},
      {{"--mode", "single", "--stage", "1.1.1.1"}, "bad value \"1.1.1.1\" for --stage (see --help)"},
      {{"--mode", "single", "--stage", "0.1.1"}, "bad value \"0.1.1\" for --stage (see --help)"},
      {{"--mode", "challenge", "--stage", "1.1.1"}, "--stage needs --mode single (see --help)"},
      {{"--replay", "m.log", "--mode", "single"}, "--mode cannot be given with --replay: a replay plays its log's match (see --help)"},
  };
  for (const Case& c : cases) {
    // A fresh string for each case, so a text left by the case before cannot pass for this one's.
    std::string error;
    EXPECT_FALSE(Parse(c.args, error));
    EXPECT_EQ(error, c.error);
  }
  EXPECT_NE(HostUsage().find("exit codes"), std::string::npos);
}

}  // namespace

namespace {

TEST(HostOptionsTest, TheOnlineModeTakesItsServerAndFiles) {
  std::string error;
  // --save-log is accepted online, unlike --check-replay, --replay and the drawing options.
  auto o = Parse({"--game-server", "https://127.0.0.1:9", "--ca-file=/ca.pem", "--hash-out", "/h.txt",
                  "--short-limits", "--warm-up", "--save-log", "/m.log"},
                 error);
  ASSERT_TRUE(o) << error;
  EXPECT_TRUE(o->online());
  EXPECT_EQ(o->game_server, "https://127.0.0.1:9");
  EXPECT_EQ(o->ca_file, "/ca.pem");
  EXPECT_EQ(o->hash_out, "/h.txt");
  EXPECT_TRUE(o->short_limits);
  EXPECT_TRUE(o->warm_up);
  EXPECT_FALSE(o->team);
  EXPECT_FALSE(Parse({}, error)->online());
  EXPECT_TRUE(Parse({"--game-server", "https://127.0.0.1:9", "--team"}, error)->team);
}

TEST(HostOptionsTest, TheComputersModeIsBuildOrderOrGraphs) {
  std::string error;
  EXPECT_FALSE(Parse({}, error)->ai_graphs);
  EXPECT_TRUE(Parse({"--ai", "graphs"}, error)->ai_graphs);
  // The last --ai on the line wins, so graphs can be turned back to build-order.
  EXPECT_FALSE(Parse({"--ai=graphs", "--ai", "build-order"}, error)->ai_graphs);
  EXPECT_FALSE(Parse({"--ai", "scripted"}, error));
  EXPECT_NE(error.find("--ai"), std::string::npos);
  EXPECT_FALSE(Parse({"--ai", "graphs", "--replay", "/tmp/m.log"}, error));  // a replay plays its log's computer
}

}  // namespace
