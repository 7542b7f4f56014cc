#pragma once
// The command line of game_client.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

struct ClientScreenshot {
  std::string screen;    // "startup", "terms", "gdpr", "download", "lobby", "intro", "battle", "result"
  int32_t frame = 0;     // the match frame of "battle"
  std::filesystem::path file;
};

struct ClientOptions {
  std::filesystem::path data_folder;
  // The package's bundle catalogue; empty: the data folder's
  // client/AssetBundle/AssetBundleSources.json.
  std::filesystem::path catalogue_file;
  // NAME.png pictures drawn in place of what the bundles give (and of the
  // placeholder boxes); empty: the data folder's art/.
  std::filesystem::path art_folder;
  std::string server;      // the sample server's base address (https://127.0.0.1:PORT)
  std::string ca_file;     // the authority to trust for it
  bool window = false;
  bool play = false;
  std::vector<ClientScreenshot> screenshots;
  // Every named screen it reaches, as NAME.png in this folder.
  std::filesystem::path screens_folder;
  // Where the device keeps its preferences; empty: a fresh folder per run.
  std::filesystem::path profile;
  std::string language = "en";
  // Headless runs stop there; a window only when the option was given.
  int64_t max_frames = 40000;
  bool max_frames_given = false;
  // Where the controls a person can press are drawn, rewritten as the
  // frames go (tools/client/LayoutDump.h); empty: none.
  std::filesystem::path layout_file;
  // A developer command: the lobby screen of that name (its hook name, such
  // as UIMain_Battle) opens once the lobby first shows.
  std::string show_screen;
  // A saved match log watched from the lobby once it first shows, with the
  // replay screen over the battle; the lobby again when it ends.
  std::filesystem::path replay_file;
  // Headless, each match's log is replayed after it and every frame's state
  // compared with the match's; a difference fails the run.
  bool check_replay = false;
  // Headless, every battle frame's state hash and applied events, as
  // game_host's --hash-out writes them (app/headless/FrameHashLog.h).
  std::filesystem::path hash_log;
  // Headless, the player's side of every battle plays this script's inputs
  // in place of the mode's sample script; empty: the sample's.
  std::filesystem::path script;
  // With --play, each battle is a team match the 3v3 choice's Quick start
  // searches for, not the ranked search.
  bool team = false;
  // With --play, each battle is a friendship match: "invite" asks the
  // first friend of the friend list, "accept" waits for an invitation and
  // accepts it; empty: neither.
  std::string friendship;
  // With --play, the battles a headless run plays before it ends.
  int matches = 2;
  // The player's side gives the first tutorial battle up through the
  // match's surrender input (a tutorial battle has no menu to surrender
  // from and cannot be lost by play), so its result offers the retry; a
  // --play run then takes the retry.
  bool tutorial_surrender = false;
  // For tests: random presses, taps, drags, scrolls, typing and backs from
  // this seed for --max-frames frames (tools/client/ClientMonkey.h); -1: none.
  int64_t monkey_seed = -1;
  // The stand-in social network signs the device in as this id, with these
  // friends (players of the same server find each other by them); empty:
  // not signed in.
  std::string social_id;
  std::vector<std::string> social_friends;
  // The stand-in game services sign in as this id when the player asks
  // (the options' Connect); empty: they refuse.
  std::string game_services_id;
  // The sample store's signing key (tools/client/ClientStore.h); empty: the
  // store stays disabled. Headless, its dialog pays or cancels as told.
  std::filesystem::path store_key;
  bool store_pays = true;
  // Every line of the client's log (info, warnings, errors) is written
  // there; standard error shows its errors, or every line with --verbose.
  std::filesystem::path log_file;
  bool verbose = false;
  bool help = false;

  // False with one line in `error` for a command line it cannot take.
  static bool Parse(const std::vector<std::string>& args, ClientOptions& options, std::string& error);
  static std::string Usage();
};
