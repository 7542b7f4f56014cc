/*
 * Fills one notice copy with text, icons and colour, and ends it when its clip is over. On waking,
 * the copy swaps part pointers that lead into its template for its own parts. A Setup call then
 * writes the content and sets the key the layer registers it under, and the end handler
 * unregisters the item and returns it to the cache. Copies are reused, so Setup has to overwrite
 * what an earlier notice left, and parts a template lacks are null and skipped.
 */
#include "ui/framework/notice/UIInform_Item.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectCache.h"
#include "engine/scene/Messages.h"
#include "engine/animation/Animator.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Text.h"
#include "foundation/util/Utf16.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/notice/UIInform.h"
#include "ui/framework/popup/PartLink.h"
#include "ui/framework/widgets/layout/QContentSizeFitter.h"

namespace {

// Works through the node's game object, as a transform is found again by its object's name; null
// when the copy has no such node.
engine::Transform* OwnNode(engine::Transform* node, engine::GameObject& self) {
  if (node == nullptr) return nullptr;
  engine::GameObject* own = PartLink::OwnObject(node->gameObject(), self);
  return own != nullptr ? &own->transform() : nullptr;
}

void SetNodeActive(engine::Transform* node, bool active) {
  if (node != nullptr) node->gameObject()->SetActive(active);
}

}  // namespace

// The static initializer runs once, so both the layer's setup and each item's Awake can call this
// freely.
void UIInform_Item::RegisterMessages() {
  static const bool registered = [] {
    engine::MessageRegistry::Instance().Register<UIInform_Item>("OnEnd", &UIInform_Item::OnEnd);
    return true;
  }();
  (void)registered;
}

// A part already inside this object's tree is kept, so running this on an item with its own parts
// changes nothing.
void UIInform_Item::Awake() {
  RegisterMessages();
  engine::GameObject& self = *gameObject();
  tr_type_icon = OwnNode(tr_type_icon, self);
  type_icon = PartLink::Own(type_icon, self);
  text = PartLink::Own(text, self);
  internal_text = PartLink::Own(internal_text, self);
  tr_desc1 = OwnNode(tr_desc1, self);
  tr_type_icon2 = OwnNode(tr_type_icon2, self);
  type_icon2 = PartLink::Own(type_icon2, self);
  text2 = PartLink::Own(text2, self);
  internal_text2 = PartLink::Own(internal_text2, self);
  tr_desc2 = OwnNode(tr_desc2, self);
  tr_type_icon3 = OwnNode(tr_type_icon3, self);
  type_icon3 = PartLink::Own(type_icon3, self);
  text3 = PartLink::Own(text3, self);
  internal_text3 = PartLink::Own(internal_text3, self);
  size_fitter = PartLink::Own(size_fitter, self);
  text_size = PartLink::Own(text_size, self);
  // Dropped so that Init fetches the animator on this object instead of keeping one carried over
  // from the template.
  _animator = nullptr;
}

void UIInform_Item::Init() {
  if (_animator == nullptr) _animator = gameObject()->GetComponent<engine::Animator>();
}

// Gives a notice its full showing time again. Without an animator nothing happens.
void UIInform_Item::Restart() {
  Init();
  if (_animator == nullptr) return;
  _animator->Rebind();
  _animator->Play(kCountingState);
}

// Runs from the clip's end event and also when the layer removes its active notices.
void UIInform_Item::OnEnd() {
  // Leave the registry first: handing the object back deactivates it.
  if (UIInform* layer = UIInform::instance()) layer->OnDeleteItem(*this);
  GameObjectCache::Delete(engine::Ref<engine::Transform>(&transform()));
}

// Here the inner text is the description, not a second copy of the title. The key is fixed rather
// than taken from the words, so it does not depend on the language.
void UIInform_Item::SetupSuddenDeath() {
  Init();
  if (text != nullptr) text->set_text(StringManager::FindUIString("ALARM_SUDDEN_DEATH_TITLE"));
  if (internal_text != nullptr) internal_text->set_text(StringManager::FindUIString("ALARM_SUDDEN_DEATH_DESC"));
  _text_key = kSuddenDeathKey;
}

