/*
 * Keeps one process-wide maker of views, which InstallMaker() replaces and Make() calls; a
 * function-local static exists from its first use.
 */
#include "app/headless/HeadlessViews.h"

#include <utility>

namespace {

HeadlessViews::Maker& InstalledMaker() {
  static HeadlessViews::Maker maker;
  return maker;
}

}  // namespace

std::unique_ptr<HeadlessViews> HeadlessViews::Make(engine::Engine& engine, Field& field) {
  const Maker& maker = InstalledMaker();
  return maker ? maker(engine, field) : nullptr;
}

void HeadlessViews::InstallMaker(Maker maker) { InstalledMaker() = std::move(maker); }
