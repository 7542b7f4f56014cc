/*
 * Builds one player's set of answer objects around a shared game row, which the cards own and
 * several other parts are constructed with. Everybody starts from the same seed data; a player
 * other than the seed has the user ids in the cards and quests rewritten and a new name put in the
 * game row. After construction, the optional modes are opened and closed separately, and the
 * lasting parts are saved and restored by name.
 */
#include "tools/sample_server/answers/player/SamplePlayer.h"

#include <algorithm>
#include <stdexcept>

#include "tools/sample_server/answers/matches/SampleMatchResults.h"
#include "tools/sample_server/answers/matches/SampleReplays.h"
#include "tools/sample_server/answers/player/SampleAccount.h"
#include "tools/sample_server/answers/player/SampleCards.h"
#include "tools/sample_server/answers/player/SampleSettings.h"
#include "tools/sample_server/answers/player/SampleSkills.h"
#include "tools/sample_server/answers/player/SampleWardrobe.h"
#include "tools/sample_server/answers/quests/SampleChallenge.h"
#include "tools/sample_server/answers/quests/SamplePractice.h"
#include "tools/sample_server/answers/quests/SampleQuests.h"
#include "tools/sample_server/answers/quests/SampleStory.h"
#include "tools/sample_server/answers/quests/SampleTrophies.h"
#include "tools/sample_server/answers/shop/SampleRoulette.h"
#include "tools/sample_server/answers/shop/SampleShop.h"
#include "tools/sample_server/answers/social/SampleMail.h"
#include "tools/sample_server/store/SampleTables.h"

namespace {

using json = nlohmann::ordered_json;

// Every table of `state` with a user id column, under `user_id`.
void Reown(json& state, int64_t user_id) {
  // Walks nested objects until it meets a table, an object with "c" (column names) and "r" (rows),
  // and does not look inside its cells. With columns ["user_id", "ref_id"] and user 9, the row
  // [7001, 5] becomes [9, 5]. Tables without a user_id column and values that are not objects stay
  // as they are.
  if (!state.is_object()) return;
  if (state.contains("c") && state.contains("r") && state.at("c").is_array()) {
    const json& columns = state.at("c");
    const auto at = std::find(columns.begin(), columns.end(), "user_id");
    if (at == columns.end()) return;
    const auto id = static_cast<size_t>(at - columns.begin());
    for (json& row : state.at("r")) row.at(id) = user_id;
    return;
  }
  for (auto& [key, child] : state.items()) Reown(child, user_id);
}

// The seed's cards and game row under another player's id and name.
json Reseeded(json state, int64_t user_id, const std::string& name) {
  // The state is taken by value, so the caller's stays as it was. Just the ids and the name
  // change; levels, copies and gold remain the seed's.
  Reown(state, user_id);
  json& game = state.at("game");
  game.at("r").at(0).at(SampleTables::Col(game, "name")) = name;
  return state;
}

}  // namespace

// The null at the end lets a caller loop without a count. The names must stay in step with Part
// and RestorePart, which throw on one they don't know.
const char* const SamplePlayer::kParts[] = {"cards", "mail", "quests", "settings", "wardrobe", "skills", "shop", "results", "trophies", nullptr};

// The order of construction counts: the cards come first because their game table goes into many
// of the others, the mailbox must exist before the settings, and the results before the skills.
SamplePlayer::SamplePlayer(const std::filesystem::path& data_folder, int64_t user_id, const std::string& name)
    : data_(data_folder), user_id_(user_id) {
  cards = std::make_unique<SampleCards>(data_);
  // Done before any other part is built, so that those given the game table find the player's own
  // id and name in it.
  if (user_id != kSeedUserId) cards->Restore(Reseeded(cards->State(), user_id, name));
  mail = std::make_unique<SampleMail>();
  quests = std::make_unique<SampleQuests>(data_, cards->game_table());
  // The quests are built from the shared data folder, so their state is taken out, given the new
  // owner and put back.
  if (user_id != kSeedUserId) {
    json owned = quests->State();
    Reown(owned, user_id);
    quests->Restore(owned);
  }
  account = std::make_unique<SampleAccount>(cards->game_table());
  shop = std::make_unique<SampleShop>(data_, *cards, user_id);
  roulette = std::make_unique<SampleRoulette>(data_, cards->game_table());
  trophies = std::make_unique<SampleTrophies>(data_);
  settings = std::make_unique<SampleSettings>(*mail, cards->game_table());
  wardrobe = std::make_unique<SampleWardrobe>(data_);
  results = std::make_unique<SampleMatchResults>(data_);
  skills = std::make_unique<SampleSkills>(data_, cards->game_table(), *results);
}

// Defined here, where the parts' full types are included: the header only declares them, and
// unique_ptr needs the complete type to delete its object.
SamplePlayer::~SamplePlayer() = default;

// A mode's object is touched only when its flag differs from whether the object exists. Calling
// this again with the same modes therefore keeps the progress made, while off and on again starts
// afresh.
void SamplePlayer::SetModes(const Modes& modes) {
  quests->SetOn(modes.quests);
  if (modes.challenge != (challenge != nullptr)) {
    challenge = modes.challenge ? std::make_unique<SampleChallenge>() : nullptr;
    const std::filesystem::path sample = data_ / "sample_server";
    // The revision and the stored log are read just when the challenge mode opens, not on later
    // calls that leave it on.
    if (challenge) challenge->SetAuditLog(SampleReplays::ReadRevision(data_), SampleReplays::ReadStoredLog(sample));
  }
  if (modes.practice != (practice != nullptr)) {
    practice = modes.practice ? std::make_unique<SamplePractice>(cards->game_table()) : nullptr;
  }
  if (modes.story != (story != nullptr)) story = modes.story ? std::make_unique<SampleStory>() : nullptr;
}

std::string SamplePlayer::name() const {
  const json& game = cards->game_table();
  return game.at("r").at(0).at(SampleTables::Col(game, "name")).get<std::string>();
}

int32_t SamplePlayer::castle_level() const {
  const json& game = cards->game_table();
  return static_cast<int32_t>(SampleTables::Whole(game.at("r").at(0).at(SampleTables::Col(game, "castle_level"))));
}

json SamplePlayer::Part(const std::string& part) const {
  if (part == "cards") return cards->State();
  if (part == "mail") return mail->State();
  if (part == "quests") return quests->State();
  if (part == "settings") return settings->State();
  if (part == "wardrobe") return wardrobe->State();
  if (part == "skills") return skills->State();
  if (part == "shop") return shop->State();
  if (part == "results") return results->State();
  if (part == "trophies") return trophies->State();
  throw std::runtime_error("sample server: a player has no part " + part);
}

// Restores into the existing objects instead of making new ones, since other parts were
// constructed with references to the cards, their game table, the mailbox and the results.
void SamplePlayer::RestorePart(const std::string& part, const json& state) {
  if (part == "cards") {
    cards->Restore(state);
  } else if (part == "mail") {
    mail->Restore(state);
  } else if (part == "quests") {
    quests->Restore(state);
  } else if (part == "settings") {
    settings->Restore(state);
  } else if (part == "wardrobe") {
    wardrobe->Restore(state);
  } else if (part == "skills") {
    skills->Restore(state);
  } else if (part == "shop") {
    shop->Restore(state);
  } else if (part == "results") {
    results->Restore(state);
  } else if (part == "trophies") {
    trophies->Restore(state);
  } else {
    throw std::runtime_error("sample server: a player has no part " + part);
  }
}
