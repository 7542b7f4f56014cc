// Pooled effects: fogging by cause, the param's return, the smash burst's
// turn, the spell area's scale and retiming from authored values, debris in
// team colours falling to the shadow layer, the floating text, buff visuals
// and the range display.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "actors/CombatFixture.h"
#include "actors/presentation/TeamColorData.h"
#include "actors/effects/Effect_Buff.h"
#include "actors/effects/Effect_BuildRange.h"
#include "actors/effects/Effect_BuildingSubtract.h"
#include "actors/effects/Effect_DisarmParts.h"
#include "actors/effects/Effect_Param.h"
#include "actors/effects/Effect_Single.h"
#include "actors/effects/Effect_Smash.h"
#include "actors/effects/Effect_Spell.h"
#include "actors/units/AttackEffectLook.h"
#include "engine/scene/GameObjectCache.h"
#include "engine/log/Log.h"
#include "engine/rendering/RendererEventTrigger.h"
#include "engine/animation/Animator.h"
#include "engine/rendering/MaterialPropertyBlock.h"
#include "engine/rendering/ParticleSystem.h"
#include "engine/rendering/SpriteRenderer.h"
#include "engine/rendering/Texture.h"
#include "engine/scene/MainControl.h"
#include "engine/ui/text/Text.h"
#include "refdata/constants/Const.h"

namespace combat_test {
namespace {

// One shared object serves all tests, so they can tell the mask by its address and need no real
// image data.
std::shared_ptr<engine::Texture> shield_mask = std::make_shared<engine::Texture>("shield_mask");

// Answers only to "parts" and returns null for any other name. The sprite "shield" is paired with
// texture 0; "bolt" has no entry on purpose and stands for a sprite without a mask.
std::shared_ptr<TeamColorData> LoadParts(const std::string& name) {
  if (name != "parts") return nullptr;
  auto data = std::make_shared<TeamColorData>();
  data->sprite_ids = {engine::NameHash("shield")};
  data->tex_ids = {0};
  data->textures = {shield_mask};
  return data;
}

// The constructor builds a small set of effect templates in the test engine and the tests spawn
// clones of them by name. The loader, the main control and the pools are global, so the destructor
// resets all three; otherwise one test's pending calls and clones would reach the next.
class EffectTest : public CombatTest {
 protected:
  EffectTest() {
    TeamColorData::SetLoader(&LoadParts);
    Make("Effect/spark", "Effect_Single")->_param_datas = {{"duration_time", 0.5f}};
    Make("Effect/smash", "Effect_Smash")->gameObject()->AddComponent<engine::ParticleSystem>();
    ActorData* spell = Make("Effect/spell", "Effect_Spell");
    // These are the authored values that SetRange and SetHitDelay measure against: a range of 2
    // and a hit after 0.5 s.
    spell->_param_datas = {{"original_range", 2.0f}, {"original_hit_time", 0.5f}};
    engine::GameObject* hit = Child(spell->gameObject(), "hit");
    hit->AddComponent<engine::ParticleSystem>()->set_startDelay(0.2f);
    // The second particle system hangs below the first, so the test also sees whether retiming
    // reaches deeper children and not just the linked object.
    Child(hit, "late")->AddComponent<engine::ParticleSystem>()->set_startDelay(1.0f);
    spell->link_datas.push_back(LinkData{"hit_root", hit, nullptr, nullptr});
    // This one has neither link nor params, for the calls that must cope with their absence.
    Make("Effect/bare_spell", "Effect_Spell");
    ActorData* text = Make("Effect/text", "Effect_BuildingSubtract");
    engine::GameObject* label = Child(text->gameObject(), "label");
    label->AddComponent<engine::Text>();
    text->link_datas.push_back(LinkData{"text", label, nullptr, nullptr});
    ActorData* parts = Make("Effect/parts", "Effect_DisarmParts");
    parts->team_color_name = "parts";
    parts->team_color_type = ActorData::TeamColorType::Dynamic_in_Child;
    Child(parts->gameObject(), "shield")->AddComponent<engine::SpriteRenderer>()->set_sprite("shield");
    Child(parts->gameObject(), "bolt")->AddComponent<engine::SpriteRenderer>()->set_sprite("bolt");
    // The relay sits on a child of its own. It carries no sprite renderer and so does not count
    // among the debris sprites.
    Child(parts->gameObject(), "relay")->AddComponent<RendererEventTrigger>();
    Make("Effect/buff", "Effect_Buff");
    // No component class answers to this name, which makes it the template for a failed spawn.
    Make("Effect/rainbow", "Effect_Rainbow");
  }
  ~EffectTest() override {
    TeamColorData::SetLoader(nullptr);
    engine::MainControl::instance().Clear();
    // Pools outlive the engine: clones of these templates must not serve
    // the next test's templates.
    GameObjectCache::purgeCacheByType(3);
  }

