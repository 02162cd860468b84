#pragma once
// Runs its steps one after another; a step may be a CommandGroup, so "A, then B and C together,
// then D" is Append(A).Append(B).Join(C).Append(D).
#include <memory>

#include "framework/containers/CommandNode.h"

namespace TesselFramework {

class CommandSequence : public CommandNode {
 public:
  // Adds command as the next step.
  CommandSequence& Append(std::shared_ptr<CommandNode> command);
  // Makes command run together with the last step.
  CommandSequence& Join(std::shared_ptr<CommandNode> command);
  // A sequence without steps ends at once.
  void Start() override;

 private:
  CommandNodeEvent StepHandler();
  void OnStepComplete(CommandNode& step);

  std::shared_ptr<CommandNode> m_FirstCommand;
  std::shared_ptr<CommandNode> m_CurrentCommand;  // the last step added
  std::shared_ptr<CommandNode> m_PreCommand;      // the step before it
  std::shared_ptr<CommandNode> m_RuntimeCurrentNode;
};

}  // namespace TesselFramework
