/*
 * Turns a list index into the one chat cell that fits its message. ScrollCellIndex hides the old
 * cells, looks up the message by the page's key at that index and asks ChatCellRoute what to draw;
 * Show then gets the cell, sets it up and passes its height to the row. Cells are copied from
 * named templates on first need and kept for reuse, so each setup must replace what the cell
 * showed before.
 */
#include "ui/screens/social/chat/UISocial_ChatItem_Owner.h"

#include "engine/scene/Messages.h"
#include "engine/ui/LayoutElement.h"
#include "foundation/util/Util.h"
#include "social/messages/GuildMessage.h"
#include "social/messages/GuildMessageManager_Client.h"
#include "ui/screens/social/chat/ChatCellRoute.h"
#include "ui/screens/social/chat/UISocial_ChatItem_Conversation.h"
#include "ui/screens/social/chat/UISocial_ChatItem_Emoticon.h"
#include "ui/screens/social/chat/UISocial_ChatItem_JoinRequest.h"
#include "ui/screens/social/chat/UISocial_ChatItem_Notice.h"
#include "ui/screens/social/chat/UISocial_GuildPage.h"
#include "ui/screens/social/match/UISocial_ChatItem_GuildshipMatch.h"
#include "ui/screens/social/match/UISocial_ChatItem_Replay.h"
#include "ui/screens/social/match/UISocial_ChatItem_WaitingRoom.h"

void UISocial_ChatItem_Owner::RegisterMessages() {
  // A static initialiser runs once per process, so the handler is registered a single time however
  // many rows wake.
  static const bool registered = [] {
    engine::MessageRegistry::Instance().Register<UISocial_ChatItem_Owner, int>(
        "ScrollCellIndex", &UISocial_ChatItem_Owner::ScrollCellIndex);
    return true;
  }();
  (void)registered;
}

void UISocial_ChatItem_Owner::Awake() {
  RegisterMessages();
  // A copied row measures itself, not the template it came from.
  layout_element = gameObject()->GetComponent<engine::LayoutElement>();
}

int32_t UISocial_ChatItem_Owner::NameId(std::string_view name) { return Util::MakeHashCode(name); }

// The map is built at the first lookup and not again, so links added to link_datas after that are
// not found.
const UISocial_ChatItem_Owner::LinkData* UISocial_ChatItem_Owner::FindLinkData(int32_t id) {
  if (!map_built_) {
    map_built_ = true;
    for (const LinkData& link : link_datas) {
      const int32_t key = NameId(link.name);
      // emplace keeps the first entry: a second link with the same name, or a name with the same
      // hash, is logged and cannot be reached by its id.
      if (!link_data_map.emplace(key, link).second) {
        engine::LogWarning("same link data exists : key:{0} name:{1}", key, link.name);
      }
    }
  }
  auto it = link_data_map.find(id);
  return it != link_data_map.end() ? &it->second : nullptr;
}

// HideItems and shown_cell both walk this list, so a new cell kind must be added here too;
// otherwise it would stay visible when the row is reused.
std::array<UISocial_ChatItem_Base*, 9> UISocial_ChatItem_Owner::Cells() const {
  return {_item_conversation_other, _item_conversation_me, _item_notice, _item_join_request, _item_emoticon_other,
          _item_emoticon_me, _item_guildship_match, _item_waiting_room, _item_replay};
}

void UISocial_ChatItem_Owner::HideItems() {
  for (UISocial_ChatItem_Base* cell : Cells()) {
    if (cell != nullptr) cell->gameObject()->SetActive(false);
  }
}

// Returns the first active cell in the order of Cells(); that is the shown one because HideItems
// runs before a new cell is set up.
UISocial_ChatItem_Base* UISocial_ChatItem_Owner::shown_cell() const {
  for (UISocial_ChatItem_Base* cell : Cells()) {
    if (cell != nullptr && cell->gameObject()->activeSelf()) return cell;
  }
  return nullptr;
}

// Takes the slot by reference so that the copy is stored in the row's own member: the first call
// for a kind instantiates the template under this row, later calls return the same copy. A missing
// template gives null and leaves the slot empty, so the next call tries again.
template <typename T>
T* UISocial_ChatItem_Owner::Cell(T*& slot, std::string_view name) {
  if (slot != nullptr) return slot;
  T* original = FindLink<T>(name);
  if (original == nullptr) return nullptr;
  engine::GameObject* copy = engine::GameObject::Instantiate(*original->gameObject(), gameObject());
  // Awake links the copy's parts to its own before its first setup.
  copy->SetActive(true);
  slot = copy->GetComponent<T>();
  return slot;
}

