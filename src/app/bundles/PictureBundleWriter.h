#pragma once
// Builds the bundle of a folder of sprite pictures (NAME.png each, NAME the
// sprite the screens ask for) for the CDN, and the package's catalogue that
// lists it with its length and checksum beside the entries it had.

#include <filesystem>
#include <string>
#include <vector>

#include "app/bundles/AssetBundleSource.h"

struct PictureBundle {
  std::string name;              // the catalogue's bundle name
  std::string app_version_code;  // its build code
  int pictures = 0;              // the pictures written
  int shipped = 0;               // of them, those the package ships too
};

// Writes `out`/{the CDN file name of the bundle} ("picture/NAME" entries, in
// name order, the same bytes for the same pictures) and `out`/
// AssetBundleSources.json: `catalogue` with the bundle's entry, remote and
// shared, added (or replaced); and `out`/pictures/NAME.png for each name of
// `shipped` the folder has (the folder emptied first): the pictures the
// package ships beside its catalogue, for what is drawn before the download.
// A folder without pictures writes the catalogue as it is and no bundle.
// Throws std::runtime_error for a picture that is not a PNG file or a file
// that cannot be read or written.
PictureBundle WritePictureBundle(const std::filesystem::path& pictures, AssetBundleSources catalogue,
                                 const std::filesystem::path& out, PictureBundle bundle,
                                 const std::vector<std::string>& shipped = {});
