/*
 * Runs the template loader on the sample directory and on small in-memory sources, then inspects
 * what ends up in the engine's template catalogue. Loading fills that catalogue with template
 * objects, whose ActorData resolves links, parameters, sounds and the death length. The refusal
 * test feeds broken text to the same loader and checks both the error and that the catalogue
 * gained nothing. The last test instantiates a loaded template and checks which references move to
 * the copy and which stay shared. The directory tests rely on names and values in the sample data,
 * so changing those files can break them.
 */
#include "actors/templates/ActorTemplateLoader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/templates/ActorData.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/assets/TemplateCatalogue.h"
#include "engine/rendering/SpriteRenderer.h"
#include "refdata/constants/AnimationIds.h"

namespace {

// Each test gets its own engine, so templates loaded by one test are not in the catalogue of the
// next.
class ActorTemplateLoaderTest : public ::testing::Test {
 protected:
  engine::Engine engine;
};

TEST_F(ActorTemplateLoaderTest, SampleCatalogueLoadsWithItsLinksChildrenSoundsAndDeathLength) {
  // The path is joined by literal concatenation, so PROJECT_DATA_DIR must expand to a string
  // literal. The count is checked only as a lower bound, which lets the sample set grow.
  const int count = ActorTemplateLoader::LoadDirectory(PROJECT_DATA_DIR "/templates", engine.templates());
  EXPECT_GE(count, 10);
  engine::GameObject* goblin = engine.templates().Find("Actor/goblin");
  ASSERT_NE(goblin, nullptr);
  auto* data = goblin->GetComponent<ActorData>();
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->actor_class(), "Character");
  EXPECT_FLOAT_EQ(data->dead_animation_length(), 0.8f);
  engine::GameObject* shadow = data->FindLink<engine::GameObject>("shadow");
  ASSERT_NE(shadow, nullptr);
  // A child link must lead to the object below this very template, not merely to one of the same
  // name.
  EXPECT_EQ(shadow->parent(), goblin);
  EXPECT_EQ(shadow->GetComponent<engine::SpriteRenderer>()->sprite(), "shadow_small");
  ActorData* hit = data->FindLinkActorData(Const::LinkData_HitEffect);
  ASSERT_NE(hit, nullptr);
  // This link crosses templates: the descriptor it returns belongs to the separately catalogued
  // hit_spark object.
  EXPECT_EQ(hit->gameObject(), engine.templates().Find("Effect/hit_spark"));
  EXPECT_FLOAT_EQ(data->GetParam(Const::ActorParam_BuffEffectScale), 1.0f);
  EXPECT_FLOAT_EQ(data->GetParam(Const::ActorParam_DurationTime), 0.0f);
  ASSERT_NE(data->PickAudioClip("die"), nullptr);
  EXPECT_EQ(data->PickAudioClip("die")->name(), "sfx_goblin_die");
  EXPECT_TRUE(engine.templates().Find("Actor/townhall")->GetComponent<ActorData>()->is_obstacle);
}

// One refusal case: what labels it in failure output, text is the whole file, and field is a
// fragment the error message must contain.
struct BadFile {
  const char* what;
  std::string text;
  const char* field;  // expected in the message
};

