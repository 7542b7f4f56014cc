// Object pools, the pool registry and the pooled collections.

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "foundation/pools/DictionaryCache.h"
#include "foundation/pools/ListCache.h"
#include "foundation/containers/ObjectArray.h"
#include "foundation/pools/ObjectArrayCache.h"
#include "foundation/pools/ObjectCache.h"
#include "foundation/pools/ObjectCacheStatic.h"
#include "foundation/pools/ObjectFactory.h"

namespace {

// A non-zero value marks an object that has been used before, as the pool does not reset it.
struct Node {
  int value = 0;
};

TEST(ObjectCacheTest, TakesNewObjectsWhenEmptyAndHandsReturnsBackLastInFirstOut) {
  ObjectCache<Node> pool;
  Node* a = pool.Pop();
  EXPECT_EQ(a->value, 0);
  a->value = 5;
  pool.Push(a);
  EXPECT_EQ(pool.Pop(), a);  // the same object, not reset
  EXPECT_EQ(a->value, 5);

  // The only object is out again, so the pool has to make a second one.
  Node* b = pool.Pop();
  pool.Push(a);
  pool.Push(b);
  EXPECT_EQ(pool.Pop(), b);
  EXPECT_EQ(pool.Pop(), a);
  // Nothing here deletes the nodes, so both go back before the pool leaves scope.
  pool.Push(a);
  pool.Push(b);
}

TEST(ObjectCacheTest, CallbacksRunOnEveryTakeAndReturn) {
  std::vector<std::string> log;
  // The callbacks log the value at the moment of the call, which shows both their order and what
  // state the object is in.
  ObjectCache<Node> pool([&](Node* n) { log.push_back("pop " + std::to_string(n->value)); },
                         [&](Node* n) { log.push_back("push " + std::to_string(n->value)); });
  std::vector<Node*> taken;
  pool.Pop(taken)->value = 1;
  pool.Pop(taken)->value = 2;
  ASSERT_EQ(taken.size(), 2u);
  pool.PushList(taken);
  EXPECT_TRUE(taken.empty());
  pool.Push(pool.Pop());
  // The two "pop 0" entries precede the assignments, as the callback runs before Pop returns.
  // PushList goes front to back, so the node with 2 ends on top and is the one taken next.
  EXPECT_EQ(log, (std::vector<std::string>{"pop 0", "pop 0", "push 1", "push 2", "pop 2", "push 2"}));
}

TEST(ObjectCacheTest, WorkersShareAPoolSafely) {
  ObjectCache<Node> pool;
  std::atomic<int> made{0};
  // Zero means freshly made, so made counts distinct objects. The plain reads and writes of value
  // rely on the pool giving a node to one thread at a time and on Push and Pop ordering the
  // accesses between threads.
  auto work = [&] {
    for (int i = 0; i < 2000; ++i) {
      Node* n = pool.Pop();
      if (n->value == 0) {
        n->value = 1;
        made.fetch_add(1);
      }
      pool.Push(n);
    }
  };
  std::thread t1(work), t2(work);
  work();
  t1.join();
  t2.join();
  EXPECT_LE(made.load(), 3);  // at most one object per thread was ever out at once
}

// The registry is static and its pools outlive a test, so these checks use types of their own.
struct RegistryOnly {
  int value = 0;
};
// No test may Pop this type, since that would create the pool whose absence is being tested.
struct NeverTaken {
  int value = 0;
};
// The virtual destructor makes the type polymorphic, which lets the run-time type be found through
// a Base pointer.
struct Base {
  virtual ~Base() = default;
};
struct Derived : Base {
  int extra = 0;
};

TEST(ObjectFactoryTest, ReturnsGoToThePoolOfTheExactRunTimeType) {
  Derived* d = ObjectFactory::Pop<Derived>();
  Base* as_base = d;
  // Only the static type is Base here. The next Pop gets the same object back, so it went to the
  // pool of Derived.
  ObjectFactory::Push(as_base);
  EXPECT_EQ(ObjectFactory::Pop<Derived>(), d);

  PooledObjectList taken;
  RegistryOnly* r = ObjectFactory::Pop<RegistryOnly>(taken);
  // One list takes objects of different types, and PushList returns each to its own pool. Since d
  // is still out, this is a second Derived.
  ObjectFactory::Pop<Derived>(taken);
  ObjectFactory::PushList(taken);
  EXPECT_TRUE(taken.empty());
  EXPECT_EQ(ObjectFactory::Pop<RegistryOnly>(), r);
  std::vector<RegistryOnly*> typed{r};
  ObjectFactory::PushList(typed);  // T has a pool: returned, list emptied
  EXPECT_TRUE(typed.empty());
  EXPECT_EQ(ObjectFactory::Pop<RegistryOnly>(), r);
  ObjectFactory::Push(r);
  ObjectFactory::Push(d);
  // The cast gives the template a type to deduce; a bare nullptr has none.
  ObjectFactory::Push(static_cast<RegistryOnly*>(nullptr));  // nothing
}

TEST(ObjectFactoryTest, AnObjectOfATypeWithNoPoolIsNotKept) {
  // It is deleted (the leak check of the test run would see it otherwise),
  // and no pool is made for its type.
  ObjectFactory::Push(new NeverTaken());
  std::vector<NeverTaken*> list{new NeverTaken()};
  ObjectFactory::PushList(list);
  EXPECT_EQ(list.size(), 1u);  // no pool: the list is left as it was
  // The list was left alone, so its object still belongs to the test.
  delete list[0];
  // A list of any objects is always emptied.
  PooledObjectList any{PooledObject::Of(new NeverTaken())};
  ObjectFactory::PushList(any);
  EXPECT_TRUE(any.empty());
}

// Emptying happens on Pop, not on Push. A list returned by either route therefore comes out clean,
// but keeps its elements alive while it waits in the pool.
TEST(ListCacheTest, ListsComeOutEmptyWithTheirCapacity) {
  std::vector<int>* l = ListCache<int>::Pop();
  l->assign(100, 7);
  // Back through the registry, which does not empty it...
  ObjectFactory::Push(l);
  EXPECT_EQ(l->size(), 100u);
  // ... but the list front end hands it out empty.
  std::vector<int>* again = ListCache<int>::Pop();
  EXPECT_EQ(again, l);
  EXPECT_TRUE(again->empty());
  // Clearing a vector keeps its storage, which is what makes reuse worthwhile.
  EXPECT_GE(again->capacity(), 100u);
  ListCache<int>::Push(again);
}

TEST(ObjectArrayCacheTest, ArraysComeOutWithCountZero) {
  ObjectArray<int>* a = ObjectArrayCache<int>::Pop();
  for (int i = 0; i < 6; ++i) a->Add(i);
  ObjectArrayCache<int>::Push(a);
  EXPECT_EQ(a->Count(), 6);  // returned unchanged
  ObjectArray<int>* again = ObjectArrayCache<int>::Pop();
  EXPECT_EQ(again, a);
  EXPECT_EQ(again->Count(), 0);
  // Six additions grew the array from 4 to 8, and the reset of the count leaves that storage in
  // place.
  EXPECT_EQ(again->Capacity(), 8);
  ObjectArrayCache<int>::Push(again);
}

TEST(DictionaryCacheTest, MapsAreEmptiedAsTheyAreReturned) {
  using Cache = DictionaryCache<int, std::string>;
  auto* m = Cache::Pop();
  (*m)[1] = "one";
  Cache::Push(m);
  // Unlike lists and arrays, a map is emptied on return, so its strings are not held while it is
  // pooled.
  EXPECT_TRUE(m->empty());
  EXPECT_EQ(Cache::Pop(), m);
  Cache::Push(m);
}

TEST(ObjectCacheStaticTest, ForwardsToTheRegistryPool) {
  struct Tag {
    int value = 0;
  };
  Tag* t = ObjectCacheStatic<Tag>::Pop();
  // Taken through one front end and returned through the other: getting the same pointer back
  // proves that both use one pool.
  ObjectFactory::Push(t);
  EXPECT_EQ(ObjectCacheStatic<Tag>::Pop(), t);
  ObjectCacheStatic<Tag>::Push(t);
}

TEST(ObjectArrayTest, RemoveTakesTheLastWhenItMatchesElseTheFirst) {
  int a = 0, b = 0, c = 0;
  struct Case {
    std::vector<int*> before;
    std::vector<int*> after;
  };
  // In the first row the last element matches and goes, leaving a, b; removing the first match
  // would leave b, a. In the second row the last is c, so the first match goes. The other two have
  // no match and stay as they are.
  const Case cases[] = {
      {{&a, &b, &a}, {&a, &b}},
      {{&a, &b, &c}, {&b, &c}},
      {{&b, &c}, {&b, &c}},
      {{}, {}},
  };
  for (const auto& test : cases) {
    ObjectArray<int*> arr;
    for (int* p : test.before) arr.Add(p);
    arr.Remove(&a);
    std::vector<int*> got(arr.array(), arr.array() + arr.Count());
    EXPECT_EQ(got, test.after);
  }
}

TEST(ObjectArrayTest, GrowthAndExplicitCapacity) {
  ObjectArray<int> arr;
  EXPECT_EQ(arr.array(), nullptr);
  for (int i = 0; i < 4; ++i) arr.Add(i);
  EXPECT_EQ(arr.Capacity(), 4);
  // The fifth element doubles the capacity from 4 to 8.
  arr.Add(4);
  EXPECT_EQ(arr.Capacity(), 8);

  ObjectArray<int> three(4);
  for (int i = 0; i < 3; ++i) three.Add(i * 10);
  // An explicit request is met exactly: 10, not the next doubling to 16. The elements move along,
  // and a smaller request later changes nothing.
  three.EnsureCapacity(10);
  EXPECT_EQ(three.Capacity(), 10);
  EXPECT_EQ(three[2], 20);
  three.EnsureCapacity(2);
  EXPECT_EQ(three.Capacity(), 10);
  EXPECT_EQ(three.Count(), 3);

  ObjectArray<int> none;
  none.EnsureCapacity(3);
  EXPECT_EQ(none.Capacity(), 3);
  // Index 3 is the first past the capacity of 3, and the count is still 0.
  EXPECT_THROW(none[3], std::out_of_range);
}

TEST(ObjectArrayTest, ReverseRemoveAtAndIdentity) {
  ObjectArray<int> arr;
  for (int i = 0; i < 5; ++i) arr.Add(i);
  arr.Reverse();
  EXPECT_EQ(std::vector<int>(arr.array(), arr.array() + 5), (std::vector<int>{4, 3, 2, 1, 0}));
  // Later elements move down by one, so the order is kept.
  arr.RemoveAt(1);
  EXPECT_EQ(std::vector<int>(arr.array(), arr.array() + 4), (std::vector<int>{4, 2, 1, 0}));
  arr.AddIfNotExists(2);
  EXPECT_EQ(arr.Count(), 4);
  arr.AddIfNotExists(9);
  EXPECT_EQ(arr.Count(), 5);
  arr.Clear();
  EXPECT_EQ(arr.Count(), 0);
  // Clear resets only the count; the 8 slots from the earlier growth remain.
  EXPECT_EQ(arr.Capacity(), 8);
}

TEST(ObjectStackTest, LastInFirstOutAndNoneWhenEmpty) {
  ObjectStack<Node*> s;
  Node a, b;
  // An empty stack gives a null pointer and does not throw.
  EXPECT_EQ(s.Pop(), nullptr);
  s.Push(&a);
  s.Push(&b);
  EXPECT_TRUE(s.Contains(&a));
  EXPECT_EQ(s.Pop(), &b);
  EXPECT_FALSE(s.Contains(&b));
  EXPECT_EQ(s.Count(), 1);
}

// A pool reserves room for every object it made, so returning them all at
// once never grows its free stack.
TEST(ObjectStackTest, ReservedRoomTakesThatManyPushesWithoutGrowing) {
  ObjectStack<Node*> s;
  Node n[9];
  s.Reserve(9);
  // Reserve may give more than asked, so the test compares with the real capacity and not with 9.
  const int room = s.Capacity();
  EXPECT_GE(room, 9);
  for (Node& node : n) s.Push(&node);
  EXPECT_EQ(s.Capacity(), room);
  s.Reserve(3);  // never shrinks
  EXPECT_EQ(s.Capacity(), room);
  EXPECT_EQ(s.Pop(), &n[8]);
}

}  // namespace
