#pragma once
// The map a room screen's match is played on, from the one map list the
// bot-training screen also uses: the playable maps of the player's league,
// then map 1 when there is more than one. The list is taken at the first
// opening and kept; the choice goes back to the first map at each opening.

#include <array>
#include <cstdint>
#include <vector>

class RefMatchMap;
namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class RoomMapChoice {
 public:
  using MapList = std::vector<RefMatchMap*>;
  static constexpr int32_t kAnyMap = 1;

  // The bot-training screen's list (through the room hooks; without it a
  // list of the same maps kept here), filled the first time it is asked for.
  static MapList& SelectMapList();
  // Empties the shared list (a new account, tests).
  static void ClearSelectMapList();

  engine::Image* img_map = nullptr;
  engine::Text* txt_map_name = nullptr;
  engine::GameObject* btn_map_info = nullptr;
  std::array<engine::GameObject*, 2> btn_select_map{};

  // At each opening: the list taken once, the first map drawn.
  void Open();
  void Left();
  void Right();
  void UpdateMapInfo();
  // A second press closes the tooltip the first opened.
  void OnBtnPointerDown() const;
  const RefMatchMap* Current() const;

  MapList* _ref_match_map = nullptr;
  int _cur_selected_map = 0;
};
