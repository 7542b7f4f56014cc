// The back-key stack with plain handlers, pressed through Escape.

#include <gtest/gtest.h>

#include "ui/framework/PopupTestFixture.h"
#include "ui/framework/back/BackButtonHandler.h"

namespace uitest {
namespace {

using Strings = std::vector<std::string>;

class BackButtonTest : public PopupTest {
 protected:
  BackButtonHandler* Handler(const std::string& name) {
    engine::GameObject* o = engine.CreateGameObject(name, ui_root);
    auto* handler = o->AddComponent<BackButtonHandler>();
    handler->backbutton_callback.AddListener([this, name] { log.push_back(name); });
    return handler;
  }
};

TEST_F(BackButtonTest, OnlyTheLatestEnabledHandlerRuns) {
  BackButtonHandler* a = Handler("a");
  BackButtonHandler* b = Handler("b");
  Back();
  EXPECT_EQ(log, Strings{"b"});
  // Enabled again after b: a is on top now, once.
  a->gameObject()->SetActive(false);
  a->gameObject()->SetActive(true);
  Back();
  EXPECT_EQ(log, (Strings{"b", "a"}));
  EXPECT_EQ(BackButtonManager::instance()->depth(), 3u);  // quit, b, a
  a->gameObject()->SetActive(false);
  b->set_enabled(false);
  Back();  // only the quit action is left
  Settle();
  EXPECT_EQ(OpenPopups().size(), 1u);
}

TEST_F(BackButtonTest, AHandlerWithoutCallbackSwallowsThePress) {
  Handler("below");
  engine.CreateGameObject("silent", ui_root)->AddComponent<BackButtonHandler>();
  Back();
  Settle();
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(OpenPopups().empty());
}

}  // namespace
}  // namespace uitest
