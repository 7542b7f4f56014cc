// Feeds arbitrary bytes to the AI data files' readers. The first byte picks
// the path: even, the rest is a stored data file (deciphered with a fixed
// key, then gunzipped and checked as UTF-8); odd, the rest is JSON text.
// The text then goes to both readers, and a graph that reads is loaded and
// walked for a few frames. Malformed input must end in AIDataError, never a
// crash, a read past the end or unbounded memory.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "ai/data/AIDataFileManager.h"
#include "ai/graph/AINodeLogic.h"
#include "ai/graph/JSONSerializer.h"
#include "engine/log/Log.h"
#include "foundation/FrameTime.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  static engine::LogCapture quiet;
  quiet.Clear();
  AIDataFileManager::decode_key.assign({'K', 'a', 'l', 'i', 'm', 'o', 'r', 'e', 'h', 'u'});
  AIDataFileManager::max_decoded_bytes = size_t{1} << 20;
  FrameTime::interval = 0.1f;
  std::span<const uint8_t> rest(data + 1, size - 1);
  std::string text;
  try {
    if (data[0] % 2 == 0) {
      text = AIDataFileManager::decode(rest);
    } else {
      text.assign(reinterpret_cast<const char*>(rest.data()), rest.size());
    }
  } catch (const AIDataError&) {
    return 0;
  }
  try {
    JSONSerializer::FromJsonConfigData(text);
  } catch (const AIDataError&) {
  }
  try {
    StorageData graph = JSONSerializer::FromJsonStorageData(text);
    AINodeLogic logic;
    logic.Bind("fuzz", nullptr);
    logic._LoadAIData(graph);
    for (int32_t frame = 0; frame < 16; ++frame) {
      FrameTime::frame = frame / 2;
      logic.ProcessCurNode();
    }
  } catch (const AIDataError&) {
  }
  return 0;
}
