/*
 * Maps the client's command options onto the engine's drawing options, wiring one shared picture
 * cache to its folders and to the opened bundles.
 */
#include "tools/client/ClientDrawing.h"

#include <memory>
#include <system_error>

#include "app/bundles/BundlePictures.h"
#include "ui/battle/views/BattleView.h"

engine::DrawOptions ClientDrawOptions(const ClientOptions& o) {
  engine::DrawOptions draw;
  draw.scale = 0.5f;
  draw.sizes_file = o.data_folder / "art" / "placeholders.json";
  draw.art_folder = o.art_folder.empty() ? o.data_folder / "art" : o.art_folder;
  draw.pictures = std::make_shared<engine::PictureCache>();
  draw.pictures->set_art_folder(draw.art_folder);
  // The package ships the start-up's pictures beside its catalogue.
  if (!o.catalogue_file.empty()) draw.pictures->set_package_folder(o.catalogue_file.parent_path() / "pictures");
  draw.pictures->set_source({bundle_pictures::OpenedBundles, bundle_pictures::Find});
  draw.team_color_property = BattleView::TeamColorProperty();
  std::error_code ec;
  // A sizes file that is missing or cannot be checked becomes an empty path; passing the
  // error_code keeps the check from throwing.
  if (!std::filesystem::is_regular_file(draw.sizes_file, ec)) draw.sizes_file.clear();
  return draw;
}
