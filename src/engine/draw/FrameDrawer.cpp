/*
 * Draws one frame of an engine's scene into an SDL renderer: the cameras' textures, the sorted
 * world, the camera's effects, the overlay painters and then the interface. Draw runs these passes
 * in a fixed order, and they share the current camera, the screen height and scratch lists held as
 * members, so the passes depend on what earlier ones left there. World points go through the
 * current camera to screen units with y up, and from there to output pixels with y down. SDL
 * textures made for camera views and run-time pictures are kept between frames and released after
 * a frame that did not use them.
 */
#include "engine/draw/FrameDrawer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/rendering/RenderIds.h"
#include "engine/draw/DrawColor.h"
#include "engine/draw/GlyphTextures.h"
#include "engine/draw/PlaceholderArt.h"
#include "engine/draw/ShownColor.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/DrawVeil.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/rendering/SkinnedMeshRenderer.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/MaskPicture.h"
#include "engine/rendering/RenderTexture.h"
#include "engine/rendering/Texture2D.h"
#include "engine/rendering/ScreenEffect.h"
#include "engine/rendering/SpriteRenderer.h"
#include "engine/rendering/WillRenderObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/graphics/AdditiveImage.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/ImagePropertyBlock.h"
#include "engine/ui/graphics/MaskableGraphic.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/text/Outline.h"
#include "engine/ui/text/RichTextTags.h"
#include "engine/ui/text/TextMaterial.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Selectable.h"
#include "engine/ui/text/Text.h"

