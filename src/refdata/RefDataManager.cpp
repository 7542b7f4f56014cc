#include "refdata/RefDataManager.h"

#include <chrono>
#include <fstream>
#include <system_error>

#include "engine/storage/AtomicFile.h"
#include "net/tables/UpdateInfo.h"
#include "refdata/strings/RefBlackListManager.h"
#include "refdata/RefDataBundle.h"
#include "refdata/RefDataRegistry.h"
#include "refdata/RefDataSettings.h"

namespace {

double MillisSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// A bundle file that is absent or cannot be opened: not an error worth a
// line, the bundle is simply downloaded.
class CacheMissing : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

std::vector<uint8_t> ReadWholeFile(const std::filesystem::path& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) throw CacheMissing(path.string());
  std::ifstream in(path, std::ios::binary);
  if (!in) throw CacheMissing(path.string());
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) throw std::runtime_error("cannot read " + path.string());
  return bytes;
}

// A cache file is replaced whole (a temporary file renamed over it): a crash
// mid-write leaves the old file, and a link placed at the cache path is
// replaced itself instead of the file it points to being overwritten.
void WriteWholeFile(const std::filesystem::path& path, std::span<const uint8_t> bytes) {
  std::string error;
  std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  if (!engine::WriteFileAtomically(path, text, &error)) throw std::runtime_error("cannot write " + path.string() + " : " + error);
}

// Reads one table entry into `staged`; false when the entry is skipped.
void ReadTable(RefDataBundleReader& reader, RefDataManager::Tables& staged) {
  std::string name(reader.ReadString());
  if (name.find('#') != std::string::npos) {
    reader.Skip();
    return;
  }
  const RefTableClass* table_class = RefDataRegistry::Find(name);
  if (table_class == nullptr) {
    engine::LogWarning("unknown ref table {0}", name);
    reader.Skip();
    return;
  }
  const RefDataSettings& limits = RefDataSettings::current();
  try {
    // A second copy of a table would replace the first whatever it holds.
    if (staged.count(name) != 0) throw RefDataFormatError("ref data: the bundle names the table twice");
    std::string_view text = reader.ReadBinary();
    if (text.size() > limits.max_table_bytes) {
      throw RefDataFormatError("ref data: the table is larger than " + std::to_string(limits.max_table_bytes) +
                               " bytes");
    }
    RefDataManager::Table table;
    bool first_row = true;
    int32_t repeated = 0;
    // Each row is keyed as it is read and a row of a key already taken is
    // freed at once: what a table costs is its distinct rows, never all the
    // rows the text holds. More than a few such rows is no table a server
    // made.
    table_class->read(text, [&](RefDataManager::Row row, const nlohmann::json& columns) {
      if (first_row) RefDataRegistry::RequireKeyColumns(*table_class, columns);
      first_row = false;
      int32_t key = row->GetKey();
      if (!table.emplace(key, std::move(row)).second) {
        engine::LogError("same key already exists : type:{0} key:{1}", name, key);
        if (++repeated > limits.max_repeated_keys) {
          throw RefDataFormatError("ref data: rows repeat a key more than " +
                                   std::to_string(limits.max_repeated_keys) + " times");
        }
      }
    });
    staged.emplace(name, std::move(table));
  } catch (const std::exception& e) {
    engine::LogError("load ref data {0} : fail : {1}", name, e.what());
    throw;
  }
}

}  // namespace

RefDataManager::Tables& RefDataManager::ref_datas() {
  static Tables tables;
  return tables;
}

void RefDataManager::Clear() {
  ref_datas().clear();
  _current_revision = 0;
}

void RefDataManager::Init(const std::filesystem::path& temporary_cache) {
  _cache_path = temporary_cache / "ref_datas";
  std::error_code ec;
  std::filesystem::create_directories(_cache_path, ec);
  if (ec) engine::LogError("cannot create the ref data cache folder {0} : {1}", _cache_path.string(), ec.message());
}

const RefDataManager::Table* RefDataManager::FindTable(std::string_view name, bool warn) {
  auto& tables = ref_datas();
  auto it = tables.find(name);
  if (it == tables.end()) {
    if (warn) engine::LogWarning("unknown ref data type : {0}", name);
    return nullptr;
  }
  return &it->second;
}

void RefDataManager::UnpackRefData(std::span<const uint8_t> bundle) {
  auto start = std::chrono::steady_clock::now();
  RefDataBundleReader reader(bundle);
  uint32_t count = reader.ReadMapHeader();
  Tables staged;
  for (uint32_t i = 0; i < count; ++i) ReadTable(reader, staged);
  engine::Log("load ref data : table[{0}] - {1}ms", count, static_cast<int64_t>(MillisSince(start)));

  // Swap in only a complete, linked set: a failure leaves the previous
  // tables (and the indexes their linking built) as they were.
  Tables& current = ref_datas();
  Tables next = current;
  for (auto& [name, table] : staged) {
    next.erase(name);
    next.emplace(name, std::move(table));
  }
  Tables previous = std::move(current);
  current = std::move(next);
  try {
    PostLink();
  } catch (...) {
    current = std::move(previous);
    try {
      PostLink();
    } catch (const std::exception& e) {
      engine::LogError("RefData PostLink of the previous tables : {0}", e.what());
    }
    throw;
  }
}

void RefDataManager::PostLink() { PostLink(ref_datas()); }

void RefDataManager::PostLink(Tables& tables) {
  auto start = std::chrono::steady_clock::now();
  for (auto& [name, table] : tables) {
    if (table.empty()) continue;
    table.begin()->second->PostLink_Static();
    for (auto& [key, row] : table) row->PostLink();
  }
  RefBlackListManager::Setup();
  engine::Log("RefData PostLink - {0}ms", static_cast<int64_t>(MillisSince(start)));
}

std::filesystem::path RefDataManager::MakePath(std::string_view text) { return _cache_path / Util::ComputeHash(text); }

int32_t RefDataManager::ReadLocalRevision(const std::string& url) {
  try {
    auto bytes = ReadWholeFile(MakePath(url + "_revision"));
    auto revision = ReadRevisionBytes(bytes);
    if (!revision) throw RefDataFormatError("ref data: the revision file is not an integer");
    return *revision;
  } catch (const CacheMissing&) {
    return -1;
  } catch (const std::exception& e) {
    engine::Log("ReadLocalRevision : {0}", e.what());
    return -1;
  }
}

std::optional<int32_t> RefDataManager::ReadRevision(std::span<const uint8_t> body) {
  auto revision = ReadRevisionBytes(body);
  if (!revision) engine::LogError("ReadRevision : the reply is not a revision number");
  return revision;
}

void RefDataManager::WriteLocalRevision(const std::string& url, int32_t revision) {
  auto path = MakePath(url + "_revision");
  WriteWholeFile(path, WriteRevisionBytes(revision));
  engine::Log("WriteLocalRevision [{0}] : {1}", revision, path.string());
}

void RefDataManager::SaveData(const std::string& url, int32_t revision, std::span<const uint8_t> bundle) {
  auto path = MakePath(url + "_all_ain_one");
  WriteWholeFile(path, bundle);
  engine::Log("SaveRefData [{0}] : {1}", revision, path.string());
}
