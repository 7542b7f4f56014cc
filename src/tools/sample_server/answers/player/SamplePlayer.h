#pragma once
// One player's own state on the sample server, with the answers that read
// and change only it (SampleAnswers tries them in its order): the wallet and cards, the account row, the mailbox,
// the quests, the trophies, the shop, the lucky spin, the wardrobe, the research skills, and the modes a run
// switches on (challenge, practice, hero stories). Every account that logs
// in has one; SampleAnswers routes each call to the player its session
// names, so one player's calls never reach another's state.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

class MsgPackMessage;
class SampleAccount;
class SampleCards;
class SampleChallenge;
class SampleMail;
class SampleMatchResults;
class SamplePractice;
class SampleQuests;
class SampleRoulette;
class SampleSettings;
class SampleShop;
class SampleSkills;
class SampleStory;
class SampleTrophies;
class SampleWardrobe;

class SamplePlayer {
 public:
  // The sample's own player, whose seed data/sample_server/login.json holds.
  static constexpr int64_t kSeedUserId = 7001;

  // The modes a run switches on, for every player alike.
  struct Modes {
    bool quests = false;
    bool challenge = false;
    bool practice = false;
    bool story = false;
  };

  // A player seeded from the sample's login, under `user_id` and `name`
  // (the seed's own when `user_id` is the seed's).
  SamplePlayer(const std::filesystem::path& data_folder, int64_t user_id, const std::string& name);
  ~SamplePlayer();
  SamplePlayer(const SamplePlayer&) = delete;
  SamplePlayer& operator=(const SamplePlayer&) = delete;

  // Opens or closes the modes' state (a mode switched off forgets it).
  void SetModes(const Modes& modes);

  int64_t user_id() const { return user_id_; }
  // The name the player goes by now (a rename changes it), and the castle's
  // level.
  std::string name() const;
  int32_t castle_level() const;

  // The player's kept parts ("cards", "mail", "quests", "settings",
  // "wardrobe", "skills", "shop", "results", "trophies"), and back; a
  // malformed part throws and changes nothing.
  nlohmann::ordered_json Part(const std::string& part) const;
  void RestorePart(const std::string& part, const nlohmann::ordered_json& state);
  static const char* const kParts[];

  std::unique_ptr<SampleCards> cards;
  std::unique_ptr<SampleMail> mail;
  std::unique_ptr<SampleQuests> quests;
  std::unique_ptr<SampleAccount> account;
  std::unique_ptr<SampleShop> shop;
  std::unique_ptr<SampleRoulette> roulette;
  std::unique_ptr<SampleSettings> settings;
  std::unique_ptr<SampleTrophies> trophies;
  std::unique_ptr<SampleWardrobe> wardrobe;
  std::unique_ptr<SampleSkills> skills;
  // The league standing and what the matches gave.
  std::unique_ptr<SampleMatchResults> results;
  std::unique_ptr<SampleChallenge> challenge;
  std::unique_ptr<SamplePractice> practice;
  std::unique_ptr<SampleStory> story;
  // A new player's tutorial step (-1: past the tutorial).
  int32_t tutorial_step_seq = -1;

 private:
  std::filesystem::path data_;
  int64_t user_id_;
};
