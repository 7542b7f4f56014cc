/*
 * Gives the profile screens small setters that do nothing when their text, image or object is
 * null, so a layout may leave parts out. League emblems go through ImageIcon, which lets the
 * reference data drive engine images by way of SetIcon and Show.
 */
#include "ui/screens/social/profile/ProfileKit.h"

#include "app/MainControl.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "foundation/util/NumberFormat.h"
#include "refdata/IconData.h"
#include "refdata/config/RefCommonConfig.h"
#include "refdata/constants/Const.h"
#include "refdata/constants/GameConstConfig.h"
#include "refdata/league/RefLeague.h"

namespace {

// A league emblem image seen through the reference data's icon view.
class ImageIcon : public IconImage {
 public:
  // Borrows the image and may hold null, as both overrides pass it to helpers that check.
  explicit ImageIcon(engine::Image* image) : image_(image) {}
  void SetSprite(std::shared_ptr<const IconSprite> sprite) override { ProfileKit::SetIcon(image_, sprite); }
  void SetActive(bool active) override { ProfileKit::Show(image_, active); }

 private:
  engine::Image* image_;
};

}  // namespace

namespace ProfileKit {

void SetText(engine::Text* text, const std::string& value) {
  if (text != nullptr) text->set_text(value);
}

// The value passes through a double, which holds whole numbers exactly up to 2^53; larger ones may
// be rounded.
std::string N0(int64_t value) { return NumberFormat::Format(static_cast<double>(value), "N0"); }

void SetIcon(engine::Image* image, const std::shared_ptr<const IconSprite>& sprite) {
  // A null sprite sets an empty name, so a reused image does not keep its previous picture.
  if (image != nullptr) image->set_sprite(sprite != nullptr ? sprite->name : std::string());
}

void Show(engine::Image* image, bool shown) {
  if (image != nullptr) image->gameObject()->SetActive(shown);
}

void LeagueIcons(const RefLeague& league, const std::array<engine::Image*, 4>& images) {
  // The adapters live only until this function returns, so the league must not keep the pointers.
  // The images' order is the order of the league's icon slots.
  std::array<ImageIcon, 4> icons{ImageIcon(images[0]), ImageIcon(images[1]), ImageIcon(images[2]), ImageIcon(images[3])};
  league.SetLeagueIcons({&icons[0], &icons[1], &icons[2], &icons[3]});
}

void PointColour(engine::Text* text, int index) {
  // The index goes straight into the colour table, so the caller must pass a valid one.
  if (text != nullptr) text->set_color(Const::LeaugePointFontColors[static_cast<size_t>(index)]);
}

void Font(engine::Text* text, int index) {
  MainControl* root = MainControl::instance();
  if (text == nullptr || root == nullptr || index >= static_cast<int>(root->ref_font.size())) return;
  // An empty font slot leaves the text in its present font, as does an index past the end.
  if (root->ref_font[static_cast<size_t>(index)] != nullptr) text->set_font(root->ref_font[static_cast<size_t>(index)]);
}

void Relayout(engine::GameObject* group) {
  if (group == nullptr) return;
  // An object without a layout group is left alone.
  if (auto* layout = group->GetComponent<engine::LayoutGroup>()) layout->SetDirty();
}

int32_t ChampionLeague() {
  // Read from the configuration on each call, so a changed value is picked up.
  return static_cast<int32_t>(RefCommonConfig::GetValue(GameConst::ConfigKey::id_champion_league));
}

}  // namespace ProfileKit
