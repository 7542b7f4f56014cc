/*
 * Builds tab-separated records and sends them to a file or to memory, and manages the pair of
 * writers behind a match's dumps. A write gathers its values in a reused buffer and passes them on
 * as one piece; writeLine then ends the record. Prepare or SetEnabled makes both writers together,
 * and Reset deletes both, so testing one of them tells whether dumps are on. The writers are
 * static state without a lock.
 */
#include "field/desync/SyncDebugger.h"

#include <fmt/format.h>

#include <cstdlib>
#include <system_error>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "field/desync/SyncDumpUpload.h"

SyncWriter::SyncWriter(std::FILE* stream) : stream_(stream) { sb_.reserve(256); }

SyncWriter::~SyncWriter() { Close(); }

// A tab is due when this write already holds text or an earlier write left the record open. So
// write(1, 2).write(3).writeLine() gives 1, 2 and 3 on one line with a tab between neighbours.
void SyncWriter::separate() {
  if (line_open_ || !sb_.empty()) sb_ += '\t';
}

void SyncWriter::append(int32_t value) {
  separate();
  fmt::format_to(std::back_inserter(sb_), "{}", value);
}

void SyncWriter::append(int64_t value) {
  separate();
  fmt::format_to(std::back_inserter(sb_), "{}", value);
}

void SyncWriter::append(std::string_view value) {
  separate();
  sb_ += value;
}

void SyncWriter::append(IntFloat value) {
  separate();
  fmt::format_to(std::back_inserter(sb_), "{:.2f}", static_cast<float>(value));
}

// The coordinates have no fixed number of decimals, unlike a single fixed-point value: 1.5 prints
// as 1.5 here and as 1.50 there.
void SyncWriter::append(RVO::Vector2 value) {
  separate();
  fmt::format_to(std::back_inserter(sb_), "({},{})", static_cast<float>(value.x), static_cast<float>(value.y));
}

// The buffer is left filled, as the next write clears it before appending. A write without text
// does not open the record.
void SyncWriter::flushPiece() {
  if (sb_.empty()) return;
  line_open_ = true;
  if (stream_ != nullptr) {
    std::fwrite(sb_.data(), 1, sb_.size(), stream_);
  } else {
    memory_ += sb_;
  }
}

SyncWriter& SyncWriter::writeLine() {
  line_open_ = false;
  if (stream_ != nullptr) {
    std::fputc('\n', stream_);
  } else {
    memory_ += '\n';
  }
  return *this;
}

// The stream is set to null so that a second call, such as the destructor's after an explicit
// Close, does not close the file twice.
void SyncWriter::Close() {
  if (stream_ == nullptr) return;
  std::fflush(stream_);
  std::fclose(stream_);
  stream_ = nullptr;
}

// Text after the last newline is a record still being written and is left out: with one ended
// record and half of the next in memory, the result has one entry.
std::vector<std::string> SyncWriter::lines() const {
  std::vector<std::string> out;
  size_t start = 0;
  for (size_t end = memory_.find('\n'); end != std::string::npos; end = memory_.find('\n', start)) {
    out.push_back(memory_.substr(start, end - start));
    start = end + 1;
  }
  return out;
}

void SyncWriter::Clear() {
  sb_.clear();
  memory_.clear();
  line_open_ = false;
}

// ---- the dumps of a match ----