namespace engine {
namespace {

constexpr int kFramePixels = 2;
// What a texture camera's view shows where nothing is drawn.
constexpr Color kTargetGround = Color::FromBytes(32, 40, 64);

// The scene's active components of a kind, in pre-order, into `out`.
template <class T>
void CollectActive(const Engine& engine, std::vector<T*>& out) {
  // The list is emptied but keeps its capacity, so a member list passed here again and again
  // settles at the size the scene needs.
  out.clear();
  for (int i = 0; i < engine.rootCount(); ++i) engine.GetRoot(i)->GetComponentsInChildren(out, false);
}

void SetDrawColor(SDL_Renderer* renderer, Color color) {
  const SDL_Color c = ToSdl(color);
  SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
}

// Colour modulation is set only when it changes: a change costs the
// software renderer an allocation.
void ModulateOnce(SDL_Texture* texture, SDL_Color c) {
  // The modulation stays on the texture after the draw, and one texture may serve many sprites. A
  // copy that skipped this call would come out in the tint of whatever was drawn before it.
  Uint8 r = 0, g = 0, b = 0, a = 0;
  SDL_GetTextureColorMod(texture, &r, &g, &b);
  if (r != c.r || g != c.g || b != c.b) SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
  SDL_GetTextureAlphaMod(texture, &a);
  if (a != c.a) SDL_SetTextureAlphaMod(texture, c.a);
}

}  // namespace

// The art and the glyph textures are held by pointer and must outlive the drawer. The regular face
// doubles as the font of DrawText, so it must not be null.
FrameDrawer::FrameDrawer(SDL_Renderer* renderer, PlaceholderArt& art, GlyphTextures& glyphs, FontFaces faces,
                         float scale, int32_t team_color_property, float least_letter)
    : renderer_(renderer),
      art_(&art),
      glyphs_(&glyphs),
      faces_(faces),
      font_(faces.regular),
      scale_(scale),
      team_color_property_(team_color_property),
      least_letter_(least_letter),
      filters_(renderer) {}

// The drawer owns the textures in both lists. It has to go before the SDL renderer does, since a
// renderer takes its textures with it.
FrameDrawer::~FrameDrawer() {
  for (TargetPixels& t : targets_) SDL_DestroyTexture(t.pixels);
  for (PicturePixels& p : pictures_) SDL_DestroyTexture(p.pixels);
}

// Rounds to the nearest pixel, halves upwards for sizes: 1920 at scale 0.5 gives 960, and 1081
// gives 541.
int FrameDrawer::PixelsOf(int screen_pixels, float scale) {
  return static_cast<int>(std::lround(static_cast<float>(screen_pixels) * scale));
}

// The order matters. Triggers run before the world is collected, so what they change is seen in
// this frame. Camera textures are filled before the interface copies them, and the camera's
// effects come before painters and interface, which therefore stay out of the blur. The drop steps
// come last because the drawing passes set the `used` marks they read.
void FrameDrawer::Draw(Engine& engine) {
  Begin(engine);
  RunTriggers();
  CollectWorld();
  DrawTargets();
  DrawWorld(nullptr);
  ApplyCameraEffects();
  DrawPainters();
  DrawInterface();
  DropUnusedTargets();
  DropUnusedPictures();
  engine_ = nullptr;
}

void FrameDrawer::Begin(Engine& engine) {
  engine_ = &engine;
  screen_height_ = engine.screen().height;
  pixel_height_ = PixelsOf(screen_height_, scale_);
  // The main camera as Camera::main finds it, without its list.
  CollectActive(engine, cameras_);
  // The first match in scene order wins. With no match the camera stays null, and WorldToScreen
  // then takes world x and y as screen units.
  camera_ = nullptr;
  for (const Camera* c : cameras_) {
    if (c->isMain() && c->enabled() && !c->targetTexture()) {
      camera_ = c;
      break;
    }
  }
  // A clip left on the renderer by an earlier user would cut this frame's draws, so it is lifted
  // first. Blending is left on at the end, which the later passes count on.
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SetDrawColor(renderer_, kGround);
  SDL_RenderClear(renderer_);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void FrameDrawer::RunTriggers() {
  CollectActive(*engine_, triggers_);
  for (WillRenderObject* trigger : triggers_) {
    // The trigger interface is cast across to Component to reach the enabled flag. A trigger that
    // is no component has no such flag and runs regardless.
    const auto* component = dynamic_cast<const Component*>(trigger);
    if (component == nullptr || component->enabled()) trigger->OnWillRenderObject();
  }
}

// Layers sort by their position in the list, not by their id: with ids 0, 7, 3 in that order,
// layer 7 ranks 1 and layer 3 ranks 2. An id that is not listed ranks with the first layer.
int FrameDrawer::LayerIndex(int sorting_layer_id) {
  const std::vector<SortingLayer>& layers = RenderIds::SortingLayers();
  for (size_t i = 0; i < layers.size(); ++i) {
    if (layers[i].id == sorting_layer_id) return static_cast<int>(i);
  }
  return 0;
}

// The search starts at the object itself and takes the nearest camera that has a target texture.
// It does not ask whether that camera is enabled: objects below a disabled one still belong to its
// view, so they appear neither in a texture nor on the screen.
const Camera* FrameDrawer::TargetCameraAbove(const GameObject& object) {
  for (const GameObject* o = &object; o != nullptr; o = o->parent()) {
    const Camera* c = o->GetComponent<Camera>();
    if (c != nullptr && c->targetTexture()) return c;
  }
  return nullptr;
}

// Reads the veils gathered by CollectWorld, so that must have run earlier in the frame; the
// interface pass asks here too. One enabled veil that hides the renderer is enough.
bool FrameDrawer::Veiled(const Renderer& renderer) const {
  for (const DrawVeil* veil : veils_) {
    if (veil->enabled() && veil->Hides(renderer)) return true;
  }
  return false;
}

void FrameDrawer::CollectWorld() {
  CollectActive(*engine_, renderers_);
  CollectActive(*engine_, veils_);
  items_.clear();
  for (const Renderer* r : renderers_) {
    if (!r->enabled() || Veiled(*r)) continue;
    // The index is the item's place among the kept renderers in scene order. It breaks ties, so of
    // two sprites with equal layer and order the later one in the scene is drawn on top. Layer
    // outranks order: layer 0 with order 5 is drawn before layer 1 with order -3.
    items_.push_back({LayerIndex(r->sortingLayerID()), r->sortingOrder(), static_cast<int>(items_.size()), r,
                      TargetCameraAbove(*r->gameObject())});
  }
  // The scene index makes every key unique, so the unstable sort is exact
  // (and, unlike a stable sort, needs no buffer).
  std::sort(items_.begin(), items_.end(), [](const WorldItem& a, const WorldItem& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    return a.index < b.index;
  });
}

void FrameDrawer::DrawTargets() {
  for (const Camera* c : cameras_) {
    // A camera may name a texture that is already released; it is passed over, and a raw image
    // showing that texture falls back to its panel.
    if (c->enabled() && c->targetTexture() && c->targetTexture()->alive()) DrawTarget(*c);
  }
  // Goes back to the renderer's default target, whatever the last camera did; the passes after
  // this one draw the screen.
  SDL_SetRenderTarget(renderer_, nullptr);
}

// The camera's view into its texture: the screen's mapping swapped for the
// texture's for the while.
void FrameDrawer::DrawTarget(const Camera& camera) {
  // The texture is allocated in output pixels, like the screen: a 512 x 256 texture at scale 0.5
  // gets 256 x 128 pixels.
  const RenderTexture& texture = *camera.targetTexture();
  SDL_Texture* pixels = PixelsFor(&texture, PixelsOf(texture.width(), scale_), PixelsOf(texture.height(), scale_));
  if (pixels == nullptr) return;
  // On failure the entry PixelsFor has just marked is unmarked again. DrawImage then passes over
  // it, and DropUnusedTargets frees it at the end of the frame.
  if (SDL_SetRenderTarget(renderer_, pixels) != 0) {
    // A renderer without texture targets: the raw images show their panel.
    for (TargetPixels& t : targets_) t.used = t.used && t.pixels != pixels;
    return;
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SetDrawColor(renderer_, kTargetGround);
  SDL_RenderClear(renderer_);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  // WorldToScreen reads the camera and ToPixels the screen height, so both are exchanged for the
  // texture's, along with the pixel height, and put back after the draw. Without the restore the
  // next passes would map their points for the texture.
  const Camera* screen_camera = camera_;
  const int screen_height = screen_height_, pixel_height = pixel_height_;
  camera_ = &camera;
  screen_height_ = texture.height();
  pixel_height_ = PixelsOf(texture.height(), scale_);
  DrawWorld(&camera);
  camera_ = screen_camera;
  screen_height_ = screen_height;
  pixel_height_ = pixel_height;
}

// Finds or makes the SDL texture for a camera's texture and marks it used this frame. The address
// serves as a key and is not followed. A zero or negative size yields null.
SDL_Texture* FrameDrawer::PixelsFor(const void* texture, int width, int height) {
  if (width <= 0 || height <= 0) return nullptr;
  for (TargetPixels& t : targets_) {
    if (t.texture != texture) continue;
    if (t.width == width && t.height == height) {
      t.used = true;
      return t.pixels;
    }
    // The size has changed, so the old pixels are freed and the last entry moves into the gap; the
    // order of the list does not matter. The loop must end here, because the list it walks has
    // shrunk.
    SDL_DestroyTexture(t.pixels);
    t = targets_.back();
    targets_.pop_back();
    break;
  }
  SDL_Texture* pixels =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_TARGET, width, height);
  if (pixels == nullptr) return nullptr;
  SDL_SetTextureBlendMode(pixels, SDL_BLENDMODE_BLEND);
  targets_.push_back({texture, pixels, width, height, true});
  return pixels;
}

SDL_Texture* FrameDrawer::PictureFor(const Texture2D& picture) {
  // A picture that was not applied yet has nothing to upload. The null makes DrawImage go on to
  // its plain panel.
  if (picture.width() <= 0 || picture.height() <= 0 || picture.apply_count() == 0) return nullptr;
  PicturePixels* found = nullptr;
  for (PicturePixels& p : pictures_) {
    if (p.texture == &picture) found = &p;
  }
  if (found == nullptr) {
    SDL_Texture* pixels = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                            picture.width(), picture.height());
    if (pixels == nullptr) return nullptr;
    SDL_SetTextureBlendMode(pixels, SDL_BLENDMODE_BLEND);
    // Starting at count 0 forces the first upload, since pictures with an apply count of 0 were
    // turned away above. `found` is taken after the push because growing the list can move its
    // entries.
    pictures_.push_back({&picture, pixels, 0, false});
    found = &pictures_.back();
  }
  // Pixels are sent again when the picture has been applied since the last upload, so an unchanged
  // picture costs no transfer. The pitch is four bytes a pixel: 64 pixels across make 256 bytes a
  // row.
  if (found->apply_count != picture.apply_count()) {
    SDL_UpdateTexture(found->pixels, nullptr, picture.uploaded().data(), picture.width() * 4);
    found->apply_count = picture.apply_count();
  }
  found->used = true;
  return found->pixels;
}

// Pictures not drawn this frame are let go, as their owner may be gone.
void FrameDrawer::DropUnusedPictures() {
  // The index moves on only past a kept entry; after a removal the entry moved in from the end is
  // looked at in the same place. Entries are found by address, so a stale one could otherwise lend
  // its old pixels to a new picture made at that address.
  for (size_t i = 0; i < pictures_.size();) {
    if (pictures_[i].used) {
      pictures_[i++].used = false;
      continue;
    }
    SDL_DestroyTexture(pictures_[i].pixels);
    pictures_[i] = pictures_.back();
    pictures_.pop_back();
  }
}

// Textures no camera drew into this frame are let go: their owner may be gone.
void FrameDrawer::DropUnusedTargets() {
  // Clearing the mark on the kept entries makes each camera earn it again next frame. A texture
  // whose camera is switched off therefore loses its pixels at the end of the first frame without
  // it.
  for (size_t i = 0; i < targets_.size();) {
    if (targets_[i].used) {
      targets_[i++].used = false;
      continue;
    }
    SDL_DestroyTexture(targets_[i].pixels);
    targets_[i] = targets_.back();
    targets_.pop_back();
  }
}

// A null view means the screen; otherwise the camera whose texture is being filled. The items are
// already sorted, and picking out one view keeps their order.
void FrameDrawer::DrawWorld(const Camera* view) {
  for (const WorldItem& item : items_) {
    if (item.view != view) continue;
    if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(item.renderer)) {
      DrawSprite(*sprite, sprite->sprite(), sprite->color(), sprite->flipX(), sprite->flipY());
    } else if (const auto* mesh = dynamic_cast<const MeshRenderer*>(item.renderer)) {
      // A mesh built at run time (the territory bands) has no name and no
      // art standing for it: drawn as a box it would cover the field.
      if (mesh->mesh().empty()) continue;
      DrawSprite(*mesh, mesh->mesh(), mesh->color(), false, false);
    }
  }
}