  // The class name set here is what a spawn later uses to choose the component, so a template with
  // a wrong name is created without complaint and fails only when it is spawned.
  ActorData* Make(const char* name, const char* cls) {
    ActorData* d = engine.templates().Create(name)->AddComponent<ActorData>();
    d->set_actor_class(cls);
    return d;
  }
  engine::GameObject* Child(engine::GameObject* parent, const char* name) {
    engine::GameObject* c = engine.CreateGameObject(name);
    c->SetParent(parent, false);
    return c;
  }
  // Runs the engine's frame callbacks for that much game time.
  void Show(double seconds) {
    // The small margin absorbs rounding: summed steps of 0.05 can end a hair below the wanted time
    // and would then run one tick too many.
    for (double t = 0.0; t < seconds - 1e-9; t += 0.05) engine.Tick(0.05);
  }
};

TEST_F(EffectTest, AnEnemysEffectIsFoggedItsParamGoesBackAndItReturnsAfterItsDuration) {
  Unit* own = SpawnUnit(UnitRow(1200), P(0, -50), 0, 1);
  Unit* enemy = SpawnUnit(UnitRow(1201), P(0, 50), 1, 2);
  struct Case {
    BaseActor* owner;
    bool with_param, fogged;
  };
  // The three causes are an own unit, an enemy and none at all. Only the enemy's effect is fogged,
  // and the last case also shows that a null param is accepted.
  for (Case c : {Case{own, true, false}, {enemy, true, true}, {nullptr, false, false}}) {
    Effect_Param* param = c.with_param ? Effect_Param::Pop(c.owner, nullptr) : nullptr;
    // The pool is counted after the param has been taken, so its return shows as one more. It is
    // back as soon as Spawn returns, which means that the effect must not keep it.
    const size_t free_before = Effect_Param::free_count();
    Effect_Single* e = Effect_Single::Spawn(Template("Effect/spark"), Vector2f{1.0f, 2.0f}, param);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->fogged(), c.fogged) << c.fogged;
    EXPECT_EQ(Effect_Param::free_count(), free_before + (c.with_param ? 1 : 0)) << "the param is back in its pool";
    EXPECT_EQ(e->transform().localPosition().y, 2.0f);
    // With a duration of 0.5 s the effect is still there after 0.4 s and gone after 0.6 s.
    Show(0.4);
    EXPECT_TRUE(e->gameObject()->activeSelf()) << "still within its duration";
    Show(0.2);
    EXPECT_FALSE(e->gameObject()->activeSelf()) << "returned after duration_time";
  }

  engine::LogCapture log;
  // An unknown class gives null and an error in the log, so callers have to be ready for a null
  // effect.
  EXPECT_EQ(Effect_Single::Spawn(Template("Effect/rainbow"), Vector2f{}, Effect_Param::Pop()), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogLevel::kError, "can't find component class : Effect_Rainbow"));
  // Here the class exists but is not derived from Effect_Single, and the result is null again.
  EXPECT_EQ(Effect_Single::Spawn(Template("Effect/buff"), Vector2f{}, nullptr), nullptr)
      << "a buff visual is no one-shot effect";
}

