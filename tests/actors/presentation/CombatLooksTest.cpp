// What the player sees and hears of an actor: drawing order, team colour,
// sounds, and the small components templates carry for their looks.
#include <gtest/gtest.h>

#include <memory>

#include "actors/presentation/AnimationEventListener.h"
#include "actors/presentation/AudioEventListener.h"
#include "actors/BattleServices.h"
#include "actors/presentation/Billboard.h"
#include "actors/CombatFixture.h"
#include "actors/effects/Effect_PlaybackSpeed.h"
#include "actors/presentation/GraphicGroup.h"
#include "actors/presentation/SpriteRendererGroup.h"
#include "actors/presentation/TeamColorData.h"
#include "actors/presentation/TeamColorTexturePack.h"
#include "engine/animation/AnimationEvent.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/rendering/MaterialPropertyBlock.h"
#include "engine/rendering/ParticleSystem.h"
#include "engine/rendering/SpriteRenderer.h"
#include "engine/rendering/Texture.h"
#include "engine/ui/graphics/Graphic.h"
#include "field/navigation/NavMesh2D.h"
#include "match/fog/MatchFog.h"
#include "refdata/constants/Const.h"
#include "refdata/constants/GameConstMatch.h"

namespace combat_test {
namespace {

// Shared by LoadLooks and the tests, which compare the address GetTexture returns with this
// object's: a mask is recognised by identity, so an equal-named copy would not pass.
std::shared_ptr<engine::Texture> body_mask = std::make_shared<engine::Texture>("body_mask");

// The fixture installs this as the TeamColorData loader. It answers null for any name but "looks",
// and each call builds a new TeamColorData around the same body_mask.
std::shared_ptr<TeamColorData> LoadLooks(const std::string& name) {
  if (name != "looks") return nullptr;
  auto data = std::make_shared<TeamColorData>();
  // The one entry leads from the sprite name "body" through index 0 to body_mask. "hat" has no
  // entry, which gives the tests a sprite without a mask.
  data->sprite_ids = {engine::NameHash("body")};
  data->tex_ids = {0};
  data->textures = {body_mask};
  return data;
}

// Counts plays and tells the limiter's answer.
class Sounds : public BattleServices {
 public:
  // Tests flip this between two PlaySound calls to see the limiter's effect on its own.
  bool allow = true;
  float volume = 0.5f;
  bool CanPlayEffect(const engine::AudioClip&, int limit) override {
    // Checked on every query, whatever the answer. A different limit fails the running test
    // without stopping it.
    EXPECT_EQ(limit, 2);
    return allow;
  }
  float GetMaxSfxVolume() override { return volume; }
};

class LooksTest : public CombatTest {
 protected:
  // The loader and the services are installed before any unit is spawned, as spawning already
  // applies the team masks. The installed pointer refers to a member: members are built before
  // this body runs and destroyed after the destructor's body, so it stays valid for as long as it
  // is installed.
  LooksTest() {
    TeamColorData::SetLoader(&LoadLooks);
    BattleServices::Install(&sounds);
    engine::GameObject* root = engine.templates().Create("Actor/looks");
    ActorData* data = root->AddComponent<ActorData>();
    data->set_actor_class("Character");
    data->team_color_name = "looks";
    root->AddComponent<engine::AudioSource>();
    // The order of the children matters: tests take Renderers()[0] and GetChild(0) for the body
    // and Renderers()[1] for the hat.
    engine::GameObject* body = engine.CreateGameObject("body");
    body->SetParent(root, false);
    body->AddComponent<engine::SpriteRenderer>()->set_sprite("body");
    engine::GameObject* hat = engine.CreateGameObject("hat");
    hat->SetParent(root, false);
    hat->AddComponent<engine::SpriteRenderer>()->set_sprite("hat");
  }
  // Both hooks outlive the fixture unless cleared, and the services one would then point at a
  // destroyed Sounds.
  ~LooksTest() override {
    TeamColorData::SetLoader(nullptr);
    BattleServices::Install(nullptr);
  }
  // Each id gets its own row, id 3 for example row 983, so ids must differ within a test. Team 2
  // borrows the card of team 1, while the unit itself is still spawned as team 2.
  Unit* SpawnLooks(int team, int id, Vector2 pos = P(0, 0)) {
    pending_unit = UnitRow(980 + id);
    return static_cast<Unit*>(
        field->SpawnActor(Template("Actor/looks"), CardOf(team == 2 ? 1 : team), pos, IntVector2(), team, id));
  }
  static std::vector<engine::SpriteRenderer*> Renderers(Unit* u) {
    return u->gameObject()->GetComponentsInChildren<engine::SpriteRenderer>(true);
  }
  // The result is a copy taken at the time of the call, so a test must ask again after each set-up
  // to see a change.
  static engine::MaterialPropertyBlock BlockOf(engine::SpriteRenderer* sr) {
    engine::MaterialPropertyBlock b;
    sr->GetPropertyBlock(b);
    return b;
  }
  Sounds sounds;
};

TEST_F(LooksTest, DrawingOrderCountsWholeUnitsDownFromTheMeshTopAndDeadBodiesLieUnder) {
  Unit* u = SpawnLooks(0, 1);
  ASSERT_NE(u->nav_mesh, nullptr);
  const NavMesh2D_Bound saved = u->nav_mesh->bound;
  // Lower edge -2 plus height 20 puts the top at 18. The unit at 3.5 with no base offset is 14.5
  // below it, which truncates to 14, and one more makes 15.
  u->nav_mesh->bound.setMin(P(-100, -2));
  u->nav_mesh->bound.setSize(P(200, 20));
  u->actor_data()->base_position = {0.0f, 0.0f};
  u->visual_cur_pos = {0.0f, 3.5f};
  u->UpdateSortOrder();
  EXPECT_EQ(u->sort_order(), 15) << "(18 - 3.5) truncated, plus one";
  for (engine::SpriteRenderer* sr : Renderers(u)) EXPECT_EQ(sr->sortingOrder(), 15);
  // CalcSortOrder only returns the value, so the dead unit's order is read without another
  // UpdateSortOrder.
  u->SetHp(IntFloat::zero);
  EXPECT_EQ(u->CalcSortOrder(), 0);
  // The checks since the bound was changed are non-fatal, so this line runs even when one fails.
  // An ASSERT among them would leave the test early with the changed bound in place.
  u->nav_mesh->bound = saved;
}

TEST_F(LooksTest, TeamMasksGoOnlyWhereASpriteHasOneAndNeutralsGetNone) {
  Unit* mine = SpawnLooks(0, 1);
  const auto rs = Renderers(mine);
  ASSERT_EQ(rs.size(), 2u);
  const engine::MaterialPropertyBlock body = BlockOf(rs[0]);
  EXPECT_EQ(body.GetTexture(Const::Material_TeamMask), body_mask.get());
  EXPECT_EQ(body.GetColor(Const::Material_TeamColor), Const::TeamColors[0]);
  EXPECT_EQ(BlockOf(rs[1]).GetTexture(Const::Material_TeamMask), engine::Texture::black()) << "no mask: black";

  Unit* theirs = SpawnLooks(1, 2);
  EXPECT_EQ(BlockOf(Renderers(theirs)[0]).GetColor(Const::Material_TeamColor), Const::TeamColors[1]);

  Unit* neutral = SpawnLooks(2, 3);
  // A neutral's block stays wholly empty, unlike the hat's, where a black mask is written.
  EXPECT_TRUE(BlockOf(Renderers(neutral)[0]).isEmpty());

  // A sprite swapped by animation gets its mask at the next set-up; an
  // unchanged one is not written again.
  rs[0]->SetPropertyBlock({});
  rs[1]->set_sprite("body");
  mine->setupTeamMask_n_Color();
  // The block of rs[0] was wiped by hand while its sprite stayed "body". Had the set-up written it
  // again, it would hold the mask now, so emptiness proves the skip.
  EXPECT_TRUE(BlockOf(rs[0]).isEmpty());
  EXPECT_EQ(BlockOf(rs[1]).GetTexture(Const::Material_TeamMask), body_mask.get());
}

TEST_F(LooksTest, EffectSoundsNeedTheFogAndTheLimiterForcedOnesDoNot) {
  auto clip = std::make_shared<engine::AudioClip>("clang", 0.5f);
  Unit* enemy = SpawnLooks(1, 1, P(0, 100));
  auto* source = enemy->GetComponent<engine::AudioSource>();
  ASSERT_NE(source, nullptr);
  enemy->PlaySound(clip.get(), 0.5f);
  ASSERT_EQ(source->plays().size(), 1u);
  EXPECT_FLOAT_EQ(source->plays()[0].volume, 0.25f) << "effect volume x volume";
  sounds.allow = false;
  enemy->PlaySound(clip.get());
  EXPECT_EQ(source->plays().size(), 1u) << "the limiter said no";
  sounds.allow = true;

  // Hidden in the fog: no effect sound, but a forced one plays.
  auto& fog = match->match_fog();
  fog.player_data.fog_data.assign(fog.player_data.fog_data.size(), MatchFog::ALL);
  // The unit keeps its last fog answer for a while. Without this reset an answer from the earlier
  // plays could still count after the fog data changed.
  enemy->fog_revealed_cache_time = 0.0f;
  // The limiter allows sounds again by now, so only the fog can keep the count at 1.
  enemy->PlaySound(clip.get());
  EXPECT_EQ(source->plays().size(), 1u);
  // Relayed from a child the way an animation calls it.
  engine::GameObject* child = enemy->gameObject()->transform().GetChild(0)->gameObject();
  // The listener sits on the body child but the AudioSource on the root, so the higher count shows
  // that the call travelled up to the unit.
  child->AddComponent<AudioEventListener>()->PlaySoundForce(clip.get());
  EXPECT_EQ(source->plays().size(), 2u);
  enemy->SetMute(true);
  EXPECT_TRUE(source->mute());
}

TEST_F(LooksTest, AnimationSoundEventsReachTheActorAsMessages) {
  auto clip = std::make_shared<engine::AudioClip>("step", 0.2f);
  Unit* u = SpawnLooks(0, 1);
  auto* source = u->GetComponent<engine::AudioSource>();
  engine::GameObject* holder = engine.CreateGameObject("animation");
  auto* relay = holder->AddComponent<AnimationEventListener>();
  relay->PlaySound(clip.get());  // no target: dropped
  relay->target_object = u->gameObject();
  relay->PlaySound(clip.get());
  EXPECT_EQ(source->plays().size(), 1u);
  engine::AnimationEvent never;
  // With -1 never and 2 always passing the draw, the result does not depend on the random numbers
  // and needs no seed.
  never.floatParameter = -1.0f;  // below any draw
  never.objectReferenceParameter = clip.get();
  relay->PlaySoundRandom(never);
  EXPECT_EQ(source->plays().size(), 1u);
  engine::AnimationEvent always = never;
  always.floatParameter = 2.0f;
  relay->PlaySoundRandom(always);
  EXPECT_EQ(source->plays().size(), 2u);
}

TEST_F(LooksTest, ColourGroupsPassOnlyChangedColoursAndComponentsFollowTheirSources) {
  engine::GameObject* root = engine.CreateGameObject("group");
  auto* own = root->AddComponent<engine::Graphic>();
  engine::GameObject* child = engine.CreateGameObject("child");
  child->SetParent(root, false);
  auto* other = child->AddComponent<engine::Graphic>();
  auto* group = root->AddComponent<Graphic::GraphicGroup>();
  group->OnWillRenderObject();
  EXPECT_EQ(other->color_changes(), 0) << "white as before: children untouched";
  own->set_color({1.0f, 0.0f, 0.0f, 1.0f});
  group->OnWillRenderObject();
  // The second call sees the same red as the first and must pass nothing on, so the child counts
  // one change for two renders.
  group->OnWillRenderObject();
  EXPECT_EQ(other->color_changes(), 1);
  EXPECT_EQ(other->color(), own->color());
  // The one change is the test's own set_color. The group shares its object with this graphic and
  // would raise the count to 2 if it coloured itself.
  EXPECT_EQ(own->color_changes(), 1) << "the source is not set again";

  auto* sr = root->AddComponent<engine::SpriteRenderer>();
  auto* child_sr = child->AddComponent<engine::SpriteRenderer>();
  auto* sr_group = root->AddComponent<Graphic::SpriteRendererGroup>();
  // Blue goes on the child before the group's first render, which would overwrite it if the group
  // copied colours without a change at the source.
  child_sr->set_color({0.0f, 0.0f, 1.0f, 1.0f});
  sr_group->OnWillRenderObject();
  EXPECT_EQ(child_sr->color().b, 1.0f) << "unchanged source: child keeps its own";
  sr->set_color({0.0f, 1.0f, 0.0f, 0.5f});
  sr_group->OnWillRenderObject();
  EXPECT_EQ(child_sr->color(), sr->color());

  // Playback speed reaches inactive children too; a billboard turns with
  // its camera and remembers where it started.
  engine::GameObject* sleeping = engine.CreateGameObject("ps");
  sleeping->SetParent(root, false);
  sleeping->SetActive(false);
  auto* ps = sleeping->AddComponent<engine::ParticleSystem>();
  auto* speed = root->AddComponent<Effect_PlaybackSpeed>();
  speed->speed = 2.5f;
  // Set before the billboard is added, so 10 is the angle it finds at its start. The camera's 30
  // differs, which keeps the remembered angle and the followed one apart.
  root->transform().SetRotationZ(10.0f);
  engine::GameObject* cam = engine.CreateGameObject("camera");
  cam->transform().SetRotationZ(30.0f);
  auto* billboard = root->AddComponent<Billboard>();
  billboard->camTransform = &cam->transform();
  // The tick drives both the playback speed and the billboard; neither is called by hand as the
  // colour groups are.
  engine.Tick(0.1);
  EXPECT_FLOAT_EQ(ps->simulationSpeed(), 2.5f);
  EXPECT_FLOAT_EQ(billboard->originalRotation(), 10.0f);
  EXPECT_FLOAT_EQ(root->transform().rotationZ(), 30.0f);
}

TEST_F(LooksTest, ATexturePackFindsByNameAndGivesBlackForAnUnknownOne) {
  auto* pack = engine.CreateGameObject("pack")->AddComponent<TeamColorTexturePack>();
  auto first = std::make_shared<engine::Texture>("a");
  auto second = std::make_shared<engine::Texture>("a");
  // Two textures share a name and differ only by address, so the lookup's choice is visible. The
  // null slot must be passed over when a search runs through the list.
  pack->textures = {first, nullptr, second};
  EXPECT_EQ(pack->GetTexture("a"), first.get()) << "the first of a name";
  EXPECT_EQ(pack->GetTexture("b"), engine::Texture::black());
}

TEST_F(LooksTest, MarkerColoursAttachmentPointsAndTheDisableHook) {
  engine::GameObject* root = engine.templates().Create("Actor/marked");
  ActorData* data = root->AddComponent<ActorData>();
  data->set_actor_class("Character");
  data->status_position = {0.0f, 3.0f};
  data->time_position = {1.0f, -1.0f};
  data->base_position = {0.0f, -1.0f};
  engine::GameObject* marker = engine.CreateGameObject("marker");
  marker->SetParent(root, false);
  marker->transform().SetLocalPosition({0.0f, 2.5f, 0.0f});
  marker->AddComponent<engine::SpriteRenderer>();
  data->link_datas.push_back(LinkData{"team_marker", marker, nullptr, nullptr});
  // The row is a parameter here because it is what makes a unit a minion: 990 and 710 are both on
  // team 0 yet get different marker colours.
  auto spawn = [&](int team, int id, int row) {
    pending_unit = UnitRow(row);
    return static_cast<Unit*>(
        field->SpawnActor(Template("Actor/marked"), CardOf(team), P(0, 20 * id), IntVector2(), team, id));
  };
  auto marker_colour = [](Unit* u) {
    return u->gameObject()->GetComponentInChildren<engine::SpriteRenderer>(true)->color();
  };
  Unit* own = spawn(0, 1, 990);
  Unit* minion = spawn(0, 2, 710);
  Unit* enemy = spawn(1, 3, 991);
  EXPECT_EQ(marker_colour(own), GameConst::Team3v3::TeamColor::light_blue);
  EXPECT_EQ(marker_colour(minion), GameConst::Team3v3::TeamColor::blue) << "a minion is never the player's own";
  EXPECT_EQ(marker_colour(enemy), GameConst::Team3v3::TeamColor::red);

  own->visual_cur_pos = {10.0f, 20.0f};
  // The scale leaves the three world positions alone: 20 + 3 = 23 for the status and 20 - 1 = 19
  // for the other two. Only the local base is divided by it, -1 / 0.5 = -2, so that the parent's
  // scale cancels out.
  own->transform().SetLocalScale({2.0f, 0.5f, 1.0f});
  EXPECT_EQ(own->status_position(), (Vector2f{10.0f, 23.0f}));
  EXPECT_EQ(own->time_position(), (Vector2f{11.0f, 19.0f}));
  EXPECT_EQ(own->base_position(), (Vector2f{10.0f, 19.0f}));
  EXPECT_EQ(own->base_position_local(), (Vector2f{0.0f, -2.0f}));

  engine::GameObject* fx = engine.CreateGameObject("fx");
  own->SetEffectPos(&fx->transform());
  // The effect takes over the marker's local position, 2.5 up, and not the unit's place on the
  // field.
  EXPECT_EQ(fx->transform().localPosition().y, 2.5f);
  Unit* plain = SpawnLooks(0, 4, P(50, 0));
  // Starting away from the origin shows that the zero result was written by SetEffectPos and was
  // not simply left there.
  fx->transform().SetLocalPosition({4.0f, 4.0f, 4.0f});
  plain->SetEffectPos(&fx->transform());
  EXPECT_EQ(fx->transform().localPosition(), (Vector3f{0.0f, 0.0f, 0.0f})) << "no marker: the origin";

  // Disabling forgets the applied masks: the next set-up writes them again.
  engine::SpriteRenderer* body = Renderers(plain)[0];
  // Spawning has already applied the mask and the unit remembers it, so wiping the block by hand
  // goes unnoticed until the unit is disabled.
  body->SetPropertyBlock({});
  plain->setupTeamMask_n_Color();
  EXPECT_TRUE(BlockOf(body).isEmpty()) << "cached: not written";
  plain->set_enabled(false);
  plain->set_enabled(true);
  plain->setupTeamMask_n_Color();
  EXPECT_EQ(BlockOf(body).GetTexture(Const::Material_TeamMask), body_mask.get());
}

}  // namespace
}  // namespace combat_test
