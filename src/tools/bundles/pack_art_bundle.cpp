// Packs the built sprite pictures into the sample's picture bundle and
// writes the package's catalogue that lists it:
//   pack_art_bundle PICTURES CATALOGUE OUT [SHIPPED]
// PICTURES holds NAME.png files (the build's art/; missing or empty: no
// bundle), CATALOGUE is the package's own catalogue, OUT receives the
// bundle (the sample server's --bundles) and AssetBundleSources.json (the
// client's --catalogue); SHIPPED lists the sprites drawn before the
// download, one a line ('#' starts a comment), whose pictures the package
// ships beside its catalogue, in OUT/pictures/.
#include <cstdio>
#include <exception>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/bundles/PictureBundleWriter.h"

int main(int argc, char** argv) {
  if (argc != 4 && argc != 5) {
    std::fprintf(stderr, "usage: %s PICTURES CATALOGUE OUT [SHIPPED]\n", argv[0]);
    return 2;
  }
  try {
    std::ifstream in(argv[2], std::ios::binary);
    if (!in) throw std::runtime_error(std::string("cannot read ") + argv[2]);
    const std::string json((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::string> shipped;
    if (argc == 5) {
      std::ifstream list(argv[4]);
      if (!list) throw std::runtime_error(std::string("cannot read ") + argv[4]);
      for (std::string line; std::getline(list, line);) {
        if (!line.empty() && line[0] != '#') shipped.push_back(line);
      }
    }
    const PictureBundle written = WritePictureBundle(argv[1], AssetBundleSources::Parse(json), argv[3],
                                                     PictureBundle{"sample_art", "1"}, shipped);
    std::printf("pack_art_bundle: %d pictures into %s, %d of them shipped\n", written.pictures, argv[3],
                written.shipped);
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "pack_art_bundle: %s\n", e.what());
    return 1;
  }
}
