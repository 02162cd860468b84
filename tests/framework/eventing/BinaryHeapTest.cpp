/*
 * Tests a binary heap that holds raw pointers to scored elements and tells each element which slot
 * it occupies. The fixture owns the elements, and the heaps only point at them. Most tests insert
 * a few scores and then drain the heap, checking the popped order and the reported slots together.
 * The rest pin down capacity growth, the refusal of nulls, and repair or removal at a given slot.
 */
#include "framework/eventing/BinaryHeap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <random>
#include <stdexcept>

namespace TesselFramework {
namespace {

struct HeapItem : IBinaryHeapElement {
  explicit HeapItem(float s) : score(s) {}
  float sortScore() const override { return score; }
  // The heap reports the slot here whenever it places the element. Tests pass the stored value
  // back to RebuildAtIndex and RemoveAt, so a missed report would make them act on the wrong
  // element.
  void set_heapIndex(int32_t index) override { heapIndex = index; }
  float score;
  int32_t heapIndex = -1;
};

class BinaryHeapTest : public ::testing::Test {
 protected:
  HeapItem* Make(float score) { return &items_.emplace_back(score); }

  // Pops everything and checks that every element's slot matches where it sits before each pop.
  std::vector<float> Drain(BinaryHeap<HeapItem>& heap) {
    std::vector<float> out;
    while (heap.HasValue()) {
      // Slots count from 1 up to and including Count. Slot 0 holds no element, which is why a
      // capacity of 10 has room for 9.
      for (int32_t i = 1; i <= heap.Count(); ++i)
        EXPECT_EQ(heap.GetElement(i)->heapIndex, i);
      out.push_back(heap.Pop()->score);
    }
    return out;
  }

