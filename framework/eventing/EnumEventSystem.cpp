#include "framework/eventing/EnumEventSystem.h"

namespace TesselFramework {

// A doubly linked node that knows its list. A removed node is detached (no list) but keeps its
// forward link, so a send that stands on it can walk on to the first entry still registered.
struct EnumEventSystem::ListenerWrap::Node {
  OnEvent listener;
  ListenerWrap* list = nullptr;
  std::shared_ptr<Node> next;
  Node* prev = nullptr;
};

EnumEventSystem::ListenerWrap::~ListenerWrap() {
  // Unlink iteratively so a long list does not destroy itself recursively; a send in progress
  // keeps the nodes it holds.
  std::shared_ptr<Node> node = std::move(m_First);
  while (node) {
    node->list = nullptr;
    node->prev = nullptr;
    std::shared_ptr<Node> next = std::move(node->next);
    node = std::move(next);
  }
}

void EnumEventSystem::ListenerWrap::Unlink(Node* node) {
  // Held until the node is detached: it may be the list's only owner of itself.
  std::shared_ptr<Node> self = node->prev != nullptr ? node->prev->next : m_First;
  std::shared_ptr<Node> next = node->next;
  if (next) next->prev = node->prev;
  if (node->prev != nullptr) {
    node->prev->next = next;
  } else {
    m_First = next;
  }
  if (m_Last == node) m_Last = node->prev;
  node->list = nullptr;
  node->prev = nullptr;
}

void EnumEventSystem::ListenerWrap::DropDead() {
  for (Node* node = m_First.get(); node != nullptr;) {
    Node* next = node->next.get();
    if (node->listener.IsEmpty()) Unlink(node);
    node = next;
  }
}

bool EnumEventSystem::ListenerWrap::Add(const OnEvent& listener) {
  // A listener whose object is gone no longer counts as registered.
  DropDead();
  for (Node* node = m_First.get(); node != nullptr; node = node->next.get()) {
    if (node->listener == listener) return false;
  }
  auto node = std::make_shared<Node>();
  node->listener = listener;
  node->list = this;
  node->prev = m_Last;
  if (m_Last != nullptr) {
    m_Last->next = node;
  } else {
    m_First = node;
  }
  m_Last = node.get();
  return true;
}

void EnumEventSystem::ListenerWrap::Remove(const OnEvent& listener) {
  for (Node* node = m_First.get(); node != nullptr; node = node->next.get()) {
    if (!(node->listener == listener)) continue;
    Unlink(node);
    return;
  }
}

void EnumEventSystem::ListenerWrap::Fire(int32_t key, EventArgs& args) {
  std::shared_ptr<Node> current = m_First;
  while (current) {
    std::shared_ptr<Node> noted = current->next;
    // A copy, so a listener that unregisters itself is not destroyed while it runs.
    OnEvent listener = current->listener;
    if (listener.IsEmpty()) {
      // Its object is gone: never called again.
      Unlink(current.get());
    } else {
      listener(key, args);
    }
    std::shared_ptr<Node> following = current->list != nullptr ? current->next : noted;
    while (following && following->list == nullptr)
      following = following->next;
    current = std::move(following);
  }
}

size_t EnumEventSystem::ListenerWrap::Count() const {
  size_t count = 0;
  for (Node* node = m_First.get(); node != nullptr; node = node->next.get())
    count += node->listener.IsEmpty() ? 0 : 1;
  return count;
}

EnumEventSystem::EnumEventSystem() {
  m_AllListenerMap.reserve(50);
}

bool EnumEventSystem::SendWith(int32_t key, EventArgs& args) {
  auto it = m_AllListenerMap.find(key);
  if (it == m_AllListenerMap.end()) return false;
  // Held, so that a listener may clear the whole system during the send.
  std::shared_ptr<ListenerWrap> wrap = it->second;
  wrap->Fire(key, args);
  return true;
}

void EnumEventSystem::OnCacheReset() {
  m_AllListenerMap.clear();
}

}  // namespace TesselFramework
