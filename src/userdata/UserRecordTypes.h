#pragma once
// Registers the player records of the "/user" sync tree with the object
// mapping. Main thread, at start-up (UserDataManager::Init); repeats are
// no-ops.
//
// The mapping of a record instantiates a reader and a writer for each of its
// fields, so the groups below live in sources of their own: in one unit they
// made it by far the slowest of the build.

struct UserRecordTypes {
  // Every group, in the order below.
  static void Register();

  // The card deck and cards, the game data, the ranker row, items, rewards
  // and the dated id rows.
  static void RegisterCardsAndRewards();
  // Event coins and treasures, the coin purse, trophies and season records.
  static void RegisterEventsAndSeasons();
  // Attendance, skins, buffs, ads, the single and challenge modes, honors.
  static void RegisterAccountAndModes();
  // Quests, card packs, the tutorial, the friendship match, the agreement,
  // the league and the match rewards.
  static void RegisterQuestsAndLeague();
  // Packages, milestones and the shops.
  static void RegisterShop();
};
