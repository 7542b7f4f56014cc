/*
 * Turns a list of actor rows into up to three lines of cards. Both Setup overloads end in
 * BuildCards, which clears the former cards, pairs each row with a card, sorts the pairs and gives
 * slices of the result to the layer methods. `items` holds the faces on display: RemoveAll hands
 * them back to the cache, and the two Refresh methods walk it. In a copied row Awake has to run
 * before a build, since it redirects the layout pointers to the row's own parts.
 */
#include "ui/framework/widgets/card/UICastleBuffInfo_Item.h"

#include "ui/framework/popup/PartLink.h"

#include <algorithm>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectCache.h"
#include "engine/scene/Transform.h"
#include "engine/ui/text/Text.h"
#include "refdata/actors/RefActor.h"
#include "refdata/account/RefCastleLevel.h"
#include "refdata/RefDataManager.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/popup/PartLink.h"
#include "ui/framework/widgets/card/UICard.h"
#include "userdata/cards/CardItem.h"
#include "userdata/UserDataManager.h"

namespace {

constexpr int32_t kHeroType = 3;
constexpr int32_t kRandomCardType = 100;

void SetShown(engine::Transform* tr, bool shown) {
  if (tr != nullptr) tr->gameObject()->SetActive(shown);
}

struct ListedCard {
  std::shared_ptr<CardItem> card;
  const RefActor* row;
};

// Rarer first; then, between two cards that are not random cards, lower
// tier first; then type, then id.
bool ShownBefore(const ListedCard& a, const ListedCard& b) {
  // Rarity outweighs the rest: rarity 3 at tier 5 comes before rarity 2 at tier 1.
  if (a.row->rarity != b.row->rarity) return a.row->rarity > b.row->rarity;
  // One random card in the pair is enough to skip the tier: against a type 1 card of equal rarity
  // the types decide, and 1 goes before 100.
  const bool random = a.row->type == kRandomCardType || b.row->type == kRandomCardType;
  if (!random && a.row->tier != b.row->tier) return a.row->tier < b.row->tier;
  if (a.row->type != b.row->type) return a.row->type < b.row->type;
  return a.row->id < b.row->id;
}

}  // namespace

void UICastleBuffInfo_Item::Awake() {
  // A row copied from a template (a list item's) fills its own lines.
  engine::GameObject& self = *gameObject();
  // The loop runs over the addresses of the members so that each pointer is replaced in place; one
  // without a counterpart in this row becomes null, which the later code checks for.
  for (engine::Transform** t : {&card_layer, &contents_root, &card_layer2, &contents_root2, &card_layer3,
                                &contents_root3, &root_cardUnlockInfo}) {
    engine::GameObject* own = *t != nullptr ? PartLink::OwnObject((*t)->gameObject(), self) : nullptr;
    *t = own != nullptr ? &own->transform() : nullptr;
  }
  source_card = PartLink::Own(source_card, self);
  txt_levelTitle = PartLink::Own(txt_levelTitle, self);
  for (engine::Text*& t : txt_buffVal) t = PartLink::Own(t, self);
  // The source card serves only as the template, so it stays hidden and CreateNewCard switches
  // each copy on.
  if (source_card != nullptr) source_card->gameObject()->SetActive(false);
}

std::shared_ptr<CardItem> UICastleBuffInfo_Item::FindCard(int32_t ref_id) const {
  // An installed `find_card` replaces the player's collection entirely, even when it returns null.
  // BuildCards answers a null by making a card itself.
  if (find_card) return find_card(ref_id);
  if (!UserDataManager::is_instance_created()) return nullptr;
  return UserDataManager::instance().FindCard(ref_id);
}

void UICastleBuffInfo_Item::Setup(const RefCastleLevel& refCastleLv,
                                  const std::vector<const RefActor*>& leveledActors) {
  castleLevel = refCastleLv.level;
  if (txt_levelTitle != nullptr) {
    txt_levelTitle->set_text(StringManager::FormatUIString("CARD_INFO_NOT_LOCK_TITLE", {std::to_string(castleLevel)}));
  }
  // A level with no row below it has its first two buff texts blanked.
  if (!RefDataManager::ContainsRefData<RefCastleLevel>(castleLevel - 1)) {
    for (size_t i = 0; i < txt_buffVal.size() && i < 2; ++i) {
      if (txt_buffVal[i] != nullptr) txt_buffVal[i]->set_text(" ");
    }
  }
  BuildCards(leveledActors);
}

