#pragma once
// A singly linked list without tail pointer or count: the last node is the one without a next.
// Walks (tail access, removal and search) take linear time; head operations constant time.
#include <memory>
#include <utility>

#include "framework/containers/IListVisitor.h"
#include "framework/containers/Iterator.h"
#include "framework/containers/ListNode.h"

namespace TesselFramework {

template <class T>
class SCLinkedList : public ISCList<T>, public Iteratable<T> {
 public:
  using Node = std::shared_ptr<ListNode<T>>;

  // Follows the links as they are when it advances: nodes inserted at the head after it was
  // made are not seen, nodes appended before the walk reaches the end are.
  class LinkedListIterator : public TesselFramework::Iterator<T> {
   public:
    explicit LinkedListIterator(Node head) : m_HeadNode(std::move(head)) {
      if (m_HeadNode) {
        m_CurrentNode = std::make_shared<ListNode<T>>();
        m_CurrentNode->set_Next(m_HeadNode);
      }
    }
    bool HasNext() override { return m_CurrentNode && m_CurrentNode->Next() != nullptr; }
    // Past the end it stays put and answers the default value.
    T Next() override {
      if (!HasNext()) return T{};
      m_CurrentNode = m_CurrentNode->Next();
      return m_CurrentNode->Data();
    }

   private:
    Node m_HeadNode;
    Node m_CurrentNode;
  };

  SCLinkedList() = default;
  SCLinkedList(const SCLinkedList&) = delete;
  SCLinkedList& operator=(const SCLinkedList&) = delete;
  // Unlinks node by node so that a long list does not recurse through its destructors.
  ~SCLinkedList() override {
    while (m_HeadNode && m_HeadNode.use_count() == 1) {
      Node next = m_HeadNode->Next();
      m_HeadNode->set_Next(nullptr);
      m_HeadNode = std::move(next);
    }
  }

  const Node& HeadNode() const { return m_HeadNode; }
  Node TailNode() const {
    Node node = m_HeadNode;
    while (node && node->Next())
      node = node->Next();
    return node;
  }

  void InsertHead(T data) {
    auto node = std::make_shared<ListNode<T>>(std::move(data));
    node->set_Next(std::move(m_HeadNode));
    m_HeadNode = std::move(node);
  }

  void InsertTail(T data) {
    auto node = std::make_shared<ListNode<T>>(std::move(data));
    if (Node tail = TailNode()) {
      tail->set_Next(std::move(node));
    } else {
      m_HeadNode = std::move(node);
    }
  }

  void RemoveHead() {
    if (m_HeadNode) m_HeadNode = m_HeadNode->Next();
  }

  // An index of 0 or below removes the first node; false when the index lies past the end.
  bool RemoveAt(int index) {
    if (!m_HeadNode) return false;
    if (index <= 0) {
      RemoveHead();
      return true;
    }
    Node node = m_HeadNode;
    int position = 0;
    while (Node follower = node->Next()) {
      if (position + 1 == index) {
        node->set_Next(follower->Next());
        return true;
      }
      node = std::move(follower);
      ++position;
    }
    return false;
  }

  // Unlinks the first node whose element equals data.
  bool Remove(const T& data) {
    Node previous;
    for (Node node = m_HeadNode; node; previous = node, node = node->Next()) {
      if (node->Data() == data) {
        if (previous) {
          previous->set_Next(node->Next());
        } else {
          m_HeadNode = node->Next();
        }
        return true;
      }
    }
    return false;
  }

  // Position of the first equal element, or -1.
  int Query(const T& data) const {
    int position = 0;
    for (Node node = m_HeadNode; node; node = node->Next(), ++position) {
      if (node->Data() == data) return position;
    }
    return -1;
  }

  T HeadData() const { return m_HeadNode ? m_HeadNode->Data() : T{}; }
  T TailData() const {
    Node tail = TailNode();
    return tail ? tail->Data() : T{};
  }
  bool IsEmpty() const { return m_HeadNode == nullptr; }

  void Accept(IListVisitor<T>& visitor) override {
    for (Node node = m_HeadNode; node; node = node->Next())
      visitor.Visit(node->Data());
  }
  void Accept(const ListVisitorDelegate<T>& visitor) override {
    for (Node node = m_HeadNode; node; node = node->Next())
      visitor(node->Data());
  }
  std::unique_ptr<TesselFramework::Iterator<T>> Iterator() override {
    return std::make_unique<LinkedListIterator>(m_HeadNode);
  }

 private:
  Node m_HeadNode;
};

}  // namespace TesselFramework