// Effects that last until their user returns them, and any still on show,
// go back to their pool when the battlefield is purged for the next match.
TEST_F(EffectTest, APurgedBattlefieldReturnsTheEffectsOnItsBoard) {
  // Without a duration_time this effect has no end of its own. The spark is still showing too, as
  // no time passes before the purge.
  Make("Effect/lasting", "Effect_Single");
  Effect_Single* lasting = Effect_Single::Spawn(Template("Effect/lasting"), Vector2f{1.0f, 2.0f}, nullptr);
  Effect_Single* spark = Effect_Single::Spawn(Template("Effect/spark"), Vector2f{3.0f, 4.0f}, nullptr);
  ASSERT_NE(lasting, nullptr);
  ASSERT_NE(spark, nullptr);
  for (Effect_Single* e : {lasting, spark}) {
    ASSERT_TRUE(e->gameObject()->activeSelf());
    ASSERT_NE(e->gameObject()->GetComponentInParent<Field>(), nullptr) << "spawned on the board";
  }
  field->purgeField();
  for (Effect_Single* e : {lasting, spark}) {
    EXPECT_FALSE(e->gameObject()->activeSelf());
    // Being inactive is not enough: the clones must also have left the board, or they would still
    // hang below the field of the old match.
    EXPECT_EQ(e->gameObject()->GetComponentInParent<Field>(), nullptr);
  }
}

// The callback is a plain function pointer and cannot capture anything, so the spawned effect is
// handed over through this variable.
Effect_Single* delayed_spawn = nullptr;
void KeepSpawned(Effect_Single* effect, void*) { delayed_spawn = effect; }

TEST_F(EffectTest, ADelayedEffectWhoseCauseIsDestroyedMeanwhileShowsAsUncaused) {
  Unit* enemy = SpawnUnit(UnitRow(1205), P(0, 50), 1, 2);
  // The variable outlives a test, so it is cleared first; otherwise an old pointer could pass for
  // a new spawn.
  delayed_spawn = nullptr;
  Effect_Single::SpawnDelayed(Template("Effect/spark"), Vector2f{}, 0.2f, Effect_Param::Pop(enemy, enemy),
                              &KeepSpawned);
  // Removal alone leaves the actor's object in its pool, where it could still be read. The purge
  // after it destroys the object during the 0.2 s that the effect waits, so the spawn has to
  // notice that its cause is gone.
  field->RemoveActorNow(enemy);
  GameObjectCache::purgeCacheByType(1);  // the actor's object is destroyed for good
  Show(0.3);
  ASSERT_NE(delayed_spawn, nullptr);
  EXPECT_FALSE(delayed_spawn->fogged()) << "a destroyed cause is no enemy's";
}

// A match torn down while effects wait out their delay drops them; their
// params go back to the pool (each such match took some from it for good,
// and a later match's frames allocated new ones).
TEST_F(EffectTest, DelayedEffectsDroppedAtATearDownGiveTheirParamsBack) {
  Unit* own = SpawnUnit(UnitRow(1206), P(0, 50), 0, 1);
  Effect_Param* at_point = Effect_Param::Pop(own, nullptr);
  Effect_Param* at_muzzle = Effect_Param::Pop(own, nullptr);
  // Both params are already taken at this point, so getting both back means exactly two more. One
  // waits with an effect at a fixed point, the other with one that starts at a unit.
  const size_t free_before = Effect_Param::free_count();
  Effect_Single::SpawnDelayed(Template("Effect/spark"), Vector2f{}, 1.0f, at_point);
  Effect_Single::SpawnDelayed(Template("Effect/spark"), own, 1.0f, at_muzzle);
  engine::MainControl::instance().Clear();
  EXPECT_EQ(Effect_Param::free_count(), free_before + 2);
  // No call may stay pending either, since it would later fire with a param that is already back
  // in the pool.
  EXPECT_EQ(engine::MainControl::instance().pending_count(), 0u);
}

