#pragma once
// Desync dumps. When the game server asks for them, a match writes two text
// files in the temporary cache folder: the frame dump (every actor after
// each simulated frame, and what the simulation notes as it goes) and the
// packet dump (the lockstep traffic as it arrives and is applied). Two
// clients' dumps compared line by line show the first frame at which they
// diverged. At the end the files are zipped and uploaded, or dropped.
//
// One record per line, fields separated by a tab: integers in decimal,
// fixed-point values as single precision with two decimals, vectors as
// "(x,y)". Writing only ever reads simulation state. Off, nothing is
// written and nothing allocated; on, a warm writer allocates nothing.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "foundation/maths/IntFloat.h"
#include "foundation/rvo/Vector2.h"

class SyncWriter {
 public:
  // Writes into the file; without one, into memory (see lines()).
  explicit SyncWriter(std::FILE* stream = nullptr);
  ~SyncWriter();
  SyncWriter(const SyncWriter&) = delete;
  SyncWriter& operator=(const SyncWriter&) = delete;

  // Appends the values to the current record, tab-separated; a piece after
  // the first of a record starts with a tab of its own.
  template <class... Values>
  SyncWriter& write(const Values&... values) {
    sb_.clear();
    (append(values), ...);
    flushPiece();
    return *this;
  }
  // Ends the current record.
  SyncWriter& writeLine();
  // Flushes and closes the file.
  void Close();

  // The records written into memory, one per ended line.
  std::vector<std::string> lines() const;
  void Clear();

 private:
  void append(int32_t value);
  void append(int64_t value);
  void append(std::string_view value);
  void append(const char* value) { append(std::string_view(value)); }
  void append(const std::string& value) { append(std::string_view(value)); }
  void append(IntFloat value);
  void append(RVO::Vector2 value);
  template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, int32_t> && !std::is_same_v<T, int64_t> &&
             !std::is_same_v<T, bool> && !std::is_same_v<T, char>)
  void append(T value) {
    append(static_cast<int64_t>(value));
  }
  void separate();
  void flushPiece();

  std::FILE* stream_ = nullptr;
  // The text of one write, reused.
  std::string sb_;
  bool line_open_ = false;
  std::string memory_;
};

class SyncDebugger {
 public:
  // Closes open writers and opens both dump files of this match, created
  // anew; a failure is logged and leaves dumps off.
  static void Prepare(int64_t match_id, int32_t member_id, int32_t client_id);
  // The two file names in the folder; the match id by its magnitude.
  static std::filesystem::path MakeFilePath(const std::filesystem::path& folder, int64_t match_id, int32_t member_id,
                                            int32_t client_id, bool for_packet);

  static bool IsEnabled() { return sync_writer_ != nullptr; }
  // Dumps kept in memory (tools and tests); off drops them.
  static void SetEnabled(bool enabled);
  static SyncWriter& GetWriter();
  static SyncWriter& GetWriter_For_Packet();
  // One line of the frame dump, when enabled.
  template <class... Values>
  static void writeLine(const Values&... values) {
    if (!IsEnabled()) return;
    sync_writer_->write(values...).writeLine();
  }

  // Closes both writers; dumps are off afterwards.
  static void Reset();
  // Closes the writers and uploads both files, zipped, to the URL.
  static void Reset_n_Upload(const std::string& url);
  // Deletes the dumps and archives left in the temporary cache folder.
  static void cleanUpGarbage();

  static const std::filesystem::path& file_path() { return file_path_; }
  static const std::filesystem::path& file_path_for_packet() { return file_path_for_packet_; }

 private:
  static inline SyncWriter* sync_writer_ = nullptr;
  static inline SyncWriter* sync_writer_for_packet_ = nullptr;
  static inline std::filesystem::path file_path_;
  static inline std::filesystem::path file_path_for_packet_;
};