void UISocial_ChatItem_Owner::SetRowHeight(float height) {
  if (layout_element != nullptr) layout_element->set_preferredHeight(height);
}

void UISocial_ChatItem_Owner::ScrollCellIndex(int idx) {
  // Comes before the checks, so that no early return leaves the previous message's cell on the
  // row.
  HideItems();
  UISocial_GuildPage* page = UISocial_GuildPage::instance();
  const auto* keys = page != nullptr ? &page->ListMessage_Key() : nullptr;
  if (keys == nullptr || idx < 0 || static_cast<size_t>(idx) >= keys->size()) {
    gameObject()->SetActive(false);
    return;
  }
  // The key list and the message store are separate, so a key may have no message; the row then
  // hides like one with an index out of range.
  const auto* found = GuildMessageManager_Client::instance().dic_guild_message().Find((*keys)[static_cast<size_t>(idx)]);
  if (found == nullptr || *found == nullptr) {
    gameObject()->SetActive(false);
    return;
  }
  const ChatCellRoute route = ChatCellRoute::Of(**found);
  if (route.row == ChatCellRoute::Row::Hidden) {
    gameObject()->SetActive(false);
    return;
  }
  // Leaves the row's active state and height as they were; only its cells are hidden.
  if (route.row == ChatCellRoute::Row::LeftEmpty) return;
  gameObject()->SetActive(true);
  Show(*found, route.template_name, route.guildship_replay);
}

void UISocial_ChatItem_Owner::Show(const std::shared_ptr<GuildMessage>& message, std::string_view name,
                                   bool guildship_replay) {
  // Stays null for a name that no branch knows, which hides the row at the end.
  UISocial_ChatItem_Base* shown = nullptr;
  if (name == "item_chatting_me" || name == "item_chatting_other") {
    const bool other = name == "item_chatting_other";
    // Own and other players' lines use the same class but separate slots, as their templates
    // differ. The name picks the slot and also the template that fills it.
    auto* cell = Cell(other ? _item_conversation_other : _item_conversation_me, name);
    if (cell != nullptr) cell->Setup(message, other);
    shown = cell;
  } else if (name == "item_chatting_emoticon_me" || name == "item_chatting_emoticon_other") {
    auto* cell = Cell(name == "item_chatting_emoticon_me" ? _item_emoticon_me : _item_emoticon_other, name);
    if (cell != nullptr) cell->Setup(message);
    shown = cell;
  } else if (name == "item_chatting_join_request") {
    auto* cell = Cell(_item_join_request, name);
    if (cell != nullptr) cell->Setup(message);
    shown = cell;
  } else if (name == "item_chatting_notice") {
    auto* cell = Cell(_item_notice, name);
    if (cell != nullptr) {
      cell->Setup(message);
      if (UISocial_GuildPage* page = UISocial_GuildPage::instance()) cell->SetupRtMask(page->rt_mask);
    }
    shown = cell;
  } else if (name == "item_chatting_join_guildship_match") {
    auto* cell = Cell(_item_guildship_match, name);
    if (cell != nullptr) {
      cell->Setup(message);
      if (UISocial_GuildPage* page = UISocial_GuildPage::instance()) cell->SetupRtMask(page->rt_mask);
    }
    shown = cell;
  } else if (name == "item_chatting_waiting_room") {
    auto* cell = Cell(_item_waiting_room, name);
    if (cell != nullptr) cell->Setup(message);
    shown = cell;
  } else if (name == "item_chatting_replay") {
    auto* cell = Cell(_item_replay, name);
    if (cell != nullptr) {
      cell->Setup(message, guildship_replay ? UISocial_ChatItem_Replay::set_type_guild_ship
                                            : UISocial_ChatItem_Replay::set_type_share);
      if (UISocial_GuildPage* page = UISocial_GuildPage::instance()) cell->SetupRtMask(page->rt_mask);
    }
    shown = cell;
  }
  // A kind whose cell is missing (no template, or not made by this client
  // yet) takes no room in the list.
  if (shown == nullptr || !shown->gameObject()->activeSelf()) {
    gameObject()->SetActive(false);
    return;
  }
  // Read last, since a cell's setup may change its height.
  SetRowHeight(shown->Height());
}
