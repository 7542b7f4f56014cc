// The emoticon holder over the templates: a pooled copy placed by its
// layout, greyed and un-greyed, with its constraints at rest; a missing
// template empties a slot (clearing its equip slot) and only hides any
// other holder; the template's named assets by name and kind.

#include <gtest/gtest.h>

#include <memory>

#include "engine/animation/Animator.h"
#include "engine/animation/ParentConstraint.h"
#include "engine/assets/TemplateCatalogue.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/GameObjectCache.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "ui/battle/emotion/EmoticonSamples.h"
#include "ui/battle/emotion/UIEmoticon.h"
#include "ui/battle/emotion/UIEmotion_Item.h"
#include "ui/widgets/EngineFrameFixture.h"
#include "userdata/managers/cosmetics/EmoticonInfo.h"
#include "userdata/managers/cosmetics/EmoticonManager_Client.h"

namespace uitest {
namespace {

class EmoticonHolderTest : public EngineFrameTest {
 protected:
  void SetUp() override {
    UIEmotion_Item::RegisterMessages();
    engine::GameObject* o = engine.CreateGameObject("Holder");
    o->AddComponent<engine::RectTransform>();
    base = o->AddComponent<engine::Image>();
    item = o->AddComponent<UIEmotion_Item>();
    item->img_base = base;
    engine::GameObject* source = EmoticonSamples::RegisterTemplate(engine, "emo_wave");
    engine.CreateGameObject("Hand", source)->AddComponent<engine::ParentConstraint>();
    source->GetComponent<UIEmoticon>()->arr_link_data = {
        UIEmoticon::LinkData::Of("play_audio", std::make_shared<engine::AudioClip>("wave", 1.0f)),
        UIEmoticon::LinkData::Of("play_audio", std::make_shared<engine::AudioClip>("second", 1.0f)),
        UIEmoticon::LinkData::Of("scale", std::make_shared<float>(2.0f))};
    wave = catalogue().MakeEmoticonInfo(41, "emo_wave");
    lost = catalogue().MakeEmoticonInfo(42, "emo_lost");
  }
  void TearDown() override {
    GameObjectCache::Install(nullptr);
    catalogue().InitEmoticonData();
  }
  static EmoticonManager_Client& catalogue() { return EmoticonManager_Client::instance(); }

