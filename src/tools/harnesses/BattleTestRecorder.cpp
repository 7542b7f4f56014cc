/*
 * Appends text to one file at a time through an owned stream; a null stream means closed, so text
 * written before Create or after Close is dropped.
 */
#include "tools/harnesses/BattleTestRecorder.h"

#include <cerrno>
#include <cstring>

#include "engine/log/Log.h"

void BattleTestRecorder::Create(const std::filesystem::path& file) {
  // The old stream goes first, so a failed open leaves none rather than the previous file.
  Close();
  auto out = std::make_unique<std::ofstream>(file, std::ios::app);
  if (!out->is_open()) {
    engine::LogError("[BattleTestRecorder] cannot open {0}: {1}", file.string(), std::strerror(errno));
    return;
  }
  stream = std::move(out);
}

void BattleTestRecorder::Write(std::string_view text) {
  if (stream != nullptr) *stream << text;
}

void BattleTestRecorder::WriteLine(std::string_view text) {
  if (stream != nullptr) *stream << text << '\n';
}

void BattleTestRecorder::Close() {
  if (stream == nullptr) return;
  stream->flush();
  stream.reset();
}
