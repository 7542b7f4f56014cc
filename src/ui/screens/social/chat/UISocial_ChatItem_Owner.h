#pragma once
// A row of the guild chat's recycled list. The row holds at most one cell
// of each kind, made from the named template of its link table the first
// time a message needs it; drawing an index hides them all and shows the
// one cell that fits the message there (or hides the row, or leaves it as
// it was for a kind this client does not know). The row's height follows
// the shown cell.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/log/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace engine {
class LayoutElement;
}

class GuildMessage;
class UISocial_ChatItem_Base;
class UISocial_ChatItem_Conversation;
class UISocial_ChatItem_Emoticon;
class UISocial_ChatItem_JoinRequest;
class UISocial_ChatItem_Notice;
class UISocial_ChatItem_GuildshipMatch;
class UISocial_ChatItem_WaitingRoom;
class UISocial_ChatItem_Replay;

class UISocial_ChatItem_Owner : public engine::Component {
 public:
  struct LinkData {
    std::string name;
    engine::GameObject* data = nullptr;
  };

  engine::LayoutElement* layout_element = nullptr;
  std::vector<LinkData> link_datas;

  static void RegisterMessages();
  void Awake() override;
  void ScrollCellIndex(int idx);
  void HideItems();

  // The template of that name with its `T`, or none (a wrong kind logged).
  template <typename T>
  T* FindLink(std::string_view name) {
    const LinkData* link = FindLinkData(NameId(name));
    if (link == nullptr || link->data == nullptr) return nullptr;
    T* found = link->data->GetComponent<T>();
    if (found == nullptr) {
      engine::LogError("wrong link data type : name - {0} type - {1}  desired - {2}", link->name, "GameObject",
                       typeid(T).name());
    }
    return found;
  }
  const LinkData* FindLinkData(int32_t id);
  static int32_t NameId(std::string_view name);

  // The cell shown now, or none.
  UISocial_ChatItem_Base* shown_cell() const;

 private:
  template <typename T>
  T* Cell(T*& slot, std::string_view name);
  void SetRowHeight(float height);
  void Show(const std::shared_ptr<GuildMessage>& message, std::string_view name, bool guildship_replay);
  // Every cell kind the row may hold, made or not.
  std::array<UISocial_ChatItem_Base*, 9> Cells() const;

  UISocial_ChatItem_Conversation* _item_conversation_other = nullptr;
  UISocial_ChatItem_Conversation* _item_conversation_me = nullptr;
  UISocial_ChatItem_Notice* _item_notice = nullptr;
  UISocial_ChatItem_JoinRequest* _item_join_request = nullptr;
  UISocial_ChatItem_Emoticon* _item_emoticon_other = nullptr;
  UISocial_ChatItem_Emoticon* _item_emoticon_me = nullptr;
  UISocial_ChatItem_GuildshipMatch* _item_guildship_match = nullptr;
  UISocial_ChatItem_WaitingRoom* _item_waiting_room = nullptr;
  UISocial_ChatItem_Replay* _item_replay = nullptr;
  std::unordered_map<int32_t, LinkData> link_data_map;
  bool map_built_ = false;
};
