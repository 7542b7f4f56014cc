// The sample player's crafting and scrapping: essence per rarity as the
// login gives it ("/user/coin/rarity"), the making counts of
// data/refdata/RefActorRarity.json.
#include <fstream>
#include <stdexcept>
#include <string>

#include "net/http/MsgPackMessage.h"
#include "tools/sample_server/net/ReplyJson.h"
#include "tools/sample_server/store/SampleTables.h"
#include "tools/sample_server/answers/player/SampleCards.h"

namespace {

using json = nlohmann::ordered_json;
using SampleTables::Col;

}  // namespace

// Prepares what Making works on: the essence held per rarity, and what one copy of each rarity
// costs to craft or gives back when scrapped.
void SampleCards::LoadMaking(const std::filesystem::path& data_folder, const json& user) {
  // Both columns are there even when the login has no rarity coins, so Making can still look them
  // up and add rows.
  essence_ = {{"c", {"rarity", "mystic_essence"}}, {"r", json::array()}};
  if (auto coin = user.find("/coin"); coin != user.end() && coin->contains("/rarity")) essence_ = coin->at("/rarity").at("");
  std::ifstream in(data_folder / "refdata" / "RefActorRarity.json");
  if (!in) throw std::runtime_error("sample server: cannot read RefActorRarity.json");
  const json rarities = json::parse(in);
  const size_t r = Col(rarities, "rarity");
  const size_t a = Col(rarities, "making_assemble_count");
  const size_t d = Col(rarities, "making_disassemble_count");
  // The order in the pair matters: Making unpacks it by position as per_craft, then per_scrap.
  for (const json& row : rarities.at("r")) making_[row[r].get<int32_t>()] = {row[a].get<int64_t>(), row[d].get<int64_t>()};
}

// Finds the card's row and the essence row of its rarity, checks the side being spent, then moves
// both counts together. With per_craft 50, crafting 3 copies takes 150 essence and adds 3 to the
// card's count; with per_scrap 10, scrapping 3 copies gives 30 essence.
std::shared_ptr<MsgPackMessage> SampleCards::Making(const MsgPackMessage& request, bool craft) {
  const auto ref_id = static_cast<int32_t>(request.getLong("ref_id"));
  const int64_t count = request.getLong("count");
  const auto rarity = rarity_.find(ref_id);
  // A count below 1 has to stop here: a negative one would pass the balance checks below and turn
  // the spending into a gain.
  if (count < 1 || rarity == rarity_.end() || !making_.contains(rarity->second)) return ReplyJson::Refusal(kRefused, "no such card");
  const size_t c_ref = Col(cards_, "ref_id");
  const size_t c_count = Col(cards_, "count");
  json* card = nullptr;
  for (json& row : cards_.at("r")) {
    if (row[c_ref].get<int32_t>() == ref_id) card = &row;
  }
  const size_t e_rarity = Col(essence_, "rarity");
  const size_t e_count = Col(essence_, "mystic_essence");
  json* essence = nullptr;
  for (json& row : essence_.at("r")) {
    if (row[e_rarity].get<int32_t>() == rarity->second) essence = &row;
  }
  // A rarity without an essence row gets one at 0, its cells placed by position as rarity, then
  // amount. The pointer is taken from the array after the push, so it names the stored row and not
  // the local copy.
  if (essence == nullptr) {
    json row = json::array({rarity->second, 0});
    essence_.at("r").push_back(row);
    essence = &essence_.at("r").back();
  }
  const auto [per_craft, per_scrap] = making_.at(rarity->second);
  const int64_t held_essence = (*essence)[e_count].get<int64_t>();
  if (craft) {
    if (held_essence < per_craft * count) return ReplyJson::Refusal(kRefused, "not enough essence");
    // A card without a row can still be crafted. The new row is built along the table's own column
    // list, so its cells line up in any column order; its count starts at 0 and is raised just
    // below.
    if (card == nullptr) {
      json row = json::array();
      for (const auto& name : cards_.at("c")) {
        row.push_back(name == "ref_id" ? json(ref_id) : name == "level" ? json(1) : name == "book_mark" ? json(false) : json(0));
      }
      row[Col(cards_, "user_id")] = 7001;
      cards_.at("r").push_back(row);
      card = &cards_.at("r").back();
    }
    (*card)[c_count] = (*card)[c_count].get<int64_t>() + count;
    (*essence)[e_count] = held_essence - per_craft * count;
  } else {
    // Scrapping the last copy is allowed: the row stays with a count of 0 and keeps its level.
    if (card == nullptr || (*card)[c_count].get<int64_t>() < count) return ReplyJson::Refusal(kRefused, "not enough cards");
    (*card)[c_count] = (*card)[c_count].get<int64_t>() - count;
    (*essence)[e_count] = held_essence + per_scrap * count;
  }
  // The reply carries just the two changed rows, each under its table's full column list.
  json card_table = {{"c", cards_.at("c")}, {"r", json::array({*card})}};
  json essence_table = {{"c", essence_.at("c")}, {"r", json::array({*essence})}};
  json reply;
  reply["sync_data"] = {{"/user", {{"/card", {{"", card_table}}}, {"/coin", {{"/rarity", {{"", essence_table}}}}}}}};
  return ReplyJson::Pack(reply);
}
