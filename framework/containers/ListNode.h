#pragma once
#include <memory>
#include <utility>

namespace TesselFramework {

// One node of an SCLinkedList. Nodes are shared so that an iterator stays valid while the list
// unlinks the node it stands on.
template <class T>
class ListNode {
 public:
  ListNode() = default;
  explicit ListNode(T data) : m_Data(std::move(data)) {}

  const T& Data() const { return m_Data; }
  void set_Data(T data) { m_Data = std::move(data); }
  const std::shared_ptr<ListNode>& Next() const { return m_Next; }
  void set_Next(std::shared_ptr<ListNode> next) { m_Next = std::move(next); }

 private:
  T m_Data{};
  std::shared_ptr<ListNode> m_Next;
};

}  // namespace TesselFramework
