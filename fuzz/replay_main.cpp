// Runs a fuzz target once over every file of a corpus folder. Used by the test
// run so that inputs which once crashed a decoder keep being checked.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <corpus-folder>\n", argv[0]);
    return 2;
  }
  std::filesystem::path folder(argv[1]);
  if (!std::filesystem::is_directory(folder)) {
    std::fprintf(stderr, "no corpus folder %s\n", argv[1]);
    return 1;
  }
  int count = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
    ++count;
  }
  // An empty input is always part of the run.
  LLVMFuzzerTestOneInput(nullptr, 0);
  std::printf("%d corpus inputs ran\n", count);
  return 0;
}
