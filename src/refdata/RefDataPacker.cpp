/*
 * Turns a folder of JSON tables into bundle bytes that RefDataManager::UnpackRefData can read.
 * ReadRefDataFolder collects and sorts name and text pairs, and PackRefDataBundle writes them in
 * the order given. That order carries through to a first load, which adds and links the tables in
 * bundle order.
 */
#include "refdata/RefDataPacker.h"

#include <algorithm>
#include <fstream>
#include <limits>
#include <sstream>
#include <stdexcept>

#include <msgpack.hpp>

#include "refdata/RefDataRegistry.h"
#include "refdata/RefDataSettings.h"

std::vector<uint8_t> PackRefDataBundle(const std::vector<RefDataTableText>& tables) {
  msgpack::sbuffer buffer;
  msgpack::packer<msgpack::sbuffer> packer(buffer);
  // MessagePack lengths have at most 32 bits. Without the check the cast would wrap, so a size of
  // 4294967296 would be written as 0.
  auto length = [](size_t n) {
    if (n > std::numeric_limits<uint32_t>::max()) throw std::length_error("ref data table over 4 GiB");
    return static_cast<uint32_t>(n);
  };
  packer.pack_map(length(tables.size()));
  for (const auto& [name, text] : tables) {
    packer.pack_str(length(name.size()));
    packer.pack_str_body(name.data(), length(name.size()));
    packer.pack_bin(length(text.size()));
    packer.pack_bin_body(text.data(), length(text.size()));
  }
  return std::vector<uint8_t>(buffer.data(), buffer.data() + buffer.size());
}

namespace {

size_t RegistryIndex(const std::string& name) {
  const auto& tables = RefDataRegistry::Tables();
  for (size_t i = 0; i < tables.size(); ++i) {
    if (tables[i].name == name) return i;
  }
  return tables.size();
}

}  // namespace

std::vector<RefDataTableText> ReadRefDataFolder(const std::filesystem::path& folder) {
  std::vector<RefDataTableText> tables;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
    // Checked before reading: the bundle would refuse it anyway, after the
    // whole file had been read and copied twice.
    const size_t cap = RefDataSettings::current().max_table_bytes;
    // A file of exactly the cap passes, as it does in the loader's own check.
    if (entry.file_size() > cap) {
      throw std::runtime_error(entry.path().string() + " is larger than " + std::to_string(cap) + " bytes");
    }
    std::ifstream in(entry.path(), std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + entry.path().string());
    std::ostringstream text;
    text << in.rdbuf();
    tables.emplace_back(entry.path().stem().string(), text.str());
  }
  // Directory iteration has no specified order, so sorting makes the bundle repeatable. Unknown
  // names share the index one past the last and are ordered among themselves by name.
  std::sort(tables.begin(), tables.end(), [](const RefDataTableText& a, const RefDataTableText& b) {
    size_t ia = RegistryIndex(a.first);
    size_t ib = RegistryIndex(b.first);
    return ia != ib ? ia < ib : a.first < b.first;
  });
  return tables;
}