namespace {

// The suffix both names the dumps and lets cleanUpGarbage recognise them, so a changed suffix
// leaves files with the former one behind.
constexpr std::string_view kDumpSuffix = ".sync_debug";
constexpr std::string_view kArchiveSuffix = ".sync_debug.zip";

// The path is empty while no engine is current; callers check for that before they build a file
// name or list the folder.
std::filesystem::path CacheFolder() {
  engine::Engine* e = engine::Engine::Current();
  return e != nullptr ? e->paths().temporaryCachePath() : std::filesystem::path();
}

// "w": created or truncated.
std::FILE* OpenDump(const std::filesystem::path& path) {
  std::FILE* f = std::fopen(path.c_str(), "w");
  if (f == nullptr) engine::LogError("sync debug : cannot create {}", path.string());
  return f;
}

bool EndsWith(std::string_view text, std::string_view suffix) {
  // The length is compared first because substr throws when its start lies past the end, as the
  // wrapped difference would for a short name.
  return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

}  // namespace

// Match -42, member 1 and client 2 give 42_1_2.sync_debug, and 42_1_2_packet.sync_debug for the
// packets. Matches 42 and -42 share a name.
std::filesystem::path SyncDebugger::MakeFilePath(const std::filesystem::path& folder, int64_t match_id,
                                                 int32_t member_id, int32_t client_id, bool for_packet) {
  // The magnitude as unsigned: the lowest int64 has no positive twin.
  const uint64_t magnitude =
      match_id < 0 ? uint64_t{0} - static_cast<uint64_t>(match_id) : static_cast<uint64_t>(match_id);
  return fmt::format("{}/{}_{}_{}{}{}", folder.string(), magnitude, member_id, client_id,
                     for_packet ? "_packet" : "", kDumpSuffix);
}

void SyncDebugger::Prepare(int64_t match_id, int32_t member_id, int32_t client_id) {
  Reset();
  const std::filesystem::path folder = CacheFolder();
  if (folder.empty()) {
    engine::LogError("sync debug : no temporary cache folder");
    return;
  }
  file_path_ = MakeFilePath(folder, match_id, member_id, client_id, false);
  file_path_for_packet_ = MakeFilePath(folder, match_id, member_id, client_id, true);
  std::FILE* frames = OpenDump(file_path_);
  // Both files open or dumps stay off: the packet dump is tried only once the frame dump is open,
  // and if it fails the frame file is closed again before any writer exists.
  std::FILE* packets = frames != nullptr ? OpenDump(file_path_for_packet_) : nullptr;
  if (packets == nullptr) {
    if (frames != nullptr) std::fclose(frames);
    return;
  }
  sync_writer_ = new SyncWriter(frames);
  sync_writer_for_packet_ = new SyncWriter(packets);
  engine::Log("sync debug file : {}", file_path_.string());
  engine::Log("sync debug packet file : {}", file_path_for_packet_.string());
}

void SyncDebugger::SetEnabled(bool enabled) {
  Reset();
  if (!enabled) return;
  sync_writer_ = new SyncWriter();
  sync_writer_for_packet_ = new SyncWriter();
}

SyncWriter& SyncDebugger::GetWriter() {
  if (sync_writer_ != nullptr) return *sync_writer_;
  // Callers ask IsEnabled first; a stray write goes nowhere.
  static SyncWriter nowhere;
  // Cleared at each call, or the stray records would pile up in the memory of this writer, which
  // lives as long as the process.
  nowhere.Clear();
  return nowhere;
}

SyncWriter& SyncDebugger::GetWriter_For_Packet() {
  if (sync_writer_for_packet_ != nullptr) return *sync_writer_for_packet_;
  static SyncWriter nowhere;
  nowhere.Clear();
  return nowhere;
}

// Deleting a writer flushes and closes its file. The paths are kept, as Reset_n_Upload needs them
// after this call.
void SyncDebugger::Reset() {
  delete sync_writer_;
  delete sync_writer_for_packet_;
  sync_writer_ = sync_writer_for_packet_ = nullptr;
}

void SyncDebugger::Reset_n_Upload(const std::string& url) {
  // Read before Reset, which sets the writer to null; tested afterwards it would be false every
  // time and nothing would be uploaded. The upload starts after Reset so that the files are
  // flushed and closed by then.
  const bool had_files = sync_writer_ != nullptr && !file_path_.empty();
  Reset();
  if (!had_files) return;
  StartSyncDumpUpload(file_path_, url);
  StartSyncDumpUpload(file_path_for_packet_, url);
}

// Files are picked by suffix alone, whichever match they belong to, so this should run while no
// dump is open or waiting for its upload.
void SyncDebugger::cleanUpGarbage() {
  const std::filesystem::path folder = CacheFolder();
  if (folder.empty()) return;
  std::error_code error;
  std::filesystem::directory_iterator it(folder, error);
  if (error) {
    engine::LogError("sync debug clean up : {}", error.message());
    return;
  }
  for (const auto& entry : it) {
    const std::string name = entry.path().filename().string();
    if (!EndsWith(name, kDumpSuffix) && !EndsWith(name, kArchiveSuffix)) continue;
    // A file that cannot be removed is logged and skipped, and the loop goes on to the rest.
    std::error_code remove_error;
    std::filesystem::remove(entry.path(), remove_error);
    if (remove_error) engine::LogError("sync debug clean up : {} : {}", name, remove_error.message());
  }
}
