// Render state the views write at run time: material copies with their own
// ids and properties, shaders by name, textures that keep their uploaded
// texels, interface graphics that build their own mesh, colour fades.

#include <gtest/gtest.h>

#include <vector>

#include "engine/ColorMath.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/rendering/RenderIds.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Shader.h"
#include "engine/rendering/Texture2D.h"
#include "engine/ui/graphics/MaskableGraphic.h"
#include "engine/ui/RectTransform.h"

namespace {

// Being constexpr, this also requires that PropertyToID can be evaluated at compile time.
constexpr int32_t kMask = engine::RenderIds::PropertyToID("_Mask");

TEST(RunTimeRenderState, AMaterialCopyIsANewMaterialWithTheSameShaderAndProperties) {
  engine::Material source("Sprites/Default");
  // The texture and the vector share one property id and must not displace each other.
  source.SetTexture(kMask, engine::Texture2D::white());
  source.SetVector(kMask, {1, 2, 3, 4});
  engine::Material copy(source);
  EXPECT_NE(copy.GetInstanceID(), source.GetInstanceID());
  EXPECT_EQ(copy.shader(), engine::Shader::Find("Sprites/Default"));
  EXPECT_EQ(copy.GetTexture(kMask), engine::Texture2D::white());
  EXPECT_EQ(copy.GetVector(kMask), (Vector4f{1, 2, 3, 4}));
  // Changing the copy after it was made shows that the two materials share no storage for shader
  // or properties.
  copy.set_shader(engine::Shader::Find("RTS/SpriteWithFog"));
  copy.SetTexture(kMask, nullptr);
  EXPECT_EQ(source.shader_name(), "Sprites/Default");  // the source is untouched
  EXPECT_EQ(source.GetTexture(kMask), engine::Texture2D::white());
  EXPECT_FALSE(source.HasProperty(engine::RenderIds::PropertyToID("_Other")));
}

TEST(RunTimeRenderState, ATextureKeepsTheTexelsOfItsLastUpload) {
  engine::Texture2D texture(2, 2);
  std::vector<engine::Color32> texels(4, {0, 0, 0, 0});
  // Texels are laid out row by row, so index 3 of a 2 x 2 texture is 1 * 2 + 1, the texel at (1,
  // 1).
  texels[3].a = 200;
  texture.SetPixels32(texels);
  EXPECT_EQ(texture.GetUploaded(1, 1).a, 0);  // not before Apply
  texture.Apply();
  EXPECT_EQ(texture.GetUploaded(1, 1).a, 200);
  EXPECT_EQ(texture.apply_count(), 1);
  // Nine texels are offered to a texture of four; the five left over must not enlarge the upload.
  std::vector<engine::Color32> longer(9, {1, 1, 1, 1});
  texture.SetPixels32(longer);  // only the texture's own texels are taken
  texture.Apply();
  EXPECT_EQ(texture.uploaded().size(), 4u);
}

// A graphic with a mesh of two vertex streams, used to check how indices are joined and how often
// a rebuild happens.
class Strip : public engine::MaskableGraphic {
 protected:
  void OnPopulateMesh(engine::VertexHelper& vh) override {
    vh.Clear();
    const std::vector<engine::UIVertex> v(3);
    vh.AddUIVertexStream(v, {0, 1, 2});
    // These indices count from the stream's own first vertex. Three vertices are already there, so
    // {2, 1, 0} ends up as {5, 4, 3}.
    vh.AddUIVertexStream(v, {2, 1, 0});
  }
};

TEST(RunTimeRenderState, AGraphicRebuildsItsMeshWhenMarkedDirty) {
  engine::Engine engine;
  engine::GameObject* object = engine.CreateGameObject("g");
  object->AddComponent<engine::RectTransform>()->SetSize({10, 20});
  auto* quad = object->AddComponent<engine::MaskableGraphic>();
  auto* strip = engine.CreateGameObject("s")->AddComponent<Strip>();
  // The first tick builds both meshes without any call to mark them. The quad's third corner lies
  // at (5, 10), half of the 10 x 20 size, since the rectangle is centred on its pivot.
  engine.Tick(0.1);
  ASSERT_EQ(quad->mesh().currentVertCount(), 4);
  EXPECT_EQ(quad->mesh().vertices()[2].position, (Vector3f{5, 10, 0}));
  EXPECT_EQ(strip->mesh().indices(), (std::vector<int>{0, 1, 2, 5, 4, 3}));  // streams count on
  engine.Tick(0.1);
  EXPECT_EQ(strip->rebuild_count(), 1);  // clean: not rebuilt
  // Marking alone builds nothing; the rebuild comes with the next tick.
  strip->SetVerticesDirty();
  engine.Tick(0.1);
  EXPECT_EQ(strip->rebuild_count(), 2);
}

TEST(RunTimeRenderState, ColourFadesClampAndArriveApproximately) {
  const engine::Color a{0, 0, 0, 0}, b{1, 1, 1, 1};
  // The factor is clamped to 0..1, so 2 gives exactly b and -1 exactly a.
  EXPECT_EQ(engine::LerpColor(a, b, 2.0f), b);
  EXPECT_EQ(engine::LerpColor(a, b, -1.0f), a);
  EXPECT_EQ(engine::LerpColor(a, b, 0.5f), (engine::Color{0.5f, 0.5f, 0.5f, 0.5f}));
  // A difference of about 0.000001 in one channel counts as equal, one of 0.001 does not.
  EXPECT_TRUE(engine::ApproximatelyEqual(b, {1, 1, 1, 1.000001f}));
  EXPECT_FALSE(engine::ApproximatelyEqual(b, {1, 1, 1, 0.999f}));
}

}  // namespace
