#pragma once
// Sprite look-up of the icon packs, as far as the reference rows need it.
// The interface layer installs the real provider (which loads the packs and
// picks family fallbacks); until then no name has a sprite, so a headless run
// shows nothing and logs nothing.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

// A sprite of an icon pack, known by its name.
struct IconSprite {
  std::string name;
};

// An image widget that can show an icon; the interface layer adapts its own.
class IconImage {
 public:
  virtual ~IconImage() = default;
  virtual void SetSprite(std::shared_ptr<const IconSprite> sprite) = 0;
  virtual void SetActive(bool active) = 0;
};

class IconData {
 public:
  using Provider = std::function<std::shared_ptr<const IconSprite>(std::string_view name)>;

  // An empty provider restores the default (no sprites). Main thread only.
  static void Install(Provider provider);
  // The sprite of that name, or none.
  static std::shared_ptr<const IconSprite> GetSprite(std::string_view name);
};