  engine::Image* base = nullptr;
  UIEmotion_Item* item = nullptr;
  EmoticonInfo* wave = nullptr;
  EmoticonInfo* lost = nullptr;
};

TEST_F(EmoticonHolderTest, ACopyShowsAtItsLayoutAndGreysUntilItsAnimationStarts) {
  item->Setup(wave, UIEmotion_Item::kLayoutChatCell, 0.0f);
  ASSERT_NE(item->emoticon(), nullptr);
  UIEmoticon& copy = *item->emoticon();
  EXPECT_NE(copy.gameObject(), engine.templates().Find("Emoticon/emo_wave"));
  EXPECT_TRUE(copy.gameObject()->IsChildOf(*item->gameObject()));
  EXPECT_FLOAT_EQ(copy.transform().localScale().x, copy.GetUITransform(UIEmotion_Item::kLayoutChatCell)->scale.x);
  EXPECT_EQ(copy.GetUITransform(99), nullptr);
  EXPECT_EQ(base->color().a, 1.0f);
  EXPECT_EQ(item->emoticon_ani()->layer_state(1), "Emoticon_Scale_End");
  EXPECT_GE(item->emoticon_ani()->layer_normalized_time(1), 1.0f);
  // Constraints rest at 0 until the holder moves them.
  ASSERT_EQ(copy.list_constraint().size(), 1u);
  EXPECT_EQ(copy.list_constraint()[0]->weight(), 0.0f);
  item->ControlConstraint(0.7f);
  EXPECT_EQ(copy.list_constraint()[0]->weight(), 0.7f);

  engine::Image& picture = *copy.GetComponent<engine::Image>();
  item->ChangeMaterialState(0);
  EXPECT_FALSE(picture.materialName().empty());
  item->ChangeAniState(true);  // plays in colour
  EXPECT_TRUE(picture.materialName().empty());
  copy.OnAnimationProcess(2);  // and greys again at its end, reaching the holder as a message
  EXPECT_FALSE(picture.materialName().empty());
  item->ChangeMaterialState(1);
  copy.OnAnimationProcess(2);
  EXPECT_TRUE(picture.materialName().empty());

  // A new emoticon replaces the copy (the pool hands the same one out
  // again); emptying gives it back.
  item->Setup(wave, UIEmotion_Item::kLayoutBoard, 0.0f);
  ASSERT_NE(item->emoticon(), nullptr);
  EXPECT_EQ(item->emoticon()->gameObject()->transform().parent(), &item->transform());
  item->SetupEmpty();
  EXPECT_EQ(item->emoticon(), nullptr);
  EXPECT_EQ(item->emoticon_id(), 0);
  EXPECT_EQ(base->color().a, 0.5f);
}

// On a slot (layout 0) a missing template leaves an empty slot, clears the
// equip slot and disables the emoticon for the run; elsewhere the holder
// only hides.
TEST_F(EmoticonHolderTest, AMissingTemplateEmptiesASlotAndHidesAnyOtherHolder) {
  catalogue().RefreshUseEmoticon(4);
  catalogue().SetEmoticonID(2, 42);
  item->set_slot_id(2);
  item->Setup(lost, UIEmotion_Item::kLayoutBoard, 0.0f);
  EXPECT_TRUE(item->gameObject()->activeSelf());
  EXPECT_EQ(item->emoticon_info(), nullptr);
  EXPECT_EQ(base->color().a, 0.5f);
  EXPECT_FALSE(lost->activation());
  EXPECT_EQ(catalogue().dic_use_emoticon().at(2), 0);

  // Any other holder only hides: the emoticon stays offered, its slot kept.
  EmoticonInfo* other = catalogue().MakeEmoticonInfo(43, "emo_gone");
  catalogue().SetEmoticonID(3, 43);
  item->set_slot_id(3);
  item->Setup(other, UIEmotion_Item::kLayoutBattle, 2.0f);
  EXPECT_FALSE(item->gameObject()->activeSelf());
  EXPECT_TRUE(other->activation());
  EXPECT_EQ(catalogue().dic_use_emoticon().at(3), 43);
}

TEST_F(EmoticonHolderTest, LinkDataIsFoundByNameOnlyAsTheKindItHolds) {
  item->Setup(wave, UIEmotion_Item::kLayoutBoard, 0.0f);
  UIEmoticon& copy = *item->emoticon();
  ASSERT_NE(copy.FindLinkData<engine::AudioClip>("play_audio"), nullptr);
  EXPECT_EQ(copy.FindLinkData<engine::AudioClip>("play_audio")->name(), "wave");  // the first of a name
  EXPECT_EQ(copy.FindLinkData<engine::AudioClip>("scale"), nullptr);               // another kind
  EXPECT_EQ(copy.FindLinkData<engine::AudioClip>("none"), nullptr);
  EXPECT_EQ(copy.FindLinkData(12345), nullptr);
}

// A bubble holder closes by time; one without its animation stays.
TEST_F(EmoticonHolderTest, OnlyABubbleClosesByTime) {
  item->Setup(wave, UIEmotion_Item::kLayoutBattle, 2.0f);
  Frames(110);
  EXPECT_TRUE(item->gameObject()->activeSelf());
  item->animator_bubble = item->gameObject()->AddComponent<engine::Animator>();
  item->Setup(wave, UIEmotion_Item::kLayoutBattle, 2.0f);
  Frames(90);
  EXPECT_TRUE(item->gameObject()->activeSelf());
  Frames(20);
  EXPECT_FALSE(item->gameObject()->activeSelf());
}

}  // namespace
}  // namespace uitest
