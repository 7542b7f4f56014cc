// The battle's local statistics, passed on to the mission collector.

#include "match/services/MatchFactSinks.h"
#include "ui/framework/UIMatchServices.h"
#include "userdata/managers/progress/InfoCollecterClient.h"

// The collector is asked for on each call and never kept, so it may appear or go away between two
// facts. While there is none, a fact is dropped, not queued for later.
void UIBattleServices::AddInfo_DeployUnit(int ref_id, int team_type) {
  if (InfoCollecterClient* c = MatchFactSinks::Collector()) c->AddInfo_DeployUnit(ref_id, team_type);
}

void UIBattleServices::AddInfo_Killed_Unit(int ref_id, bool by_hero) {
  if (InfoCollecterClient* c = MatchFactSinks::Collector()) c->AddInfo_Killed_Unit(ref_id, by_hero);
}

void UIBattleServices::AddInfo_Hero_Deploy(int team_type) {
  if (InfoCollecterClient* c = MatchFactSinks::Collector()) c->AddInfo_Hero_Deploy(team_type);
}

void UIBattleServices::AddInfo_Hero_Attack(int team_type) {
  if (InfoCollecterClient* c = MatchFactSinks::Collector()) c->AddInfo_Hero_Attack(team_type);
}

// Reports only the attack on a hero; it does not also call AddInfo_Hero_Attack, so a caller that
// wants both counted makes both calls.
void UIBattleServices::AddInfo_Hero_AttackHero(int team_type) {
  if (InfoCollecterClient* c = MatchFactSinks::Collector()) c->AddInfo_Hero_AttackHero(team_type);
}

void UIBattleServices::AddInfo_Kill_ChallengeBoss() {
  if (InfoCollecterClient* c = MatchFactSinks::Collector()) c->AddInfo_Kill_ChallengeBoss();
}

// The kind goes on unchanged, with no range check here.
void UIBattleServices::AddInfo_CampInfo(int kind) {
  if (InfoCollecterClient* c = MatchFactSinks::Collector()) c->AddInfo_CampInfo(kind);
}

void UIBattleServices::AddInfo_MineInfo(int kind) {
  if (InfoCollecterClient* c = MatchFactSinks::Collector()) c->AddInfo_MineInfo(kind);
}

// The list is passed as a pointer without a look at it, so a null reaches the collector as null.
void UIBattleServices::AddInfo_Hero_UseSkill(int team_type, const std::vector<int>* targets) {
  if (InfoCollecterClient* c = MatchFactSinks::Collector()) c->AddInfo_Hero_UseSkill(team_type, targets);
}
