// The fog-of-war view on a 5 x 5 match grid of 10-unit cells, with the job
// service running: builds per revision, skipped revisions, dropped results,
// fog-aware material copies, margins, drawing off, and Clear then Init.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/scene/GameObject.h"
#include "engine/rendering/ParticleSystemRenderer.h"
#include "engine/rendering/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "ui/battle/fog/FogRenderer.h"
#include "ui/battle/fog/FogSystem.h"
#include "ui/battle/fog/FogViewFixture.h"
#include "match/territory/DominationData.h"
#include "support/BlockingJob.h"
#include "support/EngineJobsFixture.h"

namespace {

using fog_test::ViewMatch;

class FogSystemTest : public testing_support::EngineJobsFixture {
 protected:
  FogSystemTest() {
    match.domination().Setup(5, 5, RVO::Vector2(IntFloat(50), IntFloat(50)));
    match.match_fog().Init(match.domination(), 0);
    match.match_fog().buildFogData();
    engine::GameObject* object = engine_.CreateGameObject("Fog");
    fog = object->AddComponent<FogSystem>();
    renderer = object->AddComponent<FogRenderer>();
    fog->fog_renderer = renderer;
    fog->actor_material = std::make_shared<engine::Material>("Sprites/Default");
    fog->back_material = std::make_shared<engine::Material>("Back");
    fog->fog_target_materials.push_back(std::make_shared<engine::Material>("Target"));
    fog->Init();
  }
  // A rebuild of the match fog with cell (2, 2) revealed, and its notice.
  void Rebuild() {
    match.match_fog().buildFogData();
    match.match_fog().player_data.fog_data[2 + 5 * 2] = 0;
    fog->OnMatchFogUpdated();
  }
  bool Idle() { return RunUntil([this] { return !fog->fog_updating(); }); }
  int Applied() const { return fog->fog_texture()->apply_count(); }

  ViewMatch match;
  FogSystem* fog = nullptr;
  FogRenderer* renderer = nullptr;
};

TEST_F(FogSystemTest, BuildsEachNewRevisionUnlessBusy) {
  fog->OnMatchFogUpdated();  // the notice that ends the match start
  EXPECT_TRUE(fog->fog_updating());
  ASSERT_NE(fog->fog_texture(), nullptr);
  EXPECT_EQ(fog->fog_texture()->width(), 16);  // 5 + 2 + 2 margins
  Rebuild();                                   // arrives during the build: skipped
  ASSERT_TRUE(Idle());
  EXPECT_EQ(Applied(), 1);
  const auto* first = renderer->verts();
  ASSERT_NE(first, nullptr);
  EXPECT_FALSE(first->empty());

  fog->OnMatchFogUpdated();  // no new revision
  EXPECT_FALSE(fog->fog_updating());
  Rebuild();
  ASSERT_TRUE(Idle());
  EXPECT_EQ(Applied(), 2);
  EXPECT_NE(renderer->verts(), first);  // the other buffer
  // Match cell (2, 2) is view cell (4, 4): revealed among hidden cells.
  EXPECT_EQ(fog->fog_texture()->GetUploaded(4, 4).a, 34);
  EXPECT_FALSE(renderer->Rebuild().vertices().empty());
}

TEST_F(FogSystemTest, AnInitDuringABuildDropsItsResult) {
  fog->OnMatchFogUpdated();
  ASSERT_TRUE(Idle());
  const auto* shown = renderer->verts();
  Rebuild();
  ASSERT_TRUE(fog->fog_updating());
  fog->Init();
  fog->OnMatchFogUpdated();  // takes the grid again, waiting for the build
  ASSERT_TRUE(Idle());
  EXPECT_EQ(Applied(), 0);  // the old build's texels never reach the new texture
  EXPECT_EQ(renderer->verts(), shown);
  Rebuild();
  ASSERT_TRUE(Idle());
  EXPECT_EQ(Applied(), 1);
}

// The match rewrites the obstacle, layer and slope arrays a build reads right
// after the battlefield reset, so the reset waits for a build still to run.
TEST_F(FogSystemTest, InitWaitsForABuildStillToRun) {
  fog->OnMatchFogUpdated();
  ASSERT_TRUE(Idle());
  const int applied = Applied();
  testing_support::BlockingJob blocker;
  AsyncJobManager::instance()->DoAsyncJob2(&blocker);
  Rebuild();  // queued behind the blocker
  ASSERT_TRUE(fog->fog_updating());
  const std::vector<engine::UIVertex>* target = fog->fog_renderer_data().mesh_verts();
  ASSERT_TRUE(target->empty());
  std::thread release([&blocker] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    blocker.Release();
  });
  fog->Init();
  EXPECT_FALSE(target->empty());  // the build ran before Init returned
  release.join();
  ASSERT_TRUE(Idle());
  EXPECT_EQ(Applied(), applied);  // and its result is not shown
}

