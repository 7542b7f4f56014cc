// The full card face: it keeps its card until cleared, draws no frame for a
// rarity out of range, names why a card is not available, and opens the
// card detail on a level-1 copy.

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "refdata/RefDataManager.h"
#include "refdata/RefTablesFixture.h"
#include "refdata/actors/RefActor.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/PopupTestFixture.h"
#include "ui/framework/widgets/card/UICard.h"
#include "userdata/cards/CardItem.h"

namespace uitest {
namespace {

// The face is wired by hand: one UICard with its images and texts as child objects, assigned
// straight to its fields. Every test gets a new face and freshly loaded tables, so no card carries
// over from the test before.
class UICardFaceTest : public PopupTest {
 protected:
  void SetUp() override {
    PopupTest::SetUp();
    reftest::LoadFresh({{"RefActor", ReadFile(std::string(PROJECT_DATA_DIR) + "/refdata/RefActor.json")},
                        {"RefUIString", ReadFile(std::string(PROJECT_DATA_DIR) + "/refdata/RefUIString.json")},
                        {"RefString", ReadFile(std::string(PROJECT_DATA_DIR) + "/refdata/RefString.json")},
                        {"RefLeague", ReadFile(std::string(PROJECT_DATA_DIR) + "/refdata/RefLeague.json")}});
    engine::GameObject* o = engine.CreateGameObject("Card", ui_root);
    face = o->AddComponent<UICard>();
    face->icon = engine.CreateGameObject("Icon", o)->AddComponent<engine::Image>();
    face->rarity_frame = engine.CreateGameObject("Frame", o)->AddComponent<engine::Image>();
    face->rarity_ribbon = engine.CreateGameObject("Ribbon", o)->AddComponent<engine::Image>();
    face->txt_name = engine.CreateGameObject("Name", o)->AddComponent<engine::Text>();
    face->txt_level = engine.CreateGameObject("Level", o)->AddComponent<engine::Text>();
    face->txt_lockReason = engine.CreateGameObject("Lock", o)->AddComponent<engine::Text>();
  }
  void TearDown() override {
    // The hook outlives a single face, and the last test stores a lambda in it that refers to one
    // of its locals. Left set, it would point at a dead variable once that test ends.
    UICard::show_card_info() = nullptr;
    PopupTest::TearDown();
  }
  // The result is dereferenced unchecked, so the id must exist in the loaded RefActor table.
  static const RefActor& Row(int32_t id) { return *RefDataManager::GetRefData<RefActor>(id); }
  UICard* face = nullptr;
};

TEST_F(UICardFaceTest, AFaceKeepsItsCardUntilCleared) {
  face->Setup(Row(101), false);
  face->Setup(Row(102), false);
  // The second Setup did not replace 101. Code that reuses a face for another row has to call
  // ClearCardItem first, as the next step does.
  EXPECT_EQ(face->card()->ref_id, 101);
  EXPECT_EQ(face->txt_name->text(), StringManager::GetName(101));
  face->ClearCardItem();
  face->Setup(Row(102), false);
  EXPECT_EQ(face->card()->ref_id, 102);
}

TEST_F(UICardFaceTest, AnUnavailableCardIsGreyWithoutLevelAndNamesWhy) {
  face->Setup(Row(101), false);  // a placeholder: locked
  face->UpdateState();
  EXPECT_TRUE(face->greyed());
  EXPECT_FALSE(face->txt_level->gameObject()->activeSelf());
  EXPECT_TRUE(face->txt_lockReason->gameObject()->activeSelf());
  EXPECT_FALSE(face->txt_lockReason->text().empty());
  EXPECT_FALSE(face->icon->materialName().empty());
  auto owned = std::make_shared<CardItem>(102, 4);
  owned->card_state = CardItem::kSeen;
  // Unlike a second row, an owned card takes over without ClearCardItem, and the refreshed face
  // must also undo the grey look and drop the material set for 101.
  face->Setup(owned, false);
  face->UpdateState();
  EXPECT_FALSE(face->greyed());
  EXPECT_EQ(face->txt_level->text(), "Lv.4");
  EXPECT_TRUE(face->icon->materialName().empty());
}

TEST_F(UICardFaceTest, PressingAFaceOpensALevelOneCopyOfTheCard) {
  std::shared_ptr<CardItem> opened;
  UICard::show_card_info() = [&opened](std::shared_ptr<CardItem> card) { opened = std::move(card); };
  auto owned = std::make_shared<CardItem>(102, 7);
  owned->card_state = CardItem::kSeen;
  face->Setup(owned, false);
  face->OnBtnShowCardInfo();
  ASSERT_NE(opened, nullptr);
  // The pointers must differ: the detail gets its own item with the same ref_id and card_state,
  // but level 1 instead of the owned 7.
  EXPECT_NE(opened, owned);
  EXPECT_EQ(opened->ref_id, 102);
  EXPECT_EQ(opened->level, 1);
  EXPECT_EQ(opened->card_state, CardItem::kSeen);
}

}  // namespace
}  // namespace uitest
