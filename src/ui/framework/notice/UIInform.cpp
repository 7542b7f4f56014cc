/*
 * Shows notices by taking a copy of a template, filling it, and registering it under a key that
 * the filling step sets. Most requests first look for their key and, when it is on screen, replay
 * that item instead of taking another. An item ends through its own end handler, which calls back
 * here to leave the registry before the copy is returned to the cache. Because the registry holds
 * plain pointers, an item must leave it before it is handed back, or the map must be cleared along
 * with it.
 */
#include "ui/framework/ReplyText.h"
#include "ui/framework/notice/UIInform.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectCache.h"
#include "engine/log/Log.h"
#include "net/http/MsgPackMessage.h"
#include "net/constants/NetConst.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/notice/UIInform_Item.h"
#include "ui/framework/sound/SoundControl.h"
#include "userdata/ErrorCodeParam.h"

namespace {
constexpr engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
const std::string kNone;
}  // namespace

// Registers the end message before any notice can play, then switches off the templates, which are
// children of the layer and would otherwise count as active notices. Templates that are not set
// are skipped.
void UIInform::InitSingleton() {
  UISingleton<UIInform>::InitSingleton();
  UIInform_Item::RegisterMessages();
  for (UIInform_Item* source : {source_single, source_single2, source_multi, source_noti, source_count,
                                source_sudden_death, source_realtime_notice}) {
    if (source != nullptr) source->gameObject()->SetActive(false);
  }
  gameObject()->SetActive(true);
}

// Hands items straight to the cache without their end handler, so the map has to be cleared here
// as a whole; a pointer left behind would be restarted by the next request with its key.
void UIInform::PrepareBattle() {
  UISingleton<UIInform>::PrepareBattle();
  // Every active notice, registered or not: none may outlive the start.
  for (UIInform_Item* item : ActiveItems()) GameObjectCache::Delete(engine::Ref<engine::Transform>(&item->transform()));
  _item_map.clear();
  gameObject()->SetActive(true);
}

// Looks at direct children only. The list is returned by value, so callers can hand items back
// while walking it without disturbing the walk.
std::vector<UIInform_Item*> UIInform::ActiveItems() {
  scratch_.clear();
  for (int i = 0; i < gameObject()->childCount(); ++i) {
    engine::GameObject* child = gameObject()->GetChild(i);
    if (!child->activeSelf()) continue;
    if (auto* item = child->GetComponent<UIInform_Item>(); item != nullptr && item->enabled()) scratch_.push_back(item);
  }
  return scratch_;
}

// An unknown type gives an empty sprite name rather than failing: with two sprites, type 2 is
// already out of range.
const std::string& UIInform::TypeSprite(int type) const {
  return type >= 0 && type < static_cast<int>(type_sprites.size()) ? type_sprites[static_cast<size_t>(type)] : kNone;
}

// Null, unlike the empty name for a type, tells the item to hide its title icon.
const std::string* UIInform::InformSprite(int inform) const {
  if (inform < 0 || inform >= static_cast<int>(inform_sprites.size())) return nullptr;
  return &inform_sprites[static_cast<size_t>(inform)];
}

// Single calls this before looking for a shown notice, so a repeated warning sounds again even
// though no new item appears.
void UIInform::AlertFor(int type) {
  if (type != Type_Warn) return;
  if (SoundControl* sound = SoundControl::instance()) sound->PlayUISound(Const::UISound_Default_Alert, 1);
}

// Only the animation starts over; icon, text and colour stay as first shown. If "Saved" is up as
// info and is asked for again as a warning, it keeps its info look.
bool UIInform::RestartShown(const std::string& key) {
  auto found = _item_map.find(key);
  if (found == _item_map.end()) return false;
  gameObject()->SetAsLastSibling();
  found->second->Restart();
  return true;
}

// Gives null when the template is not set, and the callers then show nothing.
UIInform_Item* UIInform::Take(const UIInform_Item* source) {
  if (source == nullptr) return nullptr;
  UIInform_Item* item = GameObjectCache::Make(*source, &transform(), 1);
  // A fresh copy keeps the template's world position as its local one; put
  // it where the template sits under the layer.
  item->transform().SetLocalPosition(source->transform().localPosition());
  return item;
}

// A notice shows over every screen, a popup screen opened after the layer
// was made (and so drawn after it) too.
void UIInform::Register(UIInform_Item& item) {
  gameObject()->SetAsLastSibling();
  // A newer item replaces an older one under the same key; the older one plays on unregistered.
  // The key must already be set, so registering comes after Setup.
  _item_map.insert_or_assign(item.text_key(), &item);
}

UIInform_Item* UIInform::Find(const std::string& key) const {
  auto found = _item_map.find(key);
  return found != _item_map.end() ? found->second : nullptr;
}

void UIInform::Single(int type, const std::string& str, engine::Color clr_title) {
  AlertFor(type);
  if (RestartShown(str)) return;
  UIInform_Item* item = Take(source_single);
  if (item == nullptr) return;
  item->Setup(TypeSprite(type), str, clr_title);
  Register(*item);
}

