// Bookmarks: the owned cards' flags and the random cards' list, saved
// together as one text ("101:205", or ":-11" when only a random card is
// marked) in the device-wide preferences.
#include <charconv>
#include <string>
#include <string_view>

#include "engine/animation/Animator.h"
#include "engine/NameHash.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "refdata/actors/RefActor.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/constants/ConstKeys.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/widgets/icons/Others_IconsData_Manager.h"
#include "ui/screens/collection/CollectionLook.h"
#include "ui/screens/collection/deck/UIDeck.h"
#include "ui/screens/collection/detail/CardViewHooks.h"
#include "ui/screens/collection/detail/UICardInfo.h"
#include "userdata/LocalPref.h"
#include "userdata/UserDataManager.h"
#include "userdata/cards/CardItem.h"

namespace {

constexpr int32_t kTypeRandom = 100;
constexpr int32_t kFrameMarked = 7;
constexpr int32_t kFrameUnmarked = 6;

// Both ends count: -12, -11 and -10 pass, -13 and -9 do not.
bool IsRandomId(int32_t id) { return id >= -12 && id <= -10; }

// One item of the text as a whole number; none for anything else (an item
// a damaged text holds is skipped, not fatal).
std::optional<int32_t> ParseItem(std::string_view text) {
  int32_t v = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), v);
  // Parsing stops at the first character that is not a digit, so "12a" yields 12 without an error;
  // only the check of the end position rejects it. A number too large for 32 bits is reported as
  // an error.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return v;
}

void Trigger(engine::Image* mark, std::string_view trigger) {
  if (mark == nullptr) return;
  if (auto* animator = mark->gameObject()->GetComponent<engine::Animator>()) animator->SetTrigger(engine::NameHash(trigger));
}

}  // namespace

// Only ever sets flags and adds ids; a mark that is absent from the text is not cleared on a card
// that already has it.
void UICardInfo::InitUserData() {
  const std::string text = LocalPref::getString(Const::PrefID_CardBookmarkList, "");
  size_t start = 0;
  // For ":-11" the first pass finds an empty item and skips it, the second reads -11, and `start`
  // then lies past the end. An empty text takes one pass and changes nothing.
  while (start <= text.size()) {
    size_t end = text.find(':', start);
    if (end == std::string::npos) end = text.size();
    // A view into `text`, valid because the string stays unchanged for the whole loop.
    const std::string_view part(text.data() + start, end - start);
    start = end + 1;
    if (part.empty()) continue;
    const std::optional<int32_t> id = ParseItem(part);
    if (!id) {
      engine::LogWarning("bookmark item skipped : {0}", part);
      continue;
    }
    if (UserDataManager::is_instance_created()) {
      if (std::shared_ptr<CardItem> card = UserDataManager::instance().FindCard(*id)) card->book_mark = true;
    }
    // The search keeps each random id in the list once, even if the text repeats it or this runs
    // again.
    if (IsRandomId(*id) && std::find(_list_bookmark_random.begin(), _list_bookmark_random.end(), *id) == _list_bookmark_random.end()) {
      _list_bookmark_random.push_back(*id);
    }
  }
}

void UICardInfo::OnBtnBookMark() {
  CollectionLook::Sound(Const::UISound_Default_Cute_Touch);
  // The sound has already played, so a tap is heard even when the tutorial or a missing card stops
  // it here.
  if (CardViewHooks::TutorialRemains() || cur_selected_item_ == nullptr) return;
  CardItem& card = *cur_selected_item_;
  card.book_mark = !card.book_mark;
  RefreshBookmarkState(true);
  const RefActor* row = card.ref_data();
  // The flag alone is not enough for a random card: SaveBookmarks takes those from the list, so
  // the list must follow the flag before the save. A card without a reference row changes only its
  // flag.
  if (row != nullptr && row->type == kTypeRandom) {
    auto it = std::find(_list_bookmark_random.begin(), _list_bookmark_random.end(), card.ref_id);
    if (card.book_mark && it == _list_bookmark_random.end()) _list_bookmark_random.push_back(card.ref_id);
    if (!card.book_mark && it != _list_bookmark_random.end()) _list_bookmark_random.erase(it);
  }
  SaveBookmarks();
}

void UICardInfo::SaveBookmarks() {
  std::string text;
  if (UserDataManager::is_instance_created()) {
    for (const std::shared_ptr<CardItem>& owned : UserDataManager::instance().card_list()) {
      if (!owned->book_mark) continue;
      if (!text.empty()) text += ":";
      text += std::to_string(owned->ref_id);
    }
  }
  // Each random id brings its own separator, even as the first item. Owned 101 and 205 with random
  // -11 give "101:205:-11"; with no owned card marked the result is ":-11", whose empty first item
  // InitUserData skips.
  for (int32_t id : _list_bookmark_random) text += ":" + std::to_string(id);
  LocalPref::setString(Const::PrefID_CardBookmarkList, text);
  if (UIDeck* deck = UIDeck::instance()) deck->ResetRevision();
}

// `animation` matters only for an unmarked card: true plays the "uncheck" trigger and leaves the
// mark object active, false hides it at once. OnBtnBookMark passes true because the player has
// just toggled it.
void UICardInfo::RefreshBookmarkState(bool animation) {
  const bool marked = cur_selected_item_ != nullptr && cur_selected_item_->book_mark;
  const Others_IconsData_Manager* icons = Others_IconsData_Manager::instance();
  if (frame_bookmark != nullptr && icons != nullptr) {
    frame_bookmark->set_sprite(CollectionLook::SpriteName(icons->GetBtnFrame(marked ? kFrameMarked : kFrameUnmarked)));
  }
  if (txt_btn_bookmark != nullptr) {
    // The label names what the next tap will do, so a marked card shows the "off" text.
    txt_btn_bookmark->set_text(StringManager::FindUIString(marked ? "CARD_BOOKMARK_OFF" : "CARD_BOOKMARK_ON"));
  }
  // The mark is activated before its trigger, since it may have been hidden by an earlier unmarked
  // card.
  if (marked) {
    if (unit_bookmark != nullptr) unit_bookmark->gameObject()->SetActive(true);
    Trigger(unit_bookmark, "check");
  } else if (animation) {
    Trigger(unit_bookmark, "uncheck");
  } else if (unit_bookmark != nullptr) {
    unit_bookmark->gameObject()->SetActive(false);
  }
}
