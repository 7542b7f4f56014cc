#pragma once
// Draws one frame of an engine's scene with an SDL renderer, after the
// engine's frame has run:
//   1. every active component that asks to (WillRenderObject.h) is told
//      its object will render;
//   2. the world's sprite and mesh renderers, sorted by sorting layer (in
//      the project's layer order), order in the layer, then scene order;
//      those a veil hides (DrawVeil.h) are left out; a sprite of a side (its
//      block has a team colour) is framed in that colour, and a sprite drawn
//      from a picture gets its team picture (NAME_team: white where the
//      side's colour goes) laid over it in that colour;
//   3. the overlay painters, in scene order;
//   4. the interface's images and texts in scene order (drawing order),
//      each clipped by the rect masks above it; a raw image showing a
//      camera's target texture shows what that camera saw, and one showing
//      a snapshot of the screen (a blurred backdrop) shows the frame drawn
//      so far under it, blurred and tinted; a text with an outline is drawn
//      over its outline.
// The main camera's enabled radial blur (its effect's material on the
// program of that name) blurs the world pass before the interface.
// Before the frame, every camera with a target texture draws the renderers
// below it into that texture (kept as pixels while a camera renders into
// it); the screen's world pass leaves those renderers out.
// Positions go through the main camera (the screen itself without one);
// interface rectangles under an overlay canvas are screen pixels. Output
// pixels are the engine's `Screen` times `scale`, SDL's y running down.
//
// The drawer only reads the scene (the triggers' listeners are the
// renderer's own business, as a renderer would call them); it draws no
// random and changes no `Screen` or layout. Once warm it allocates nothing:
// its lists keep their room from frame to frame.

#include <SDL.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Color.h"
#include "engine/draw/FrameFilters.h"
#include "engine/rendering/MaterialPropertyBlock.h"
#include "engine/rendering/OverlayPainter.h"
#include "engine/ui/text/FontFace.h"
#include "engine/ui/text/RichTextLayout.h"

namespace engine {

// The ending of a sprite's team picture's name.
inline constexpr std::string_view kTeamPictureSuffix = "_team";

class AdditiveImage;
class Camera;
class DrawVeil;
class Engine;
class GameObject;
class Graphic;
class Image;
class GlyphTextures;
class PlaceholderArt;
class Renderer;
class Texture2D;
class Text;
class WillRenderObject;

class FrameDrawer final : public PaintTarget {
 public:
  // The ground every frame starts from.
  static constexpr Color kGround = Color::FromBytes(58, 92, 52);

  // `team_color_property`: the block property whose colour frames a sprite.
  // `faces.regular` is required; the others draw bold and italic texts.
  // `least_letter`: the least letter size drawn (RichTextLayout.h), 0 for none.
  FrameDrawer(SDL_Renderer* renderer, PlaceholderArt& art, GlyphTextures& glyphs, FontFaces faces, float scale,
              int32_t team_color_property, float least_letter = 0.0f);
  ~FrameDrawer() override;
  FrameDrawer(const FrameDrawer&) = delete;
  FrameDrawer& operator=(const FrameDrawer&) = delete;

  void Draw(Engine& engine);

  // The output size for a screen.
  static int PixelsOf(int screen_pixels, float scale);

  void FillRect(PaintSpace space, const Rect& rect, Color color) override;
  void Line(PaintSpace space, Vector2f from, Vector2f to, Color color) override;
  void DrawText(PaintSpace space, Vector2f at, std::string_view text, int size, Color color) override;

 private:
  struct WorldItem {
    int layer = 0;
    int order = 0;
    int index = 0;
    const Renderer* renderer = nullptr;
    const Camera* view = nullptr;  // the texture camera above it; none for the screen
  };
  // The pixels of one render texture a camera drew into this frame.
  struct TargetPixels {
    const void* texture = nullptr;
    SDL_Texture* pixels = nullptr;
    int width = 0;
    int height = 0;
    bool used = false;
  };

  // The pixels of one picture made at run time (a decoded download),
  // uploaded again when the picture applies new texels.
  struct PicturePixels {
    const void* texture = nullptr;
    SDL_Texture* pixels = nullptr;
    int apply_count = 0;
    bool used = false;
  };

