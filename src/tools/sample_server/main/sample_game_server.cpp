// The sample game server: HTTPS on 127.0.0.1 with a certificate it makes at
// start, answering the client from data/sample_server (and the reference
// tables of data/refdata) until it is stopped (SIGINT or SIGTERM).
//
//   sample_game_server --data DIR [--bundles DIR] [--port N] [--ca-out FILE] [--store-key FILE] [--consent gdpr|korean|none]
//                      [--db FILE] [--reset] [--chatter SECONDS] [--quiet]
//                      [--notices] [--rookie] [--promotion] [--season-end] [--new-player]
//                      [--challenge] [--practice] [--story] [--team-open] [--guild] [--gm] [--tower-slot]
//                      [--match-server] [--match-port N] [--computer-wait SECONDS]
//                      [--hero-edges] [--xmas] [--shop-offers]
//                      [--email-event] [--test-phase] [--old-account] [--season-packages]
//
// --bundles: a folder of NAME.assetbundle files served on the CDN before
// the data's own (the build's, with the sample's pictures: build/bundles).
// --db: the SQLite file that keeps the player's state (gold, cards, mails,
// guilds, quests) across runs; by default sample_server.sqlite in the run
// cache (build/run-cache). --reset starts it over from the sample's seed.
// A file of a newer schema than this server's is refused.
// --chatter: the sample guild's other members post a line, an emoticon, a
// join or a leave, a card-support request, a 3v3 room or a shared result
// every SECONDS (20 by default); --quiet: they stay silent.
// --rookie: the sample player is still in the rookie league group, at the
// cut-line of the first regular league (the battle page offers the move up).
// --promotion: the sample player's next ranked win lifts it into the next
// league (its points one below that league's cut line) and earns its hero's
// first edge (one win short of it); a lone player's computer on the match
// server holds only its hero, which comes on and fights, and no cards, so
// the player's opening wins. With --match-server, which settles the win.
// --season-end: the league and challenge seasons end seconds after the
// login, and the lobby presents both.
// --new-player: the sample player has not played the tutorial: the lobby
// starts it, and each saved step is what the next login reports.
// --challenge: the sample player has reached the league challenge mode opens
// at, with free entries and a deck draft to play.
// --practice: the sample player has 7 practice stars and star rewards at 5,
// 10 and 20 to claim.
// --story: the sample player's heroes have stories to read on the
// achievements screen's story tab, with progress that matches advance.
// --team-open: the login's 3v3 schedule is open (status 1) rather than
// closed (status 0); a run with the match server opens it anyway.
// --guild: a player outside every guild enters the sample guild at its
// login, so that it may open 3v3 waiting rooms.
// --gm: the player is a game master (account grade 100): the battle menu's
// record switch and the recording options are theirs.
// --tower-slot: the hands have six deck slots (the data's match
// configuration has eight), so the slot after them, empty in a deck without
// the seer, is the tower slot that opens the tower board.
// --match-server: run the match server in this process (on --match-port, a
// free port by default): it plays the ranked and casual searches online, and
// gives a player alone past --computer-wait SECONDS (10 by default) the
// computer. Without it the client plays every battle itself.
// --hero-edges: the player's heroes carry hero edges (levels 2 to 5), each
//                one ranked win short of the next.
// --xmas: the client configuration turns the Christmas event on.
// --shop-offers: the player's best league is 7: the shop shows its skin
// banner and its monthly VIP banner, and the crown package is on sale, its
// first step free.
// --season-packages: the player's best league is 4 and the shop season
// sells a season package group: the shop's season entry and the login's
// carousel offer it (the crown's sale of --shop-offers holds it back).
// --email-event: the login's e-mail event (trigger 1) runs for a day: the
// options screen shows its e-mail block, whose address is registered.
// --test-phase: the client's configuration and the server's status name the
// test-phase server "cbt_kr": the lobby shows its test-phase notice.
// --old-account: a game-services account a device connects (the options'
// Connect) is found bound to an older account, made for it: the client
// asks which account to keep, and the server binds or moves the device as
// chosen.
// It prints "listening on https://127.0.0.1:PORT" once it answers; --ca-out
// writes the authority the client must trust (the client's --ca).
// --store-key: the sample store's public key (PEM) its receipts are signed
// with (its private half is the client's --store-key); without it every
// store receipt is refused.
#include <fmt/format.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <exception>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "net/http/MessageID.h"
#include "tools/sample_server/match/SampleMatchServer.h"
#include "tools/sample_server/net/SampleGameServer.h"
#include "tools/sample_server/answers/social/SampleNotices.h"
#include "tools/sample_server/store/SampleStore.h"