// An attack effect appears after its delay facing the target: turned by the
// snapped direction's angle + 90 degrees, or unturned and mirrored by the
// direction's signs (the decoy flips both axes when it strikes upward; the
// diagonal rule flips x up-and-right and down-and-left, y upward).
TEST_F(EffectTest, AnAttackEffectAppearsTurnedOrMirroredTowardItsTarget) {
  using attack_effect_look::Mirror;
  Unit* unit = SpawnUnit(UnitRow(1220), P(0, 0), 0, 1);
  Unit* target = SpawnUnit(UnitRow(1221), P(0, 50), 1, 2);
  // The direction comes from the visual positions. The target's simulated position stays at (0,
  // 50) in all cases while its visual one moves around the unit at the origin.
  unit->visual_cur_pos = {0.0f, 0.0f};
  enum class Look { kTurned, kUpFlipsBoth, kDiagonal };
  struct Case {
    Look look;
    Vector2f at;
    float rotation, scale_x, scale_y;
  };
  // Straight up is 90 degrees and the look adds 90, which gives 180. To the right it is 0 + 90 =
  // 90. The mirrored looks keep a rotation of 0 and show the direction in the signs of their
  // scale.
  for (Case c : {Case{Look::kTurned, {0.0f, 5.0f}, 180.0f, 1.0f, 1.0f},
                 Case{Look::kTurned, {5.0f, 0.0f}, 90.0f, 1.0f, 1.0f},
                 Case{Look::kUpFlipsBoth, {0.0f, 5.0f}, 0.0f, -1.0f, -1.0f},
                 Case{Look::kUpFlipsBoth, {0.0f, -5.0f}, 0.0f, 1.0f, 1.0f},
                 Case{Look::kDiagonal, {5.0f, 5.0f}, 0.0f, -1.0f, -1.0f},
                 Case{Look::kDiagonal, {-5.0f, 5.0f}, 0.0f, 1.0f, -1.0f},
                 Case{Look::kDiagonal, {-5.0f, -5.0f}, 0.0f, -1.0f, 1.0f},
                 Case{Look::kDiagonal, {5.0f, -5.0f}, 0.0f, 1.0f, 1.0f}}) {
    target->visual_cur_pos = c.at;
    // The delayed spawn takes the clone that went back to the pool last.
    Effect_Single* probe = Effect_Single::Spawn(Template("Effect/spark"), Vector2f{}, nullptr);
    ASSERT_NE(probe, nullptr);
    // A leftover turn on the pooled clone makes the check strict: a mirrored effect must end at 0,
    // so the spawn has to reset the rotation and not merely leave it alone.
    probe->transform().SetLocalRotationZ(33.0f);
    probe->Return();
    if (c.look == Look::kTurned) {
      attack_effect_look::SpawnTurned(Template("Effect/spark"), *unit, target, 0.1f);
    } else {
      attack_effect_look::SpawnMirrored(Template("Effect/spark"), *unit, target, 0.1f,
                                        c.look == Look::kDiagonal ? Mirror::kDiagonal : Mirror::kUpFlipsBoth);
    }
    // This is past the delay of 0.1 s but well within the spark's duration, so the effect is on
    // show when it is examined.
    Show(0.15);
    // An active probe also proves that the delayed spawn really took this clone; the checks below
    // would otherwise read the wrong object.
    ASSERT_TRUE(probe->gameObject()->activeSelf());
    const std::string which = std::to_string(static_cast<int>(c.look)) + " toward (" + std::to_string(c.at.x) + ", " +
                              std::to_string(c.at.y) + ")";
    EXPECT_NEAR(probe->transform().localRotationZ(), c.rotation, 1e-3) << which;
    EXPECT_EQ(probe->transform().localScale().x, c.scale_x) << which;
    EXPECT_EQ(probe->transform().localScale().y, c.scale_y) << which;
    // The clone goes back so that the next case can find it again.
    probe->Return();
  }
}

