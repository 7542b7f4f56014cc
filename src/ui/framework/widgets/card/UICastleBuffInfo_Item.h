#pragma once
// A row listing the cards a player gets access to at a step of progression
// (a league, a castle level), in up to three lines of six cards, the third
// taking the rest. Heroes are not listed. Cards come from the shared object
// cache and go back to it when the row is rebuilt.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine
class RefActor;
class RefCastleLevel;
class UICard;
struct CardItem;

class UICastleBuffInfo_Item : public engine::Component {
 public:
  static constexpr int kCardsPerLine = 6;
  static constexpr int kCacheType = 0;

  engine::Transform* card_layer = nullptr;
  engine::Transform* contents_root = nullptr;
  engine::Transform* card_layer2 = nullptr;
  engine::Transform* contents_root2 = nullptr;
  engine::Transform* card_layer3 = nullptr;
  engine::Transform* contents_root3 = nullptr;
  UICard* source_card = nullptr;
  engine::Text* txt_levelTitle = nullptr;
  std::vector<engine::Text*> txt_buffVal;
  engine::Transform* root_cardUnlockInfo = nullptr;
  int castleLevel = 0;
  std::vector<UICard*> items;
  // The player's own card of an id; the player's collection when unset.
  std::function<std::shared_ptr<CardItem>(int32_t ref_id)> find_card;

  void Awake() override;
  int CastleLevel() const { return castleLevel; }
  void Setup(const RefCastleLevel& refCastleLv, const std::vector<const RefActor*>& leveledActors);
  void Setup(const std::vector<const RefActor*>& leveledActors);
  void BuildCards(const std::vector<const RefActor*>& leveledActors);
  UICard* CreateNewCard(engine::Transform& contentRoot);
  void ReleaseCard(UICard& card);
  void RemoveAll();
  void ShowCardLayer1(const std::vector<std::shared_ptr<CardItem>>& cards, int count);
  void ShowCardLayer2(const std::vector<std::shared_ptr<CardItem>>& cards, int startIndex, int count);
  void ShowCardLayer3(const std::vector<std::shared_ptr<CardItem>>& cards, int startIndex, int count);
  void RefreshActiveState();
  void RefreshLeagueUnlockState();

 private:
  std::shared_ptr<CardItem> FindCard(int32_t ref_id) const;
  void ShowCardLayer(engine::Transform* layer, engine::Transform* root,
                     const std::vector<std::shared_ptr<CardItem>>& cards, int startIndex, int count);
};