void FrameDrawer::DrawSprite(const Renderer& renderer, std::string_view name, Color tint, bool flip_x,
                             bool flip_y) {
  // The sprite is drawn as an upright rectangle around its position; the transform's rotation is
  // not read. Its size is the art's size times the world scale, without sign: a width of 2 at
  // scale -1.5 reaches 1.5 to either side.
  const Transform& t = renderer.transform();
  const Vector3f scale = t.lossyScale();
  const Vector2f size = art_->SizeOf(name);
  const Vector3f centre = t.position();
  const Vector2f half{std::abs(size.x * scale.x) * 0.5f, std::abs(size.y * scale.y) * 0.5f};
  const SDL_Rect rect = PixelRect(WorldToScreen({centre.x - half.x, centre.y - half.y, centre.z}),
                                  WorldToScreen({centre.x + half.x, centre.y + half.y, centre.z}));
  if (rect.w <= 0 || rect.h <= 0) return;
  // The block is a scratch member used by several draws, so it is emptied first; otherwise the
  // last renderer's team colour could remain on one that has none.
  block_.Clear();
  renderer.GetPropertyBlock(block_);
  const bool has_team = block_.Has(team_color_property_);
  const Color team = has_team ? Clamped(block_.GetColor(team_color_property_)) : Color{};
  // Three ways to draw follow: the picture if there is one, an outline for a ring, and a filled
  // box for the rest. The team frame at the end goes over whichever was drawn.
  if (SDL_Texture* texture = art_->TextureOf(name)) {
    ModulateOnce(texture, ToSdl(tint));
    // A negative scale mirrors as a flip does.
    const bool fx = flip_x != (scale.x < 0.0f), fy = flip_y != (scale.y < 0.0f);
    // A flip and a negative scale cancel out: flip_x with scale.x at -1 draws the picture
    // unmirrored. Both axes may be set together, which turns the picture by half a turn.
    const auto flip = static_cast<SDL_RendererFlip>((fx ? SDL_FLIP_HORIZONTAL : 0) | (fy ? SDL_FLIP_VERTICAL : 0));
    SDL_RenderCopyEx(renderer_, texture, nullptr, &rect, 0.0, nullptr, flip);
    // The picture's team part (NAME_team, white where the side's colour
    // goes) laid over it in the team's colour.
    if (has_team) {
      // The name is built in a member string, whose room is reused from sprite to sprite.
      team_picture_.assign(name).append(kTeamPictureSuffix);
      if (SDL_Texture* part = art_->PartOf(team_picture_)) {
        // The tint is multiplied in so that the team part fades and darkens along with the picture
        // below it.
        ModulateOnce(part, ToSdl(Times(team, tint)));
        SDL_RenderCopyEx(renderer_, part, nullptr, &rect, 0.0, nullptr, flip);
      }
    }
  } else if (PlaceholderArt::IsRing(name)) {
    SetDrawColor(renderer_, Times(PlaceholderArt::ColorOf(name), tint));
    Ellipse(rect);
  } else {
    SetDrawColor(renderer_, Times(PlaceholderArt::ColorOf(name), tint));
    SDL_RenderFillRect(renderer_, &rect);
  }
  if (has_team) Frame(rect, team);
}

void FrameDrawer::Ellipse(const SDL_Rect& r) {
  // The outline is 40 straight lines, one for every 9 degrees.
  constexpr int kSides = 40;
  constexpr float kTurn = 6.2831853f / static_cast<float>(kSides);
  const float cx = static_cast<float>(r.x) + static_cast<float>(r.w) * 0.5f;
  const float cy = static_cast<float>(r.y) + static_cast<float>(r.h) * 0.5f;
  // Two pixels thick: the outline and one just inside it.
  for (float inset : {0.5f, 1.5f}) {
    // The insets of 0.5 and 1.5 keep the lines inside the rectangle: at a width of 100 the radii
    // are 49.5 and 48.5. At a width of 2 the inner ring has no radius left and only the outer one
    // is drawn; at 1 there is none.
    const float rx = static_cast<float>(r.w) * 0.5f - inset, ry = static_cast<float>(r.h) * 0.5f - inset;
    if (rx <= 0.0f || ry <= 0.0f) return;
    // Single lines: the software renderer allocates for a batch.
    for (int i = 0; i < kSides; ++i) {
      const float a = kTurn * static_cast<float>(i), b = kTurn * static_cast<float>(i + 1);
      SDL_RenderDrawLineF(renderer_, cx + rx * std::cos(a), cy + ry * std::sin(a), cx + rx * std::cos(b),
                          cy + ry * std::sin(b));
    }
  }
}

void FrameDrawer::Frame(const SDL_Rect& r, Color color) {
  SetDrawColor(renderer_, color);
  // The frame thins out on small rectangles so that opposite sides do not overlap: 3 x 10 gets one
  // pixel, and a width of 1 gets no frame.
  const int t = std::min({kFramePixels, r.w / 2, r.h / 2});
  if (t <= 0) return;
  // The upright sides stop short of the top and bottom ones, so a translucent colour is not laid
  // twice at the corners. A 10 x 10 frame is two bars of 10 x 2 and two of 2 x 6.
  const SDL_Rect sides[4] = {{r.x, r.y, r.w, t},
                             {r.x, r.y + r.h - t, r.w, t},
                             {r.x, r.y + t, t, r.h - 2 * t},
                             {r.x + r.w - t, r.y + t, t, r.h - 2 * t}};
  // Single rectangles: the software renderer allocates for a batch.
  for (const SDL_Rect& side : sides) SDL_RenderFillRect(renderer_, &side);
}