TEST_F(EffectTest, ASmashBurstPointsFromTheTargetToTheAttackerAndIsUnturnedWithoutACause) {
  Unit* attacker = SpawnUnit(UnitRow(1210), P(0, -50), 0, 1);
  Unit* target = SpawnUnit(UnitRow(1211), P(0, 50), 1, 2);
  // The offset (3, 4) has length 5, so the direction from target to attacker is (0.6, 0.8), about
  // 53 degrees. The particle's start rotation takes that angle in radians with its sign reversed.
  attacker->visual_cur_pos = {3.0f, 4.0f};
  target->visual_cur_pos = {0.0f, 0.0f};
  auto* smash =
      Effect_Single::Spawn<Effect_Smash>(Template("Effect/smash"), Vector2f{}, Effect_Param::Pop(attacker, target));
  ASSERT_NE(smash, nullptr);
  ASSERT_NE(smash->smash_particle(), nullptr);
  EXPECT_FLOAT_EQ(smash->smash_particle()->startRotationMultiplier(), -std::atan2(0.8f, 0.6f));
  smash->Return();
  // The pooled clone comes back without a cause: no turn left from before.
  auto* again = Effect_Single::Spawn<Effect_Smash>(Template("Effect/smash"), Vector2f{}, nullptr);
  // The same clone has to come back, or the check for a leftover turn would prove nothing.
  ASSERT_EQ(again, smash);
  EXPECT_EQ(again->smash_particle()->startRotationMultiplier(), 0.0f);
  again->Return();
  again = Effect_Single::Spawn<Effect_Smash>(Template("Effect/smash"), Vector2f{}, Effect_Param::Pop(attacker, nullptr));
  EXPECT_EQ(again->smash_particle()->startRotationMultiplier(), 0.0f) << "half a cause is none";
}

TEST_F(EffectTest, ASpellAreaScalesAndRetimesFromItsAuthoredValues) {
  auto* spell = Effect_Single::Spawn<Effect_Spell>(Template("Effect/spell"), Vector2f{}, nullptr);
  ASSERT_NE(spell, nullptr);
  // The scale is set before the first ChangeScale, which remembers it as the base for everything
  // after.
  spell->transform().SetLocalScale({2.0f, 2.0f, 1.0f});
  spell->ChangeScale(2.0f, 3.0f);
  // The repeated call must not build on the first one: 2 * 3 / 2 = 3 both times, because each
  // starts from the remembered 2.
  spell->ChangeScale(2.0f, 3.0f);
  EXPECT_EQ(spell->transform().localScale().x, 3.0f) << "1.5 times the first remembered scale, not 2.25";
  // The template's own range is 2, so 4 doubles the remembered scale of 2. The earlier change to 3
  // plays no part.
  spell->SetRange(4.0f);
  EXPECT_EQ(spell->transform().localScale().x, 4.0f);

  const auto particles = spell->gameObject()->GetComponentsInChildren<engine::ParticleSystem>(true);
  // The parent's system comes first and the nested one second, which is the order that the
  // expected values below rely on.
  ASSERT_EQ(particles.size(), 2u);
  struct Case {
    float hit_time, first, second;
  };
  // Each delay is its authored value plus the shift of the hit from 0.5 s. For 0.9 that is 0.4
  // more: 0.6 and 1.4. The 0.7 after it gives 0.4 and 1.2, counted from the authored delays and
  // not from the last ones.
  for (Case c : {Case{0.5f, 0.2f, 1.0f}, {0.9f, 0.6f, 1.4f}, {0.7f, 0.4f, 1.2f}}) {
    spell->SetHitDelay(c.hit_time);
    EXPECT_FLOAT_EQ(particles[0]->startDelay(), c.first) << c.hit_time;
    EXPECT_FLOAT_EQ(particles[1]->startDelay(), c.second) << c.hit_time;
  }
  // A template without the link retimes nothing and does not fail.
  auto* bare = Effect_Single::Spawn<Effect_Spell>(Template("Effect/bare_spell"), Vector2f{}, nullptr);
  ASSERT_NE(bare, nullptr);
  bare->SetHitDelay(2.0f);
  bare->SetHitStopEmit(0.1f);
  // Time runs past the 0.1 s given above, so whatever the call may have scheduled also has its
  // turn on a template without particles.
  Show(0.2);

  // An actor's own child effect found by link and set up in place.
  ActorData* owner = Make("Actor/ringed", "Character");
  engine::GameObject* ring = Child(owner->gameObject(), "ring");
  ring->AddComponent<ActorData>()->set_actor_class("Effect_Spell");
  owner->link_datas.push_back(LinkData{"aura_range_blue", ring, nullptr, nullptr});
  // The component is set up on the linked child itself and nothing is cloned. A second call finds
  // the same one, and a link name that the actor lacks gives null.
  auto* prepared = Effect_Spell::PrepareLink<Effect_Spell>(owner, "aura_range_blue");
  ASSERT_NE(prepared, nullptr);
  EXPECT_EQ(prepared->gameObject(), ring);
  EXPECT_EQ(Effect_Spell::PrepareLink<Effect_Spell>(owner, "aura_range_blue"), prepared) << "reused, not added";
  EXPECT_EQ(Effect_Spell::PrepareLink<Effect_Spell>(owner, "aura_range_red"), nullptr);
}

