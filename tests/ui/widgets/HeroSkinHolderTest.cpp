// The hero skin holder: its pooled model and placements, its cut (rectangle,
// image shape or none) handed to the model's renderers, the cut following a
// mask that moves at the end of that frame, and its failures.

#include <gtest/gtest.h>

#include <array>

#include "engine/NameHash.h"
#include "engine/animation/Animator.h"
#include "engine/assets/TemplateCatalogue.h"
#include "engine/log/Log.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/rendering/RenderTexture.h"
#include "engine/rendering/SkinnedMeshRenderer.h"
#include "engine/rendering/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/rendering/MaskPicture.h"
#include "refdata/RefDataManager.h"
#include "refdata/RefTablesFixture.h"
#include "refdata/constants/Const.h"
#include "refdata/skins/RefSkin.h"
#include "ui/framework/UISingleton.h"
#include "ui/framework/preview/HeroSkin_Pivot.h"
#include "ui/framework/preview/HeroSkin_Root.h"
#include "ui/framework/preview/UIHero_Skin_Item.h"
#include "ui/widgets/EngineFrameFixture.h"

namespace {

using MASKTYPE = HeroSkin_Pivot::MASKTYPE;

// Puts a pooled hero model into a holder and checks its placement, the cut its renderers receive
// and what remains after a failure. Setup finds the model by the actor's portrait name, places the
// holder and hands each renderer a clip rectangle and a mask texture in a property block. The cut
// comes from the image mask, else the rectangle mask, else the whole screen, and is worked out
// again when the mask moves. Masks set after Setup need a call to SetupMask. Image masks also need
// a HeroSkin_Root and a main camera to draw the shape.
class HeroSkinHolderTest : public uitest::EngineFrameTest {
 protected:
  HeroSkinHolderTest() {
    HeroSkin_Pivot::SetModelSource(nullptr);  // only the models made here
    // Three actors for three outcomes: 1008 has a full model, 1005 names a model that is never
    // created, and 1006 gets a model without links.
    reftest::LoadFresh({{"RefActor", R"({"c":["id","type","portrait_main","icon"],"r":[[1008,3,"p_verodi","i_verodi"],[1005,3,"p_none","i_none"],[1006,3,"p_bare","i_bare"]]})"}});
    // The model: eleven placements, entry 3 its own; a skinned body with the
    // animator and a mesh part below it.
    engine::GameObject* model = engine.templates().Create("p_verodi");
    auto* item = model->AddComponent<UIHero_Skin_Item>();
    // Entry 3 differs from the defaults, so a test can tell whether the model's own placement was
    // used.
    item->arr_skin_transform[3].position = {1, 2, 3};
    item->arr_skin_transform[3].scale = {4, 5, 6};
    engine::GameObject* body = engine.CreateGameObject("body", model);
    body->AddComponent<engine::SkinnedMeshRenderer>()->set_mesh("p_verodi");
    body->AddComponent<engine::Animator>();
    engine.CreateGameObject("cape", body)->AddComponent<engine::MeshRenderer>()->set_mesh("cape");
    // The link names the child object that holds the animator; without it the holder finds no
    // animator to play.
    item->link_datas.push_back({UIHero_Skin_Item::kHeroAniKey, "body"});
    // A model without links.
    engine.templates().Create("p_bare")->AddComponent<UIHero_Skin_Item>();
    holder_object = engine.CreateGameObject("Hero");
    Rect(holder_object, {300, 300});
    holder = holder_object->AddComponent<HeroSkin_Pivot>();
  }
  // The singletons and tables are shared by the process, so they are emptied for the next test.
  ~HeroSkinHolderTest() override {
    UISingletonFactory::Clear();
    RefDataManager::Clear();
  }
  static engine::RectTransform* Rect(engine::GameObject* o, Vector2f size) {
    auto* rect = o->AddComponent<engine::RectTransform>();
    rect->SetSize(size);
    return rect;
  }
  // Counts the models below the holder. A copy that went back to its pool is no longer there, so a
  // value above 1 would mean an old model was left behind.
  int Models() const {
    int n = 0;
    for (const UIHero_Skin_Item* item : holder_object->GetComponentsInChildren<UIHero_Skin_Item>(false)) n += item != nullptr;
    return n;
  }
  // What every renderer of the model was handed.
  bool EveryRendererHas(Vector4f clip, const engine::Texture* mask) const {
    engine::MaterialPropertyBlock block;
    int seen = 0;
    for (const engine::Renderer* r : holder->current_skin_item()->gameObject()->GetComponentsInChildren<engine::Renderer>(true)) {
      r->GetPropertyBlock(block);
      if (block.GetVector(HeroSkin_Pivot::ClipRectId()) != clip || block.GetTexture(HeroSkin_Pivot::MaskTexId()) != mask) return false;
      ++seen;
    }
    // Body and cape make two. The exact count keeps a model with no renderers, or with one
    // overlooked, from passing.
    return seen == 2;
  }
  // A cut is given as low x, low y, high x, high y in screen pixels, so the whole screen runs from
  // 0, 0 to its width and height.
  Vector4f FullScreen() const {
    return {0, 0, static_cast<float>(engine.screen().width), static_cast<float>(engine.screen().height)};
  }

