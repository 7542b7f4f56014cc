/*
 * Gets the AI data files onto the disk and turns them into text. prepareAIFiles lists what is not
 * yet prepared and runs prepareFile on each, which accepts a cached copy or downloads one, checks
 * it and stores it. loadFromCache later reads the stored bytes, checks them again, decrypts and
 * inflates them, and keeps the text for further calls. Preparing reports failure through a
 * callback, loading by throwing AIDataError. LoadSettings has to supply the key before the first
 * file is decoded.
 */
#include "ai/data/AIDataFileManager.h"

#include <zlib.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "ai/graph/JSONSerializer.h"
#include "engine/storage/AtomicFile.h"
#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "foundation/jobs/AsyncJobManager.h"
#include "foundation/util/Util.h"
#include "net/http/AsyncHttpCall_Native.h"

namespace {

// Gives nothing for a path that is no regular file, a file above the cap, or one that cannot be
// read in full. The size is tested before the buffer is allocated, so the cap also bounds the
// memory used.
std::optional<std::vector<uint8_t>> ReadBytes(const std::string& path, size_t cap) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
  auto size = std::filesystem::file_size(path, error);
  if (error || size > cap) return std::nullopt;
  std::ifstream file(path, std::ios::binary);
  std::vector<uint8_t> bytes(static_cast<size_t>(size));
  file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Catches both a file that did not open and one that turned out shorter than its reported size.
  if (!file) return std::nullopt;
  return bytes;
}

// Well-formed UTF-8: no stray continuation bytes, no overlong forms, no
// surrogates, nothing past U+10FFFF.
bool IsUtf8(std::string_view text) {
  size_t i = 0;
  while (i < text.size()) {
    auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) {
      ++i;
      continue;
    }
    size_t length = 0;
    uint32_t cp = 0;
    // The top bits of the first byte give the length, and its remaining bits start the code point.
    // For C3 A9 the length is 2 and cp starts at 3; the second byte adds 0x29, giving (3 << 6) |
    // 0x29 = 0xE9.
    if ((c >> 5) == 0x6) {
      length = 2;
      cp = c & 0x1Fu;
    } else if ((c >> 4) == 0xE) {
      length = 3;
      cp = c & 0x0Fu;
    } else if ((c >> 3) == 0x1E) {
      length = 4;
      cp = c & 0x07u;
    } else {
      return false;
    }
    // Must come before the loop below, which reads length - 1 further bytes.
    if (i + length > text.size()) return false;
    for (size_t k = 1; k < length; ++k) {
      auto d = static_cast<unsigned char>(text[i + k]);
      if ((d >> 6) != 0x2) return false;
      cp = (cp << 6) | (d & 0x3Fu);
    }
    // The smallest value that needs this length. C0 80 decodes to 0, below 0x80, and is refused as
    // overlong.
    uint32_t least = length == 2 ? 0x80u : length == 3 ? 0x800u : 0x10000u;
    if (cp < least || cp > 0x10FFFFu || (cp >= 0xD800u && cp <= 0xDFFFu)) return false;
    i += length;
  }
  return true;
}

// The answer of one request, shared by the completion callback and the waiting routine, so it
// lives on if either goes first.
struct Download {
  bool done = false;
  bool ok = false;
  std::string error;
  std::vector<uint8_t> bytes;
};

bool IsHttps(const std::string& url) { return url.rfind("https://", 0) == 0; }

// Calls back false when the routine ends without having called back (it
// was stopped with its host).
class CallbackOnce {
 public:
  explicit CallbackOnce(AIDataFileManager::Callback callback) : callback_(std::move(callback)) {}
  CallbackOnce(const CallbackOnce&) = delete;
  CallbackOnce& operator=(const CallbackOnce&) = delete;
  ~CallbackOnce() { operator()(false); }
  void operator()(bool ok) {
    if (!callback_) return;
    // Moved out and cleared before the call, so neither the destructor nor a call made from inside
    // the callback can run it a second time.
    auto callback = std::move(callback_);
    callback_ = nullptr;
    callback(ok);
  }

 private:
  AIDataFileManager::Callback callback_;
};

}  // namespace

