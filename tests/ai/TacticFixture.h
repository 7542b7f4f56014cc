#pragma once
// A started match against the computer for the tactics: cards put straight
// into either deck, reference rows edited for one test, the match frame
// set by hand, and field actors the computer's picture files.

#include <memory>

#include "ai/AIFixture.h"
#include "ai/analysis/AIFieldStatus.h"
#include "match/cards/MatchCard_Hero.h"
#include "refdata/actors/RefActor.h"
#include "refdata/RefDataManager.h"
#include "refdata/actors/RefHero.h"

namespace ai_test {

// Changes a sample reference row for the lifetime of the edit.
class RowEdit {
 public:
  explicit RowEdit(int32_t id)
      : row_(const_cast<RefActor*>(RefDataManager::GetRefData<RefActor>(id))), saved_(*row_) {}
  ~RowEdit() { static_cast<RefActorColumns&>(*row_) = saved_; }
  RowEdit(const RowEdit&) = delete;
  RowEdit& operator=(const RowEdit&) = delete;
  RefActor* operator->() const { return row_; }

 private:
  RefActor* row_;
  RefActorColumns saved_;
};

class TacticFixture : public AIFixture {
 public:
  void SetUp() override {
    AIFixture::SetUp();
    StartAI();
    status_ = &ai_->ai_field_status();
    FrameTime::frame = 100;
  }

  // A card in a slot of a deck, unlocked unless asked otherwise.
  static MatchCard* Card(MatchBrain* brain, int32_t slot, int32_t ref_id, bool unlocked = true) {
    MatchCardDeck* deck = brain->card_deck();
    MatchCard* card = deck->AddDeck(slot, BattleCardItem(ref_id, 1, 0), false);
    if (card != nullptr && unlocked) {
      card->set_unlock_remain_frame(0);
      deck->doStep();
    }
    return card;
  }
  MatchCard* AICard(int32_t slot, int32_t ref_id, bool unlocked = true) { return Card(ai_, slot, ref_id, unlocked); }
  MatchCard* PlayerCard(int32_t slot, int32_t ref_id, bool unlocked = true) {
    return Card(m().player(), slot, ref_id, unlocked);
  }

  // The centre of analysis cell (x, y) as a field position.
  Vector2 Centre(int32_t x, int32_t y) { return status_->GetCell(x, y)->pos(); }
  // An enemy unit the computer sees: it attacks a building of the computer's.
  TestUnit* Attacker(Vector2 pos, MatchCard* card) {
    if (target_ == nullptr) target_ = Put<TestBuilding>(Row(5900, 1), Centre(1, 3), AICardForBuilding());
    auto* unit = Put(Row(5901 + ids_, 2, 20), pos, card);
    unit->set_attack_power(IntFloat(5));
    unit->set_attack_target(target_);
    return unit;
  }
  MatchCard* AICardForBuilding() { return ai_->card_deck()->builtin_cards()[1].get(); }
  // A mine of the computer's (or of the human's) at a field position.
  TestMine* MineAt(Vector2 pos, bool computer = true) {
    MatchBrain* owner = computer ? static_cast<MatchBrain*>(ai_) : m().player();
    return Put<TestMine>(RefDataManager::GetRefData<RefActor>(3), pos, owner->card_deck()->builtin_cards()[0].get());
  }
  // Both pictures change, as between two refreshes.
  void NewPictures() {
    status_->Process();
    ++m().match_fog().revision;
  }

  // Puts the computer's hero card back on the deck with that share of its
  // hit points.
  void SetHeroHp(double ratio) {
    MatchCard_Hero* hero = ai_->hero();
    IntFloat max = hero->CalcHp();
    IntFloat refill = hero->ref_hero() != nullptr ? hero->ref_hero()->refill_hp_ratio_at_return : IntFloat::zero;
    hero->OnHeroReturn(IntFloat(ratio) * max - max * refill);
  }

  AIFieldStatus* status_ = nullptr;
  TestBuilding* target_ = nullptr;
};

}  // namespace ai_test
