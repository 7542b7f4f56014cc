#pragma once
// Actors outside any field for the rules' tests: a row of their own, an
// owner, a cell, hit points and a domination range chosen by the test.

#include <memory>

#include "actors/BaseActor.h"
#include "actors/buildings/Building.h"
#include "refdata/actors/RefActor.h"

namespace match_test {

template <class Base>
class RuleActor : public Base {
 public:
  // `type`: 1 building, 2 unit, 3 hero, 4 spell.
  RuleActor& Set(int32_t ref_id, int32_t type, MatchBrain* owner = nullptr, int32_t team = 0) {
    row_ = std::make_unique<RefActor>();
    row_->id = ref_id;
    row_->type = type;
    this->_ref_data = row_.get();
    this->_owner_brain = owner;
    this->_team_type = team;
    this->_hp = IntFloat(100);
    return *this;
  }
  RuleActor& At(int32_t x, int32_t y) {
    this->_cell_position = IntVector2(x, y);
    return *this;
  }
  RuleActor& Hp(IntFloat hp) {
    this->_hp = hp;
    return *this;
  }
  RuleActor& Range(IntFloat r) {
    range_ = r;
    return *this;
  }
  // Buildings only: frames of activation left.
  RuleActor& Activating(int frames) {
    this->_remain_activate_frame = frames;
    return *this;
  }
  IntFloat domination_range() const override { return range_; }

 private:
  std::unique_ptr<RefActor> row_;
  IntFloat range_;
};

using RuleBuilding = RuleActor<Building>;
using RuleUnit = RuleActor<BaseActor>;

}  // namespace match_test