void UICastleBuffInfo_Item::Setup(const std::vector<const RefActor*>& leveledActors) {
  // An empty list leaves the cards on display as they are, whereas the castle level overload
  // passes it on and so clears the row.
  if (leveledActors.empty()) return;
  BuildCards(leveledActors);
}

void UICastleBuffInfo_Item::BuildCards(const std::vector<const RefActor*>& leveledActors) {
  // Must come before new faces are made: the old ones go back to the cache, and `items` starts
  // empty.
  RemoveAll();
  std::vector<ListedCard> listed;
  for (const RefActor* row : leveledActors) {
    if (row == nullptr || row->type == kHeroType) continue;
    std::shared_ptr<CardItem> card = FindCard(row->id);
    if (card == nullptr) {
      card = std::make_shared<CardItem>(row->id, 0);
      card->card_state = CardItem::kCreated;  // shown as not owned
      if (row->type == kRandomCardType) card->SetRandomCard(row);
    }
    // The row travels with its card because the sort compares fields of the row.
    listed.push_back({std::move(card), row});
  }
  // Rows that tie on everything, such as the same id listed twice, are both kept, in their
  // incoming order.
  std::stable_sort(listed.begin(), listed.end(), ShownBefore);
  const bool any = !listed.empty();
  // Decided after filtering, so a list of nothing but heroes hides the whole block.
  SetShown(root_cardUnlockInfo, any);
  if (!any) return;

  std::vector<std::shared_ptr<CardItem>> cards;
  cards.reserve(listed.size());
  for (ListedCard& c : listed) cards.push_back(std::move(c.card));
  const int total = static_cast<int>(cards.size());
  // With 15 cards the lines take indices 0-5, 6-11 and 12-14; with 20 the third takes the
  // remaining 8. Unused lines stay hidden from RemoveAll.
  ShowCardLayer1(cards, std::min(total, kCardsPerLine));
  if (total > kCardsPerLine) ShowCardLayer2(cards, kCardsPerLine, std::min(total - kCardsPerLine, kCardsPerLine));
  if (total > 2 * kCardsPerLine) ShowCardLayer3(cards, 2 * kCardsPerLine, total - 2 * kCardsPerLine);
}

UICard* UICastleBuffInfo_Item::CreateNewCard(engine::Transform& contentRoot) {
  if (source_card == nullptr) return nullptr;
  UICard* card = GameObjectCache::Make(*source_card, &contentRoot, kCacheType);
  if (card != nullptr) card->gameObject()->SetActive(true);
  return card;
}

void UICastleBuffInfo_Item::ReleaseCard(UICard& card) { GameObjectCache::Delete(&card.transform()); }

void UICastleBuffInfo_Item::RemoveAll() {
  // The pointers are dropped right after the release, since the cache may hand the same faces to
  // another row.
  for (UICard* card : items) ReleaseCard(*card);
  items.clear();
  SetShown(card_layer, false);
  SetShown(card_layer2, false);
  SetShown(card_layer3, false);
}

void UICastleBuffInfo_Item::ShowCardLayer(engine::Transform* layer, engine::Transform* root,
                                          const std::vector<std::shared_ptr<CardItem>>& cards, int startIndex,
                                          int count) {
  SetShown(layer, true);
  if (root == nullptr) return;
  // Clamped to the list, so a count that is too large cannot read past the last card.
  const int end = std::min(startIndex + count, static_cast<int>(cards.size()));
  for (int i = startIndex; i < end; ++i) {
    UICard* card = CreateNewCard(*root);
    if (card == nullptr) return;
    // Recorded as soon as it exists, so that RemoveAll can give it back.
    items.push_back(card);
    card->Setup(cards[static_cast<size_t>(i)], true);
  }
}

void UICastleBuffInfo_Item::ShowCardLayer1(const std::vector<std::shared_ptr<CardItem>>& cards, int count) {
  ShowCardLayer(card_layer, contents_root, cards, 0, count);
}
void UICastleBuffInfo_Item::ShowCardLayer2(const std::vector<std::shared_ptr<CardItem>>& cards, int startIndex,
                                           int count) {
  ShowCardLayer(card_layer2, contents_root2, cards, startIndex, count);
}
void UICastleBuffInfo_Item::ShowCardLayer3(const std::vector<std::shared_ptr<CardItem>>& cards, int startIndex,
                                           int count) {
  ShowCardLayer(card_layer3, contents_root3, cards, startIndex, count);
}

void UICastleBuffInfo_Item::RefreshActiveState() {
  for (UICard* card : items) card->UpdateState();
}

void UICastleBuffInfo_Item::RefreshLeagueUnlockState() {
  for (UICard* card : items) card->RefreshLeagueState(true);
}
