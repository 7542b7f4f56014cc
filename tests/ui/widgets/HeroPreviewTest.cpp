// Heroes shown as live models in preview textures: the player's camera with
// one holder per hero, the skins and their fallbacks, the placements, and
// the opponent's camera.

#include <memory>

#include "engine/Engine.h"
#include "engine/scene/GameObjectCache.h"
#include "foundation/util/Util.h"
#include "ui/framework/preview/UIHero_Skin_Item.h"
#include "engine/NameHash.h"
#include "engine/animation/Animator.h"
#include "engine/assets/TemplateCatalogue.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/RenderTexture.h"
#include "engine/rendering/SpriteRenderer.h"
#include "refdata/actors/RefActor.h"
#include "refdata/RefDataManager.h"
#include "refdata/skins/RefSkin.h"
#include "ui/framework/preview/PreviewSamples.h"
#include "ui/framework/preview/RenderTextureCamera.h"
#include "ui/framework/preview/RenderTextureCamera_Opponent.h"
#include "ui/framework/preview/UIHero_Skin_Item.h"
#include "ui/framework/preview/UIRenderTexture_Hero_Item.h"
#include "ui/widgets/EngineFrameFixture.h"
#include "userdata/SyncTestTree.h"
#include "userdata/UserDataManager.h"

namespace uitest {
namespace {

// Shows heroes through a preview camera and checks which model, skin and placement come out. Rows
// for two heroes and two skins go straight into the shared tables, and model templates are
// registered under the portrait names in those rows. The camera keeps a holder per hero, each
// holder keeps its loaded models by skin id, and an equipped skin arrives through the user data
// sync. The opponent's camera is tested apart, since it keeps a single model. Tables, user data
// and the object cache outlive a test and are reset in TearDown.
constexpr int32_t kWarrior = 1000, kMage = 1002;
constexpr int32_t kWinter = 2;  // a skin whose model is missing
constexpr int32_t kGold = 5;
// Animator calls are recorded by hash, so the trigger is compared in that form.
const int32_t kSelect = engine::NameHash("select");

// Writes the row directly into the table under the type's name, with no parsing. The portrait name
// built here is the key under which the hero's basic model is looked up.
void AddActor(int32_t id, const std::string& name) {
  auto row = std::make_shared<RefActor>();
  row->id = id;
  row->type = 3;
  row->name = name;
  row->portrait_main = "portrait_" + name;
  RefDataManager::ref_datas()[std::string(RefActor::Type().name)][id] = row;
}

void AddSkin(int32_t id, int32_t hero, const std::string& portrait) {
  auto row = std::make_shared<RefSkin>();
  row->skin_id = id;
  row->target_actor = hero;
  // For a skin, param2 names the template of its model.
  row->param2 = portrait;
  RefDataManager::ref_datas()[std::string(RefSkin::Type().name)][id] = row;
}

class HeroPreviewTest : public EngineFrameTest {
 protected:
  void SetUp() override {
    AddActor(kWarrior, "hero_dereze");
    AddActor(kMage, "hero_zoro");
    AddSkin(kWinter, kWarrior, "portrait_hero_dereze_winter");
    AddSkin(kGold, kWarrior, "portrait_hero_dereze_gold");
    // A fatal failure here ends SetUp and the test body is not run, so no test works on missing
    // models.
    ASSERT_EQ(PreviewSamples::RegisterSampleHeroSkins(engine), 2);
    // Gold gets a template and winter doesn't; that difference separates a real skin from the
    // fallback.
    PreviewSamples::RegisterHeroSkinTemplate(engine, "portrait_hero_dereze_gold", "unit_hero_dereze_gold");
    preview = PreviewSamples::BuildPreviewCamera(engine);
  }
  // These three are process-wide and would otherwise carry heroes, skins and pooled objects into
  // the next test.
  void TearDown() override {
    GameObjectCache::Install(nullptr);
    RefDataManager::Clear();
    UserDataManager::DestroyInstance();
  }
  // Feeds a one-row sync tree to the skin manager, as slot 1 with this hero and skin. Skin 0
  // stands for the basic model, so Equip(hero, 0) takes a skin off.
  void Equip(int32_t hero, int32_t skin) {
    auto root = synctest::Node();
    synctest::Add(*root, "skin_slot",
                  synctest::Node(R"({"c":["slot_id","target_actor","skin_id"],"r":[[1,)" + std::to_string(hero) +
                                 "," + std::to_string(skin) + "]]}"));
    UserDataManager::instance().skin_manager().Update("/user/skin", *root);
  }
  // Counts how often "select" was fired on the model kept under this skin id, reaching its
  // animator through the "hero_ani" link. The lookup throws if that skin was never loaded.
  static int Selects(const UIRenderTexture_Hero_Item& holder, int32_t skin) {
    const UIHero_Skin_Item* model = holder.dic_skin_item().at(skin).get();
    int n = 0;
    for (const auto& call : model->FindLinkData_GetComponent<engine::Animator>("hero_ani")->calls()) {
      n += call.kind == engine::Animator::CallKind::SetTrigger && call.id == kSelect ? 1 : 0;
    }
    return n;
  }
  // The sprite tells which model was really loaded, even when it is kept under another skin's id.
  static std::string SpriteOf(const UIHero_Skin_Item& model) {
    return model.gameObject()->GetComponentInChildren<engine::SpriteRenderer>()->sprite();
  }

