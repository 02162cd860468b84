/*
 * Builds small search trees of shared pointers to scored items and checks their shape and order
 * after inserts, removals and lookups. Order is read by walking the tree with Accept or the
 * iterator and comparing names, while structure is read by following node links down from
 * HeadNode. Scores may repeat, so Find and Remove are given the very pointer that was inserted.
 */
#include "framework/containers/SCBinarySearchTree.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace TesselFramework {
namespace {

struct Item : IBinarySearchTreeElement {
  Item(float s, std::string n) : score(s), name(std::move(n)) {}
  float SortScore() const override { return score; }
  float score;
  std::string name;
};
using ItemPtr = std::shared_ptr<Item>;
using Tree = SCBinarySearchTree<ItemPtr>;

ItemPtr Make(float score, const std::string& name) {
  return std::make_shared<Item>(score, name);
}

// Collects names and not scores, so that two items with the same score can still be told apart in
// the expected order.
std::vector<std::string> InOrder(const Tree& tree) {
  std::vector<std::string> names;
  tree.Accept([&](const ItemPtr& item) { names.push_back(item->name); });
  return names;
}

TEST(SCBinarySearchTree, EqualScoresKeepInsertionOrder) {
  Tree tree;
  // 5b is not less than 5a, so it goes right, then left of 8. The walk therefore gives 3, 5a, 5b,
  // 8.
  tree.Insert({Make(5, "5a"), Make(3, "3"), Make(8, "8"), Make(5, "5b")});
  EXPECT_EQ(InOrder(tree), (std::vector<std::string>{"3", "5a", "5b", "8"}));

  auto iterator = tree.Iterator();
  std::vector<std::string> iterated;
  while (iterator->HasNext())
    iterated.push_back(iterator->Next()->name);
  EXPECT_EQ(iterated, InOrder(tree));
  EXPECT_EQ(iterator->Next(), nullptr);
}

TEST(SCBinarySearchTree, RemovingTheRootHangsTheLeftSubtreeBelowTheRightMinimum) {
  Tree tree;
  ItemPtr five = Make(5, "5"), three = Make(3, "3"), eight = Make(8, "8"), seven = Make(7, "7");
  tree.Insert({five, three, eight, seven});
  tree.Remove(five);
  // 8 moves up to the root. 7, the smallest item on its side, takes 3 as its left child, which
  // keeps 3 < 7 < 8. The type and parent links have to follow the move.
  ASSERT_EQ(tree.HeadNode()->Data(), eight);
  EXPECT_EQ(tree.HeadNode()->NodeType(), Tree::eNodeType::kRoot);
  EXPECT_EQ(tree.HeadNode()->Parent(), nullptr);
  auto sevenNode = tree.Find(tree.HeadNode(), seven);
  ASSERT_TRUE(sevenNode);
  ASSERT_TRUE(sevenNode->LeftChild);
  EXPECT_EQ(sevenNode->LeftChild->Data(), three);
  EXPECT_EQ(sevenNode->LeftChild->Parent(), sevenNode);
  EXPECT_EQ(InOrder(tree), (std::vector<std::string>{"3", "7", "8"}));
}

TEST(SCBinarySearchTree, RemoveLeafOnlyChildAndMissing) {
  Tree tree;
  ItemPtr two = Make(2, "2"), one = Make(1, "1"), three = Make(3, "3"), zero = Make(0, "0");
  tree.Insert({two, one, three, zero});
  tree.Remove(three);  // a leaf on the right
  EXPECT_EQ(tree.HeadNode()->RightChild, nullptr);
  EXPECT_TRUE(tree.HeadNode()->LeftChild);
  tree.Remove(one);  // only a left child: it takes the place
  EXPECT_EQ(tree.HeadNode()->LeftChild->Data(), zero);
  EXPECT_EQ(tree.HeadNode()->LeftChild->NodeType(), Tree::eNodeType::kLeft);

  ::testing::internal::CaptureStdout();
  // No node is left with score 1, so the search fails; the only signs are the printed line and an
  // unchanged tree.
  tree.Remove(Make(1, "never inserted"));
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "Not Find DeleteNode\n");
  EXPECT_EQ(InOrder(tree), (std::vector<std::string>{"0", "2"}));
  tree.Remove(nullptr);
  tree.Remove(zero);
  tree.Remove(two);
  EXPECT_EQ(tree.HeadNode(), nullptr);
}

TEST(SCBinarySearchTree, FindsEqualScoreInTheRightSubtree) {
  Tree tree;
  ItemPtr a = Make(4, "a"), b = Make(4, "b");
  tree.Insert({a, Make(6, "6"), b});
  // b sits left of 6, below a. A search that stopped at the first score of 4 would return a.
  auto found = tree.Find(tree.HeadNode(), b);
  ASSERT_TRUE(found);
  EXPECT_EQ(found->Parent()->Data()->name, "6");
  EXPECT_EQ(tree.Find(tree.HeadNode(), nullptr), nullptr);
}

TEST(SCBinarySearchTree, NullElementsAreRefused) {
  Tree tree;
  try {
    tree.Insert(ItemPtr{});
    FAIL();
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "BinarySearchTree Not Support Insert Null Object");
  }
  // A list is inserted item by item: 1 is already in the tree when the null throws, and 2 is not
  // reached.
  EXPECT_THROW(tree.Insert({Make(1, "1"), nullptr, Make(2, "2")}), std::invalid_argument);
  EXPECT_EQ(InOrder(tree), (std::vector<std::string>{"1"}));
}

TEST(SCBinarySearchTree, EmptyTreeAndDegenerateTree) {
  Tree tree;
  EXPECT_FALSE(tree.Iterator()->HasNext());
  EXPECT_TRUE(InOrder(tree).empty());
  // Rising scores make each new item a right child, giving a chain 3000 nodes deep that insertion,
  // the walk and destruction must all cope with.
  for (int i = 0; i < 3000; ++i)
    tree.Insert(Make(static_cast<float>(i), ""));
  int count = 0;
  tree.Accept([&](const ItemPtr&) { ++count; });
  EXPECT_EQ(count, 3000);
}

}  // namespace
}  // namespace TesselFramework
