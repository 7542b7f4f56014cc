/*
 * Runs a treasure board on which tickets open cells and each opened cell gives what a fixed layout
 * holds at its place. Answer routes a request either to Open, which takes the ticket price, looks
 * up the reward and credits gold or rubies to the game row, or to NewBoard, which closes the cells
 * again. Both work on the tables read at construction, which hold the event row with its tickets,
 * the reward groups and the cells. A shift raised with each new board moves the layout, so the
 * same cell can hold something else next time. Sync builds the part of the reply that brings the
 * client up to date.
 */
#include "tools/sample_server/answers/shop/SampleTreasure.h"

#include <fstream>
#include <stdexcept>
#include <string>

#include "net/http/MessageID.h"
#include "net/http/MsgPackMessage.h"
#include "tools/sample_server/net/ReplyJson.h"
#include "tools/sample_server/store/SampleTables.h"

namespace {

using json = nlohmann::ordered_json;
using SampleTables::Col;
using SampleTables::Whole;
using SampleTables::Read;

constexpr int32_t kRefused = 8;
constexpr int32_t kGold = 10;
constexpr int32_t kCash = 30;
constexpr int32_t kKey = 70;

// A table of `table`'s columns holding only `rows`.
json Rows(const json& table, json rows) { return json{{"c", table.at("c")}, {"r", std::move(rows)}}; }

}  // namespace

SampleTreasure::SampleTreasure(const std::filesystem::path& data_folder, nlohmann::ordered_json& game_table)
    : tables_(Read(data_folder / "sample_server" / "treasure.json")), game_(game_table) {}

// Sends the event, group and cell tables only. The layout lies outside this node, so the login
// does not tell what closed cells hold.
void SampleTreasure::AddToLogin(nlohmann::ordered_json& login) const {
  login["sync_data"]["/user"]["/event"]["/treasure"] = tables_.at("/event").at("/treasure");
}

// The event's own table sits directly under the empty key, while a named node such as "/matrix"
// keeps its table one level deeper, under an empty key of its own.
json& SampleTreasure::Table(const char* node) {
  json& treasure = tables_["/event"]["/treasure"];
  return node[0] == '\0' ? treasure[""] : treasure[node][""];
}

// Finds the stored row of a cell, or appends one that is closed with no reward. The caller must
// check the bounds first, as a row is made for whatever coordinates come in. The reference points
// into the row array, so it must not be kept across another call that may append.
json& SampleTreasure::Cell(int64_t col, int64_t row) {
  json& cells = Table("/matrix");
  const size_t c = Col(cells, "col");
  const size_t r = Col(cells, "row");
  for (json& cell : cells.at("r")) {
    if (cell[c].get<int64_t>() == col && cell[r].get<int64_t>() == row) return cell;
  }
  // A cell the board has not written yet.
  json made = json::array();
  for (const auto& name : cells.at("c")) made.push_back(name == "closed" ? json(true) : json(0));
  made[Col(cells, "event_id")] = 1;
  made[c] = col;
  made[r] = row;
  cells.at("r").push_back(made);
  return cells.at("r").back();
}

// Counts the stored rows only; a cell never asked for has no row and so counts as closed.
int SampleTreasure::OpenCells() const {
  const json& cells = tables_.at("/event").at("/treasure").at("/matrix").at("");
  const size_t closed = Col(cells, "closed");
  int open = 0;
  for (const json& cell : cells.at("r")) open += cell[closed].get<bool>() ? 0 : 1;
  return open;
}

// The event row, the groups and the game row go out whole, but of the board only the rows passed
// in: one cell after an opening, all stored rows after a reset.
json SampleTreasure::Sync(json cells) const {
  const json& treasure = tables_.at("/event").at("/treasure");
  json node = {{"", treasure.at("")}, {"/group", treasure.at("/group")}, {"/matrix", {{"", Rows(treasure.at("/matrix").at(""), std::move(cells))}}}};
  json user = {{"/event", {{"/treasure", node}}}};
  user["/game"] = {{"", game_}};
  return user;
}