// Both looks share the text as key, so the same words asked for in the second look restart a
// notice already up in the first.
void UIInform::Single(int type, const std::string& str, bool single2) {
  AlertFor(type);
  if (RestartShown(str)) return;
  UIInform_Item* item = Take(single2 ? source_single2 : source_single);
  if (item == nullptr) return;
  item->Setup(TypeSprite(type), str, type == Type_Warn ? warn_color_title : info_color_title);
  Register(*item);
}

// The key is the title here, but the first description line in the overload with a description.
void UIInform::Noti(int type, int inform, const std::string& title) {
  (void)inform;
  if (RestartShown(title)) return;
  UIInform_Item* item = Take(source_noti);
  if (item == nullptr) return;
  item->Setup(TypeSprite(type), title, type == Type_Warn ? warn_color_title : info_color_title);
  Register(*item);
}

void UIInform::Noti(int type, int inform, const std::string& title, const std::string& desc1) {
  if (RestartShown(desc1)) return;
  UIInform_Item* item = Take(source_noti);
  if (item == nullptr) return;
  // A reused copy may still carry a key, and Setup leaves the key "count" alone, so it is emptied
  // to let the description become the key.
  item->set_text_key({});
  item->Setup(TypeSprite(type), InformSprite(inform), title, desc1, kNone,
              type == Type_Warn ? warn_color_desc : info_color_desc);
  Register(*item);
}

void UIInform::Multi(int type, int inform, const std::string& title, const std::string& desc1,
                     const std::string& desc2) {
  // Notices are matched by first description line alone: the same line under another title
  // restarts the one on screen.
  if (RestartShown(desc1)) return;
  UIInform_Item* item = Take(source_multi);
  if (item == nullptr) return;
  item->set_text_key({});
  item->Setup(TypeSprite(type), InformSprite(inform), title, desc1, desc2,
              type == Type_Warn ? warn_color_desc : info_color_desc);
  Register(*item);
}

void UIInform::Count(int type, int inform, const std::string& title) {
  const engine::Color color = type == Type_Warn ? warn_color_desc : kWhite;
  // A running count is refilled before it restarts, so going from "3" to "2" changes the words in
  // the same item.
  if (auto found = _item_map.find(UIInform_Item::kCountKey); found != _item_map.end()) {
    found->second->Setup(TypeSprite(type), InformSprite(inform), title, kNone, kNone, color);
    found->second->Restart();
    return;
  }
  UIInform_Item* item = Take(source_count);
  if (item == nullptr) return;
  // Set before Setup, which would otherwise take the empty description as the key.
  item->set_text_key(UIInform_Item::kCountKey);
  item->Setup(TypeSprite(type), InformSprite(inform), title, kNone, kNone, color);
  Register(*item);
}

// Does not look for one already shown: a second call adds another item, which takes over the key.
void UIInform::SuddenDeath() {
  UIInform_Item* item = Take(source_sudden_death);
  if (item == nullptr) return;
  item->SetupSuddenDeath();
  Register(*item);
}

void UIInform::Notice(int type, const std::string& str_desc) {
  UIInform_Item* item = Take(source_realtime_notice);
  if (item == nullptr) return;
  item->Setup(TypeSprite(type), str_desc, kWhite);
  Register(*item);
}

void UIInform::SingleErrorMsg(const std::shared_ptr<MsgPackMessage>& reply) {
  if (reply == nullptr) return;
  std::string text = StringManager::FindUIString(ReplyText::ErrorMessage(reply));
  std::shared_ptr<ErrorCodeParam> params;
  // Unreadable parameters are logged and the message still shows, without its values filled in.
  if (const MsgPackValue* value = reply->get(NetConst::Message_ErrorParams)) {
    try {
      params = value->AsRecord<ErrorCodeParam>();
    } catch (const std::exception& e) {
      engine::LogError("error_params unreadable : {0}", e.what());
    }
  }
  if (params != nullptr && params->param_count() > 0) {
    // Builds the list of values that is read on the next line, so it has to run first.
    params->SetupErrorString();
    const std::vector<std::string>& values = params->list_error_msg();
    // A place without a value stays as written: the text comes from outside.
    if (!values.empty()) text = StringManager::Format(text, values);
  }
  Single(Type_Warn, text, false);
}

// The lookup uses the item's present key, so that key must not change while the item is
// registered. The pointer check keeps the first of two sudden-death notices from removing the
// second.
void UIInform::OnDeleteItem(UIInform_Item& item) {
  auto found = _item_map.find(item.text_key());
  if (found != _item_map.end() && found->second == &item) _item_map.erase(found);
}

// Goes through each item's end handler, so every one also takes itself out of the registry.
void UIInform::RemoveAllActivateItem() {
  for (UIInform_Item* item : ActiveItems()) item->OnEnd();
}
