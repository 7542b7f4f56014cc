/*
 * Adds gold or rubies to the single game row in place, then copies the whole table into the reply.
 */
#include "tools/sample_server/answers/player/SampleRewards.h"

#include <string>

#include "tools/sample_server/store/SampleTables.h"

namespace SampleRewards {

using json = nlohmann::ordered_json;
using SampleTables::Col;
using SampleTables::Whole;

void Pay(json& game_table, int32_t type, int64_t amount, json& reply) {
  if (type != kGold && type != kRubies) {
    // The wallet stays untouched here, and the one reward cell goes out as null.
    reply["common_output"] = {{"c", {"reward_data_set"}}, {"r", {{nullptr}}}};
    return;
  }
  json& game = game_table.at("r").at(0);
  if (type == kGold) {
    const size_t gold = Col(game_table, "gold");
    // Gold goes back as decimal text and rubies as a number: gold of 100 plus 50 is stored as
    // "150".
    game[gold] = std::to_string(Whole(game[gold]) + amount);
  } else {
    const size_t rubies = Col(game_table, "cash_system");
    game[rubies] = Whole(game[rubies]) + amount;
  }
  reply["sync_data"]["/user"]["/game"][""] = game_table;
}

}  // namespace SampleRewards
