#pragma once
// The rich interface text of the text-rendering package, held headless: a
// font asset, the characters its layout counts (the text without its
// rich-text tags, one per code point), how many of them show, and the
// package's text-changed event, which fires for any rich text that gets a
// new text.

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/ui/text/Font.h"
#include "engine/ui/text/Text.h"

namespace engine {

class Material;

class RichText : public Text {
 public:
  static constexpr int kAllVisible = 99999;
  using TextChanged = std::function<void(const RichText&)>;

  // Sets the text, lays it out again and tells the listeners.
  void SetText(std::string text);
  // Lays the text out now (the count is current afterwards).
  void ForceMeshUpdate() { character_count_ = CountCharacters(text()); }
  int characterCount() const { return character_count_; }
  int maxVisibleCharacters() const { return max_visible_; }
  void set_maxVisibleCharacters(int n) { max_visible_ = n; }
  const std::shared_ptr<Font>& fontAsset() const { return font_asset_; }
  void set_fontAsset(std::shared_ptr<Font> font) { font_asset_ = std::move(font); }
  // The material the font draws with, its properties set by name
  // (`RenderIds::PropertyToID`); none until one is given.
  const std::shared_ptr<Material>& fontMaterial() const { return font_material_; }
  void set_fontMaterial(std::shared_ptr<Material> material) { font_material_ = std::move(material); }
  // Rebuilds the glyphs of the font asset; counted for tests.
  void UpdateFontAsset() { ++font_updates_; }
  int fontUpdates() const { return font_updates_; }

  static int AddTextChangedListener(TextChanged listener);
  static void RemoveTextChangedListener(int id);
  // Characters of a rich text: tags "<...>" are not characters.
  static int CountCharacters(const std::string& text);

 private:
  static std::map<int, TextChanged>& listeners();

  int character_count_ = 0;
  int max_visible_ = kAllVisible;
  std::shared_ptr<Font> font_asset_;
  std::shared_ptr<Material> font_material_;
  int font_updates_ = 0;
};

}  // namespace engine
