/*
 * Reads and writes zip bundles. Opening checks each entry's name and size once and builds two
 * indexes, so later lookups need no walk through the archive. Loading an asset goes through
 * ReadEntry, which unpacks the bytes that a FromBundleBytes then turns into an object. The create
 * request spreads an opening over calls of Step and turns a thrown error into a log line and a
 * null bundle.
 */
#include "engine/assets/AssetBundle.h"

#include <sstream>

#include "engine/log/Log.h"

namespace engine {

std::shared_ptr<BundleData> BundleData::FromBundleBytes(std::string name, std::string bytes) {
  auto data = std::make_shared<BundleData>();
  data->name = std::move(name);
  data->bytes = std::move(bytes);
  return data;
}

std::shared_ptr<BundlePicture> BundlePicture::FromBundleBytes(std::string name, std::string bytes) {
  auto picture = std::make_shared<BundlePicture>();
  picture->name = std::move(name);
  picture->bytes = std::move(bytes);
  return picture;
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::FromBundleBytes(std::string name, std::string bytes) {
  auto atlas = std::make_shared<SpriteAtlas>();
  atlas->name = std::move(name);
  // One sprite per line, with Windows line ends and blank lines dropped: "a\r\n\r\nb" gives "a"
  // and "b".
  std::istringstream lines(bytes);
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) atlas->sprites.push_back(line);
  }
  return atlas;
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::string& path) {
  int code = 0;
  zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
  if (archive == nullptr) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    std::string message = zip_error_strerror(&error);
    zip_error_fini(&error);
    throw AssetBundleError("not an asset bundle : " + path + " : " + message);
  }
  // From here the bundle owns the archive, so each throw below closes it through the destructor.
  // The constructor is private, which rules out make_shared.
  std::shared_ptr<AssetBundle> bundle(new AssetBundle(path, archive));
  zip_int64_t count = zip_get_num_entries(archive, 0);
  if (count < 0 || count > kMaxEntries) throw AssetBundleError("asset bundle has too many entries : " + path);
  for (zip_int64_t i = 0; i < count; ++i) {
    zip_stat_t stat;
    if (zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &stat) != 0 || (stat.valid & ZIP_STAT_NAME) == 0 ||
        (stat.valid & ZIP_STAT_SIZE) == 0) {
      throw AssetBundleError("asset bundle entry unreadable : " + path);
    }
    std::string entry = stat.name;
    if (entry.empty() || entry.back() == '/') continue;  // folders
    // The first slash parts kind from name, so "data/ui/shop" is the asset "ui/shop" of kind
    // "data". "shop" and "/shop" are refused.
    size_t slash = entry.find('/');
    if (slash == std::string::npos || slash == 0 || slash + 1 == entry.size()) {
      throw AssetBundleError("asset bundle entry without kind : " + entry);
    }
    // Checked here because ReadEntry allocates the announced size in one go.
    if (stat.size > static_cast<zip_uint64_t>(kMaxEntryBytes)) {
      throw AssetBundleError("asset bundle entry too large : " + entry);
    }
    bundle->entries_.emplace(entry, static_cast<zip_uint64_t>(i));
    // Counts the kinds sharing a name: "data/hero" and "picture/hero" give "hero" a count of 2,
    // yet it is listed once.
    ++bundle->names_[entry.substr(slash + 1)];
  }
  return bundle;
}

// Closes the archive without writing anything back.
AssetBundle::~AssetBundle() { zip_discard(archive_); }

bool AssetBundle::Contains(std::string_view asset_name) const { return names_.find(asset_name) != names_.end(); }

bool AssetBundle::Contains(std::string_view kind, std::string_view asset_name) const {
  return entries_.find(std::string(kind) + "/" + std::string(asset_name)) != entries_.end();
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
  std::vector<std::string> names;
  for (const auto& [name, count] : names_) names.push_back(name);
  return names;
}

// False without a log line means the bundle has no such entry or its directory record can't be
// read; a failed opening or a broken stream is logged.
bool AssetBundle::ReadEntry(std::string_view kind, std::string_view asset_name, std::string& bytes) {
  std::string key = std::string(kind) + "/" + std::string(asset_name);
  auto found = entries_.find(key);
  if (found == entries_.end()) return false;
  zip_stat_t stat;
  if (zip_stat_index(archive_, found->second, 0, &stat) != 0) return false;
  zip_file_t* file = zip_fopen_index(archive_, found->second, 0);
  if (file == nullptr) {
    LogError("asset bundle entry can't open : {0} : {1}", path_, key);
    return false;
  }
  bytes.assign(static_cast<size_t>(stat.size), '\0');
  // An empty entry skips the read and counts as 0 bytes read, which matches its size.
  zip_int64_t read = bytes.empty() ? 0 : zip_fread(file, bytes.data(), bytes.size());
  // Room for one byte past the end: an entry announced as 10 bytes must give 10 and then 0 for the
  // eleventh. A read error gives -1 and fails the same test.
  char extra = 0;
  // A stream that gives more or fewer bytes than its directory said is broken.
  bool whole = read == static_cast<zip_int64_t>(bytes.size()) && zip_fread(file, &extra, 1) == 0;
  zip_fclose(file);
  if (!whole) {
    LogError("asset bundle entry broken : {0} : {1}", path_, key);
    bytes.clear();
    return false;
  }
  return true;
}

// The first call only moves the progress to 0.5; the second does the whole opening. The request
// ends as done even when that fails, so a waiting caller must look at the bundle, not just at
// isDone.
void AssetBundleCreateRequest::Step() {
  if (done_) return;
  if (stage_ == 0) {
    stage_ = 1;
    return;
  }
  try {
    bundle_ = AssetBundle::LoadFromFile(path_);
  } catch (const AssetBundleError& error) {
    LogError("{0}", error.what());
  }
  done_ = true;
}

namespace {
constexpr time_t kEntryTime = 1767225600;  // 2026-01-01 00:00 UTC
}  // namespace

void WriteAssetBundle(const std::string& path, const std::map<std::string, std::string>& entries) {
  int code = 0;
  zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  if (archive == nullptr) throw AssetBundleError("can't create asset bundle : " + path);
  for (const auto& [name, bytes] : entries) {
    // The last argument 0 leaves the bytes with the caller: libzip reads them from `entries` as
    // late as zip_close, so the map must stay unchanged until then.
    zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
    const zip_int64_t index =
        source == nullptr ? -1 : zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
    // One date for every entry: the same entries make the same file.
    if (index >= 0) zip_file_set_mtime(archive, static_cast<zip_uint64_t>(index), kEntryTime, 0);
    if (index < 0) {
      // A successful zip_file_add takes over the source; only after a failed one is it still ours
      // to free.
      if (source != nullptr) zip_source_free(source);
      // The text belongs to the archive, so it is copied before the discard.
      std::string message = zip_strerror(archive);
      zip_discard(archive);
      throw AssetBundleError("can't write asset bundle entry " + name + " : " + message);
    }
  }
  // The file is written here. A failed close leaves the archive open, so it still has to be
  // discarded.
  if (zip_close(archive) != 0) {
    std::string message = zip_strerror(archive);
    zip_discard(archive);
    throw AssetBundleError("can't write asset bundle : " + message);
  }
}

}  // namespace engine
