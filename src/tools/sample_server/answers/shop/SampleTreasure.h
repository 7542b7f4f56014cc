#pragma once
// The sample server's treasure board: one event of 4 rows x 5 columns with
// 12 reward groups and one trap, 20 tickets held, 3 a cell and 10 for a
// new unfinished board, added to the login. Opening a cell reveals what the
// fixed layout holds there and pays gold or rubies into the shared game
// table; a new board (paid, or free once every cell is open) closes every
// cell, empties the groups and shifts the layout by one cell.

#include <cstdint>
#include <filesystem>
#include <memory>

#include <nlohmann/json.hpp>

class MsgPackMessage;

class SampleTreasure {
 public:
  // `data_folder`: the folder holding sample_server/.
  SampleTreasure(const std::filesystem::path& data_folder, nlohmann::ordered_json& game_table);

  void AddToLogin(nlohmann::ordered_json& login) const;
  // The board's reply, or null for another call.
  std::shared_ptr<MsgPackMessage> Answer(int32_t message_id, const MsgPackMessage& request);

 private:
  std::shared_ptr<MsgPackMessage> Open(const MsgPackMessage& request);
  std::shared_ptr<MsgPackMessage> NewBoard(const MsgPackMessage& request, bool free);
  nlohmann::ordered_json& Table(const char* node);
  nlohmann::ordered_json& Cell(int64_t col, int64_t row);
  nlohmann::ordered_json Sync(nlohmann::ordered_json cells) const;
  int OpenCells() const;

  nlohmann::ordered_json tables_;
  nlohmann::ordered_json& game_;
  size_t shift_ = 0;
};
