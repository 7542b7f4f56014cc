/*
 * Holds the player's cards and game row as column tables and applies card upgrades to them. The
 * constructor loads both tables from the sample login and the costs from the reference data; a
 * missing file or column throws there. Answer routes upgrades to LevelUp and assembling or
 * disassembling to Making. AddCopies and TakeCopy change a card's count and return the changed
 * row. State and Restore carry the cards, the game row and the essence out and back in under the
 * same three keys.
 */
#include "tools/sample_server/answers/player/SampleCards.h"

#include <fstream>
#include <stdexcept>
#include <string>

#include "net/http/MessageID.h"
#include "net/http/MsgPackMessage.h"
#include "tools/sample_server/net/ReplyJson.h"
#include "tools/sample_server/store/SampleTables.h"

namespace {

using json = nlohmann::ordered_json;

json ReadJson(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error("sample server: cannot read " + file.string());
  return json::parse(in);
}

// Columns are found by name, as a table's rows are plain arrays in the order of its "c" list. An
// unknown name throws, so no row is read at a wrong position.
size_t Column(const json& table, const std::string& name) {
  const json& columns = table.at("c");
  for (size_t i = 0; i < columns.size(); ++i) {
    if (columns[i] == name) return i;
  }
  throw std::runtime_error("sample server: no column " + name);
}

// A number the tables hold as a number or as text ("2500").
int64_t Number(const json& v) { return v.is_string() ? std::stoll(v.get<std::string>()) : v.get<int64_t>(); }

}  // namespace

SampleCards::SampleCards(const std::filesystem::path& data_folder) {
  const json login = ReadJson(data_folder / "sample_server" / "login.json");
  const json& user = login.at("sync_data").at("/user");
  cards_ = user.at("/card").at("");
  game_ = user.at("/game").at("");
  const json actors = ReadJson(data_folder / "refdata" / "RefActor.json");
  const size_t id = Column(actors, "id");
  const size_t rarity = Column(actors, "rarity");
  for (const json& row : actors.at("r")) rarity_[row[id].get<int32_t>()] = row[rarity].get<int32_t>();
  const json upgrades = ReadJson(data_folder / "refdata" / "RefActorUpgrade.json");
  const size_t u_rarity = Column(upgrades, "rarity");
  const size_t u_level = Column(upgrades, "level");
  const size_t u_card = Column(upgrades, "card_cost");
  const size_t u_gold = Column(upgrades, "gold_cost");
  const size_t u_exp = Column(upgrades, "castle_exp");
  for (const json& row : upgrades.at("r")) {
    // The level in the key is the one an upgrade reaches, not the one it starts from: a card of
    // rarity 2 at level 3 pays the costs under (2, 4).
    upgrades_[{row[u_rarity].get<int32_t>(), row[u_level].get<int32_t>()}] =
        Upgrade{Number(row[u_card]), Number(row[u_gold]), Number(row[u_exp])};
  }
  const json castle = ReadJson(data_folder / "refdata" / "RefCastleLevel.json");
  const size_t c_level = Column(castle, "level");
  const size_t c_exp = Column(castle, "exp");
  // The experience at which a castle level is reached, as a running total; LevelUp compares
  // without subtracting it.
  for (const json& row : castle.at("r")) castle_levels_[row[c_level].get<int32_t>()] = Number(row[c_exp]);
  LoadMaking(data_folder, user);
}

json SampleCards::State() const { return {{"cards", cards_}, {"game", game_}, {"essence", essence_}}; }

void SampleCards::Restore(const json& state) {
  const json& cards = SampleTables::Checked(state.at("cards"), "cards");
  const json& game = SampleTables::Checked(state.at("game"), "game row");
  const json& essence = SampleTables::Checked(state.at("essence"), "essence");
  if (game.at("r").size() != 1) throw std::runtime_error("sample server: the game row is not one row");
  // Looked up for the check alone; the positions are not used.
  for (const char* column : {"gold", "name", "hero"}) SampleTables::Col(game, column);
  // The held tables are replaced only after the checks above, so a state that throws in them
  // leaves the present one whole.
  cards_ = cards;
  game_ = game;
  essence_ = essence;
}

std::shared_ptr<MsgPackMessage> SampleCards::Answer(int32_t message_id, const MsgPackMessage& request) {
  if (message_id == MessageID::Upgrade_Card) return LevelUp(request);
  if (message_id == MessageID::CardMaking_Assemble) return Making(request, true);
  if (message_id == MessageID::CardMaking_Disassemble) return Making(request, false);
  return nullptr;
}

