#pragma once
// The hero a room screen takes into its match: the player's hero cards, the
// early-access heroes the player may try from the configured league on, and
// the random hero last. Each screen keeps one, rebuilt at every opening;
// drawing a choice makes it the player's current hero at once.

#include <cstdint>
#include <memory>
#include <vector>

struct CardItem;
class RefActor;
class UICardHeroEdge;
namespace engine {
class Image;
class Text;
}  // namespace engine

class RoomHeroChoice {
 public:
  // Where the screens differ: which early-access entries count as such,
  // and whether the sort index orders heroes of one unlock league.
  enum class Screen { kPrivate, kFriendRequest, kFriendConfirm };
  static constexpr const char* kRandomSprite = "icon_card_hero_random";

  explicit RoomHeroChoice(Screen screen) : screen_(screen) {}

  // The configured early-access heroes (the non-zero values of the casual
  // early-access keys), owned or not.
  static std::vector<int32_t> ConfiguredEarlyAccess();

  void Build();
  void Left();
  void Right();
  // The icon, name and edge of the choice; the player's current hero
  // becomes it.
  void Draw(engine::Image* icon, engine::Text* name, UICardHeroEdge* edge) const;
  // The chosen entry (reference id 0 for the random hero).
  std::shared_ptr<CardItem> Current() const;

  std::vector<std::shared_ptr<CardItem>> _hero_list;
  int _cur_selected = -1;
  // The private room's: every early-access id it ever listed unowned.
  std::vector<int32_t> _list_earlyaccess_hero;

 private:
  void AddEarlyAccess();
  bool IsEarlyAccess(int32_t ref_id) const;
  // Negative when `a` comes first.
  int Compare(const CardItem& a, const CardItem& b) const;

  Screen screen_;
};
