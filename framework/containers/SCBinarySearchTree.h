#pragma once
// An unbalanced binary search tree of elements ordered by their SortScore: smaller scores on the
// left, greater or equal ones on the right, so elements of equal score come out in insertion
// order. T is a pointer-like handle (raw or shared pointer) to an IBinarySearchTreeElement.
// Walks use an explicit stack, so a degenerate (list-shaped) tree does not exhaust the call stack.
#include <functional>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "framework/containers/IBinarySearchTreeElement.h"
#include "framework/containers/Iterator.h"
#include "framework/containers/SCStack.h"

namespace TesselFramework {

template <class T>
class SCBinarySearchTree : public Iteratable<T> {
 public:
  enum class eNodeType : int32_t { kLeft = 0, kRight = 1, kRoot = 2 };

  class Node {
   public:
    explicit Node(T data) : m_Data(std::move(data)) {}

    std::shared_ptr<Node> LeftChild;   // smaller scores
    std::shared_ptr<Node> RightChild;  // greater or equal scores

    const T& Data() const { return m_Data; }
    std::shared_ptr<Node> Parent() const { return m_Parent.lock(); }
    eNodeType NodeType() const { return m_NodeType; }
    float SortScore() const { return m_Data->SortScore(); }
    void SetParent(const std::shared_ptr<Node>& parent, eNodeType nodeType) {
      m_Parent = parent;
      m_NodeType = nodeType;
    }
    bool IsLeaf() const { return !LeftChild && !RightChild; }

   private:
    std::weak_ptr<Node> m_Parent;  // the parent owns this node, not the other way round
    eNodeType m_NodeType = eNodeType::kRoot;
    T m_Data;
  };
  using NodePtr = std::shared_ptr<Node>;
  using DataVisitor = std::function<void(const T&)>;

  // In-order: each step descends the left side of the next subtree onto the stack.
  class BinarySearchTreeIterator : public TesselFramework::Iterator<T> {
   public:
    explicit BinarySearchTreeIterator(NodePtr head)
        : m_HeadNode(head), m_Current(std::move(head)) {}
    bool HasNext() override { return m_Current != nullptr || !m_Stack.IsEmpty(); }
    T Next() override {
      while (m_Current) {
        m_Stack.Push(m_Current);
        m_Current = m_Current->LeftChild;
      }
      if (m_Stack.IsEmpty()) return T{};
      NodePtr node = m_Stack.Pop();
      m_Current = node->RightChild;
      return node->Data();
    }

   private:
    NodePtr m_HeadNode;
    NodePtr m_Current;
    SCStack<NodePtr> m_Stack;
  };

  static constexpr const char* kNullInsertMessage =
      "BinarySearchTree Not Support Insert Null Object";

  SCBinarySearchTree() = default;
  SCBinarySearchTree(const SCBinarySearchTree&) = delete;
  SCBinarySearchTree& operator=(const SCBinarySearchTree&) = delete;
  // Takes the tree apart without recursion.
  ~SCBinarySearchTree() override {
    std::vector<NodePtr> pending;
    if (m_HeadNode) pending.push_back(std::move(m_HeadNode));
    while (!pending.empty()) {
      NodePtr node = std::move(pending.back());
      pending.pop_back();
      if (node->LeftChild) pending.push_back(std::move(node->LeftChild));
      if (node->RightChild) pending.push_back(std::move(node->RightChild));
    }
  }

  const NodePtr& HeadNode() const { return m_HeadNode; }

  // Throws std::invalid_argument for a null element.
  void Insert(T data) {
    if (data == nullptr) throw std::invalid_argument(kNullInsertMessage);
    auto node = std::make_shared<Node>(std::move(data));
    if (!m_HeadNode) {
      node->SetParent(nullptr, eNodeType::kRoot);
      m_HeadNode = std::move(node);
      return;
    }
    const float score = node->SortScore();
    NodePtr current = m_HeadNode;
    while (true) {
      if (score < current->SortScore()) {
        if (!current->LeftChild) {
          node->SetParent(current, eNodeType::kLeft);
          current->LeftChild = std::move(node);
          return;
        }
        current = current->LeftChild;
      } else {
        if (!current->RightChild) {
          node->SetParent(current, eNodeType::kRight);
          current->RightChild = std::move(node);
          return;
        }
        current = current->RightChild;
      }
    }
  }

  // Inserts in array order; elements before a null one stay inserted.
  void Insert(const std::vector<T>& dataArray) {
    for (const T& data : dataArray)
      Insert(data);
  }

  // Searches below head by score, comparing elements with their own equality.
  NodePtr Find(const NodePtr& head, const T& data) const {
    if (data == nullptr) return nullptr;
    const float score = data->SortScore();
    NodePtr node = head;
    while (node) {
      if (node->Data() == data) return node;
      node = score < node->SortScore() ? node->LeftChild : node->RightChild;
    }
    return nullptr;
  }

  // The right child takes the removed node's place and the left subtree hangs below the
  // leftmost node of the right subtree.
  void Remove(const T& data) {
    if (data == nullptr) return;
    NodePtr node = Find(m_HeadNode, data);
    if (!node) {
      std::cout << "Not Find DeleteNode" << std::endl;
      return;
    }
    NodePtr left = node->LeftChild;
    NodePtr right = node->RightChild;
    if (right) {
      PutInPlaceOf(*node, right);
      if (left) {
        NodePtr min = GetMinNode(right);
        left->SetParent(min, eNodeType::kLeft);
        min->LeftChild = std::move(left);
      }
    } else {
      PutInPlaceOf(*node, left);  // only a left child, or none: the place is cleared
    }
  }

  // Every element in ascending score order.
  void Accept(const DataVisitor& visitor) const {
    SCStack<NodePtr> stack;
    NodePtr current = m_HeadNode;
    while (current || !stack.IsEmpty()) {
      while (current) {
        stack.Push(current);
        current = current->LeftChild;
      }
      NodePtr node = stack.Pop();
      if (visitor) visitor(node->Data());
      current = node->RightChild;
    }
  }

  std::unique_ptr<TesselFramework::Iterator<T>> Iterator() override {
    return std::make_unique<BinarySearchTreeIterator>(m_HeadNode);
  }

  // The leftmost node below head (head itself without a left child); head must not be null.
  static NodePtr GetMinNode(NodePtr head) {
    while (head->LeftChild)
      head = head->LeftChild;
    return head;
  }

 private:
  // Puts replacement (may be null) where node hangs: the root, or the node's side of its parent.
  void PutInPlaceOf(const Node& node, NodePtr replacement) {
    NodePtr parent = node.Parent();
    if (node.NodeType() == eNodeType::kRoot || parent == nullptr) {
      if (replacement) replacement->SetParent(nullptr, eNodeType::kRoot);
      m_HeadNode = std::move(replacement);
      return;
    }
    if (replacement) replacement->SetParent(parent, node.NodeType());
    if (node.NodeType() == eNodeType::kLeft) {
      parent->LeftChild = std::move(replacement);
    } else {
      parent->RightChild = std::move(replacement);
    }
  }

  NodePtr m_HeadNode;
};

}  // namespace TesselFramework
