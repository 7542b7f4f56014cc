#pragma once
// Packs JSON tables into an all_in_one bundle, the form the game server
// serves: one MessagePack map of row-class name to a binary of the table's
// JSON text. Our own tool for the sample data and for tests.

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

using RefDataTableText = std::pair<std::string, std::string>;  // name, JSON text

// The bundle of these tables, in the order given.
std::vector<uint8_t> PackRefDataBundle(const std::vector<RefDataTableText>& tables);

// Every `<RowClass>.json` of a folder, in registry order (names the
// registry does not know after them, by name). Throws std::runtime_error for
// a folder or file that cannot be read.
std::vector<RefDataTableText> ReadRefDataFolder(const std::filesystem::path& folder);
