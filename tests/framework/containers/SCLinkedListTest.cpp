/*
 * Checks the linked list and the stack by filling them with a few values and comparing what comes
 * back out. Read walks a list through Accept into a vector, so that one comparison covers both
 * content and order. The other tests cover the positions at the edges, the defaults given by empty
 * containers, and how an iterator behaves while its list changes.
 */
#include "framework/containers/SCLinkedList.h"

#include <gtest/gtest.h>

#include <vector>

#include "framework/containers/SCStack.h"

namespace TesselFramework {
namespace {

std::vector<int> Read(SCLinkedList<int>& list) {
  std::vector<int> out;
  list.Accept([&](const int& v) { out.push_back(v); });
  return out;
}

void Fill(SCLinkedList<int>& list, std::initializer_list<int> values) {
  for (int v : values)
    list.InsertTail(v);
}

TEST(SCLinkedList, InsertAndRemoveByValueAndPosition) {
  SCLinkedList<int> list;
  Fill(list, {1, 2, 3});
  list.InsertHead(0);
  EXPECT_EQ(Read(list), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(list.HeadData(), 0);
  EXPECT_EQ(list.TailData(), 3);

  EXPECT_TRUE(list.Remove(0));  // the first node
  EXPECT_TRUE(list.Remove(2));  // a middle node
  EXPECT_FALSE(list.Remove(7));
  EXPECT_EQ(Read(list), (std::vector<int>{1, 3}));
  // Removing the last node has to move the tail back as well, here from 3 to 1.
  EXPECT_TRUE(list.Remove(3));  // the last node
  EXPECT_EQ(list.TailData(), 1);
}

TEST(SCLinkedList, RemoveAtTreatsNegativeAsHeadAndRefusesPastTheEnd) {
  struct Case {
    int index;
    bool removed;
    std::vector<int> left;
  };
  // With three elements, -1 and 0 both remove the 1. Index 2 is the last valid one, and 3, equal
  // to the length, is refused and leaves the list as it was.
  for (const Case& c : {Case{-1, true, {2, 3}}, Case{0, true, {2, 3}}, Case{1, true, {1, 3}},
                        Case{2, true, {1, 2}}, Case{3, false, {1, 2, 3}}}) {
    SCLinkedList<int> list;
    Fill(list, {1, 2, 3});
    EXPECT_EQ(list.RemoveAt(c.index), c.removed) << c.index;
    EXPECT_EQ(Read(list), c.left) << c.index;
  }
  SCLinkedList<int> empty;
  EXPECT_FALSE(empty.RemoveAt(0));
}

TEST(SCLinkedList, QueryGivesTheFirstPosition) {
  SCLinkedList<int> list;
  Fill(list, {4, 5, 4});
  // 4 is stored at positions 0 and 2, and the lower one is reported; -1 stands for a value that is
  // not found.
  EXPECT_EQ(list.Query(4), 0);
  EXPECT_EQ(list.Query(5), 1);
  EXPECT_EQ(list.Query(6), -1);
}

TEST(SCLinkedList, EmptyListVisitsNothingAndGivesDefaults) {
  SCLinkedList<std::shared_ptr<int>> list;
  EXPECT_TRUE(list.IsEmpty());
  EXPECT_EQ(list.HeadData(), nullptr);
  EXPECT_EQ(list.TailNode(), nullptr);
  int visits = 0;
  list.Accept([&](const std::shared_ptr<int>&) { ++visits; });
  EXPECT_EQ(visits, 0);
  EXPECT_FALSE(list.Iterator()->HasNext());
  list.RemoveHead();  // nothing to remove
  EXPECT_TRUE(list.IsEmpty());
}

TEST(SCLinkedList, IteratorSeesTailAppendsButNotLaterHeadInserts) {
  SCLinkedList<int> list;
  Fill(list, {1, 2});
  auto it = list.Iterator();
  // The iterator already stands on the old first node, so 0 ends up behind it. It follows the
  // links as it goes, so the 3 appended after the first step is still reached.
  list.InsertHead(0);
  std::vector<int> seen;
  while (it->HasNext()) {
    seen.push_back(it->Next());
    if (seen.size() == 1) list.InsertTail(3);
  }
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
}

TEST(SCLinkedList, VisitorObjectSeesElementsInOrder) {
  struct Sum : IListVisitor<int> {
    int total = 0;
    // Shifting by a decimal digit makes the result depend on the order: 1, then 12, then 123.
    void Visit(const int& v) override { total = total * 10 + v; }
  } sum;
  SCLinkedList<int> list;
  Fill(list, {1, 2, 3});
  list.Accept(sum);
  EXPECT_EQ(sum.total, 123);
}

TEST(SCLinkedList, LongListIsDestroyedWithoutRecursion) {
  SCLinkedList<int> list;
  // Nothing is asserted: the test passes if the list can go out of scope. Nodes that destroyed
  // their successors recursively would need 200000 nested calls here.
  for (int i = 0; i < 200000; ++i)
    list.InsertHead(i);
}

TEST(SCStack, PushPopTopAndDefaults) {
  SCStack<int> stack;
  EXPECT_TRUE(stack.IsEmpty());
  // An empty stack gives the default value, which for int looks just like a stored 0, so callers
  // need IsEmpty to tell them apart.
  EXPECT_EQ(stack.Pop(), 0);
  EXPECT_EQ(stack.Top(), 0);
  for (int v : {1, 2, 3})
    stack.Push(v);
  EXPECT_EQ(stack.Top(), 3);
  EXPECT_EQ(stack.Pop(), 3);
  EXPECT_EQ(stack.Pop(), 2);
  EXPECT_EQ(stack.Pop(), 1);
  EXPECT_TRUE(stack.IsEmpty());
  EXPECT_EQ(stack.Pop(), 0);
}

}  // namespace
}  // namespace TesselFramework