// An explicitly set cache_folder wins over the engine's temporary folder; with neither there is no
// path. The name in the folder is a hash of file_name alone, so a new version of a file, with
// another checksum, takes the place of the old one.
std::optional<std::string> AIDataFileManager::CachePath(const BattleAIDataFile& file) {
  std::filesystem::path folder = cache_folder;
  if (folder.empty()) {
    if (engine::Engine* e = engine::Engine::Current()) folder = e->paths().temporaryCachePath();
  }
  if (folder.empty()) return std::nullopt;
  return (folder / Util::ComputeHash(file.file_name)).string();
}

void AIDataFileManager::initSingleton() { _instance = std::make_unique<AIDataFileManager>(); }

void AIDataFileManager::DestroySingleton() { _instance.reset(); }

bool AIDataFileManager::LoadSettings(const std::filesystem::path& file) {
  // Cleared first, so a failed load leaves no key from an earlier one.
  decode_key.clear();
  std::ifstream in(file);
  if (!in) {
    // Only a file to decode needs the key: that is where it fails.
    engine::LogWarning("ai data settings : no file {}", file.string());
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  // Parsing with exceptions off: malformed text comes back as a discarded value, which the next
  // test catches.
  auto json = nlohmann::json::parse(text.str(), nullptr, false);
  if (json.is_discarded() || !json.is_object() || !json.contains("decode_key") || !json["decode_key"].is_string()) {
    engine::LogError("ai data settings : {} holds no decode key", file.string());
    return false;
  }
  std::string key = json["decode_key"].get<std::string>();
  if (key.empty()) {
    engine::LogError("ai data settings : the decode key is empty");
    return false;
  }
  // Optional: when the entry is missing, negative or not a whole number, the limit keeps its
  // present value.
  if (json.contains("max_decoded_bytes") && json["max_decoded_bytes"].is_number_unsigned()) {
    max_decoded_bytes = json["max_decoded_bytes"].get<size_t>();
  }
  decode_key.assign(key.begin(), key.end());
  return true;
}

// Unsigned arithmetic makes the overflow wrap in a defined way; the cast at the end only matches
// the signed type of the expected crc. The bytes 1, 2 give 1 and then 1 * 31 + 2 = 33; no bytes
// give 0.
int32_t AIDataFileManager::Checksum(std::span<const uint8_t> data) {
  uint32_t h = 0;
  for (uint8_t b : data) h = h * 31u + b;
  return static_cast<int32_t>(h);
}

// Appends to the given list without clearing it, logic files before parameter files. A file named
// twice is listed twice; the second pass of prepareFile then finds the copy stored by the first.
void AIDataFileManager::checkPrepared(const BattleAIConfig& ai_config,
                                      std::vector<BattleAIDataFile>& unprepared_file_list) const {
  for (const BattleAIDataFile& f : ai_config.logic_list) {
    engine::Log("checkPrepared logic : {}", f.file_name);
    if (!_prepared_file_dic.contains(KeyOf(f))) unprepared_file_list.push_back(f);
  }
  for (const BattleAIDataFile& f : ai_config.param_list) {
    if (!_prepared_file_dic.contains(KeyOf(f))) unprepared_file_list.push_back(f);
  }
}

// The configuration is taken by value because the routine outlives the call that started it. The
// callback gets true once every listed file is prepared, also when there was nothing to do.
engine::Routine AIDataFileManager::prepareAIFiles(BattleAIConfig ai_config, Callback callback) {
  CallbackOnce done(std::move(callback));
  std::vector<BattleAIDataFile> list;
  checkPrepared(ai_config, list);
  if (list.empty()) {
    engine::Log("all aidata prepared");
    done(true);
    co_return;
  }
  for (const BattleAIDataFile& file : list) {
    // Shared: a child stopped with its host may call back after this
    // routine's frame is gone.
    auto ok = std::make_shared<bool>(false);
    Callback inner = [ok](bool result) { *ok = result; };
    co_await prepareFile(file, inner);
    // Files are prepared one at a time and the first failure ends the run. Those already done stay
    // recorded, so a later call takes up only the rest.
    if (!*ok) {
      done(false);
      co_return;
    }
  }
  done(true);
}

// Reports true only after the file is on disk with the right checksum and recorded as prepared. If
// the routine is stopped at its wait, the destructor of done reports false.
engine::Routine AIDataFileManager::prepareFile(BattleAIDataFile file, Callback callback) {
  CallbackOnce done(std::move(callback));
  const std::optional<std::string> cached = CachePath(file);
  if (!cached) {
    engine::LogError("prepareFile: no cache folder for {0}", file.file_name);
    done(false);
    co_return;
  }
  const std::string local = *cached;
  engine::Log("start prepareFile: name[{0}] cache_path[{1}]", file.file_name, local);
  // A cached copy with the right checksum spares the download.
  if (checkLocal(file)) {
    _prepared_file_dic[KeyOf(file)] = local;
    done(true);
    co_return;
  }
  // Two rounds, the primary address and then the other. A refused address, a failed request, a
  // wrong size or a wrong checksum moves on to the next round.
  for (bool primary : {true, false}) {
    std::optional<std::string> url = file.getRemoteURL(primary);
    if (!url || !IsHttps(*url)) {
      // A name that could leave its folder, or a base that is not HTTPS:
      // nothing is asked for.
      engine::LogError("download refused : {0}", file.file_name);
      continue;
    }
    // The answer is copied out on completion and the job goes back to its
    // pool then, also when this routine was stopped meanwhile.
    auto answer = std::make_shared<Download>();
    AsyncHttpCall_Native::Start(
        *url,
        [answer](AsyncHttpCall_Native& job) {
          answer->ok = job.IsSuccess();
          answer->error = job.error_message();
          // Only the first read_length() bytes belong to the answer, so the copy stops there and
          // not at the end of the buffer.
          if (answer->ok) answer->bytes.assign(job.ack_data().begin(), job.ack_data().begin() + job.read_length());
          // Set after the other fields, because the wait below resumes on it and then reads them.
          answer->done = true;
          // Deleting is handed to the main thread, since the job is still inside its own callback
          // here.
          AsyncJobManager::instance()->callOnMainThread([call = &job] { call->Delete(); });
        },
        std::nullopt);
    // The condition holds its own share of the answer and does not depend on this routine's
    // locals.
    engine::WaitUntil finished([answer] { return answer->done; });
    co_await finished;
    if (!answer->ok) {
      engine::Log("download fail : {0} url : {1}", file.file_name, *url);
      engine::Log("{}", answer->error);
      continue;
    }
    const std::vector<uint8_t>& bytes = answer->bytes;
    // The same limit as in checkLocal and loadFromCache: a larger file could be stored but not
    // read back.
    if (bytes.size() > kMaxStoredBytes) {
      engine::Log("download too large : {0} ({1} bytes)", file.file_name, bytes.size());
      continue;
    }
    int32_t crc = Checksum(bytes);
    if (crc != file.crc) {
      engine::Log("download complete but crc is wrong : {0} crc server[{1}] <> download[{2}]", file.file_name, file.crc,
                  crc);
      continue;
    }
    // A failed write ends the attempt without trying the other address: the bytes were already
    // right, so fetching them again would not help.
    if (!Store(file, bytes)) {
      done(false);
      co_return;
    }
    engine::Log("download complete : {0}", file.file_name);
    _prepared_file_dic[KeyOf(file)] = local;
    done(true);
    co_return;
  }
  done(false);
}

bool AIDataFileManager::Store(const BattleAIDataFile& file, std::span<const uint8_t> bytes) {
  std::string error;
  std::string_view view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  std::optional<std::string> path = CachePath(file);
  if (path && engine::WriteFileAtomically(*path, view, &error)) return true;
  engine::LogError("ai data : cannot store {} : {}", file.file_name, error);
  return false;
}

// Tells whether the cached copy can be used as it is. An unreadable, oversized or mismatching file
// is removed, which leaves the place free for a new download.
bool AIDataFileManager::checkLocal(const BattleAIDataFile& file) {
  const std::optional<std::string> cached = CachePath(file);
  if (!cached) return false;
  const std::string& path = *cached;
  std::error_code error;
  if (!std::filesystem::exists(path, error)) {
    engine::Log("checkLocal: file not exists : {0}", file.file_name);
    return false;
  }
  std::optional<std::vector<uint8_t>> bytes = ReadBytes(path, kMaxStoredBytes);
  // The 0 for unreadable bytes serves only the log line; testing bytes as well keeps it from
  // matching a file whose expected crc is 0.
  int32_t crc = bytes ? Checksum(*bytes) : 0;
  if (bytes && crc == file.crc) return true;
  engine::Log("checkLocal: crc is wrong : {0} crc : {1} <> {2}", file.file_name, file.crc, crc);
  std::filesystem::remove(path, error);
  return false;
}

// Returns the decoded text from memory when it is there, otherwise from the disk. It downloads
// nothing: a file that was not prepared beforehand throws.
std::string AIDataFileManager::loadFromCache(const BattleAIDataFile& file) {
  if (auto it = _decoded_cache_dic.find(KeyOf(file)); it != _decoded_cache_dic.end()) return it->second;
  std::optional<std::string> path = CachePath(file);
  std::optional<std::vector<uint8_t>> bytes = path ? ReadBytes(*path, kMaxStoredBytes) : std::nullopt;
  if (!bytes) throw AIDataError("ai data: " + file.file_name + " is not in the cache");
  // Checked again although prepareFile did so, because the file may have changed on disk since
  // then.
  if (Checksum(*bytes) != file.crc) throw AIDataError("ai data: " + file.file_name + " does not match its checksum");
  std::string text = decode(*bytes);
  engine::Log("loadFromCache:{0}", file.file_name);
  // Reached only when decode did not throw, so a failed file is not remembered and the next call
  // tries it afresh.
  return _decoded_cache_dic.emplace(KeyOf(file), std::move(text)).first->second;
}

// Undoes two layers in order, first the encryption and then the gzip compression. Errors of the
// first are rethrown as AIDataError, so callers have one type to catch for both.
std::string AIDataFileManager::decode(std::span<const uint8_t> data) {
  if (decode_key.empty()) throw AIDataError("ai data: no decode key is set");
  std::vector<uint8_t> plain;
  try {
    plain = Util::Decrypt(data, decode_key);
  } catch (const Util::ScrambleError& e) {
    throw AIDataError(std::string("ai data: ") + e.what());
  }
  return uncompress(plain);
}

std::string AIDataFileManager::uncompress(std::span<const uint8_t> data) {
  z_stream stream{};
  // 16 + window bits: a gzip stream only.
  if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK) throw AIDataError("ai data: cannot start inflating");
  std::string out;
  char buffer[16384];
  // The zlib field is not const, but inflate only reads its input.
  stream.next_in = const_cast<Bytef*>(data.data());
  stream.avail_in = static_cast<uInt>(data.size());
  int result = Z_OK;
  // Inflates through a fixed buffer, one piece per turn, until the stream reports its end; bytes
  // after that end are ignored. Each throw inside the loop first calls inflateEnd, since nothing
  // else frees zlib's state.
  while (result != Z_STREAM_END) {
    stream.next_out = reinterpret_cast<Bytef*>(buffer);
    stream.avail_out = sizeof buffer;
    result = inflate(&stream, Z_NO_FLUSH);
    if (result != Z_OK && result != Z_STREAM_END) {
      inflateEnd(&stream);
      throw AIDataError("ai data: not a gzip stream");
    }
    size_t produced = sizeof buffer - stream.avail_out;
    // Tested before appending, so the text does not grow past the limit. With a limit of 20000 a
    // first full piece of 16384 fits; a second would make 32768 and throws.
    if (out.size() + produced > max_decoded_bytes) {
      inflateEnd(&stream);
      throw AIDataError("ai data: the decoded file is too large");
    }
    out.append(buffer, produced);
    if (result == Z_OK && produced == 0 && stream.avail_in == 0) {
      inflateEnd(&stream);
      throw AIDataError("ai data: the gzip stream is cut short");
    }
  }
  inflateEnd(&stream);
  // Checked on the whole text, as a character may be split between two pieces of the buffer.
  if (!IsUtf8(out)) throw AIDataError("ai data: the text is not UTF-8");
  return out;
}