TEST_F(EffectTest, DebrisWearsTeamColoursWhereMaskedAndDropsToTheShadowLayer) {
  auto* parts = Effect_Single::Spawn<Effect_DisarmParts>(Template("Effect/parts"), Vector2f{}, nullptr);
  ASSERT_NE(parts, nullptr);
  const auto& rs = parts->sprite_renderers();
  // Shield and bolt, in this order; the checks below use index 0 for the masked sprite and index 1
  // for the one without a mask.
  ASSERT_EQ(rs.size(), 2u);
  parts->setup(1, false, 1.42f, 0.0f, 7);
  for (engine::SpriteRenderer* sr : rs) {
    EXPECT_EQ(sr->sortingLayerName(), "Actor_Attachment");
    EXPECT_EQ(sr->sortingOrder(), 7);
  }
  // The relay of the clone's own child drives the colours.
  auto* relay = parts->gameObject()->GetComponentInChildren<RendererEventTrigger>(true);
  ASSERT_NE(relay, nullptr);
  // Nothing is rendered in a test, so the callback that writes the colours is called by hand.
  relay->OnWillRenderObject();
  engine::MaterialPropertyBlock b;
  rs[0]->GetPropertyBlock(b);
  EXPECT_EQ(b.GetTexture(Const::Material_TeamMask), shield_mask.get());
  EXPECT_EQ(b.GetColor(Const::Material_TeamColor), Const::TeamColors[1]) << "not the local player's side";
  rs[1]->GetPropertyBlock(b);
  EXPECT_EQ(b.GetTexture(Const::Material_TeamMask), engine::Texture::black()) << "no mask: no colour shows";
  // Unchanged sprites are not written again.
  rs[0]->SetPropertyBlock({});
  relay->OnWillRenderObject();
  rs[0]->GetPropertyBlock(b);
  EXPECT_TRUE(b.isEmpty());

  // The change of layer falls between 0.15 and 0.25 s after the spawn. Only the layer changes
  // then; the sorting order of 7 stays.
  Show(0.15);
  EXPECT_EQ(rs[0]->sortingLayerName(), "Actor_Attachment");
  Show(0.1);
  for (engine::SpriteRenderer* sr : rs) {
    EXPECT_EQ(sr->sortingLayerName(), "Shadow_Effect");
    EXPECT_EQ(sr->sortingOrder(), 7);
  }
}