// The type sprite goes on the main icon here, while the longer Setup puts it on the description
// lines and gives the main icon the inform sprite.
void UIInform_Item::Setup(const std::string& sprite_type, const std::string& str, engine::Color color) {
  Init();
  if (type_icon != nullptr) type_icon->set_sprite(sprite_type);
  // Set before the early returns below, so the item can be registered under its text whichever
  // branch runs.
  _text_key = str;
  if (!is_inform_noti) {
    if (text != nullptr) {
      text->set_text(str);
      text->set_color(color);
    }
    if (internal_text != nullptr) internal_text->set_text(str);
    return;
  }
  if (internal_text == nullptr) return;
  internal_text->set_text(str);
  internal_text->set_color(color);
  FitInformText(str);
}

// Needs internal_text to be set; both callers check it. Length is counted in UTF-16 units, so a
// character outside the basic plane counts as two. With the limit at 33, 32 units keep their
// natural size and 33 are wrapped.
void UIInform_Item::FitInformText(const std::string& str) {
  const bool natural = static_cast<int>(Utf16::ToUtf16(str).size()) < length_limit;
  if (natural) {
    // Short texts keep their size and the box grows around them.
    if (size_fitter != nullptr) size_fitter->set_enabled(true);
    // Size, best fit and overflow are all set again because an earlier long text may have left
    // this copy wrapping and shrinking.
    internal_text->set_fontSize(25);
    internal_text->set_resizeTextForBestFit(false);
    internal_text->set_horizontalOverflow(engine::HorizontalWrapMode::Overflow);
    internal_text->set_verticalOverflow(engine::VerticalWrapMode::Overflow);
    return;
  }
  // Long texts wrap in a fixed-width box and shrink to fit it.
  if (size_fitter != nullptr) size_fitter->set_enabled(false);
  // The fitter is off by now; left on, it could put the width back to what the text prefers. The
  // height stays as it was.
  if (text_size != nullptr) text_size->SetSize({340.0f, text_size->size().y});
  internal_text->set_resizeTextForBestFit(true);
  // The same 25 as for short texts, so a long text can shrink but never shows larger than a short
  // one.
  internal_text->set_resizeTextMaxSize(25);
  internal_text->set_horizontalOverflow(engine::HorizontalWrapMode::Wrap);
  internal_text->set_verticalOverflow(engine::VerticalWrapMode::Truncate);
}

// An empty string hides the whole row and leaves its old text in place, unseen; the next non-empty
// string turns the row on again before writing it.
void UIInform_Item::ShowLine(engine::Transform* node, engine::Text* line, engine::Text* twin, engine::Image* icon,
                             const std::string& sprite, const std::string& str) {
  if (str.empty()) {
    SetNodeActive(node, false);
    return;
  }
  SetNodeActive(node, true);
  if (line != nullptr) line->set_text(str);
  if (twin != nullptr) twin->set_text(str);
  if (icon != nullptr) icon->set_sprite(sprite);
}

void UIInform_Item::Setup(const std::string& sprite_type, const std::string* sprite_inform, const std::string& title,
                          const std::string& desc1, const std::string& desc2, engine::Color color) {
  Init();
  if (type_icon != nullptr) {
    // Set both ways, since a reused copy may have had its icon hidden by a notice without an
    // inform sprite.
    type_icon->gameObject()->SetActive(sprite_inform != nullptr);
    if (sprite_inform != nullptr) type_icon->set_sprite(*sprite_inform);
  }
  if (is_inform_noti && internal_text != nullptr) {
    // A template that lays its text out in the inner text shows the title
    // there alone, fitted as a one-line notice's: both would draw it twice.
    if (text != nullptr) text->set_text({});
    internal_text->set_text(title);
    internal_text->set_color(color);
    FitInformText(title);
  } else {
    if (text != nullptr) {
      text->set_text(title);
      text->set_color(color);
    }
    if (internal_text != nullptr) internal_text->set_text(title);
  }
  ShowLine(tr_desc1, text2, internal_text2, type_icon2, sprite_type, desc1);
  ShowLine(tr_desc2, text3, internal_text3, type_icon3, sprite_type, desc2);
  // The layer looks up the first description line before taking a copy, so the key must be that
  // same line: title "Upgrade" with line "Castle" is keyed "Castle". A count has no description
  // and keeps its fixed key.
  if (_text_key != kCountKey) _text_key = desc1;
}
