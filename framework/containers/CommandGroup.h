#pragma once
#include <memory>
#include <vector>

#include "framework/containers/CommandNode.h"

namespace TesselFramework {

// Runs its commands together and ends once, when the last of them has ended.
class CommandGroup : public CommandNode {
 public:
  void Add(std::shared_ptr<CommandNode> command);
  // A group that was never given a command ends at once.
  void Start() override;

 private:
  void OnMemberComplete();

  std::unique_ptr<std::vector<std::shared_ptr<CommandNode>>> m_GuideCommandList;
  int m_ComplateCommandCount = 0;  // members still running
};

}  // namespace TesselFramework