json SampleCards::AddCopies(int32_t ref_id, int64_t count) {
  const size_t c_ref = Column(cards_, "ref_id");
  const size_t c_count = Column(cards_, "count");
  for (json& row : cards_.at("r")) {
    if (row[c_ref].get<int32_t>() != ref_id) continue;
    // The count may be held as text, so it goes through Number; it is written back as a number.
    row[c_count] = Number(row[c_count]) + count;
    return row;
  }
  json row = json::array();
  const json user = game_.at("r").at(0).at(Column(game_, "user_id"));
  // A new row follows the table's own column order, so it lines up with the rows already there.
  // Columns not named here start at 0.
  for (const json& column : cards_.at("c")) {
    const std::string name = column.get<std::string>();
    if (name == "user_id") row.push_back(user);
    else if (name == "ref_id") row.push_back(ref_id);
    else if (name == "level") row.push_back(1);
    else if (name == "count") row.push_back(count);
    else if (name == "book_mark") row.push_back(false);
    else row.push_back(0);
  }
  cards_.at("r").push_back(row);
  return row;
}

std::optional<json> SampleCards::TakeCopy(int32_t ref_id) {
  const size_t c_ref = Column(cards_, "ref_id");
  const size_t c_count = Column(cards_, "count");
  for (json& row : cards_.at("r")) {
    if (row[c_ref].get<int32_t>() != ref_id) continue;
    const int64_t held = Number(row[c_count]);
    // A card at count 0 and a card without a row give the same empty result. Taking the last copy
    // leaves the row at count 0, so the card's level is kept.
    if (held < 1) return std::nullopt;
    row[c_count] = held - 1;
    return row;
  }
  return std::nullopt;
}

// Returns 0 for a card the actor table does not list.
int32_t SampleCards::RarityOf(int32_t ref_id) const {
  const auto it = rarity_.find(ref_id);
  return it != rarity_.end() ? it->second : 0;
}

// Finds the card, its next upgrade and both costs before it writes anything, so a refusal changes
// neither the card nor the gold.
std::shared_ptr<MsgPackMessage> SampleCards::LevelUp(const MsgPackMessage& request) {
  const auto ref_id = static_cast<int32_t>(request.getLong("card_ref_id"));
  const size_t c_ref = Column(cards_, "ref_id");
  const size_t c_level = Column(cards_, "level");
  const size_t c_count = Column(cards_, "count");
  json* card = nullptr;
  for (json& row : cards_.at("r")) {
    // Points into cards_ itself, so the writes below change the kept table; no row may be added
    // while it is in use.
    if (row[c_ref].get<int32_t>() == ref_id) card = &row;
  }
  if (card == nullptr) return ReplyJson::Refusal(kRefused, "no such card");
  const auto level = (*card)[c_level].get<int32_t>();
  auto rarity = rarity_.find(ref_id);
  // An unlisted card and a missing next level both end at the same refusal.
  auto upgrade = rarity != rarity_.end() ? upgrades_.find({rarity->second, level + 1}) : upgrades_.end();
  if (upgrade == upgrades_.end()) return ReplyJson::Refusal(kRefused, "the card is at its last level");
  json& game = game_.at("r").at(0);
  const size_t g_gold = Column(game_, "gold");
  const size_t g_level = Column(game_, "castle_level");
  const size_t g_exp = Column(game_, "castle_exp");
  const int64_t count = Number((*card)[c_count]);
  const int64_t gold = Number(game[g_gold]);
  if (count < upgrade->second.card_cost) return ReplyJson::Refusal(kRefused, "not enough cards");
  if (gold < upgrade->second.gold_cost) return ReplyJson::Refusal(kRefused, "not enough gold");
  (*card)[c_level] = level + 1;
  (*card)[c_count] = count - upgrade->second.card_cost;
  // Gold is written back as text, while the card's count and the castle's experience are written
  // as numbers; Number reads either form.
  game[g_gold] = std::to_string(gold - upgrade->second.gold_cost);
  int64_t exp = Number(game[g_exp]) + upgrade->second.castle_exp;
  auto castle_level = game[g_level].get<int32_t>();
  // One upgrade can raise the castle several levels. With levels 2 and 3 at 100 and 250, a level 1
  // castle going from 90 to 290 experience reaches level 3 and keeps the 290. The loop also ends
  // when the table has no next level.
  for (auto next = castle_levels_.find(castle_level + 1); next != castle_levels_.end() && exp >= next->second;
       next = castle_levels_.find(castle_level + 1)) {
    ++castle_level;
  }
  game[g_level] = castle_level;
  game[g_exp] = exp;
  // Sends the one changed card row under the full column list, and the whole game row, since gold,
  // level and experience may all have moved.
  json card_table = {{"c", cards_.at("c")}, {"r", json::array({*card})}};
  json game_table = {{"c", game_.at("c")}, {"r", json::array({game})}};
  json reply;
  reply["sync_data"] = {{"/user", {{"/card", {{"", card_table}}}, {"/game", {{"", game_table}}}}}};
  return ReplyJson::Pack(reply);
}