// Debris spawned after a delay (a rhino's armour, a mouse's shield) is set
// up when it appears with the look captured at the call: its side's
// colours, the facing and the drawing order.
TEST_F(EffectTest, DelayedDebrisAppearsWithTheLookItWasGiven) {
  ActorData* tmpl = Template("Effect/parts");
  // The animator is added to the template before the first spawn, so the clone brings its own and
  // the facing can be read back from it.
  tmpl->animator = tmpl->gameObject()->AddComponent<engine::Animator>();
  auto* probe = Effect_Single::Spawn<Effect_DisarmParts>(Template("Effect/parts"), Vector2f{}, nullptr);
  ASSERT_NE(probe, nullptr);
  probe->Return();  // the delayed spawn takes this clone again
  Effect_DisarmParts::Look look;
  look.team_type = 1;
  look.is_my_team = false;
  look.direction_x = -1.42f;
  look.direction_y = 1.42f;
  // An unusual order that no default would produce, so finding it on the sprites proves that the
  // captured look was applied.
  look.sort_order = -1234567;
  // The delay is about 0.167 s and lies between the two checks: nothing after 0.15 s, the effect
  // at 0.20 s.
  Effect_DisarmParts::SpawnDelayed(Template("Effect/parts"), Vector2f{}, 1.0f / 6.0f, nullptr, look);
  Show(0.15);
  EXPECT_FALSE(probe->gameObject()->activeSelf()) << "not before its delay";
  Show(0.05);
  ASSERT_TRUE(probe->gameObject()->activeSelf());
  for (engine::SpriteRenderer* sr : probe->sprite_renderers()) {
    EXPECT_EQ(sr->sortingLayerName(), "Actor_Attachment");
    EXPECT_EQ(sr->sortingOrder(), -1234567);
  }
  engine::Animator* animator = probe->actor_data()->animator;
  ASSERT_NE(animator, nullptr);
  EXPECT_FLOAT_EQ(animator->GetFloat(Const::Param_DirectionX), -1.42f);
  EXPECT_FLOAT_EQ(animator->GetFloat(Const::Param_DirectionY), 1.42f);
  auto* relay = probe->gameObject()->GetComponentInChildren<RendererEventTrigger>(true);
  ASSERT_NE(relay, nullptr);
  relay->OnWillRenderObject();
  engine::MaterialPropertyBlock b;
  probe->sprite_renderers()[0]->GetPropertyBlock(b);
  EXPECT_EQ(b.GetColor(Const::Material_TeamColor), Const::TeamColors[1]) << "the other side's colour";
}

// Active one-shot effects directly under a transform.
int ActiveEffectsUnder(const engine::Transform& parent) {
  int n = 0;
  for (int i = 0; i < parent.childCount(); ++i) {
    const engine::GameObject* o = parent.GetChild(i)->gameObject();
    // The && binds before the ?:, so an object counts only if it is both active and a one-shot
    // effect. Clones that are inactive are left out.
    n += o->activeSelf() && o->GetComponent<Effect_Single>() != nullptr ? 1 : 0;
  }
  return n;
}

