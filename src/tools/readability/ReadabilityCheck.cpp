#include "tools/readability/ReadabilityCheck.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string_view>
#include <unordered_map>

#include "engine/Engine.h"
#include "engine/draw/DrawColor.h"
#include "engine/draw/PlaceholderArt.h"
#include "engine/draw/ShownColor.h"
#include "engine/rendering/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/AdditiveImage.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/text/FontFace.h"
#include "engine/ui/text/Outline.h"
#include "engine/ui/text/RichTextLayout.h"
#include "engine/ui/text/RichTextTags.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "ui/framework/UIBase.h"

namespace readability {
namespace {

// A box on the screen, in screen units, y up.
struct Box {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool Empty() const { return x1 <= x0 || y1 <= y0; }
  Box Meet(const Box& o) const { return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)}; }
  Box Join(const Box& o) const { return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)}; }
  // Whether this box strays past `o` by more than `slack` on any side.
  bool Strays(const Box& o, float slack) const {
    return x0 < o.x0 - slack || y0 < o.y0 - slack || x1 > o.x1 + slack || y1 > o.y1 + slack;
  }
  // Letters clipped at `o`: a side may stray by `slack`, but what is cut
  // off their top and bottom together may not pass a tenth of their
  // height (a small letter loses its lower half within a slack a side).
  bool CutBy(const Box& o, float slack) const {
    if (x0 < o.x0 - slack || x1 > o.x1 + slack) return true;
    const float lost = std::max(0.0f, o.y0 - y0) + std::max(0.0f, y1 - o.y1);
    return lost > std::min(slack, (y1 - y0) / 10);
  }
};

std::string PathOf(const engine::GameObject& o) {
  std::string path = o.name();
  for (const engine::GameObject* up = o.parent(); up != nullptr; up = up->parent()) path = up->name() + "/" + path;
  return path;
}

bool Seen(const engine::GameObject& o) { return engine::CanvasGroup::EffectiveAlpha(o) > 0.01f; }

// Everything the check needs of one frame.
class Scene {
 public:
  Scene(const engine::Engine& engine, engine::FontFace& font, std::string_view screen, const Options& options)
      : engine_(engine),
        font_(font),
        screen_(screen),
        options_(options),
        camera_(engine::Camera::main(engine)),
        unit_(options.reader_width / static_cast<float>(std::max(1, engine.screen().width))),
        slack_(options.slack / unit_),
        whole_{0, 0, static_cast<float>(engine.screen().width), static_cast<float>(engine.screen().height)} {}

  std::vector<Finding> Run();

 private:
  struct ShownText {
    const engine::Text* text;
    size_t order;  // in drawing order among the graphics
    std::string plain;
    Box ink;    // where its letters are
    Box shown;  // the part of them drawn (inside every mask)
  };

  std::optional<Box> BoxOf(const engine::GameObject& o) const;
  void Add(const engine::GameObject& o, const char* rule, std::string detail) {
    findings_.push_back({std::string(screen_), PathOf(o), rule, std::move(detail)});
  }
  void LookAt(const engine::Text& text, size_t order);
  void LookAtCover(const engine::Graphic& graphic, size_t order);
  std::optional<Box> MaskedBox(const engine::GameObject& o) const;
  void LookAtGround(const engine::Graphic& graphic, size_t order);
  std::optional<engine::Color> GroundAt(Vector2f at, size_t order, std::string* what = nullptr) const;
  void CheckContrast(const engine::Text& text, size_t order, const Box& drawn, float scale);
  bool Covered(const ShownText& behind, const ShownText& front, const Box& meet) const;
  void CheckWords(const engine::Text& text, const std::string& plain);
  void CheckOverlaps();
  void CheckScreens();
  void CheckButtons();
  bool Labelled(const engine::GameObject& o) const;
  bool WordsOver(const engine::GameObject& o, const Box& box) const;

