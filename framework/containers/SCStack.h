#pragma once
#include <memory>
#include <utility>

#include "framework/containers/SCLinkedList.h"

namespace TesselFramework {

// A stack on the framework's linked list, top first. Popping an empty stack gives the default
// value rather than an error.
template <class T>
class SCStack {
 public:
  void Push(T data) {
    if (!m_List) m_List = std::make_unique<SCLinkedList<T>>();
    m_List->InsertHead(std::move(data));
  }
  T Pop() {
    if (IsEmpty()) return T{};
    T top = m_List->HeadData();
    m_List->RemoveHead();
    return top;
  }
  T Top() const { return IsEmpty() ? T{} : m_List->HeadData(); }
  bool IsEmpty() const { return !m_List || m_List->IsEmpty(); }

 private:
  std::unique_ptr<SCLinkedList<T>> m_List;
};

}  // namespace TesselFramework