  engine::GameObject* holder_object = nullptr;
  HeroSkin_Pivot* holder = nullptr;
};

TEST_F(HeroSkinHolderTest, TheModelStandsByItsOwnPlacementOrTheRootsDefaultAndIsPooledOnce) {
  ASSERT_TRUE(holder->Setup(1008, 0, 3));
  // The placement is applied to the holder itself, not to the model below it.
  EXPECT_EQ(holder->transform().localPosition(), (Vector3f{1, 2, 3}));
  EXPECT_EQ(holder->transform().localScale(), (Vector3f{4, 5, 6}));
  EXPECT_EQ(holder->rotation(), (Vector3f{0, -180, 0}));
  ASSERT_TRUE(holder->Setup(1008, 0, 12)) << "past the model's eleven entries";
  EXPECT_EQ(holder->transform().localPosition(), (Vector3f{0, 0, -20}));
  // The turn goes from -180 to 180; adding it to the last one would have ended at 0.
  EXPECT_EQ(holder->rotation(), (Vector3f{0, 180, 0})) << "absolute, not added to the last turn";
  EXPECT_EQ(holder->transform().localScale(), (Vector3f{40, 40, 1}));
  EXPECT_EQ(Models(), 1) << "the first copy went back to its pool";
  for (const engine::Renderer* r : holder->current_skin_item()->gameObject()->GetComponentsInChildren<engine::Renderer>(true)) {
    // The renderers must be sorted with the UI, or the model would not be drawn in order with the
    // widgets around it.
    EXPECT_EQ(r->sortingLayerID(), Const::SortingLayer_UI);
    EXPECT_EQ(r->sortingOrder(), 1);
  }
  holder->PlaySkinAni("select");
  // The trigger reaches the animator on the body, which the holder found through the link.
  EXPECT_TRUE(holder->play_ani()->IsTriggerSet(engine::NameHash("select")));
  holder->RemoveSkinItem();
  EXPECT_EQ(Models(), 0);
  // The developer preview loads a skin row's model by its name.
  RefSkin row;
  // No skin table is loaded in this test, so the model can come only from the row passed in.
  row.skin_id = 100801;
  row.target_actor = 1008;
  row.param2 = "p_verodi";
  ASSERT_TRUE(holder->SetupEditor(row, 3));
  EXPECT_EQ(holder->GetRenderTransform(3)->scale, (Vector3f{4, 5, 6}));
  // Here an index past the end gives an empty result, while Setup with index 12 above fell back to
  // a default placement.
  EXPECT_FALSE(holder->GetRenderTransform(11));
  EXPECT_EQ(Models(), 1);
  row.param2 = "p_missing";
  EXPECT_FALSE(holder->SetupEditor(row, 3));
  // A failed load has still removed the previous model, so nothing outdated stays on show.
  EXPECT_EQ(Models(), 0);
}

TEST_F(HeroSkinHolderTest, TheImageMaskWinsNoMaskIsTheWholeScreenAndAStillMaskRendersNothing) {
  ASSERT_TRUE(holder->Setup(1008, 0, 0));
  EXPECT_EQ(holder->mask_type(), MASKTYPE::None);
  // Without a mask the renderers still get values, the whole screen and a white texture, so no cut
  // from an earlier use can remain in their blocks.
  EXPECT_TRUE(EveryRendererHas(FullScreen(), engine::Texture2D::white()));

  // The root draws the image's shape with the main camera.
  engine.CreateGameObject("Camera")->AddComponent<engine::Camera>()->set_main(true);
  engine::GameObject* root_object = engine.CreateGameObject("HeroSkin_Root");
  auto* root = root_object->AddComponent<HeroSkin_Root>();
  root->root_canvas = engine.CreateGameObject("MaskCanvas", root_object);
  engine::GameObject* shape = engine.CreateGameObject("Shape", root->root_canvas);
  Rect(shape, {10, 10});
  root->img_mask = shape->AddComponent<engine::Image>();
  // Called after canvas and image are set, since the holder reaches them through this singleton.
  root->InitSingleton();
  engine::GameObject* window = engine.CreateGameObject("Window");
  // Both masks are set on purpose: the image has to win, and the 200 by 100 rectangle must not
  // appear in the clip.
  holder->rt_mask = Rect(window, {200, 100});
  engine::GameObject* picture = engine.CreateGameObject("Shape");
  Rect(picture, {120, 80});
  holder->img_mask = picture->AddComponent<engine::Image>();
  holder->img_mask->set_sprite("hero_mask");
  // The render counter isn't specific to this holder, so the test compares against its value just
  // before SetupMask.
  const int renders = engine::RenderTextures::cameraRenders();
  holder->SetupMask();
  EXPECT_EQ(holder->mask_type(), MASKTYPE::Texture);
  ASSERT_NE(holder->mask_texture(), nullptr);
  EXPECT_EQ(engine::RenderTextures::cameraRenders(), renders + 1);
  EXPECT_EQ(root->img_mask->sprite(), "hero_mask");
  EXPECT_FALSE(root->root_canvas->activeSelf()) << "shown only while drawn";
  // With an image mask the rectangle opens to the whole screen and the texture alone does the
  // cutting.
  EXPECT_TRUE(EveryRendererHas(FullScreen(), holder->mask_texture().get()));
  // What the drawer cuts the model by: the mask's picture where it stands.
  const engine::MaskPicture* cut = engine::MaskPictures::Of(holder->mask_texture().get());
  ASSERT_NE(cut, nullptr);
  EXPECT_EQ(cut->sprite, "hero_mask");
  const std::array<Vector3f, 4> corners = picture->GetComponent<engine::RectTransform>()->GetWorldCorners();
  // Corners 0 and 2 are the lower left and upper right, which together give the picture's extent
  // on screen.
  const Vector3f low = engine::Camera::main()->WorldToScreenPoint(corners[0]);
  const Vector3f high = engine::Camera::main()->WorldToScreenPoint(corners[2]);
  EXPECT_NEAR(cut->low.x, low.x, 0.5f);
  EXPECT_NEAR(cut->low.y, low.y, 0.5f);
  EXPECT_NEAR(cut->high.x, high.x, 0.5f);
  EXPECT_NEAR(cut->high.y, high.y, 0.5f);
  Frames(10);
  EXPECT_EQ(engine::RenderTextures::cameraRenders(), renders + 1) << "a still mask renders nothing";
  picture->transform().SetLocalPosition({0, 40, 0});
  Frames(1);
  EXPECT_EQ(engine::RenderTextures::cameraRenders(), renders + 2);
  // One refresh against two renders: the first render came from SetupMask itself and isn't counted
  // as a refresh.
  EXPECT_EQ(holder->mask_refreshes(), 1);
  // Copied before Hide, because the holder gives the texture up there and the test still has to
  // ask whether it is alive.
  const auto texture = holder->mask_texture();
  holder->Hide();
  EXPECT_FALSE(texture->alive()) << "the mask texture is let go";
  // A hidden holder is parked under the root, switched off, with its cut back to the whole screen.
  EXPECT_EQ(holder->transform().parent(), &root->transform());
  EXPECT_FALSE(holder_object->activeSelf());
  EXPECT_EQ(holder->clip_rect(), FullScreen());
}

TEST_F(HeroSkinHolderTest, ARectangleCutFollowsAScrolledMaskAtTheEndOfThatFrame) {
  engine::GameObject* window = engine.CreateGameObject("Window");
  holder->rt_mask = Rect(window, {200, 100});
  window->transform().SetLocalPosition({500, 800, 0});
  ASSERT_TRUE(holder->Setup(1008, 0, 0));
  EXPECT_EQ(holder->mask_type(), MASKTYPE::RectMask2D);
  // A 200 by 100 window centred on 500, 800 gives 500 ± 100 and 800 ± 50, that is 400 to 600 and
  // 750 to 850.
  EXPECT_EQ(holder->clip_rect(), (Vector4f{400, 750, 600, 850}));
  EXPECT_TRUE(EveryRendererHas({400, 750, 600, 850}, engine::Texture2D::white()));
  Frames(10);
  // Setup's own first cut isn't a refresh, and frames without movement add none.
  EXPECT_EQ(holder->mask_refreshes(), 0) << "nothing moved";
  window->transform().SetLocalPosition({500, 920, 0});  // the list scrolls
  Frames(1);
  EXPECT_EQ(holder->mask_refreshes(), 1);
  // Moving up by 120 shifts both y limits, 750 to 870 and 850 to 970; the renderers must have the
  // new cut after that one frame.
  EXPECT_TRUE(EveryRendererHas({400, 870, 600, 970}, engine::Texture2D::white()));
}

TEST_F(HeroSkinHolderTest, WithoutSkinNothingChangesAMissingModelEmptiesAndAMissingLinkIsWarned) {
  ASSERT_TRUE(holder->Setup(1008, 0, 0));
  // A missing skin is refused before the present model is touched, unlike a known actor whose
  // model can't be loaded, which empties the holder.
  EXPECT_FALSE(holder->Setup(nullptr, 0));
  EXPECT_FALSE(holder->Setup(1008, 4242, 0)) << "no such skin";
  EXPECT_EQ(Models(), 1) << "the model stays";
  EXPECT_FALSE(holder->Setup(1005, 0, 0)) << "a model not in the bundles";
  EXPECT_EQ(Models(), 0);
  engine::LogCapture log;
  // A model without links is still a success: it is shown, a warning is logged, and the animator
  // stays null.
  ASSERT_TRUE(holder->Setup(1006, 0, 0));
  EXPECT_TRUE(log.Contains(engine::LogLevel::kWarning, "skin link_data null"));
  EXPECT_EQ(holder->play_ani(), nullptr);
  holder->PlaySkinAni("select");  // nothing to fire
  EXPECT_EQ(holder->current_skin_item()->FindLinkData<engine::Animator>("hero_ani"), nullptr);
  // A link to a part of another kind.
  ASSERT_TRUE(holder->Setup(1008, 0, 0));
  // Drops the earlier warnings, so that exactly one can be expected from the next lookup.
  log.Clear();
  // The link does lead to the body, but the body has no camera, so the lookup gives null and a
  // warning of its own.
  EXPECT_EQ(holder->current_skin_item()->FindLinkData<engine::Camera>("hero_ani"), nullptr);
  ASSERT_EQ(log.texts(engine::LogLevel::kWarning).size(), 1u);
  // A search from the end limited to position 0 matches only at the start, so this compares the
  // prefix and leaves the type name after it open.
  EXPECT_EQ(log.texts(engine::LogLevel::kWarning)[0].rfind("skin link_data type false, type : ", 0), 0u);
  // The same link still answers for the right type after the failed lookup.
  EXPECT_NE(holder->current_skin_item()->FindLinkData<engine::Animator>("hero_ani"), nullptr);
}

}  // namespace
