#include "match/session/ActorTemplates.h"

#include <fmt/format.h>

#include "actors/templates/ActorData.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "refdata/constants/ConstCodes.h"
#include "refdata/actors/RefActor.h"

bool NamesActorTemplate(const RefActor& row) { return !row.actor_data.empty(); }

ActorData* FindActorTemplate(const RefActor& row) {
  auto& templates = engine::Engine::Instance().templates();
  // Every play, preview and spawn looks its template up: the name is built
  // in one buffer kept per thread (what it holds matters only within the
  // call).
  thread_local std::string name;
  name.assign("Actor/").append(row.actor_data);
  engine::GameObject* t = templates.Find(name);
  if (t == nullptr) t = templates.Find(row.actor_data);
  return t != nullptr ? t->GetComponent<ActorData>() : nullptr;
}

namespace {

std::string MissingTemplateOf(int32_t ref_id, bool challenge_mode) {
  const RefActor* row = RefActor::GetActor(ref_id, challenge_mode);
  if (row == nullptr || !NamesActorTemplate(*row) || FindActorTemplate(*row) != nullptr) return {};
  return fmt::format("match refused : no actor template \"Actor/{}\" for card {}", row->actor_data, ref_id);
}

}  // namespace

std::string FindMissingActorTemplate(const std::vector<std::vector<BattleCardItem>>& decks, bool team_town_halls,
                                     bool challenge_mode) {
  if (team_town_halls) {
    for (int32_t hall : {Const::ActorID_3v3_TownHall_Main, Const::ActorID_3v3_TownHall_Sub}) {
      if (std::string why = MissingTemplateOf(hall, challenge_mode); !why.empty()) return why;
    }
  } else if (std::string why = MissingTemplateOf(Const::ActorID_TownHall, challenge_mode); !why.empty()) {
    return why;
  }
  // Every deck holds the mine and the camp whether its list names them or
  // not, and any member (or the computer) may build them.
  for (int32_t built_in : {Const::ActorID_Mine, Const::ActorID_Camp}) {
    if (std::string why = MissingTemplateOf(built_in, challenge_mode); !why.empty()) return why;
  }
  for (const std::vector<BattleCardItem>& deck : decks) {
    for (const BattleCardItem& item : deck) {
      if (std::string why = MissingTemplateOf(item.ref_id, challenge_mode); !why.empty()) return why;
    }
  }
  return {};
}