// A template's death effect shows on the board where the actor fell; the
// variant of a falling body carries it on the actor.
TEST_F(EffectTest, ADeathShowsTheTemplatesDeathEffect) {
  ActorData* mortal = Make("Actor/mortal", "Character");
  mortal->link_datas.push_back(LinkData{"dead_effect", Template("Effect/spark")->gameObject(), nullptr, nullptr});
  pending_unit = UnitRow(1300);
  auto* unit = static_cast<Unit*>(field->SpawnActor(mortal, CardOf(1), P(20, 10), IntVector2(), 1, 5));
  ASSERT_NE(unit, nullptr);
  // The count is taken before the blow and compared as a difference, so effects already on the
  // board do no harm.
  const int on_board = ActiveEffectsUnder(*Effect_Single::Board());
  unit->SetHp(IntFloat(5));
  // Ten points against five kill the unit, and no attacker is needed for it. The effect appears
  // within this call, without a step.
  EXPECT_TRUE(unit->AddDamage(nullptr, IntFloat(10), Const::DamageType_Melee, false));
  EXPECT_EQ(ActiveEffectsUnder(*Effect_Single::Board()), on_board + 1);
  const int on_body = ActiveEffectsUnder(unit->transform());
  // This variant hangs the effect below the unit's own transform instead of the board, so it moves
  // along with the body.
  unit->SpawnDeadEffectOnBody();
  EXPECT_EQ(ActiveEffectsUnder(unit->transform()), on_body + 1);
  // A template without the link shows nothing.
  pending_unit = UnitRow(1301);
  auto* plain = static_cast<Unit*>(
      field->SpawnActor(Make("Actor/bare_mortal", "Character"), CardOf(1), P(-20, 10), IntVector2(), 1, 6));
  ASSERT_NE(plain, nullptr);
  plain->SetHp(IntFloat(5));
  const int before = ActiveEffectsUnder(*Effect_Single::Board());
  plain->AddDamage(nullptr, IntFloat(10), Const::DamageType_Melee, false);
  EXPECT_EQ(ActiveEffectsUnder(*Effect_Single::Board()), before);
}

TEST_F(EffectTest, TextBuffVisualAndRangeDisplay) {
  auto* text = Effect_Single::Spawn<Effect_BuildingSubtract>(Template("Effect/text"), Vector2f{}, nullptr);
  ASSERT_NE(text, nullptr);
  text->SetText("-3");
  ASSERT_NE(text->text(), nullptr);
  EXPECT_EQ(text->text()->text(), "-3");
  // The link must lead to the label inside the clone. Writing to the template's label would change
  // the text of every later clone.
  EXPECT_NE(text->text()->gameObject(), Template("Effect/text")->gameObject()->GetChild(0)) << "the clone's own text";
  // A spark template has no "text" link: nothing to set, nothing fails.
  Make("Effect/no_text", "Effect_BuildingSubtract");
  auto* bare = Effect_Single::Spawn<Effect_BuildingSubtract>(Template("Effect/no_text"), Vector2f{}, nullptr);
  ASSERT_NE(bare, nullptr);
  bare->SetText("-1");
  EXPECT_EQ(bare->text(), nullptr);

  Unit* carrier = SpawnUnit(UnitRow(1220), P(0, 0), 0, 1);
  // A buff visual is attached directly to its carrier's transform instead of being placed on the
  // board.
  Effect_Buff* buff = Effect_Buff::Instantiate(Template("Effect/buff"), &carrier->transform());
  ASSERT_NE(buff, nullptr);
  EXPECT_EQ(buff->transform().parent(), &carrier->transform());
  EXPECT_EQ(buff->actor_data(), buff->GetComponent<ActorData>());
  EXPECT_EQ(Effect_Buff::Instantiate(Template("Effect/spark"), &carrier->transform()), nullptr)
      << "a one-shot template is no buff visual";

  engine::GameObject* range = engine.CreateGameObject("range");
  range->AddComponent<engine::ParticleSystem>();
  engine::GameObject* inner = Child(range, "inner");
  inner->AddComponent<engine::ParticleSystem>();
  // The inner object and the root are both inactive before Show, so the display has to look for
  // particle systems in inactive children as well.
  inner->SetActive(false);
  auto* display = range->AddComponent<Effect_BuildRange>();
  range->SetActive(false);
  display->Show();
  EXPECT_TRUE(range->activeSelf());
  ASSERT_EQ(display->particles().size(), 2u) << "inactive ones too";
  for (engine::ParticleSystem* ps : display->particles()) {
    // Each system is stopped once before it plays, so showing the range starts the particles from
    // a clean state.
    EXPECT_EQ(ps->stop_count(), 1);
    EXPECT_TRUE(ps->isPlaying());
  }
  display->Hide();
  EXPECT_FALSE(range->activeSelf());
}

}  // namespace
}  // namespace combat_test