std::shared_ptr<MsgPackMessage> SampleTreasure::Open(const MsgPackMessage& request) {
  json& event = Table("").at("r").at(0);
  const json& events = Table("");
  const int64_t cols = event[Col(events, "col")].get<int64_t>();
  const int64_t rows = event[Col(events, "row")].get<int64_t>();
  const int64_t col = request.getLong("col");
  const int64_t row = request.getLong("row");
  if (request.getLong("event_id") != event[Col(events, "event_id")].get<int64_t>()) return ReplyJson::Refusal(kRefused, "no such event");
  // Must come before Cell, which would otherwise store a row off the board.
  if (col < 0 || row < 0 || col >= cols || row >= rows) return ReplyJson::Refusal(kRefused, "no such cell");
  const json& matrix = Table("/matrix");
  json& cell = Cell(col, row);
  if (!cell[Col(matrix, "closed")].get<bool>()) return ReplyJson::Refusal(kRefused, "cell already open");
  const size_t tickets = Col(events, "ticket_count");
  const int64_t price = event[Col(events, "ticket_value")].get<int64_t>();
  if (event[tickets].get<int64_t>() < price) return ReplyJson::Refusal(kRefused, "not enough tickets");
  // Every refusal lies above this line, so a refused opening costs no tickets.
  event[tickets] = event[tickets].get<int64_t>() - price;
  // What the layout holds there: a group's reward, or the trap (0).
  const json& layout = tables_.at("layout");
  // Cells are numbered row by row: on a board 5 wide, column 2 of row 1 is 7. With a shift of 1 it
  // reads layout entry 8, and the remainder wraps past the end back to entry 0.
  const auto index = static_cast<size_t>(col + row * cols);
  const int64_t group_id = layout.at((index + shift_) % layout.size()).get<int64_t>();
  // These stay 0 when no group has the id, which is how the trap opens without a reward.
  int64_t type = 0, ref = 0, amount = 0;
  json& groups = Table("/group");
  for (json& group : groups.at("r")) {
    if (group[Col(groups, "group_id")].get<int64_t>() != group_id) continue;
    type = group[Col(groups, "reward_type")].get<int64_t>();
    ref = group[Col(groups, "reward_ref_id")].get<int64_t>();
    amount = group[Col(groups, "reward_amount")].get<int64_t>();
    // Counts how often the group has turned up on this board; NewBoard sets it back to 0.
    group[Col(groups, "item_count")] = group[Col(groups, "item_count")].get<int64_t>() + 1;
  }
  cell[Col(matrix, "reward_type")] = type;
  cell[Col(matrix, "reward_ref_id")] = ref;
  cell[Col(matrix, "reward_amount")] = amount;
  cell[Col(matrix, "closed")] = false;
  json reward = {{"c", json::array()}, {"r", {json::array()}}};
  // Adds the reward to the reply's reward table and credits the same amount to the named column of
  // the game row. This has to run before Sync below, which copies the game row into the reply.
  const auto grant = [&](const char* column, const char* game_column) {
    reward["c"].push_back(column);
    reward["r"][0].push_back(amount);
    json& game = game_.at("r").at(0);
    const size_t at = Col(game_, game_column);
    game[at] = std::to_string(Whole(game[at]) + amount);
  };
  if (type == kGold) grant("reward_gold", "gold");
  if (type == kCash) grant("reward_cash", "cash_system");
  if (type == kKey) {
    reward["c"].push_back("reward_key");
    reward["r"][0].push_back(amount);
  }
  json reply = {{"sync_data", {{"/user", Sync(json::array({cell}))}}}};
  reply["common_output"] = {{"c", {"reward_data_set"}}, {"r", {{reward}}}};
  return ReplyJson::Pack(reply);
}

// A free board needs every cell of the present one open; a paid one may be had at any time for the
// event's board price in tickets. The checks come first, so a refusal changes neither board nor
// tickets.
std::shared_ptr<MsgPackMessage> SampleTreasure::NewBoard(const MsgPackMessage& request, bool free) {
  json& event = Table("").at("r").at(0);
  const json& events = Table("");
  if (request.getLong("event_id") != event[Col(events, "event_id")].get<int64_t>()) return ReplyJson::Refusal(kRefused, "no such event");
  // Taken from the board's size, not from the stored rows, which may be fewer. A 5 by 5 board is
  // finished at 25 open cells.
  const int64_t total = event[Col(events, "col")].get<int64_t>() * event[Col(events, "row")].get<int64_t>();
  const bool finished = OpenCells() >= total;
  if (free && !finished) return ReplyJson::Refusal(kRefused, "board not finished");
  if (!free) {
    const size_t tickets = Col(events, "ticket_count");
    const int64_t price = event[Col(events, "board_value")].get<int64_t>();
    if (event[tickets].get<int64_t>() < price) return ReplyJson::Refusal(kRefused, "not enough tickets");
    event[tickets] = event[tickets].get<int64_t>() - price;
  }
  json& matrix = Table("/matrix");
  // The rows are kept and cleared, not removed, so the reply tells the client to close each cell
  // it has seen opened.
  for (json& cell : matrix.at("r")) {
    for (const char* column : {"reward_type", "reward_ref_id", "reward_amount"}) cell[Col(matrix, column)] = 0;
    cell[Col(matrix, "closed")] = true;
  }
  json& groups = Table("/group");
  for (json& group : groups.at("r")) group[Col(groups, "item_count")] = 0;
  // Moves the whole layout on by one entry: with 25 entries, the cell that read entry 24 now reads
  // entry 0.
  ++shift_;
  return ReplyJson::Pack(json{{"sync_data", {{"/user", Sync(matrix.at("r"))}}}});
}

// The flag tells the two resets apart: false pays with tickets, true claims the free board after a
// finished one. Null means the message is none of the treasure calls.
std::shared_ptr<MsgPackMessage> SampleTreasure::Answer(int32_t message_id, const MsgPackMessage& request) {
  if (message_id == MessageID::EventTreasureTrial) return Open(request);
  if (message_id == MessageID::EventTreasureReset) return NewBoard(request, false);
  if (message_id == MessageID::EventTreasureComplete) return NewBoard(request, true);
  return nullptr;
}