  RenderTextureCamera* preview = nullptr;
};

TEST_F(HeroPreviewTest, ShowingTheShownHeroAgainAtIndexZeroReplaysSelectElseOnlyMoves) {
  EXPECT_FALSE(preview->item_source->gameObject()->activeSelf());  // the template waits switched off
  ASSERT_TRUE(preview->ShowObject(kWarrior, 0));
  UIRenderTexture_Hero_Item* holder = preview->Holder(kWarrior);
  ASSERT_NE(holder, nullptr);
  EXPECT_EQ(holder->current_skin_id(), 0);
  EXPECT_EQ(Selects(*holder, 0), 1);
  // Same hero at index 0: the greeting is played again, so the count goes from 1 to 2.
  EXPECT_TRUE(preview->ShowObject(kWarrior, 0));
  EXPECT_EQ(Selects(*holder, 0), 2);
  // Same hero at another index: the count stays at 2 and only the placement changes, to entry 3.
  EXPECT_TRUE(preview->ShowObject(kWarrior, 3));
  EXPECT_EQ(Selects(*holder, 0), 2);
  const auto& card_info = PreviewSamples::SamplePlacements()[3];
  EXPECT_EQ(holder->transform().localPosition(), (Vector3f{card_info.x, card_info.y, card_info.z}));
  EXPECT_EQ(holder->transform().localScale().x, card_info.scale);

  // Another hero: the first is hidden, the new one shown and greeted.
  EXPECT_TRUE(preview->ShowObject(kMage, 0));
  EXPECT_FALSE(holder->gameObject()->activeSelf());
  EXPECT_TRUE(preview->Holder(kMage)->gameObject()->activeSelf());
  EXPECT_EQ(preview->cur_ref_id(), kMage);
}

TEST_F(HeroPreviewTest, ShowingNobodyHidesAllSwitchesTheCameraOffAndAnswersFalse) {
  ASSERT_TRUE(preview->ShowObject(kWarrior, 0));
  // False is the expected answer here, as there is nobody to show; the holder is hidden but kept.
  EXPECT_FALSE(preview->ShowObject(RenderTextureCamera::kNone, 0));
  EXPECT_FALSE(preview->gameObject()->activeSelf());
  EXPECT_FALSE(preview->Holder(kWarrior)->gameObject()->activeSelf());
  EXPECT_EQ(preview->cur_ref_id(), RenderTextureCamera::kNone);
  ASSERT_TRUE(preview->ShowObject(kWarrior, 0));  // and back on for the next
  EXPECT_TRUE(preview->gameObject()->activeSelf());
}

TEST_F(HeroPreviewTest, ASkinWithoutAModelShowsTheBasicModelUnderTheAskedId) {
  ASSERT_TRUE(preview->ShowUI(kWarrior, kWinter, 10, false));
  UIRenderTexture_Hero_Item* holder = preview->Holder(kWarrior);
  EXPECT_EQ(holder->current_skin_id(), kWinter);
  // The basic model's sprite is found under the winter id, so callers can go on using the id they
  // asked for.
  EXPECT_EQ(SpriteOf(*holder->dic_skin_item().at(kWinter)), "unit_hero_dereze");
  EXPECT_TRUE(holder->dic_skin_item().at(kWinter)->gameObject()->activeSelf());
  // The basic model also has its own entry under 0, and it must be off, or two equal models would
  // stand in the same place.
  EXPECT_FALSE(holder->dic_skin_item().at(0)->gameObject()->activeSelf());
  // A skin that is not the hero's, and a hero whose basic model is missing.
  EXPECT_FALSE(holder->Show(99, 0));
  // Removing the template leaves the hero's row in place, so the failure comes from the model and
  // not from an unknown hero.
  engine.templates().Remove("portrait_hero_zoro");
  EXPECT_FALSE(preview->ShowUI(kMage, 0, 0, true));
  preview->ShowObject(12345, 0);  // a hero nobody knows: an empty holder
  // The holder is created before anything is known about the hero, so it exists with no models in
  // it.
  EXPECT_TRUE(preview->Holder(12345)->dic_skin_item().empty());
}

TEST_F(HeroPreviewTest, PlacementsByIndexAndTheCamerasOwnForTheTwoStandIns) {
  preview->emotion_random_opponent.position = {9, 9, 9};
  preview->quest_banner_soldier.position = {7, 7, 7};
  EXPECT_EQ(preview->GetUITransform(kWarrior, 10)->type_name, "skin_ui");
  // A skin with a model of its own still answers with a placement for index 0.
  EXPECT_EQ(preview->GetUITransform(kWarrior, 0, kGold)->type_name, "basic");
  // Valid indexes run from 0 to 10; 11 and -1 give an empty result rather than the nearest entry.
  EXPECT_FALSE(preview->GetUITransform(kWarrior, 11));
  EXPECT_FALSE(preview->GetUITransform(kWarrior, -1));
  EXPECT_EQ(preview->GetUITransform(RenderTextureCamera::kRandomOpponent, 6)->position, (Vector3f{9, 9, 9}));
  EXPECT_EQ(preview->GetUITransform(RenderTextureCamera::kQuestBannerSoldier, 7)->position, (Vector3f{7, 7, 7}));
  // Only at their own index: elsewhere they are heroes nobody knows.
  EXPECT_FALSE(preview->GetUITransform(RenderTextureCamera::kRandomOpponent, 7));
}

TEST_F(HeroPreviewTest, HoldersFollowThePlayersEquippedSkin) {
  Equip(kWarrior, kGold);
  // No skin is passed: the holder takes the equipped one by itself.
  ASSERT_TRUE(preview->ShowObject(kWarrior, 0));
  UIRenderTexture_Hero_Item* holder = preview->Holder(kWarrior);
  EXPECT_EQ(holder->current_skin_id(), kGold);
  EXPECT_EQ(SpriteOf(*holder->dic_skin_item().at(kGold)), "unit_hero_dereze_gold");
  Equip(kWarrior, 0);
  // The basic model is now the one on show, so the switch back has something to hide.
  holder->Show(0, 0);  // loads the basic model too
  Equip(kWarrior, kGold);
  // Equipping alone is followed by this call, which brings the holder back to gold without another
  // ShowObject.
  preview->EndMatchStart();  // holders follow the equipped skin
  EXPECT_EQ(holder->current_skin_id(), kGold);
  EXPECT_TRUE(holder->dic_skin_item().at(kGold)->gameObject()->activeSelf());
  EXPECT_FALSE(holder->dic_skin_item().at(0)->gameObject()->activeSelf());
}

TEST_F(HeroPreviewTest, TheOpponentCameraKeepsItsModelForTheSamePair) {
  engine::GameObject* o = engine.CreateGameObject("OpponentCamera");
  // The target's 64 by 32 size is what the snapshot must copy later on.
  o->AddComponent<engine::Camera>()->set_targetTexture(engine::RenderTextures::Create(64, 32, 16));
  auto* opponent = o->AddComponent<RenderTextureCamera_Opponent>();
  // Adding the component leaves the camera's object switched off until there is someone to show.
  EXPECT_FALSE(o->activeSelf());
  EXPECT_FALSE(opponent->ShowObject(RenderTextureCamera::kNone, 0, 9));
  ASSERT_TRUE(opponent->ShowObject(kWarrior, kGold, 9));
  EXPECT_TRUE(o->activeSelf());
  const UIHero_Skin_Item* model = opponent->skin_item()->dic_skin_item().at(kGold).get();
  // The index changes from 9 to 8 but hero and skin don't, so the very same model object must
  // remain.
  ASSERT_TRUE(opponent->ShowObject(kWarrior, kGold, 8));
  EXPECT_EQ(opponent->skin_item()->dic_skin_item().size(), 1u);
  EXPECT_EQ(opponent->skin_item()->dic_skin_item().at(kGold).get(), model);
  ASSERT_TRUE(opponent->ShowObject(kMage, 0, 9));
  // A different hero replaces the model instead of joining it, so the count stays at 1.
  EXPECT_EQ(opponent->skin_item()->dic_skin_item().size(), 1u);
  EXPECT_EQ(SpriteOf(*opponent->skin_item()->dic_skin_item().at(0)), "unit_hero_zoro");

  // Clears earlier blits, so that the count of one below belongs to the snapshot alone.
  engine::RenderTextures::ClearRecord();
  const std::shared_ptr<engine::RenderTexture> snap = opponent->SnapScreen();
  ASSERT_NE(snap, nullptr);
  EXPECT_EQ(snap->width(), 64);
  EXPECT_EQ(snap->height(), 32);
  EXPECT_TRUE(snap->temporary());
  ASSERT_EQ(engine::RenderTextures::blits().size(), 1u);
  EXPECT_EQ(engine::RenderTextures::blits()[0].target, snap.get());
  // The snapshot is a temporary texture and the caller has to give it back.
  engine::RenderTextures::ReleaseTemporary(snap);
  opponent->Hide();
  EXPECT_FALSE(o->activeSelf());
}

}  // namespace
}  // namespace uitest

