#pragma once
// The stat rows of a card, as far as the castle screens need them until the
// card views exist: it remembers which card and which kind of rows it was
// asked for and writes one line naming them.

#include <cstdint>

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

struct CardItem;

class UICardStat : public engine::Component {
 public:
  enum class Kind { None, Card, MatchSkill, HeroSkill };

  engine::GameObject* stat_source = nullptr;
  engine::Text* txt_summary = nullptr;

  // A copy writes into its own parts.
  void Awake() override;
  void Setup(const CardItem& card);
  void SetupMatchSkill(const CardItem& card);
  void SetupHeroSkill(const CardItem& card);

  Kind kind() const { return kind_; }
  int32_t ref_id() const { return ref_id_; }
  int32_t level() const { return level_; }

 private:
  void Record(Kind kind, const CardItem& card);

  Kind kind_ = Kind::None;
  int32_t ref_id_ = 0;
  int32_t level_ = 0;
};
