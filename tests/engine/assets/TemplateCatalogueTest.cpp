// Named templates: kept out of play, cloned as made, forgotten when gone.

#include "engine/assets/TemplateCatalogue.h"

#include <gtest/gtest.h>

#include "../EngineTestSupport.h"
#include "engine/log/Log.h"

namespace engine_test {
namespace {

class TemplateCatalogueTest : public EngineTest {
 protected:
  engine::TemplateCatalogue& catalogue() { return engine.templates(); }
};

TEST_F(TemplateCatalogueTest, RegisteredTemplateStaysOutOfPlayAndItsClonesComeOutActiveAndAwake) {
  engine::GameObject* map = Make("Map_Desert");
  map->transform().SetLocalPosition({3, 4, 0});
  map->AddComponent<Probe>(&journal, "map");
  Make("tile", map)->AddComponent<Probe>(&journal, "tile");
  catalogue().Register("Map_Desert", map);
  // Drops what the probes wrote while the template was built in the live scene, so the journal
  // from here on holds only calls made after registration.
  journal.clear();

  // The template's own flag stays on, and it is inactive only through where it is kept. That is
  // why a clone placed under an active parent comes out active.
  EXPECT_TRUE(map->activeSelf());
  EXPECT_FALSE(map->activeInHierarchy());
  engine.Tick(0.05);
  EXPECT_TRUE(journal.empty()) << "a template must not be stepped";

  engine::GameObject* parent = Make("background");
  engine::GameObject* clone = catalogue().Instantiate("Map_Desert", parent);
  ASSERT_NE(clone, nullptr);
  EXPECT_NE(clone, map);
  EXPECT_EQ(clone->parent(), parent);
  EXPECT_TRUE(clone->activeInHierarchy());
  EXPECT_EQ(clone->transform().localPosition(), (Vector3f{3, 4, 0}));
  EXPECT_EQ(clone->childCount(), 1);
  // No Tick has run since the clone was made, so these calls came from within Instantiate, parent
  // before child. The cloned probes write to the same journal as the originals.
  EXPECT_EQ(journal, (Journal{"map:Awake", "map:OnEnable", "tile:Awake", "tile:OnEnable"}));
}

TEST_F(TemplateCatalogueTest, AnInactiveTemplateGivesInactiveClones) {
  engine::GameObject* hidden = catalogue().Create("Effect_Hidden");
  // Here the template's own flag is switched off, and the clone takes that flag over. With no
  // parent given, the clone is a root.
  hidden->SetActive(false);
  engine::GameObject* clone = catalogue().Instantiate("Effect_Hidden");
  ASSERT_NE(clone, nullptr);
  EXPECT_EQ(clone->parent(), nullptr);
  EXPECT_FALSE(clone->activeSelf());
}

TEST_F(TemplateCatalogueTest, UnknownRemovedAndDestroyedNamesFindNothing) {
  engine::LogCapture log;
  EXPECT_EQ(catalogue().Find("missing"), nullptr);
  EXPECT_EQ(catalogue().Instantiate("missing"), nullptr);

  catalogue().Create("a");
  catalogue().Create("b");
  engine::GameObject* c = catalogue().Create("c");
  catalogue().Remove("a");
  // Destroy goes to the object, not the catalogue, and takes effect later. Find must already skip
  // it before the next Tick.
  engine::GameObject::Destroy(c);
  EXPECT_EQ(catalogue().Find("c"), nullptr) << "queued for destruction reads as gone";
  engine.Tick(0.05);
  EXPECT_EQ(catalogue().Find("a"), nullptr);
  // Both ways of losing a template leave the list: "a" by Remove and "c" by the destruction of its
  // object.
  EXPECT_EQ(catalogue().names(), (std::vector<std::string>{"b"}));

  catalogue().Register("null", nullptr);
  EXPECT_EQ(catalogue().Find("null"), nullptr);
  // The log covers the whole test, so the failed lookups and the null registration may report only
  // one error between them.
  EXPECT_EQ(log.texts(engine::LogLevel::kError).size(), 1u);
}

TEST_F(TemplateCatalogueTest, ALaterRegistrationOfANameReplacesTheEarlierTemplate) {
  engine::GameObject* first = catalogue().Create("Castle_Normal");
  engine::GameObject* second = Make("Castle_Normal v2");
  catalogue().Register("Castle_Normal", second);
  EXPECT_EQ(catalogue().Find("Castle_Normal"), second);
  EXPECT_NE(first, nullptr);
  // The name in the catalogue and the object's own name are independent: the lookup uses the
  // first, and the clone carries the second.
  EXPECT_EQ(catalogue().Instantiate("Castle_Normal")->name(), "Castle_Normal v2");
}

}  // namespace
}  // namespace engine_test