  const engine::Engine& engine_;
  engine::FontFace& font_;
  std::string_view screen_;
  const Options& options_;
  const engine::Camera* camera_;
  float unit_;   // reader's pixels per screen unit
  float slack_;  // in screen units
  Box whole_;
  std::vector<ShownText> shown_;
  // What may hide a text drawn before it: pictures and panels mostly opaque.
  struct Cover {
    size_t order;
    Box box;
  };
  std::vector<Cover> covers_;
  // Everything drawn that a text may stand on: its colour (none when not
  // known: a picture, a snapshot) and how much of it shows.
  struct Ground {
    size_t order;
    Box box;
    std::optional<engine::Color> colour;
    float alpha;
    std::string what;  // its sprite, or "" for a plain panel
  };
  std::vector<Ground> grounds_;
  // Where each object's graphic stands in the drawing order.
  std::unordered_map<const engine::GameObject*, size_t> drawn_at_;
  std::vector<Finding> findings_;
  std::optional<float> SmallestLetters(float scale) const;
  std::vector<engine::TextLine> lines_;
  std::vector<engine::PlacedGlyph> glyphs_;
  std::string plain_;
  std::vector<engine::RichTextSpan> spans_;
};

std::optional<Box> Scene::BoxOf(const engine::GameObject& o) const {
  const auto* rect = o.GetComponent<engine::RectTransform>();
  if (rect == nullptr) return std::nullopt;
  const std::array<Vector3f, 4> c = rect->GetWorldCorners();
  const engine::Camera* camera = engine::Canvas::CameraFor(o, camera_);
  const auto on_screen = [camera](Vector3f w) {
    if (camera == nullptr) return Vector2f{w.x, w.y};
    const Vector3f s = camera->WorldToScreenPoint(w);
    return Vector2f{s.x, s.y};
  };
  const Vector2f a = on_screen(c[0]), b = on_screen(c[2]);
  return Box{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

// Screen units per unit of a rectangle's own, as the drawing sizes its
// letters: measured along its longer side, where rounding weighs least.
float DrawnScale(const Box& drawn, const engine::Rect& local) {
  if (local.height >= local.width && local.height > 0.0f) return (drawn.y1 - drawn.y0) / local.height;
  if (local.width > 0.0f) return (drawn.x1 - drawn.x0) / local.width;
  return 1.0f;
}

// A mask on a list's viewport cuts what is scrolled half out of it, as it
// should; any other mask cutting letters hides them from the reader.
bool ListViewport(const engine::GameObject& mask) {
  if (mask.GetComponent<engine::ScrollRect>() != nullptr) return true;
  const engine::GameObject* up = mask.parent();
  return up != nullptr && up->GetComponent<engine::ScrollRect>() != nullptr;
}

// A graphic mostly opaque, kept with the part of it drawn inside the masks
// above it: it hides what was drawn before it there.
void Scene::LookAtCover(const engine::Graphic& graphic, size_t order) {
  const engine::GameObject& o = *graphic.gameObject();
  if (!graphic.enabled() || graphic.color().a * engine::CanvasGroup::EffectiveAlpha(o) < 0.5f) return;
  std::optional<Box> box = BoxOf(o);
  if (!box || box->Empty()) return;
  for (const engine::GameObject* up = o.parent(); up != nullptr; up = up->parent()) {
    const auto* mask = up->GetComponent<engine::RectMask2D>();
    if (mask == nullptr || !mask->enabled()) continue;
    if (const std::optional<Box> window = BoxOf(*up)) box = box->Meet(*window);
  }
  if (!box->Empty()) covers_.push_back({order, *box});
}

// The part of an object's box drawn inside every mask above it.
std::optional<Box> Scene::MaskedBox(const engine::GameObject& o) const {
  std::optional<Box> box = BoxOf(o);
  if (!box || box->Empty()) return std::nullopt;
  for (const engine::GameObject* up = o.parent(); up != nullptr; up = up->parent()) {
    const auto* mask = up->GetComponent<engine::RectMask2D>();
    if (mask == nullptr || !mask->enabled()) continue;
    if (const std::optional<Box> window = BoxOf(*up)) box = box->Meet(*window);
  }
  if (box->Empty()) return std::nullopt;
  return box;
}

// A graphic as a ground for the texts drawn after it, in the colour the
// drawing gives it.
void Scene::LookAtGround(const engine::Graphic& graphic, size_t order) {
  const engine::GameObject& o = *graphic.gameObject();
  if (!graphic.enabled() || dynamic_cast<const engine::AdditiveImage*>(&graphic) != nullptr) return;
  engine::Color color = engine::ShownInState(o, graphic.color());
  const float alpha = color.a * engine::CanvasGroup::EffectiveAlpha(o);
  if (alpha <= 0.01f) return;
  const std::optional<Box> box = MaskedBox(o);
  if (!box) return;
  std::optional<engine::Color> colour;
  if (const auto* raw = dynamic_cast<const engine::RawImage*>(&graphic)) {
    if (raw->texture() == nullptr) colour = color;  // a plain panel; a picture or a snapshot is not known
  } else if (const auto* image = dynamic_cast<const engine::Image*>(&graphic)) {
    const std::string& sprite = image->sprite();
    if (!sprite.empty() && engine::PlaceholderArt::IsRing(sprite)) return;  // an outline, no ground
    std::optional<engine::Color> drawn = sprite.empty() ? std::optional<engine::Color>(engine::Color{1, 1, 1, 1})
                                         : options_.sprite_colour ? options_.sprite_colour(sprite)
                                                                  : std::optional<engine::Color>(engine::PlaceholderArt::ColorOf(sprite));
    if (drawn) colour = engine::ShownInMaterial(image, engine::Times(*drawn, color));
  }
  const auto* image = dynamic_cast<const engine::Image*>(&graphic);
  grounds_.push_back({order, *box, colour ? std::optional<engine::Color>(engine::Clamped(*colour)) : std::nullopt, alpha,
                      image != nullptr ? image->sprite() : std::string()});
}

// What is drawn at `at` under the graphic drawn at `order`: the grounds
// before it laid over each other; none when a ground there is not known or
// nothing opaque is under it.
std::optional<engine::Color> Scene::GroundAt(Vector2f at, size_t order, std::string* what) const {
  float r = 0, g = 0, b = 0, through = 1;
  for (auto it = grounds_.rbegin(); it != grounds_.rend() && through > 0.02f; ++it) {
    if (it->order >= order || at.x < it->box.x0 || at.x > it->box.x1 || at.y < it->box.y0 || at.y > it->box.y1) continue;
    if (!it->colour) {
      if (it->alpha >= 0.5f) return std::nullopt;
      continue;
    }
    const float a = std::min(it->alpha, 1.0f) * through;
    if (what != nullptr && through == 1) *what = it->what;
    r += a * it->colour->r;
    g += a * it->colour->g;
    b += a * it->colour->b;
    through -= a;
  }
  if (through > 0.1f) return std::nullopt;
  const float shown = 1 - through;
  return engine::Color{r / shown, g / shown, b / shown, 1};
}

void Scene::LookAt(const engine::Text& text, size_t order) {
  const engine::GameObject& o = *text.gameObject();
  if (!text.enabled() || text.color().a <= 0.01f || !Seen(o)) return;
  std::string plain;
  engine::StripRichTextTags(text.text(), plain);
  if (plain.find_first_not_of(" \n\t") == std::string::npos) return;
  const std::optional<Box> own = BoxOf(o);
  if (!own || own->Empty()) return;
  // Where the drawing clips it: every mask above, and then the masks that
  // are not a list's viewport (those cut letters a reader misses).
  Box all = *own, fixed = *own;
  for (const engine::GameObject* up = o.parent(); up != nullptr; up = up->parent()) {
    const auto* mask = up->GetComponent<engine::RectMask2D>();
    if (mask == nullptr || !mask->enabled()) continue;
    const std::optional<Box> window = BoxOf(*up);
    if (!window) continue;
    all = all.Meet(*window);
    if (!ListViewport(*up)) fixed = fixed.Meet(*window);
  }
  if (all.Meet(whole_).Empty()) return;  // scrolled away or off the screen: not shown
  // The letters as the drawing lays them out: each stretch at the size its
  // tags give, grown or shrunk with the rectangle it is drawn in.
  std::optional<float> wrap;
  const engine::Rect local = o.GetComponent<engine::RectTransform>()->rect();
  if (text.horizontalOverflow() == engine::HorizontalWrapMode::Wrap) wrap = local.width;
  engine::ParseRichText(text.text(), static_cast<float>(text.fontSize()), plain_, spans_);
  const float scale = DrawnScale(*own, local);
  if (scale > 0.0f && options_.drawn_least_letter > 0.0f) {
    engine::RaiseToLeast(spans_, engine::LeastLetterSize(options_.drawn_least_letter, static_cast<float>(engine_.screen().width)) / scale);
  }
  const engine::FontFaces faces{&font_};
  engine::BreakRichLines(faces, plain_, spans_, wrap, lines_);
  const engine::Rect area{own->x0, own->y0, own->x1 - own->x0, own->y1 - own->y0};
  engine::LayoutRichLines(faces, plain_, spans_, lines_, scale, text.alignment(), area, glyphs_);
  std::optional<Box> ink;
  std::string missing;
  for (const engine::PlacedGlyph& g : glyphs_) {
    const engine::GlyphMetrics& m = g.metrics;
    if (!m.present && g.code > U' ') missing += fmt::format("{}U+{:04X}", missing.empty() ? "" : " ", static_cast<uint32_t>(g.code));
    if (m.width <= 0 || m.height <= 0) continue;
    const Box glyph{static_cast<float>(g.x + m.left), static_cast<float>(g.y + m.top - m.height),
                    static_cast<float>(g.x + m.left + m.width), static_cast<float>(g.y + m.top)};
    ink = ink ? ink->Join(glyph) : glyph;
  }
  if (!missing.empty()) Add(o, "glyph", fmt::format("\"{}\": no glyph for {}", text.text(), missing));
  if (const std::optional<float> letter = SmallestLetters(scale)) {
    // A hair's slack: the drawing's least size is exactly the reader's.
    if (*letter < options_.least_letter_height - 0.01f) {
      Add(o, "small", fmt::format("\"{}\": letters {:.0f} px high", plain, *letter));
    }
  }
  CheckWords(text, plain);
  if (!ink) return;
  if (ink->CutBy(*own, slack_)) {
    Add(o, "cut", fmt::format("\"{}\": past its own rectangle", plain));
  } else if (ink->CutBy(fixed, slack_)) {
    Add(o, "cut", fmt::format("\"{}\": cut by a mask above it", plain));
  } else if (ink->CutBy(whole_, slack_)) {
    Add(o, "cut", fmt::format("\"{}\": past the screen's edge", plain));
  }
  const Box drawn = ink->Meet(all).Meet(whole_);
  if (drawn.Empty()) return;
  shown_.push_back({&text, order, plain, *ink, drawn});
  CheckContrast(text, order, drawn, scale);
}

namespace {

float Linear(float channel) {
  return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}

float Luminance(engine::Color c) { return 0.2126f * Linear(c.r) + 0.7152f * Linear(c.g) + 0.0722f * Linear(c.b); }

// `top` with its alpha laid over the opaque `under`.
engine::Color Over(engine::Color top, engine::Color under) {
  const float a = std::clamp(top.a, 0.0f, 1.0f);
  return {top.r * a + under.r * (1 - a), top.g * a + under.g * (1 - a), top.b * a + under.b * (1 - a), 1};
}

}  // namespace

// Each stretch of the text in its colour (its tag's, or the text's) over
// what is drawn under the letters' middle; an outline around the letters
// is what they stand out against when it gives more.
void Scene::CheckContrast(const engine::Text& text, size_t order, const Box& drawn, float scale) {
  const engine::GameObject& o = *text.gameObject();
  std::string under;
  const std::optional<engine::Color> ground = GroundAt({(drawn.x0 + drawn.x1) / 2, (drawn.y0 + drawn.y1) / 2}, order, &under);
  if (!ground) return;
  const engine::Color own = engine::ShownInMaterial(text, engine::ShownInState(o, text.color()));
  const float alpha = own.a * engine::CanvasGroup::EffectiveAlpha(o);
  std::optional<engine::Color> around;
  if (const auto* outline = o.GetComponent<engine::Outline>(); outline != nullptr && outline->enabled()) {
    engine::Color c = engine::Clamped(outline->effectColor);
    c.a *= alpha;
    around = Over(c, *ground);
  }
  for (const engine::RichTextSpan& span : spans_) {
    const std::string_view words = std::string_view(plain_).substr(span.begin, span.end - span.begin);
    if (words.find_first_not_of(" \n\t") == std::string_view::npos) continue;
    engine::Color letters = span.style.color ? engine::Clamped(*span.style.color) : engine::Clamped(own);
    letters.a = (span.style.color ? letters.a : 1.0f) * alpha;
    const engine::Color seen = Over(letters, *ground);
    float ratio = ContrastRatio(seen, *ground);
    if (around) ratio = std::max(ratio, ContrastRatio(seen, *around));
    const float height = span.style.size * scale * unit_;
    const float least = height >= options_.large_letter_height ? options_.least_contrast_large : options_.least_contrast;
    if (ratio < least) {
      Add(o, "contrast", fmt::format("\"{}\": {:.2f}:1 against {} (at least {:.1f}:1)", words, ratio,
                                     under.empty() ? std::string("a plain panel") : "the box of " + under, least));
      return;
    }
  }
}

// The reader's pixels of the smallest letters a text draws: the least size
// among its stretches that show something, at the scale it is drawn.
std::optional<float> Scene::SmallestLetters(float scale) const {
  std::optional<float> least;
  for (const engine::RichTextSpan& span : spans_) {
    const std::string_view words = std::string_view(plain_).substr(span.begin, span.end - span.begin);
    if (words.find_first_not_of(" \n\t") == std::string_view::npos) continue;
    const float letter = span.style.size * scale * unit_;
    least = least ? std::min(*least, letter) : letter;
  }
  return least;
}

bool Letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool Digit(char c) { return c >= '0' && c <= '9'; }

// "null" as a word of its own, in any case.
bool HasNullWord(std::string_view s) {
  for (size_t i = 0; i + 4 <= s.size(); ++i) {
    std::string word(s.substr(i, 4));
    for (char& c : word) c = static_cast<char>(c | 0x20);
    if (word == "null" && (i == 0 || !Letter(s[i - 1])) && (i + 4 == s.size() || !Letter(s[i + 4]))) return true;
  }
  return false;
}

// A format's hole left unfilled: "{0}", "{12}".
bool HasFormatHole(std::string_view s) {
  for (size_t open = s.find('{'); open != std::string_view::npos; open = s.find('{', open + 1)) {
    size_t i = open + 1;
    while (i < s.size() && Digit(s[i])) ++i;
    if (i > open + 1 && i < s.size() && s[i] == '}') return true;
  }
  return false;
}

// The strings table's keys: capitals and digits in words joined by '_'
// ("ERROR_MATCH_TITLE"), the whole text.
bool IsStringKey(std::string_view s) {
  const size_t first = s.find_first_not_of(" \n\t");
  const size_t last = s.find_last_not_of(" \n\t");
  if (first == std::string_view::npos) return false;
  s = s.substr(first, last - first + 1);
  if (s.front() < 'A' || s.front() > 'Z' || s.back() == '_') return false;
  bool joined = false;
  for (size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    if (c == '_') {
      if (s[i - 1] == '_') return false;
      joined = true;
    } else if (!((c >= 'A' && c <= 'Z') || Digit(c))) {
      return false;
    }
  }
  return joined;
}

// A tag left in as letters: "<name>", "</name>" or "<name=value>".
std::string TagShown(std::string_view s) {
  for (size_t open = s.find('<'); open != std::string_view::npos; open = s.find('<', open + 1)) {
    size_t i = open + 1;
    if (i < s.size() && s[i] == '/') ++i;
    if (i >= s.size() || !Letter(s[i])) continue;
    while (i < s.size() && (Letter(s[i]) || Digit(s[i]))) ++i;
    if (i < s.size() && s[i] == '=') {
      while (i < s.size() && s[i] != '>' && s[i] != '<') ++i;
    }
    if (i < s.size() && s[i] == '>') return std::string(s.substr(open, i - open + 1));
  }
  return {};
}

void Scene::CheckWords(const engine::Text& text, const std::string& plain) {
  const engine::GameObject& o = *text.gameObject();
  if (plain.find("-null-") != std::string::npos || HasNullWord(plain) || HasFormatHole(plain)) {
    Add(o, "hole", fmt::format("\"{}\"", plain));
  }
  if (IsStringKey(plain)) Add(o, "raw_key", fmt::format("\"{}\"", plain));
  if (const std::string tag = TagShown(plain); !tag.empty()) Add(o, "tag", fmt::format("\"{}\" shows {}", plain, tag));
}

// A panel drawn between the two over the whole place they meet hides the
// one behind (a popup's box over the lobby's texts).
bool Scene::Covered(const ShownText& behind, const ShownText& front, const Box& meet) const {
  for (const Cover& c : covers_) {
    if (c.order > behind.order && c.order < front.order && !meet.Strays(c.box, 0)) return true;
  }
  return false;
}

// Two texts whose drawn letters meet where nothing drawn between them hides
// the one behind; a text's shadow (the same words a few pixels off) is one
// text to the reader.
void Scene::CheckOverlaps() {
  for (size_t i = 0; i < shown_.size(); ++i) {
    for (size_t j = 0; j < i; ++j) {
      const ShownText& a = shown_[i];
      const ShownText& b = shown_[j];
      const Box meet = a.shown.Meet(b.shown);
      if (meet.x1 - meet.x0 <= slack_ || meet.y1 - meet.y0 <= slack_) continue;
      if (Covered(b, a, meet)) continue;
      const float off = std::max(std::fabs(a.ink.x0 - b.ink.x0), std::fabs(a.ink.y0 - b.ink.y0));
      if (a.plain == b.plain && off <= 2 * slack_) continue;
      Add(*a.text->gameObject(), "overlap",
          fmt::format("\"{}\" over \"{}\" ({})", a.plain, b.plain, PathOf(*b.text->gameObject())));
    }
  }
}

// A screen's root is laid out in screen units; one drawn bigger or smaller
// (a scale left on it) shows its letters at the wrong size.
void Scene::CheckScreens() {
  for (const UIBase* screen : engine_.FindComponents<UIBase>(false)) {
    const engine::GameObject& o = *screen->gameObject();
    if (!engine::Canvas::IsOverlay(o) || !Seen(o)) continue;
    const auto* rect = o.GetComponent<engine::RectTransform>();
    const std::optional<Box> box = BoxOf(o);
    if (rect == nullptr || !box) continue;
    const engine::Rect local = rect->rect();
    if (local.width <= 1 || local.height <= 1) continue;
    const float sx = (box->x1 - box->x0) / local.width;
    const float sy = (box->y1 - box->y0) / local.height;
    if (std::fabs(sx - 1) > 0.02f || std::fabs(sy - 1) > 0.02f) {
      Add(o, "scale", fmt::format("drawn at {:.0f}% x {:.0f}% of its size", sx * 100, sy * 100));
    }
  }
}

// Something a reader can tell the button by: a word or a picture on it.
bool Scene::Labelled(const engine::GameObject& o) const {
  for (const engine::Text* text : o.GetComponentsInChildren<engine::Text>(false)) {
    std::string plain;
    engine::StripRichTextTags(text->text(), plain);
    if (text->enabled() && text->color().a > 0.01f && plain.find_first_not_of(" \n\t") != std::string::npos) return true;
  }
  for (const engine::Image* image : o.GetComponentsInChildren<engine::Image>(false)) {
    if (image->enabled() && image->color().a > 0.01f && !image->sprite().empty()) return true;
  }
  for (const engine::RawImage* image : o.GetComponentsInChildren<engine::RawImage>(false)) {
    if (image->enabled() && image->color().a > 0.01f && image->texture() != nullptr) return true;
  }
  return false;
}

// Words drawn over the button after it, inside its box: a row's labels laid
// over the row's button are its label.
bool Scene::WordsOver(const engine::GameObject& o, const Box& box) const {
  const auto own = drawn_at_.find(&o);
  if (own == drawn_at_.end()) return false;
  return std::any_of(shown_.begin(), shown_.end(), [&](const ShownText& t) {
    const float cx = (t.shown.x0 + t.shown.x1) / 2, cy = (t.shown.y0 + t.shown.y1) / 2;
    return t.order > own->second && cx > box.x0 && cx < box.x1 && cy > box.y0 && cy < box.y1;
  });
}

// A button drawn as a bare coloured block; one that draws nothing at all
// (a tap anywhere to go on) is no block a reader has to tell apart.
void Scene::CheckButtons() {
  for (const engine::Button* button : engine_.FindComponents<engine::Button>(false)) {
    const engine::GameObject& o = *button->gameObject();
    if (!button->enabled() || !button->interactable() || !Seen(o)) continue;
    const std::optional<Box> box = BoxOf(o);
    if (!box || box->Meet(whole_).Empty()) continue;
    bool draws = false;
    for (const engine::Graphic* g : o.GetComponentsInChildren<engine::Graphic>(false)) {
      if (g->enabled() && g->color().a > 0.01f) draws = true;
    }
    if (draws && !Labelled(o) && !WordsOver(o, *box)) Add(o, "unlabelled", "a block with no word or picture");
  }
}

std::vector<Finding> Scene::Run() {
  // Graphics in the order they are drawn, each over the ones before: what
  // the camera shows first, then the overlay canvases.
  const std::vector<engine::Graphic*> graphics = engine_.FindComponents<engine::Graphic>(false);
  size_t order = 0;
  for (const bool overlay : {false, true}) {
    for (const engine::Graphic* graphic : graphics) {
      if ((engine::Canvas::CameraFor(*graphic->gameObject(), camera_) == nullptr) != overlay) continue;
      drawn_at_.emplace(graphic->gameObject(), order);
      if (const auto* text = dynamic_cast<const engine::Text*>(graphic)) {
        LookAt(*text, order++);
      } else {
        LookAtGround(*graphic, order);
        LookAtCover(*graphic, order++);
      }
    }
  }
  CheckOverlaps();
  CheckScreens();
  CheckButtons();
  return std::move(findings_);
}

}  // namespace

std::vector<Finding> Check(const engine::Engine& engine, engine::FontFace& font, std::string_view screen,
                           const Options& options) {
  return Scene(engine, font, screen, options).Run();
}

float ContrastRatio(engine::Color a, engine::Color b) {
  const float la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

std::string Line(const Finding& f) { return fmt::format("{}\t{}\t{}\t{}", f.screen, f.path, f.rule, f.detail); }

}  // namespace readability
