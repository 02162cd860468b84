#include "framework/containers/CommandGroup.h"

#include <utility>

namespace TesselFramework {

void CommandGroup::Add(std::shared_ptr<CommandNode> command) {
  if (!command) return;
  if (!m_GuideCommandList) {
    m_GuideCommandList = std::make_unique<std::vector<std::shared_ptr<CommandNode>>>();
  }
  m_GuideCommandList->push_back(std::move(command));
}

void CommandGroup::Start() {
  if (!m_GuideCommandList) {
    FinishCommand();
    return;
  }
  // The count is set before any member starts, so a member that ends inside its own Start is
  // counted like any other.
  m_ComplateCommandCount = static_cast<int>(m_GuideCommandList->size());
  // Throws std::bad_weak_ptr when the group is not owned by a std::shared_ptr.
  std::weak_ptr<CommandNode> self = shared_from_this();
  // A copy of the list: a member's Start may add to the group.
  const std::vector<std::shared_ptr<CommandNode>> members = *m_GuideCommandList;
  for (const auto& command : members) {
    command->SetCommandNodeEventListener([self](CommandNode&) {
      if (auto group = std::static_pointer_cast<CommandGroup>(self.lock())) {
        group->OnMemberComplete();
      }
    });
    command->Start();
  }
}

void CommandGroup::OnMemberComplete() {
  --m_ComplateCommandCount;
  if (m_ComplateCommandCount == 0) FinishCommand();
}

}  // namespace TesselFramework
