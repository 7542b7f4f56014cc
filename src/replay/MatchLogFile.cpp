/*
 * Writes a match log to disk as its packed bytes and reads it back, turning failures of the file
 * system and of the log reader into an error text.
 */
#include "replay/MatchLogFile.h"

#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

#include "engine/storage/AtomicFile.h"
#include "foundation/msgpack/MsgPackWriter.h"
#include "match/log/MatchLogRecorder.h"

bool MatchLogFile::Save(const std::filesystem::path& path, const MatchLog& log, std::string& error) {
  msgpack::sbuffer out(2048);
  MsgPackWriter w(out);
  log.Pack(w);
  if (!engine::WriteFileAtomically(path, std::string_view(out.data(), out.size()), &error)) {
    error = "match log not saved : " + error;
    return false;
  }
  return true;
}

std::shared_ptr<MatchLog> MatchLogFile::Load(const std::filesystem::path& path, std::string& error) {
  std::error_code ec;
  std::uintmax_t size = std::filesystem::file_size(path, ec);
  // A missing file ends here, as the error_code overload reports it instead of throwing.
  if (ec) {
    error = "replay refused : cannot read " + path.string() + " (" + ec.message() + ")";
    return nullptr;
  }
  // Tested before reading, so an oversized file is not loaded into memory.
  if (size > kMaxBytes) {
    error = "replay refused : " + path.string() + " is larger than any match log";
    return nullptr;
  }
  std::ifstream in(path, std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // A file that could not be opened has its fail bit set without the end-of-file bit, and is
  // refused here.
  if (!in.good() && !in.eof()) {
    error = "replay refused : cannot read " + path.string();
    return nullptr;
  }
  try {
    return MatchLogRecorder::ReadLog(bytes);
  } catch (const std::exception& e) {
    error = std::string("replay refused : ") + e.what();
    return nullptr;
  }
}