  // A deque keeps existing elements in place when it grows at the end. A vector could move them
  // and leave the heaps with dangling pointers.
  std::deque<HeapItem> items_;
};

TEST_F(BinaryHeapTest, PopsInOrderAndSwitchesMode) {
  BinaryHeap<HeapItem> heap(10, eBinaryHeapSortMode::kMin);
  for (float s : {5.0f, 3.0f, 8.0f, 1.0f})
    heap.Insert(Make(s));
  EXPECT_EQ(heap.Top()->score, 1.0f);
  // Changing the mode reorders the elements already in the heap, so the largest comes out first
  // from here on.
  heap.Sort(eBinaryHeapSortMode::kMax);
  EXPECT_EQ(Drain(heap), (std::vector<float>{8, 5, 3, 1}));

  BinaryHeap<HeapItem> minHeap(10, eBinaryHeapSortMode::kMin);
  for (float s : {5.0f, 3.0f, 8.0f, 1.0f})
    minHeap.Insert(Make(s));
  EXPECT_EQ(Drain(minHeap), (std::vector<float>{1, 3, 5, 8}));
  EXPECT_EQ(minHeap.Pop(), nullptr);
  EXPECT_EQ(minHeap.Top(), nullptr);
}

TEST_F(BinaryHeapTest, GrowthRule) {
  BinaryHeap<HeapItem> heap(10, eBinaryHeapSortMode::kMin);
  std::vector<int32_t> sizes{heap.Capacity()};
  // 437 elements are the most that 438 slots can hold, so the loop ends just before another
  // growth.
  for (int i = 0; i < 437; ++i) {
    heap.Insert(Make(static_cast<float>(i)));
    if (heap.Capacity() != sizes.back()) sizes.push_back(heap.Capacity());
    if (i == 8) {
      EXPECT_EQ(heap.Capacity(), 10) << "10 slots hold 9 elements";
    }
  }
  // Each size is 1.6 times the one before, rounded to the nearest whole number: 26 gives 41.6 and
  // so 42, while 42 gives 67.2 and so 67.
  EXPECT_EQ(sizes, (std::vector<int32_t>{10, 16, 26, 42, 67, 107, 171, 274, 438}));

  BinaryHeap<HeapItem> big(128, eBinaryHeapSortMode::kMin);
  sizes = {big.Capacity()};
  for (int i = 0; i < 839; ++i) {
    big.Insert(Make(1));
    if (big.Capacity() != sizes.back()) sizes.push_back(big.Capacity());
  }
  EXPECT_EQ(sizes, (std::vector<int32_t>{128, 205, 328, 525, 840}));

  BinaryHeap<HeapItem> empty(0, eBinaryHeapSortMode::kMin);
  empty.Insert(Make(1));
  // Multiplying a capacity of 0 would never make room, so growth from there has to start at a
  // fixed small size.
  EXPECT_EQ(empty.Capacity(), 4);

  // Clearing also gives back the grown storage: the capacity falls from 438 to the 10 the heap was
  // built with.
  heap.Clear();
  EXPECT_EQ(heap.Capacity(), 10);
  EXPECT_FALSE(heap.HasValue());
}

TEST_F(BinaryHeapTest, NullInsertsThrowAndChangeNothing) {
  EXPECT_THROW(
      {
        try {
          BinaryHeap<HeapItem> heap(nullptr, eBinaryHeapSortMode::kMin);
        } catch (const std::invalid_argument& e) {
          EXPECT_STREQ(e.what(), "BinaryHeap Not Support Insert Null Object");
          // The inner catch checks the message; rethrowing lets EXPECT_THROW check the type as
          // well.
          throw;
        }
      },
      std::invalid_argument);
  BinaryHeap<HeapItem> heap(10, eBinaryHeapSortMode::kMin);
  heap.Insert(Make(2));
  EXPECT_THROW(heap.Insert(static_cast<HeapItem*>(nullptr)), std::invalid_argument);
  std::vector<HeapItem*> withNull{Make(1), nullptr};
  // The count stays at 1, so the valid element ahead of the null is not kept either: a batch goes
  // in whole or not at all.
  EXPECT_THROW(heap.Insert(&withNull, eBinaryHeapBuildMode::kN), std::invalid_argument);
  EXPECT_EQ(heap.Count(), 1);
}

TEST_F(BinaryHeapTest, BulkInsertBothModes) {
  // The fixed seed gives both build modes repeatable input on a given standard library.
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> dist(0, 100);
  for (auto mode : {eBinaryHeapBuildMode::kN, eBinaryHeapBuildMode::kNLog}) {
    std::vector<HeapItem*> batch;
    for (int i = 0; i < 50; ++i)
      batch.push_back(Make(dist(rng)));
    BinaryHeap<HeapItem> heap(10, eBinaryHeapSortMode::kMin);
    // -1 lies below the range of the random scores, so the batch has to be merged with an element
    // that is already there.
    heap.Insert(Make(-1));
    heap.Insert(&batch, mode);
    // 1 present, 50 added and the unused slot make 52; a bulk insert does not apply the 1.6 growth
    // step.
    EXPECT_EQ(heap.Capacity(), 52) << "resized to exactly count + length + 1";
    std::vector<float> drained = Drain(heap);
    ASSERT_EQ(drained.size(), 51u);
    EXPECT_TRUE(std::is_sorted(drained.begin(), drained.end()));
  }
  std::vector<HeapItem*> batch{Make(4), Make(9), Make(2)};
  BinaryHeap<HeapItem> fromArray(&batch, eBinaryHeapSortMode::kMax);
  EXPECT_EQ(Drain(fromArray), (std::vector<float>{9, 4, 2}));
}

TEST_F(BinaryHeapTest, RebuildAndRemoveInPlace) {
  BinaryHeap<HeapItem> heap(10, eBinaryHeapSortMode::kMin);
  std::vector<HeapItem*> all;
  for (float s : {10.0f, 20.0f, 30.0f, 40.0f, 50.0f, 60.0f}) {
    all.push_back(Make(s));
    heap.Insert(all.back());
  }
  HeapItem* sixty = all[5];
  sixty->score = 5;  // lowered: must rise to the top
  // The heap does not notice a changed score by itself. Whoever changes one must call this with
  // the element's current slot, or the order is broken.
  heap.RebuildAtIndex(sixty->heapIndex);
  EXPECT_EQ(heap.Top(), sixty);
  all[0]->score = 45;  // raised: must sink
  heap.RebuildAtIndex(all[0]->heapIndex);

  // Removing the last slot moves nobody.
  const int32_t before = heap.Count();
  std::vector<HeapItem*> kept;
  for (int32_t i = 1; i < before; ++i)
    kept.push_back(heap.GetElement(i));
  // Removal fills the gap with the last element. When the gap is itself the last slot there is
  // nothing to move, and the others must keep their places.
  heap.RemoveAt(before);
  for (int32_t i = 1; i < before; ++i)
    EXPECT_EQ(heap.GetElement(i), kept[i - 1]);
  EXPECT_EQ(heap.GetElement(before), nullptr);

  // Out-of-range slots change nothing.
  heap.RemoveAt(0);
  heap.RemoveAt(99);
  heap.RebuildAtIndex(99);
  EXPECT_EQ(heap.Count(), before - 1);

  HeapItem* thirty = all[2];
  // Now the gap lies inside the heap, so another element has to move in and be put in order.
  heap.RemoveAt(thirty->heapIndex);
  std::vector<float> drained = Drain(heap);
  EXPECT_EQ(drained.size(), static_cast<size_t>(before - 2));
  EXPECT_TRUE(std::is_sorted(drained.begin(), drained.end()));
  EXPECT_EQ(std::count(drained.begin(), drained.end(), 30.0f), 0);
}

}  // namespace
}  // namespace TesselFramework