namespace {

// The hand's deck slots of --tower-slot.
constexpr int32_t kTowerSlotHandSlots = 6;

std::atomic<bool> g_stop{false};

void OnSignal(int) { g_stop = true; }

// A small text file whole; throws when it cannot be read.
std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

struct Options {
  std::string data = "data";
  std::string bundles;
  int port = 0;
  std::string ca_out;
  std::string store_key;
  std::string consent = "gdpr";
  // Answers the notice query with the sample notices, to a player past the
  // tutorial's quests.
  bool notices = false;
  bool team_open = false;
  bool gm = false;
  bool tower_slot = false;
  SampleShowcase showcase;
  bool email_event = false;
  bool old_account = false;
  bool test_phase = false;
  bool rookie = false;
  bool promotion = false;
  bool season_end = false;
  // The sample player has quests, castle quests and a login-reward chain.
  bool quests = false;
  // The sample player has not played the tutorial yet.
  bool new_player = false;
  bool challenge = false;
  bool practice = false;
  bool story = false;
  std::string db = std::string(SAMPLE_RUN_CACHE_DIR) + "/sample_server.sqlite";
  bool reset = false;
  int chatter_seconds = 20;
  bool match_server = false;
  bool guild = false;
  int match_port = 0;
  double computer_wait = 10.0;
};

bool Parse(int argc, char** argv, Options& o, std::string& error) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    const bool has_value = i + 1 < args.size();
    if ((a == "--data" || a == "--bundles" || a == "--port" || a == "--ca-out" || a == "--store-key" || a == "--consent" || a == "--db" ||
         a == "--chatter" || a == "--match-port" || a == "--computer-wait") && !has_value) {
      error = a + " needs a value";
      return false;
    }
    if (a == "--data") {
      o.data = args[++i];
    } else if (a == "--bundles") {
      o.bundles = args[++i];
    } else if (a == "--port") {
      try {
        o.port = std::stoi(args[++i]);
      } catch (const std::exception&) {
        error = "--port needs a number";
        return false;
      }
    } else if (a == "--match-port" || a == "--computer-wait") {
      try {
        const double v = std::stod(args[++i]);
        if (v < 0) throw std::invalid_argument("negative");
        if (a == "--match-port") {
          o.match_port = static_cast<int>(v);
        } else {
          o.computer_wait = v;
        }
      } catch (const std::exception&) {
        error = a + " needs a number of 0 or more";
        return false;
      }
    } else if (a == "--db") {
      o.db = args[++i];
    } else if (a == "--chatter") {
      try {
        o.chatter_seconds = std::stoi(args[++i]);
      } catch (const std::exception&) {
        o.chatter_seconds = -1;
      }
      if (o.chatter_seconds <= 0) {
        error = "--chatter needs a number of seconds above 0";
        return false;
      }
    } else if (a == "--match-server") {
      o.match_server = true;
    } else if (a == "--quiet") {
      o.chatter_seconds = 0;
    } else if (a == "--reset") {
      o.reset = true;
    } else if (a == "--ca-out") {
      o.ca_out = args[++i];
    } else if (a == "--store-key") {
      o.store_key = args[++i];
    } else if (a == "--consent") {
      o.consent = args[++i];
      if (o.consent != "gdpr" && o.consent != "korean" && o.consent != "none") {
        error = "--consent is gdpr, korean or none";
        return false;
      }
    } else if (a == "--notices") {
      o.notices = true;
    } else if (a == "--rookie") {
      o.rookie = true;
    } else if (a == "--promotion") {
      o.promotion = true;
    } else if (a == "--season-end") {
      o.season_end = true;
    } else if (a == "--quests") {
      o.quests = true;
    } else if (a == "--new-player") {
      o.new_player = true;
    } else if (a == "--challenge") {
      o.challenge = true;
    } else if (a == "--practice") {
      o.practice = true;
    } else if (a == "--story") {
      o.story = true;
    } else if (a == "--team-open") {
      o.team_open = true;
    } else if (a == "--guild") {
      o.guild = true;
    } else if (a == "--gm") {
      o.gm = true;
    } else if (a == "--tower-slot") {
      o.tower_slot = true;
    } else if (a == "--hero-edges") {
      o.showcase.hero_edges = true;
    } else if (a == "--xmas") {
      o.showcase.xmas = true;
    } else if (a == "--shop-offers") {
      o.showcase.shop_offers = true;
    } else if (a == "--season-packages") {
      o.showcase.season_packages = true;
    } else if (a == "--email-event") {
      o.email_event = true;
    } else if (a == "--old-account") {
      o.old_account = true;
    } else if (a == "--test-phase") {
      o.test_phase = true;
    } else {
      error = "unknown option " + a;
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  std::string error;
  if (!Parse(argc, argv, options, error)) {
    fmt::print(stderr, "sample_game_server: {}\n", error);
    return 2;
  }
  try {
    SampleGameServer server(options.data);
    SampleStore store(options.db, options.reset);
    server.answers().SetConsent(options.consent);
    if (!options.bundles.empty()) server.answers().ServeBundles(options.bundles);
    if (!options.store_key.empty()) server.answers().SetStoreKey(ReadText(options.store_key));
    server.answers().SetRookiePlayer(options.rookie);
    server.answers().SetPromotion(options.promotion);
    server.answers().SetSeasonEnd(options.season_end);
    server.answers().SetQuestSamples(options.quests);
    server.answers().SetNewPlayer(options.new_player);
    server.answers().SetChallengeSamples(options.challenge);
    server.answers().SetPracticeSamples(options.practice);
    server.answers().SetStorySamples(options.story);
    server.answers().SetTeamMatchOpen(options.team_open);
    server.answers().SetPlayersInGuild(options.guild);
    server.answers().SetGameMaster(options.gm);
    server.answers().SetEmailEvent(options.email_event);
    server.answers().SetOldAccount(options.old_account);
    server.answers().SetTestPhase(options.test_phase);
    if (options.tower_slot) server.answers().SetHandDeckSlots(kTowerSlotHandSlots);
    server.answers().SetShowcase(options.showcase);
    server.answers().SetChatter(int64_t{options.chatter_seconds} * 1000);
    if (options.notices) {
      // A returning player, who gets the day's login notices.
      server.answers().SetTutorialQuestsDone(true);
      server.answers().SetOverride(MessageID::Notice_Query, [](const MsgPackMessage&) { return SampleNotices::Reply(); });
    }
    // After the options that shape the seed, before the first call.
    server.answers().AttachStore(&store);
    SampleMatchServer::Options match_options;
    match_options.port = options.match_port;
    match_options.computer_wait_seconds = options.computer_wait;
    match_options.computer_hero_only = options.promotion;
    // An ended match goes into its players' battle logs, with its replay.
    SampleMatchServer match_server(match_options,
                                   [&server](const SampleMatchServer::Report& r) { server.answers().RecordOnlineMatch(r); });
    // The game server's word goes to the match server before its thread runs.
    if (options.match_server) {
      server.answers().AttachMatchServer(&match_server);
      match_server.Start();
    }
    server.Start(options.port);
    if (!options.ca_out.empty()) server.WriteAuthorityPem(options.ca_out);
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    if (options.match_server) fmt::print("match server on {}:{}\n", match_server.address(), match_server.port());
    fmt::print("listening on {}\n", server.BaseUrl());
    std::fflush(stdout);
    while (!g_stop) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    server.answers().AttachMatchServer(nullptr);
    server.Stop();
    match_server.Stop();
  } catch (const std::exception& e) {
    fmt::print(stderr, "sample_game_server: {}\n", e.what());
    return 1;
  }
  return 0;
}
