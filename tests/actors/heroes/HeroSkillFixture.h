#pragma once
// The 1v1 field of the unit-type tests with the hero classes under their own
// names: a hero on its sample row and template bound to a hero card of its
// side, its skill row patched for the test, and the skill used as the rules
// use it, in the frame's input phase before the battlefield steps.

#include <memory>
#include <vector>

#include "actors/UnitTypesFixture.h"
#include "actors/heroes/Hero_Aura.h"
#include "actors/heroes/Hero_Dudare.h"
#include "actors/heroes/Hero_Rora.h"
#include "actors/heroes/Hero_Ruziv.h"
#include "actors/heroes/Hero_Siege.h"
#include "actors/heroes/Hero_Stun.h"
#include "actors/heroes/Hero_Verodi.h"
#include "actors/heroes/Hero_Vezivoz.h"
#include "actors/spells/AuraFieldManager.h"
#include "match/cards/MatchCard_Hero.h"
#include "match/cards/MatchHeroSkill.h"
#include "refdata/actors/RefHeroSkill.h"
#include "userdata/match/BattleCardItem.h"

namespace unit_types_test {

class HeroSkillTest : public UnitTypesTest {
 protected:
  HeroSkillTest() {
    Use<Hero_Zozazo>("Hero_Zozazo");
    Use<Hero_Zoro>("Hero_Zoro");
    Use<Hero_Siege>("Hero_Siege");
    Use<Hero_Vezivoz>("Hero_Vezivoz");
    Use<Hero_Stun>("Hero_Stun");
    Use<Hero_Dudare>("Hero_Dudare");
    Use<Hero_Rora>("Hero_Rora");
    Use<Hero_Verodi>("Hero_Verodi");
    Use<Hero_Ruziv>("Hero_Ruziv");
    AuraFieldManager::instance().Reset();
  }
  ~HeroSkillTest() override {
    AuraFieldManager::instance().Reset();
    for (auto it = patched.rbegin(); it != patched.rend(); ++it) *it->first = it->second;
  }

  // A hero of sample row ref_id bound to a fresh hero card of its side.
  template <class T>
  Rowed<T>* SpawnHero(int ref_id, Vector2 pos, int team, int id, IntFloat hp = IntFloat(1000),
                      IntFloat attack = IntFloat(10), int32_t skin_id = 0) {
    const RefActor* row = RefActor::GetActor(ref_id, false);
    auto* hero = SpawnTyped<T>("Actor/" + row->actor_data, ref_id, nullptr, pos, team, id, hp, attack);
    if (hero == nullptr) return nullptr;
    hero_cards.push_back(std::make_unique<MatchCard_Hero>(&decks[team], -1, BattleCardItem(ref_id, 1, skin_id)));
    hero_cards.back()->OnSpawn();
    hero->OnHeroSpawn(hero_cards.back().get(), hp);
    // Deployed: it fights from the start.
    hero->deploy_end_frame = 0;
    hero->StartCommand_AttackMove();
    return hero;
  }

  // The hero's active row at the owner's tier, writable until the test ends.
  RefHeroSkill& SkillRow(Hero& hero) {
    auto* row = const_cast<RefHeroSkill*>(hero.skill_active()->ref_skill());
    patched.emplace_back(row, *row);
    return *row;
  }

  // The skill as the rules apply an input: the cool-down first unless the
  // hero walks first, then the skill, then the frame's battlefield step.
  void Cast(Hero& hero, Vector2 pos) {
    ++FrameTime::frame;
    if (!hero.is_need_moving_for_use_active_skill()) hero.skill_active()->UseSkill();
    hero.UseActiveSkill(pos);
    field->doStep(FrameTime::frame);
  }

  std::vector<std::unique_ptr<MatchCard_Hero>> hero_cards;
  std::vector<std::pair<RefHeroSkill*, RefHeroSkill>> patched;
};

}  // namespace unit_types_test