namespace {

// Links are found by the hash of their name: of two names that hash alike
// ("Aa" and "BB") the earlier link answers, and an empty name is kept
// under 0.
TEST(HeroSkinLinks, FoundByNameHashFirstOfTwinsAndEmptyAtZero) {
  engine::Engine engine{engine::EngineOptions{}};
  engine::GameObject* model = engine.CreateGameObject("model");
  engine.CreateGameObject("arm", model);
  auto* item = model->AddComponent<UIHero_Skin_Item>();
  // The twins carry different data, so it can be told which of them answered.
  item->link_datas = {{"Aa", "arm"}, {"BB", ""}, {"", "arm"}};
  // The check below means something only if the two names really collide.
  ASSERT_EQ(Util::MakeHashCode("Aa"), Util::MakeHashCode("BB"));
  const UIHero_Skin_Item::LinkData* twin = item->FindLinkData(Util::MakeHashCode("BB"));
  ASSERT_NE(twin, nullptr);
  EXPECT_EQ(twin->data_name, "Aa");
  ASSERT_NE(item->FindLinkData(0), nullptr);
  EXPECT_EQ(item->FindLinkData(0)->data, "arm");
  EXPECT_EQ(item->FindLinkData(Util::MakeHashCode("hero_ani")), nullptr);
  // The component brings its own eleven placements, so index 10 answers even on this bare model
  // and 11 doesn't.
  EXPECT_FALSE(item->GetUITransform(11));
  EXPECT_EQ(item->GetUITransform(10)->type_name, "skin_ui");
}

}  // namespace