void FrameDrawer::DrawPainters() {
  // Painters draw by calling back FillRect, Line and DrawText. They run while the screen's camera
  // is current, so their world coordinates land where the sprites did.
  CollectActive(*engine_, painters_);
  for (const OverlayPainter* painter : painters_) {
    if (painter->enabled()) painter->Paint(*this);
  }
  // Puts blending back for the interface pass, whatever mode the painters left.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

// What the camera shows of the interface (the field's bars and texts) goes
// first, the overlay canvases over it: a board opened over the battle hides
// the field under it.
void FrameDrawer::DrawInterface() {
  // Graphics and skinned models are gathered in one list, so within a pass they overlap in scene
  // order. A component with a canvas camera is drawn in the first pass, one without in the second,
  // and none in both.
  CollectActive(*engine_, interface_);
  for (const bool overlay : {false, true}) {
    for (const Component* component : interface_) {
      if ((Canvas::CameraFor(*component->gameObject(), camera_) == nullptr) == overlay) DrawInterfaceComponent(*component);
    }
  }
}

// Both DrawInterface and DrawShownInterface come through here, so a branch drawn for a backdrop
// follows the same rules as the interface itself. Components that are neither graphics nor
// renderers are ignored.
void FrameDrawer::DrawInterfaceComponent(const Component& component) {
  if (const auto* graphic = dynamic_cast<const Graphic*>(&component)) {
    if (graphic->enabled()) DrawGraphic(*graphic);
  } else if (const auto* renderer = dynamic_cast<const Renderer*>(&component)) {
    if (renderer->enabled() && InInterface(*renderer) && !Veiled(*renderer)) DrawInterfaceRenderer(*renderer);
  }
}

// The root counts as on; below it, what is off now stays out.
void FrameDrawer::CollectShown(const GameObject& object) {
  // An object's own components go in before its children's, so children are drawn over their
  // parent, as in DrawInterface.
  for (int i = 0; i < object.componentCount(); ++i) shown_interface_.push_back(object.GetComponentAt(i));
  for (int i = 0; i < object.childCount(); ++i) {
    const GameObject* child = object.GetChild(i);
    if (child->activeSelf()) CollectShown(*child);
  }
}

// This runs from DrawBackdrop in the middle of DrawInterface's loop, which is why it fills a list
// of its own and leaves `interface_` alone. The flag also keeps a nested backdrop from refilling
// this list while it is being walked.
void FrameDrawer::DrawShownInterface(const GameObject& root) {
  shown_interface_.clear();
  CollectShown(root);
  // A backdrop inside the branch is not drawn into itself again.
  drawing_shown_interface_ = true;
  for (const Component* component : shown_interface_) DrawInterfaceComponent(*component);
  drawing_shown_interface_ = false;
}

void FrameDrawer::DrawGraphic(const Graphic& graphic_ref) {
  const Graphic* graphic = &graphic_ref;
  {
    // A graphic that builds its own mesh (the fog) is no panel: drawn as
    // its rectangle it would cover the field. What it shows is painted
    // elsewhere.
    if (dynamic_cast<const MaskableGraphic*>(graphic) != nullptr) return;
    // From here on the object is known to have a RectTransform, which PixelRectOf, RotatedCorners
    // and PixelsPerUnit use without checking.
    const GameObject& object = *graphic->gameObject();
    if (object.GetComponent<RectTransform>() == nullptr) return;
    const SDL_Rect rect = PixelRectOf(object);
    Color color = ShownInState(object, graphic->color());
    // Fading groups (an opening popup) fade everything below them.
    color.a *= CanvasGroup::EffectiveAlpha(object);
    // A fully faded graphic ends here, before its masks are walked, its text laid out or a
    // backdrop's blur made.
    if (color.a <= 0.0f) return;
    // The clip starts as the graphic's own rectangle and can only shrink. A false result means
    // nothing of it is left to show.
    SDL_Rect clip = rect;
    const auto* additive = dynamic_cast<const AdditiveImage*>(graphic);
    if (additive != nullptr ? !AdditiveClip(*additive, clip) : !MaskClip(object, clip)) return;
    std::array<SDL_FPoint, 4> corners{};
    // The order of the cases counts. Text comes first, then turned images that are not additive.
    // DrawBackdrop is asked next, and its true means the graphic is dealt with, even if nothing
    // was drawn. What remains is an upright image or panel.
    if (const auto* text = dynamic_cast<const Text*>(graphic)) {
      DrawTextIn(*text, rect, clip, ShownInMaterial(*text, color));
    } else if (const auto* image = dynamic_cast<const Image*>(graphic);
               image != nullptr && additive == nullptr && RotatedCorners(object, corners)) {
      SDL_RenderSetClipRect(renderer_, &clip);
      DrawTurnedImage(*image, corners, color);
      SDL_RenderSetClipRect(renderer_, nullptr);
    } else if (!DrawBackdrop(*graphic, rect, clip, color)) {
      SDL_RenderSetClipRect(renderer_, &clip);
      DrawImage(*graphic, rect, color, additive != nullptr ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
      SDL_RenderSetClipRect(renderer_, nullptr);
    }
  }
}

// Skinned models placed among the interface's rectangles; the world pass
// draws no skinned mesh.
bool FrameDrawer::InInterface(const Renderer& renderer) {
  // Passing this test is also what lets DrawInterfaceRenderer cast to SkinnedMeshRenderer without
  // checking.
  return dynamic_cast<const SkinnedMeshRenderer*>(&renderer) != nullptr &&
         renderer.gameObject()->GetComponentInParent<RectTransform>() != nullptr;
}

void FrameDrawer::DrawInterfaceRenderer(const Renderer& renderer) {
  static const int32_t clip_rect = RenderIds::PropertyToID("_ClipRect");
  static const int32_t mask_tex = RenderIds::PropertyToID("_MaskTex");
  const auto& skinned = static_cast<const SkinnedMeshRenderer&>(renderer);
  const std::string_view name = skinned.mesh();
  const Color tint = skinned.color();
  if (name.empty()) return;
  block_.Clear();
  renderer.GetPropertyBlock(block_);
  // The clip rectangle holds two opposite corners in screen units, x and y of one and then of the
  // other. If it is present but empty in pixels, the model is fully cut away.
  const bool cut = block_.Has(clip_rect);
  SDL_Rect window{};
  if (cut) {
    const Vector4f c = block_.GetVector(clip_rect);
    window = PixelRect({c.x, c.y}, {c.z, c.w});
    if (window.w <= 0 || window.h <= 0) return;
  }
  // The block is read again by the sprite's own drawing: the mask is taken first.
  const MaskPicture* mask = MaskPictures::Of(block_.GetTexture(mask_tex));
  // A copy is kept, with an empty picture standing in when there is no mask.
  const MaskPicture picture = mask != nullptr ? *mask : MaskPicture{};
  const Camera* screen_camera = camera_;
  // DrawSprite maps through `camera_`, so the canvas's camera takes its place for the while. It
  // may be null, and the model's position then counts as screen units. The early returns above
  // come before the swap, so they have nothing to restore.
  camera_ = Canvas::CameraFor(*renderer.gameObject(), camera_);
  if (mask != nullptr) {
    const SDL_Rect shape = PixelRect(picture.low, picture.high);
    SDL_Rect bounds = shape;
    // The visible part is where the mask's shape and the clip window overlap, or the whole shape
    // without a window. When they do not meet, nothing is drawn.
    if (shape.w > 0 && shape.h > 0 && (!cut || SDL_IntersectRect(&window, &shape, &bounds))) {
      DrawCutByMask(renderer, name, tint, picture.sprite, shape, bounds);
    }
  } else {
    if (cut) SDL_RenderSetClipRect(renderer_, &window);
    DrawSprite(renderer, name, tint, false, false);
    if (cut) SDL_RenderSetClipRect(renderer_, nullptr);
  }
  camera_ = screen_camera;
}

void FrameDrawer::DrawCutByMask(const Renderer& renderer, std::string_view name, Color tint, std::string_view sprite,
                                const SDL_Rect& shape, const SDL_Rect& bounds) {
  // SDL clips to a single rectangle, so a shaped mask is cut into rectangles and the sprite is
  // drawn once through each. Neighbouring rows with the same open runs are joined into one band,
  // which keeps the number of draws down.
  const PlaceholderArt::Alpha* alpha = art_->AlphaOf(sprite);
  const bool ring = alpha == nullptr && PlaceholderArt::IsRing(sprite);
  if (alpha == nullptr && !ring) {
    // A box is opaque over its rectangle.
    SDL_RenderSetClipRect(renderer_, &bounds);
    DrawSprite(renderer, name, tint, false, false);
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  // The open runs [x0, x1) of one screen row, within the bounds.
  std::vector<std::pair<int, int>> runs, band_runs;
  const auto row_runs = [&](int y) {
    runs.clear();
    // A ring as a mask lets through the whole ellipse inside it, not just its outline. The row's
    // middle is used: in a 100 x 100 shape at the origin, row 0 has dy -0.99 and a half width of
    // about 7, so it is open from 43 to 57.
    if (ring) {
      const double rx = shape.w * 0.5, ry = shape.h * 0.5;
      const double dy = (y + 0.5 - (shape.y + ry)) / ry;
      if (dy * dy >= 1.0) return;
      const double half = rx * std::sqrt(1.0 - dy * dy);
      const double cx = shape.x + rx;
      const int x0 = std::max(bounds.x, static_cast<int>(std::lround(cx - half)));
      const int x1 = std::min(bounds.x + bounds.w, static_cast<int>(std::lround(cx + half)));
      if (x0 < x1) runs.emplace_back(x0, x1);
      return;
    }
    // Each screen pixel takes the nearest lower mask pixel: with a mask 32 high over 64 rows, row
    // 10 reads mask row 5. The minimum keeps the index inside the picture.
    const int sy = std::min(alpha->height - 1, (y - shape.y) * alpha->height / shape.h);
    int open = -1;
    // The loop goes one step past the right edge, where `on` is false, so that a run reaching the
    // edge is closed as well. The bounds test comes first and keeps that extra step from reading
    // the mask. An alpha of 128 or more counts as open.
    for (int x = bounds.x; x <= bounds.x + bounds.w; ++x) {
      const bool on = x < bounds.x + bounds.w &&
                      alpha->At(std::min(alpha->width - 1, (x - shape.x) * alpha->width / shape.w), sy) >= 128;
      if (on && open < 0) open = x;
      if (!on && open >= 0) {
        runs.emplace_back(open, x);
        open = -1;
      }
    }
  };
  // The sprite keeps its full place and size for each piece and the clip alone selects the part.
  // The pieces do not overlap, so a translucent tint is blended once per pixel.
  const auto draw_band = [&](int top, int bottom) {
    for (const auto& [x0, x1] : band_runs) {
      const SDL_Rect piece{x0, top, x1 - x0, bottom - top};
      SDL_RenderSetClipRect(renderer_, &piece);
      DrawSprite(renderer, name, tint, false, false);
    }
  };
  // A band grows until a row's runs differ: if rows 0 to 9 agree and row 10 does not, rows 0 to 9
  // are drawn and a new band starts at 10. Rows without openings form a band too, which draws
  // nothing.
  int band_top = bounds.y;
  for (int y = bounds.y; y < bounds.y + bounds.h; ++y) {
    row_runs(y);
    if (y == bounds.y) {
      band_runs = runs;
    } else if (runs != band_runs) {
      draw_band(band_top, y);
      band_top = y;
      band_runs = runs;
    }
  }
  // The last band is still open when the rows run out, so it is drawn here.
  draw_band(band_top, bounds.y + bounds.h);
  SDL_RenderSetClipRect(renderer_, nullptr);
}

void FrameDrawer::ApplyCameraEffects() {
  if (camera_ == nullptr) return;
  const GameObject& o = *camera_->gameObject();
  // Effects are applied in component order, each to what the one before left. Effects that are
  // off, have no material or use another shader program are passed over.
  for (int i = 0; i < o.componentCount(); ++i) {
    const auto* effect = dynamic_cast<const ScreenEffect*>(o.GetComponentAt(i));
    if (effect == nullptr || !effect->isActiveAndEnabled()) continue;
    const Material* m = effect->currentMaterial();
    if (m == nullptr || m->shader_name() != FrameFilters::kRadialBlurProgram) continue;
    static const int32_t strength = RenderIds::PropertyToID("_SampleStrength");
    static const int32_t dist = RenderIds::PropertyToID("_SampleDist");
    static const int32_t x = RenderIds::PropertyToID("_SamplePosX");
    static const int32_t y = RenderIds::PropertyToID("_SamplePosY");
    filters_.RadialBlur(m->GetFloat(x), m->GetFloat(y), m->GetFloat(strength), m->GetFloat(dist));
  }
}

// Handles a raw image whose texture is a live snapshot of the screen. False hands the graphic back
// to DrawImage; true means it must not be drawn as a panel.
bool FrameDrawer::DrawBackdrop(const Graphic& graphic, const SDL_Rect& rect, const SDL_Rect& clip, Color color) {
  const auto* raw = dynamic_cast<const RawImage*>(&graphic);
  if (raw == nullptr || !raw->texture()) return false;
  const auto* snapshot = dynamic_cast<const RenderTexture*>(raw->texture().get());
  if (snapshot == nullptr || !snapshot->alive() || !snapshot->showsScreen()) return false;
  if (drawing_shown_interface_) return true;
  // The interface branch named by the snapshot is drawn first, so it is already on the screen when
  // the blurred copy is made.
  if (const GameObject* shown = snapshot->shownInterface()) DrawShownInterface(*shown);
  filters_.BlurredCopy(rect, clip, Clamped(color));
  return true;
}

// Narrows the clip by the masks above the object, starting at its parent: a mask does not cut a
// graphic on its own object. A clip from 0 to 100 under a window from 40 to 200 becomes 40 to 100.
// After a false return the clip may be partly narrowed and should not be used.
bool FrameDrawer::MaskClip(const GameObject& object, SDL_Rect& clip) const {
  for (const GameObject* o = object.parent(); o != nullptr; o = o->parent()) {
    const RectMask2D* mask = o->GetComponent<RectMask2D>();
    if (mask == nullptr || !mask->enabled() || o->GetComponent<RectTransform>() == nullptr) continue;
    const SDL_Rect window = PixelRectOf(*o);
    SDL_Rect shown{};
    if (!SDL_IntersectRect(&clip, &window, &shown)) return false;
    clip = shown;
  }
  return true;
}

// An additive effect ignores the masks above it; only the one it was given
// (an enabled mask on a rectangle) clips it.
bool FrameDrawer::AdditiveClip(const AdditiveImage& image, SDL_Rect& clip) const {
  // The mask need not be an ancestor of the image, so its object's activity is asked for here,
  // which MaskClip does not do. With no usable mask the clip stays as it came.
  const RectMask2D* mask = image.mask();
  if (mask == nullptr || !mask->enabled() || !mask->gameObject()->activeInHierarchy()) return true;
  const GameObject& window_object = *mask->gameObject();
  if (window_object.GetComponent<RectTransform>() == nullptr) return true;
  const SDL_Rect window = PixelRectOf(window_object);
  SDL_Rect shown{};
  if (!SDL_IntersectRect(&clip, &window, &shown)) return false;
  clip = shown;
  return true;
}

void FrameDrawer::DrawImage(const Graphic& graphic, const SDL_Rect& rect, Color color, SDL_BlendMode blend) {
  // A raw image looks first for a camera view drawn this frame and then for a run-time picture.
  // With neither it falls through and ends as a plain panel of its colour.
  if (const auto* raw = dynamic_cast<const RawImage*>(&graphic); raw != nullptr && raw->texture()) {
    for (const TargetPixels& t : targets_) {
      if (t.texture != raw->texture().get() || !t.used) continue;
      ModulateOnce(t.pixels, ToSdl(color));
      SDL_RenderCopy(renderer_, t.pixels, nullptr, &rect);
      return;
    }
    // A picture's row 0 is its bottom row.
    const auto* picture = dynamic_cast<const Texture2D*>(raw->texture().get());
    if (SDL_Texture* pixels = picture != nullptr ? PictureFor(*picture) : nullptr) {
      ModulateOnce(pixels, ToSdl(color));
      SDL_RenderCopyEx(renderer_, pixels, nullptr, &rect, 0.0, nullptr, SDL_FLIP_VERTICAL);
      return;
    }
  }
  const auto* image = dynamic_cast<const Image*>(&graphic);
  std::string_view sprite = image != nullptr ? std::string_view(image->sprite()) : std::string_view();
  const float fill = image != nullptr ? image->fillAmount() : 1.0f;
  SDL_Rect shown = rect;
  // Fill cuts from the right: a width of 200 at 0.25 shows the left 50 pixels. The source
  // rectangle below is cut by the same share, so the picture is cropped and not squeezed.
  shown.w = static_cast<int>(std::lround(static_cast<float>(rect.w) * fill));
  if (shown.w <= 0 || shown.h <= 0) return;
  // A greyed image's picture is drawn in greys: a tint alone would keep its colours.
  const bool grey = InGreyMaterial(image) || InDisabledState(*graphic.gameObject());
  // The name is kept even when no picture is found, because the box drawn instead takes its colour
  // from it.
  SDL_Texture* texture = sprite.empty() ? nullptr : grey ? art_->GreyTextureOf(sprite) : art_->TextureOf(sprite);
  if (texture != nullptr) {
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    const SDL_Rect source{0, 0, static_cast<int>(std::lround(static_cast<float>(tw) * fill)), th};
    ModulateOnce(texture, ToSdl(ShownInMaterial(image, color)));
    SDL_BlendMode before = SDL_BLENDMODE_BLEND;
    if (blend != SDL_BLENDMODE_BLEND) {
      // The blend mode belongs to the texture, which other draws share, so the old one is
      // remembered and put back after the copy. The panel branch does the same with the renderer's
      // mode.
      SDL_GetTextureBlendMode(texture, &before);
      SDL_SetTextureBlendMode(texture, blend);
    }
    SDL_RenderCopy(renderer_, texture, &source, &shown);
    if (blend != SDL_BLENDMODE_BLEND) SDL_SetTextureBlendMode(texture, before);
  } else {
    // An image without a sprite is a plain panel of its colour.
    SetDrawColor(renderer_,
                 ShownInMaterial(image, sprite.empty() ? color : Times(PlaceholderArt::ColorOf(sprite), color)));
    if (blend != SDL_BLENDMODE_BLEND) SDL_SetRenderDrawBlendMode(renderer_, blend);
    SDL_RenderFillRect(renderer_, &shown);
    if (blend != SDL_BLENDMODE_BLEND) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  }
  // Passes the cut rectangle and the fading alpha along, so the team colour covers the part shown
  // and fades with it.
  DrawOwnTeamColor(graphic, shown, fill, color.a);
}

// An image's own team colour shows where its own mask lets it through: the
// mask's picture is laid over the image in the team colour, its alpha saying
// where. A mask without a picture frames the image in the colour, as a world
// sprite's team colour does; the black mask, or none, lets no colour through.
void FrameDrawer::DrawOwnTeamColor(const Graphic& graphic, const SDL_Rect& shown, float fill, float alpha) {
  static const int32_t mask_property = RenderIds::PropertyToID("_TeamMask");
  const auto* own = graphic.gameObject()->GetComponent<ImagePropertyBlock>();
  if (own == nullptr || !own->block.Has(team_color_property_)) return;
  const Texture* mask = own->block.GetTexture(mask_property);
  if (mask == nullptr || mask == Texture::black() || mask->name().empty()) return;
  Color team = Clamped(own->block.GetColor(team_color_property_));
  // The team colour's own alpha is multiplied by the image's: 0.8 in a half-faded popup comes to
  // 0.4.
  team.a *= alpha;
  SDL_Texture* picture = art_->TextureOf(mask->name());
  if (picture == nullptr) {
    Frame(shown, team);
    return;
  }
  int tw = 0, th = 0;
  SDL_QueryTexture(picture, nullptr, nullptr, &tw, &th);
  // The mask is cropped by the same fill as the image, which keeps its shape lined up with the
  // picture below.
  const SDL_Rect source{0, 0, static_cast<int>(std::lround(static_cast<float>(tw) * fill)), th};
  ModulateOnce(picture, ToSdl(team));
  SDL_RenderCopy(renderer_, picture, &source, &shown);
}


void FrameDrawer::DrawTextIn(const Text& text, const SDL_Rect& rect, const SDL_Rect& clip, Color color) {
  // The tags are split off here: the bare letters go to `plain_text_` and the styles to
  // `text_spans_`. Both are overwritten by the next text drawn.
  ParseRichText(text.text(), static_cast<float>(text.fontSize()), plain_text_, text_spans_);
  const std::string& shown = plain_text_;
  if (shown.empty() || rect.w <= 0 || rect.h <= 0) return;
  // Left empty, the width means lines break only where the text itself breaks. It is given in the
  // text's own units, before scaling to pixels.
  std::optional<float> wrap_width;
  if (text.horizontalOverflow() == HorizontalWrapMode::Wrap) {
    if (const auto* own = text.GetComponent<RectTransform>()) wrap_width = own->rect().width;
  }
  // Its letters grow and shrink with its rectangle (a scaled panel, a
  // canvas seen through the camera), as its layout in its own units says,
  // and are drawn no smaller than a reader can read.
  const float pixels = PixelsPerUnit(*text.gameObject());
  // The least size is turned from screen units into the text's own. At scale 0.5 and 0.25 pixels
  // per unit, a least size of 30 becomes 60 units, and both come to 15 pixels. The test for a
  // positive `pixels` guards the division. Raising comes before line breaking, because larger
  // letters wrap earlier.
  if (pixels > 0.0f && least_letter_ > 0.0f) {
    RaiseToLeast(text_spans_, LeastLetterSize(least_letter_, static_cast<float>(engine_->screen().width)) * scale_ / pixels);
  }
  BreakRichLines(faces_, shown, text_spans_, wrap_width, text_lines_);
  // Laid out with y up, in output pixels.
  const Rect area{static_cast<float>(rect.x), static_cast<float>(pixel_height_ - rect.y - rect.h),
                  static_cast<float>(rect.w), static_cast<float>(rect.h)};
  // The area is measured from the bottom: in a picture 960 pixels high, a rectangle at y 100 and
  // 50 high starts at 810.
  LayoutRichLines(faces_, shown, text_spans_, text_lines_, pixels, text.alignment(), area, glyph_layout_);
  SDL_RenderSetClipRect(renderer_, &clip);
  // The outline is four copies of the letters, shifted left, right, up and down, with the text
  // then drawn over them. The shift is two of the text's units and at least one pixel: 0.5 pixels
  // per unit gives 1, and 2 gives 4. The copies use one colour, as colour tags must not show in
  // the outline.
  if (const auto* outline = text.GetComponent<Outline>(); outline != nullptr && outline->enabled()) {
    Color around = Clamped(outline->effectColor);
    around.a *= color.a;
    const int d = std::max(1, static_cast<int>(std::lround(2.0f * pixels)));
    for (const auto& [dx, dy] : {std::pair{-d, 0}, std::pair{d, 0}, std::pair{0, -d}, std::pair{0, d}}) {
      DrawGlyphs(ToSdl(around), true, dx, dy);
    }
  }
  DrawGlyphs(ToSdl(color), false);
  SDL_RenderSetClipRect(renderer_, nullptr);
}

void FrameDrawer::DrawGlyphs(SDL_Color text_color, bool one_color, int dx, int dy) {
  for (const PlacedGlyph& g : glyph_layout_) {
    SDL_Color color = text_color;
    // A colour tag replaces the text's colour but is still multiplied by its alpha, so tagged
    // words fade with the rest. A negative span marks a glyph without a style of its own.
    if (!one_color && g.span >= 0) {
      if (const std::optional<Color>& tagged = text_spans_[static_cast<size_t>(g.span)].style.color) {
        Color c = Clamped(*tagged);
        c.a *= static_cast<float>(text_color.a) / 255.0f;
        color = ToSdl(c);
      }
    }
    const GlyphMetrics& m = g.metrics;
    // Glyphs are placed with y up and SDL draws with y down: at a picture height of 960, a glyph
    // at y 100 whose top is 12 above it starts at row 848. A positive `dy` moves it down.
    const SDL_Rect box{g.x + m.left + dx, pixel_height_ - (g.y + m.top) + dy, m.width, m.height};
    // A letter that no face could supply is shown as a hollow box of its size, so its place in the
    // line stays visible.
    if (!m.present) {
      SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
      SDL_RenderDrawRect(renderer_, &box);
      continue;
    }
    // The colour is part of the request to the glyph textures, so the copy needs no modulation. A
    // null texture leaves the letter out.
    if (SDL_Texture* texture = glyphs_->Get(*g.face, g.pixel_size, color, g.code)) {
      SDL_RenderCopy(renderer_, texture, nullptr, &box);
    }
  }
}

// Scales and turns y over: with a screen 1920 high and scale 0.5, the point (100, 1820) lands at
// (50, 50). Fractions are kept and rounding is left to the callers.
SDL_FPoint FrameDrawer::ToPixels(Vector2f screen) const {
  return {screen.x * scale_, (static_cast<float>(screen_height_) - screen.y) * scale_};
}

Vector2f FrameDrawer::WorldToScreen(Vector3f world) const {
  if (camera_ == nullptr) return {world.x, world.y};
  const Vector3f s = camera_->WorldToScreenPoint(world);
  return {s.x, s.y};
}

// The corners may come in any order, so the size is not negative. The edges are rounded, not the
// size: 10.4 to 20.6 becomes 10 to 21, and a neighbour starting at 20.6 starts at 21 too, leaving
// no gap or overlap.
SDL_Rect FrameDrawer::PixelRect(Vector2f a, Vector2f b) const {
  const SDL_FPoint p = ToPixels(a), q = ToPixels(b);
  const int left = static_cast<int>(std::lround(std::min(p.x, q.x)));
  const int right = static_cast<int>(std::lround(std::max(p.x, q.x)));
  const int top = static_cast<int>(std::lround(std::min(p.y, q.y)));
  const int bottom = static_cast<int>(std::lround(std::max(p.y, q.y)));
  return {left, top, right - left, bottom - top};
}

// Fills `out` in either case and answers whether the rectangle is turned. The corners run from the
// bottom left through top left and top right to the bottom right.
bool FrameDrawer::RotatedCorners(const GameObject& object, std::array<SDL_FPoint, 4>& out) const {
  const std::array<Vector3f, 4> corners = object.GetComponent<RectTransform>()->GetWorldCorners();
  const Camera* camera = Canvas::CameraFor(object, camera_);
  for (size_t i = 0; i < 4; ++i) {
    Vector2f at{corners[i].x, corners[i].y};
    if (camera != nullptr) {
      const Vector3f s = camera->WorldToScreenPoint(corners[i]);
      at = {s.x, s.y};
    }
    out[i] = ToPixels(at);
  }
  // Upright, the left edge is vertical and the bottom horizontal (mirrored
  // or not); a turn of less than a tenth of a pixel is drawn upright.
  constexpr float kSlack = 0.1f;
  return std::fabs(out[0].x - out[1].x) > kSlack || std::fabs(out[0].y - out[3].y) > kSlack;
}

// A turned image (a line of a graph, a piece of a road) is the quad of its
// corners: two triangles in its colour, or of its sprite's picture, cut at
// its fill along its own width.
void FrameDrawer::DrawTurnedImage(const Image& image, const std::array<SDL_FPoint, 4>& corners, Color color) {
  // A fill outside 0 to 1 is brought into range, since it also serves as a texture coordinate.
  const float fill = std::clamp(image.fillAmount(), 0.0f, 1.0f);
  if (fill <= 0.0f) return;
  const std::string_view sprite = image.sprite();
  SDL_Texture* texture = sprite.empty() ? nullptr : art_->TextureOf(sprite);
  const Color shown = texture != nullptr ? Clamped(color)
                                         : ShownInMaterial(&image, sprite.empty() ? color
                                                                                 : Times(PlaceholderArt::ColorOf(sprite), color));
  const SDL_Color c = ToSdl(Clamped(shown));
  // Moves a corner along its edge by the fill: from x 0 to x 100 at fill 0.5 gives 50. Working on
  // the turned corners cuts the image along its own width and not along the screen's.
  const auto along = [fill](SDL_FPoint from, SDL_FPoint to) {
    return SDL_FPoint{from.x + (to.x - from.x) * fill, from.y + (to.y - from.y) * fill};
  };
  // Bottom-left, top-left, top-right, bottom-right; a picture's row 0 at the top.
  const std::array<SDL_FPoint, 4> at = {corners[0], corners[1], along(corners[1], corners[2]), along(corners[0], corners[3])};
  const std::array<SDL_FPoint, 4> uv = {SDL_FPoint{0, 1}, SDL_FPoint{0, 0}, SDL_FPoint{fill, 0}, SDL_FPoint{fill, 1}};
  if (texture != nullptr) ModulateOnce(texture, SDL_Color{255, 255, 255, 255});
  std::array<SDL_Vertex, 4> vertices{};
  for (size_t i = 0; i < 4; ++i) vertices[i] = {at[i], c, uv[i]};
  // The two triangles share the diagonal from the first corner to the third.
  static constexpr std::array<int, 6> kTriangles = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer_, texture, vertices.data(), 4, kTriangles.data(), 6);
}

// Output pixels per unit of the object's own rectangle, with canvas scale, camera and output scale
// included: a rectangle 200 units wide that covers 100 pixels gives 0.5.
float FrameDrawer::PixelsPerUnit(const GameObject& object) const {
  const auto* own = object.GetComponent<RectTransform>();
  const Rect local = own->rect();
  const std::array<Vector3f, 4> corners = own->GetWorldCorners();
  const Camera* camera = Canvas::CameraFor(object, camera_);
  const auto shown = [camera](Vector3f world) {
    if (camera == nullptr) return Vector2f{world.x, world.y};
    const Vector3f s = camera->WorldToScreenPoint(world);
    return Vector2f{s.x, s.y};
  };
  const SDL_FPoint p = ToPixels(shown(corners[0])), q = ToPixels(shown(corners[2]));
  // Measured along the rectangle's longer side, where rounding weighs least.
  if (local.height >= local.width && local.height > 0.0f) return std::fabs(q.y - p.y) / local.height;
  if (local.width > 0.0f) return std::fabs(q.x - p.x) / local.width;
  // A rectangle without size cannot be measured, so the plain output scale stands in.
  return scale_;
}

// Two opposite corners are enough for an upright rectangle. Without a canvas camera the world
// corners already are screen units.
SDL_Rect FrameDrawer::PixelRectOf(const GameObject& object) const {
  const std::array<Vector3f, 4> corners = object.GetComponent<RectTransform>()->GetWorldCorners();
  const Camera* camera = Canvas::CameraFor(object, camera_);
  const auto shown = [camera](Vector3f world) {
    if (camera == nullptr) return Vector2f{world.x, world.y};
    const Vector3f s = camera->WorldToScreenPoint(world);
    return Vector2f{s.x, s.y};
  };
  return PixelRect(shown(corners[0]), shown(corners[2]));
}

void FrameDrawer::FillRect(PaintSpace space, const Rect& rect, Color color) {
  // World rectangles are taken to lie in the plane z = 0. Their corners are mapped one by one, and
  // PixelRect sorts them afterwards.
  Vector2f a = rect.min(), b{rect.xMax(), rect.yMax()};
  if (space == PaintSpace::World) {
    a = WorldToScreen({a.x, a.y, 0.0f});
    b = WorldToScreen({b.x, b.y, 0.0f});
  }
  const SDL_Rect r = PixelRect(a, b);
  if (r.w <= 0 || r.h <= 0) return;
  SetDrawColor(renderer_, color);
  SDL_RenderFillRect(renderer_, &r);
}

void FrameDrawer::Line(PaintSpace space, Vector2f from, Vector2f to, Color color) {
  if (space == PaintSpace::World) {
    from = WorldToScreen({from.x, from.y, 0.0f});
    to = WorldToScreen({to.x, to.y, 0.0f});
  }
  // The ends are mapped as points and rounded to whole pixels, so a line keeps its thickness at
  // any camera zoom.
  const SDL_FPoint p = ToPixels(from), q = ToPixels(to);
  SetDrawColor(renderer_, color);
  SDL_RenderDrawLine(renderer_, static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y)),
                     static_cast<int>(std::lround(q.x)), static_cast<int>(std::lround(q.y)));
}

void FrameDrawer::DrawText(PaintSpace space, Vector2f at, std::string_view text, int size, Color color) {
  if (space == PaintSpace::World) at = WorldToScreen({at.x, at.y, 0.0f});
  // The size is in screen units even for a point in the world, so labels do not grow with the
  // camera's zoom. Very small sizes stop at one pixel.
  const int pixel_size = std::max(1, static_cast<int>(std::lround(static_cast<float>(size) * scale_)));
  const SDL_FPoint p = ToPixels(at);
  // A rectangle whose top puts the first baseline at the point.
  constexpr float kRoom = 16384.0f;
  // The text hangs from the top of its area, so the top is set one ascent above the point: in a
  // picture 960 high, a point at row 200 with an ascent of 20 gives 780, measured from the bottom.
  // The large area leaves the text room to the right and below.
  const float top = std::round(static_cast<float>(pixel_height_) - p.y) + static_cast<float>(font_->Ascent(pixel_size));
  const Rect area{std::round(p.x), top - kRoom, kRoom, kRoom};
  LayoutText(*font_, text, pixel_size, TextAnchor::UpperLeft, area, glyph_layout_);
  DrawGlyphs(ToSdl(color));
}

}  // namespace engine