TEST_F(FogSystemTest, DrawingOffShowsNoMeshButUploadsTexels) {
  match.set_render_fog(false);
  fog->OnMatchFogUpdated();
  ASSERT_TRUE(Idle());
  EXPECT_EQ(Applied(), 1);
  EXPECT_TRUE(renderer->Rebuild().vertices().empty());
}

TEST_F(FogSystemTest, ClearThenInitMasksAgainButNotTheBackground) {
  fog->OnMatchFogUpdated();
  ASSERT_TRUE(Idle());
  fog->Clear();
  EXPECT_FALSE(FogSystem::is_available());
  EXPECT_EQ(fog->actor_material->GetTexture(FogSystem::kFogMaskId), engine::Texture2D::white());
  EXPECT_EQ(fog->back_material->GetTexture(FogSystem::kFogMaskId), engine::Texture2D::white());
  fog->Init();
  fog->OnMatchFogUpdated();
  EXPECT_TRUE(FogSystem::is_available());
  EXPECT_EQ(fog->actor_material->GetTexture(FogSystem::kFogMaskId), fog->fog_texture());
  EXPECT_EQ(fog->fog_target_materials[0]->GetTexture(FogSystem::kFogMaskId), fog->fog_texture());
  EXPECT_EQ(fog->back_material->GetTexture(FogSystem::kFogMaskId), engine::Texture2D::white());
  ASSERT_TRUE(Idle());
}

// A tutorial start clears the fog instead of building it; the rebuilds that
// follow must not give the materials the mask again.
TEST_F(FogSystemTest, AClearBeforeTheFirstNoticeKeepsTheWhiteMasks) {
  fog->Clear();
  fog->OnMatchFogUpdated();
  EXPECT_EQ(fog->actor_material->GetTexture(FogSystem::kFogMaskId), engine::Texture2D::white());
  EXPECT_EQ(fog->fog_target_materials[0]->GetTexture(FogSystem::kFogMaskId), engine::Texture2D::white());
  ASSERT_TRUE(Idle());
  EXPECT_EQ(Applied(), 1);  // the texels are still built
}

TEST_F(FogSystemTest, EffectMaterialsGetOneFogAwareCopyEach) {
  fog->OnMatchFogUpdated();
  ASSERT_TRUE(Idle());
  auto both = std::make_shared<engine::Material>("Legacy/Particles/Additive + Particles/Alpha Blended");
  auto custom = std::make_shared<engine::Material>("Custom/Glow");
  engine::GameObject* effect = engine_.CreateGameObject("Effect");
  auto* sprite = engine_.CreateGameObject("Sprite", effect)->AddComponent<engine::SpriteRenderer>();
  auto* particles = engine_.CreateGameObject("Particles", effect)->AddComponent<engine::ParticleSystemRenderer>();
  sprite->set_material(both);
  particles->set_material(custom);
  particles->set_trailMaterial(both);
  particles->gameObject()->SetActive(false);  // inactive renderers too

  fog->applyFogForEffect(effect->transform());
  const auto copy = sprite->material();
  ASSERT_NE(copy, both);
  EXPECT_EQ(copy->shader_name(), "RTS/ParticleAddictiveWithFog");  // the first match wins
  EXPECT_EQ(particles->trailMaterial(), copy);                      // one copy per source
  EXPECT_EQ(particles->material()->shader_name(), "Custom/Glow");   // unknown: shader kept
  EXPECT_EQ(particles->material()->GetTexture(FogSystem::kFogMaskId), fog->fog_texture());

  fog->applyFogForEffect(effect->transform());  // copies are refreshed, never copied
  EXPECT_EQ(sprite->material(), copy);
  EXPECT_EQ(fog->CachedCopyOf(copy.get()), nullptr);
}

TEST(FogBorder, LargeMapsHaveSideMarginsOfSeven) {
  engine::Engine engine;
  engine::GameObject* screen = engine.CreateGameObject("Screen");
  auto* screen_rt = screen->AddComponent<engine::RectTransform>();
  screen_rt->SetSize({400, 160});
  auto* field_rt = engine.CreateGameObject("Field", screen)->AddComponent<engine::RectTransform>();
  field_rt->SetSize({100, 100});
  const FogBorder normal = FogSystem::calcBorder(*field_rt, screen_rt, 10, 10, false);
  EXPECT_EQ(normal.left, 15 + 2);
  EXPECT_EQ(normal.right, 15 + 2);
  EXPECT_EQ(normal.bottom, 3 + 2);
  EXPECT_EQ(normal.top, 3 + 2);
  const FogBorder large = FogSystem::calcBorder(*field_rt, screen_rt, 10, 10, true);
  EXPECT_EQ(large.left, 7);
  EXPECT_EQ(large.right, 7);
  EXPECT_EQ(large.bottom, 5);
}

}  // namespace
