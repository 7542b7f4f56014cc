// Packs the built sprite pictures into the sample's picture bundle and
// writes the package's catalogue that lists it:
//   pack_art_bundle PICTURES CATALOGUE OUT
// PICTURES holds NAME.png files (the build's art/; missing or empty: no
// bundle), CATALOGUE is the package's own catalogue, OUT receives the
// bundle (the sample server's --bundles) and AssetBundleSources.json (the
// client's --catalogue).
#include <cstdio>
#include <exception>
#include <fstream>
#include <iterator>
#include <string>

#include "app/bundles/PictureBundleWriter.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s PICTURES CATALOGUE OUT\n", argv[0]);
    return 2;
  }
  try {
    std::ifstream in(argv[2], std::ios::binary);
    if (!in) throw std::runtime_error(std::string("cannot read ") + argv[2]);
    const std::string json((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const PictureBundle written =
        WritePictureBundle(argv[1], AssetBundleSources::Parse(json), argv[3], PictureBundle{"sample_art", "1"});
    std::printf("pack_art_bundle: %d pictures into %s\n", written.pictures, argv[3]);
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "pack_art_bundle: %s\n", e.what());
    return 1;
  }
}