TEST_F(ActorTemplateLoaderTest, MalformedFilesAreRefusedNamingFileAndFieldAndNothingIsRegistered) {
  // Each text breaks one rule. The two large radii fail at different stages: 2e6 is a readable
  // number refused under its field, while 1e999 exceeds the range of a double and is refused as
  // not JSON.
  const std::vector<BadFile> cases = {
      {"not json", "{\"class\": ", ""},
      {"not an object", "[1, 2]", "expected an object"},
      {"class missing", "{}", "field 'class': missing"},
      {"unknown class", R"({"class": "System"})", "field 'class': unknown class 'System'"},
      {"unknown key", R"({"class": "Character", "script": "x"})", "field 'script': unknown field"},
      {"wrong type", R"({"class": "Character", "obstacle": 1})", "field 'obstacle'"},
      {"short vector", R"({"class": "Character", "status_position": [1]})", "field 'status_position'"},
      {"number too large", R"({"class": "Character", "radius": 2e6})", "field 'radius'"},
      {"number overflow", R"({"class": "Character", "radius": 1e999})", "not JSON"},
      {"negative clip", R"({"class": "Character", "animator": {"clips": [{"name": "Dead", "length": -1}]}})",
       "field 'animator.clips[0].length': negative"},
      {"twice the param",
       R"({"class": "Character", "params": [{"name": "a", "value": 1}, {"name": "a", "value": 2}]})",
       "field 'params[1].name': name used twice"},
      {"link to no child", R"({"class": "Character", "links": [{"name": "shadow", "child": "shadow"}]})",
       "field 'links[0].child'"},
      {"link of two kinds",
       R"({"class": "Character", "children": [{"name": "a"}], "links": [{"name": "a", "child": "a", "template": "b"}]})",
       "field 'links[0]'"},
      {"link to no template", R"({"class": "Character", "links": [{"name": "hit_effect", "template": "Effect/none"}]})",
       "field 'links[0].template': no template named 'Effect/none'"},
      {"team colour type", R"({"class": "Character", "team_color": {"type": "Rainbow"}})", "field 'team_color.type'"},
      {"too deep", R"({"class": "Character", "x": [[[[[[[[[[1]]]]]]]]]]})", "nested deeper"},
  };
  for (const BadFile& c : cases) {
    // A valid template goes first and the broken one second. If sources were registered one by one
    // as they were read, Effect/ok would remain after the failure, so this order tests that a load
    // is all or nothing.
    const std::vector<ActorTemplateLoader::Source> sources = {
        {"Effect/ok", "ok.json", R"({"class": "Effect_Single"})"},
        {"Actor/bad", "Actor/bad.json", c.text},
    };
    try {
      ActorTemplateLoader::Load(sources, engine.templates());
      // Reached only if Load did not throw. ADD_FAILURE records the failure without leaving the
      // test, so the remaining cases still run.
      ADD_FAILURE() << c.what << ": accepted";
    } catch (const ActorTemplateError& e) {
      const std::string message = e.what();
      EXPECT_EQ(e.file(), "Actor/bad.json") << c.what;
      // Finding the prefix at position 0 means the message opens with the file's path, as given in
      // the source and not the template name.
      EXPECT_EQ(message.rfind("Actor/bad.json: ", 0), 0u) << message;
      EXPECT_NE(message.find(c.field), std::string::npos) << c.what << ": " << message;
    }
    // All cases share one engine, so these checks also keep a leftover of one case from reaching
    // the next.
    EXPECT_FALSE(engine.templates().Contains("Effect/ok")) << c.what;
    EXPECT_FALSE(engine.templates().Contains("Actor/bad")) << c.what;
  }
  const std::string big(ActorTemplateLoader::kMaxFileBytes + 1, ' ');
  EXPECT_THROW(ActorTemplateLoader::Parse("big.json", "big", big), ActorTemplateError);
}

TEST_F(ActorTemplateLoaderTest, ClonesBindLinksAndAnimatorToTheirOwnChildren) {
  ActorTemplateLoader::LoadDirectory(PROJECT_DATA_DIR "/templates", engine.templates());
  engine::GameObject* source = engine.templates().Find("Actor/archer");
  engine::GameObject* clone = engine::GameObject::Instantiate(*source);
  auto* clone_data = clone->GetComponent<ActorData>();
  // The copy's descriptor is handed the source's descriptor right after Instantiate and before the
  // first look-up. The checks below describe the state after this call.
  clone_data->OnClonedFrom(*source->GetComponent<ActorData>());
  engine::GameObject* muzzle = clone_data->FindLink<engine::GameObject>("muzzle");
  ASSERT_NE(muzzle, nullptr);
  // Source and clone both have a muzzle, so the name alone proves nothing; the parent shows that
  // the link was moved to the clone's own child.
  EXPECT_EQ(muzzle->parent(), clone);
  // An animator still bound to the source would play on the template and not on the copy.
  EXPECT_EQ(clone_data->animator->gameObject(), clone);
  EXPECT_FLOAT_EQ(clone_data->dead_animation_length(), 0.9f);
  EXPECT_FLOAT_EQ(clone_data->GetParam(Const::ActorParam_OriginalRange), 5.0f);
  // A template link stays the shared template.
  EXPECT_EQ(clone_data->FindLink<engine::GameObject>("hit_effect"), engine.templates().Find("Effect/hit_spark"));
  // A sound clip is not a scene object.
  EXPECT_EQ(clone_data->FindLink<engine::GameObject>(Const::ActorSound_Attack), nullptr);
}

}  // namespace
