/*
 * Hands out the one asset source in force: the installed one, or a built-in default whose loads
 * return null. Install keeps only the pointer, so an installed source must outlive its use.
 */
#include "field/FieldAssetSource.h"

namespace {
FieldAssetSource default_source;
FieldAssetSource* installed = nullptr;
}  // namespace

engine::GameObject* FieldAssetSource::LoadMap(std::string_view name) {
  (void)name;
  return nullptr;
}

engine::GameObject* FieldAssetSource::LoadCastle(std::string_view name) {
  (void)name;
  return nullptr;
}

FieldAssetSource& FieldAssetSource::Current() { return installed != nullptr ? *installed : default_source; }

void FieldAssetSource::Install(FieldAssetSource* source) { installed = source; }
