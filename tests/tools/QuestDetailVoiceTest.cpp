// The quest detail in the assembled client: opening a quest about a unit
// walking in the castle plays that castle actor's deploy voice, with no
// need of the unit's template.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "actors/templates/ActorData.h"
#include "actors/units/Character.h"
#include "engine/assets/TemplateCatalogue.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "refdata/RefDataManager.h"
#include "refdata/actors/RefActor.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/quests/RefQuest.h"
#include "tools/LobbyFixture.h"
#include "ui/castle/Castle.h"
#include "ui/framework/sound/SoundControl.h"
#include "ui/screens/lobby/UIMenuPage.h"
#include "ui/screens/quests/detail/UIQuestInfoDetail_2.h"
#include "userdata/managers/cosmetics/SkinManager_Client.h"
#include "userdata/quests/UserQuest.h"

namespace clienttest {
namespace {

class QuestDetailVoiceTest : public LobbyClientTest {};

TEST_F(QuestDetailVoiceTest, AQuestAboutACastleUnitPlaysThatActorsDeployVoice) {
  EnterLobby(0);
  Castle& castle = *Castle::instance();
  UIMenu::instance()->OnBtnMenu(UIMenuPage::kCastle);
  FramesUntil([&] { return !castle.crowd().members().empty(); }, 600);
  Frames(60);  // the actors come in through the gate
  const CastleMember* member = nullptr;
  const engine::AudioClip* voice = nullptr;
  for (const CastleMember& m : castle.crowd().members()) {
    const Character* actor = castle.ActorOf(m.id);
    if (m.ref_actor == nullptr || actor == nullptr || actor->actor_data() == nullptr) continue;
    voice = actor->actor_data()->PickAudioClip(Const::ActorSound_Deploy);
    if (voice == nullptr) continue;
    member = &m;
    break;
  }
  ASSERT_NE(member, nullptr) << "a castle unit with a deploy voice among " << castle.crowd().members().size();
  const int32_t actor_id = member->ref_actor->id;
  // Without its template the voice can only come from the castle's actor.
  // (It is looked up with and without the folder prefix, a hero's by its
  // skin first.)
  engine::TemplateCatalogue& templates = session->engine().templates();
  std::vector<std::pair<std::string, engine::GameObject*>> kept;
  const std::string skin = SkinManager_Client::instance().GetCurrentIngameSkinName(actor_id);
  for (const std::string& name : {member->ref_actor->actor_data, "Actor/" + member->ref_actor->actor_data, skin, "Actor/" + skin}) {
    if (name.empty()) continue;
    if (engine::GameObject* t = templates.Find(name)) kept.emplace_back(name, t);
    templates.Remove(name);
  }
  ASSERT_EQ(Castle::GetActorDataSource(*member->ref_actor), nullptr);

  auto row = std::make_shared<RefQuest>();
  row->id = 9901;
  row->goal = 3;
  row->client_id = actor_id;
  RefDataManager::ref_datas()[std::string(RefQuest::Type().name)][row->id] = row;
  auto quest = std::make_shared<UserQuest>();
  quest->slot_id = 2;
  quest->ref_id = row->id;
  quest->state = 1;
  SoundControl* sound = SoundControl::instance();
  ASSERT_NE(sound, nullptr);
  ASSERT_NE(sound->effect_source, nullptr);
  const auto voices = [&] {
    int n = 0;
    for (const auto& play : sound->effect_source->plays()) n += play.clip == voice->name() ? 1 : 0;
    return n;
  };
  const int before = voices();
  UIQuestInfoDetail_2* detail = UIQuestInfoDetail_2::instance();
  ASSERT_NE(detail, nullptr);
  detail->Show(quest);
  Frames(2);
  EXPECT_TRUE(detail->gameObject()->activeSelf());
  EXPECT_EQ(voices(), before + 1);
  for (const auto& [name, t] : kept) templates.Register(name, t);
}

}  // namespace
}  // namespace clienttest