  void Begin(Engine& engine);
  void RunTriggers();
  void CollectWorld();
  void DrawTargets();
  void DrawTarget(const Camera& camera);
  SDL_Texture* PixelsFor(const void* texture, int width, int height);
  void DropUnusedTargets();
  // The drawable copy of a run-time picture; none for an empty one.
  SDL_Texture* PictureFor(const Texture2D& picture);
  void DropUnusedPictures();
  void DrawWorld(const Camera* view);
  void DrawPainters();
  void ApplyCameraEffects();
  void DrawInterface();
  void DrawInterfaceComponent(const Component& component);
  // The interface branch a snapshot holds, drawn where it stands (also
  // when it is off now: the picture was taken while it was on).
  void DrawShownInterface(const GameObject& root);
  void CollectShown(const GameObject& object);
  void DrawGraphic(const Graphic& graphic);
  // A skinned model placed in the interface (a hero skin in a page):
  // drawn in the interface's order, at its canvas's place, cut by the clip
  // rectangle its block holds and by its mask texture's picture.
  void DrawInterfaceRenderer(const Renderer& renderer);
  // The model drawn only where the mask picture `sprite`, standing in
  // `shape`, is opaque (alpha at least half; a box all over, a ring inside
  // its ellipse), within `bounds`: row runs of equal cover drawn as bands.
  void DrawCutByMask(const Renderer& renderer, std::string_view name, Color tint, std::string_view sprite,
                     const SDL_Rect& shape, const SDL_Rect& bounds);
  static bool InInterface(const Renderer& renderer);
  // True when the graphic is a backdrop of the screen, drawn blurred.
  bool DrawBackdrop(const Graphic& graphic, const SDL_Rect& rect, const SDL_Rect& clip, Color color);
  void DrawSprite(const Renderer& renderer, std::string_view name, Color tint, bool flip_x, bool flip_y);
  void DrawImage(const Graphic& graphic, const SDL_Rect& rect, Color color,
                 SDL_BlendMode blend = SDL_BLENDMODE_BLEND);
  // The image's own team colour through its own mask, over the part shown.
  void DrawOwnTeamColor(const Graphic& graphic, const SDL_Rect& shown, float fill, float alpha);
  // The output rectangle the rect masks above an object leave visible;
  // false when they hide it whole.
  bool MaskClip(const GameObject& object, SDL_Rect& clip) const;
  bool AdditiveClip(const AdditiveImage& image, SDL_Rect& clip) const;
  // A text in its rectangle, its rich-text tags drawn (sizes, colours,
  // bold and italic); a wrapping text breaks its lines where its layout
  // would, at its own font size and rectangle width, whatever the output
  // scale.
  void DrawTextIn(const Text& text, const SDL_Rect& rect, const SDL_Rect& clip, Color color);
  // The laid-out glyphs, each in its span's colour (a tag's over `color`,
  // alpha multiplied), or all in `color` when `one_color`.
  void DrawGlyphs(SDL_Color color, bool one_color = true, int dx = 0, int dy = 0);
  void Frame(const SDL_Rect& rect, Color color);
  // The outline of the ellipse in the rectangle, in the current colour.
  void Ellipse(const SDL_Rect& rect);

  // Screen pixels (y up) to output pixels (y down).
  SDL_FPoint ToPixels(Vector2f screen) const;
  Vector2f WorldToScreen(Vector3f world) const;
  // The rectangle spanned by two screen points.
  SDL_Rect PixelRect(Vector2f a, Vector2f b) const;
  SDL_Rect PixelRectOf(const GameObject& object) const;
  // The object's rectangle's corners in output pixels (bottom-left,
  // top-left, top-right, bottom-right); true when they are turned from
  // upright.
  bool RotatedCorners(const GameObject& object, std::array<SDL_FPoint, 4>& out) const;
  void DrawTurnedImage(const Image& image, const std::array<SDL_FPoint, 4>& corners, Color color);
  // Output pixels per unit of the object's own rectangle, as drawn.
  float PixelsPerUnit(const GameObject& object) const;
  static int LayerIndex(int sorting_layer_id);
  bool Veiled(const Renderer& renderer) const;
  static const Camera* TargetCameraAbove(const GameObject& object);

  SDL_Renderer* renderer_;
  PlaceholderArt* art_;
  GlyphTextures* glyphs_;
  FontFaces faces_;
  FontFace* font_;  // the regular face
  float scale_;
  int32_t team_color_property_;
  // The name of the sprite's team picture, kept to spare an allocation a sprite.
  std::string team_picture_;
  float least_letter_;
  int screen_height_ = 0;
  int pixel_height_ = 0;
  const Camera* camera_ = nullptr;
  Engine* engine_ = nullptr;

  // Reused from frame to frame.
  std::vector<Camera*> cameras_;
  std::vector<WillRenderObject*> triggers_;
  std::vector<Renderer*> renderers_;
  std::vector<DrawVeil*> veils_;
  std::vector<WorldItem> items_;
  std::vector<OverlayPainter*> painters_;
  std::vector<Component*> interface_;
  std::vector<const Component*> shown_interface_;
  bool drawing_shown_interface_ = false;
  std::vector<PlacedGlyph> glyph_layout_;
  std::vector<TextLine> text_lines_;
  std::string plain_text_;  // a text without its rich-text tags
  std::vector<RichTextSpan> text_spans_;
  std::vector<TargetPixels> targets_;
  std::vector<PicturePixels> pictures_;
  MaterialPropertyBlock block_;
  FrameFilters filters_;
};

}  // namespace engine
