// Writes the shipped system-string file from its readable source:
//   pack_system_strings data/system_ui_string.json data/system_ui_string.bytes
#include <cstdio>
#include <exception>
#include <fstream>
#include <iterator>
#include <string>

#include "refdata/strings/SystemUIStringFile.h"

// Parses and encodes the whole source before opening the output, so an exception on the way leaves
// an existing output file as it was and goes to stderr. Wrong usage returns 2, while an exception
// or a write error seen here returns 1.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s source.json out.bytes\n", argv[0]);
    return 2;
  }
  try {
    std::ifstream in(argv[1]);
    const std::string json((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto bytes = SystemUIStringFile::Encode(SystemUIStringFile::FromJson(json));
    std::ofstream out(argv[2], std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return out ? 0 : 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
}
