// The once-a-process set-up the fuzz targets share. Refused inputs log, and a
// long run keeps none of it, so the log goes quiet first. Each call does its
// work on the first call only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <exception>
#include <stdexcept>
#include <string_view>

#include "engine/log/Log.h"
#include "net/http/MsgPackMessage.h"
#include "net/tcp/TcpMessageFactory.h"
#include "refdata/RefDataManager.h"
#include "refdata/RefDataPacker.h"
#include "userdata/ClientRecordTypes.h"
#include "userdata/match/MatchRecordTypes.h"

namespace fuzz_setup {

inline void SilenceLog() {
  static const bool done = (engine::SetLogHandler([](engine::LogLevel, std::string_view) {}), true);
  (void)done;
}

// The sample reference data, as the main job loads it.
inline void LoadSampleData() {
  static const bool done = [] {
    SilenceLog();
    auto folder = std::filesystem::path(PROJECT_DATA_DIR) / "refdata";
    RefDataManager::UnpackRefData(PackRefDataBundle(ReadRefDataFolder(folder)));
    return true;
  }();
  (void)done;
}

// The record types and message types the wire's parsers build.
inline void RegisterMessages() {
  static const bool done = [] {
    SilenceLog();
    MatchRecordTypes::Register();
    TcpMessageFactory::Init();
    return true;
  }();
  (void)done;
}

// The message and client record types a game-server reply's sync tree is
// read into.
inline void RegisterClientRecords() {
  static const bool done = [] {
    SilenceLog();
    MsgPackMessage::RegisterTypes();
    ClientRecordTypes::Register();
    return true;
  }();
  (void)done;
}

// Bytes as a server reply, or null when they do not read as one (the reader
// refuses them with an exception: a format error, or a repeated key).
inline std::shared_ptr<MsgPackMessage> ReadReply(const uint8_t* data, size_t size) {
  try {
    return MsgPackMessage::Read(std::span<const uint8_t>(data, size));
  } catch (const std::exception&) {
    return nullptr;
  }
}

}  // namespace fuzz_setup
