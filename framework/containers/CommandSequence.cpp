/*
 * Links steps into a chain through their nextCommand and walks it by listening for their ends.
 * Append and Join build the chain and give its steps the StepHandler listener; Start runs the
 * first step, and an end reported to OnStepComplete starts the next one or finishes the sequence.
 */
#include "framework/containers/CommandSequence.h"

#include <typeinfo>
#include <utility>

#include "framework/containers/CommandGroup.h"

namespace TesselFramework {

CommandNodeEvent CommandSequence::StepHandler() {
  // Throws std::bad_weak_ptr when the sequence is not owned by a std::shared_ptr.
  std::weak_ptr<CommandNode> self = shared_from_this();
  // The handle is weak because the sequence owns its steps and they store this handler; a strong
  // one would form a cycle that keeps both alive.
  return [self](CommandNode& step) {
    if (auto sequence = std::static_pointer_cast<CommandSequence>(self.lock())) {
      sequence->OnStepComplete(step);
    }
  };
}

CommandSequence& CommandSequence::Append(std::shared_ptr<CommandNode> command) {
  if (!command) return *this;
  if (m_CurrentCommand) {
    m_CurrentCommand->set_nextCommand(command);
    m_PreCommand = m_CurrentCommand;
    m_CurrentCommand = command;
  } else {
    m_FirstCommand = command;
    m_CurrentCommand = command;
  }
  command->SetCommandNodeEventListener(StepHandler());
  return *this;
}

CommandSequence& CommandSequence::Join(std::shared_ptr<CommandNode> command) {
  if (!command) return *this;
  // Only a plain group is joined into; a subclass of it is a step of its own.
  if (m_CurrentCommand && typeid(*m_CurrentCommand) == typeid(CommandGroup)) {
    static_cast<CommandGroup&>(*m_CurrentCommand).Add(std::move(command));
    return *this;
  }
  auto group = std::make_shared<CommandGroup>();
  group->SetCommandNodeEventListener(StepHandler());
  if (m_CurrentCommand) {
    // After Append(A).Append(B), Join(C) makes A's next the group of B and C. m_PreCommand stays
    // A, since the group takes B's place as the last step.
    if (m_PreCommand) m_PreCommand->set_nextCommand(group);
    m_CurrentCommand->SetCommandNodeEventListener(nullptr);
    group->Add(m_CurrentCommand);
    if (m_FirstCommand == m_CurrentCommand) m_FirstCommand = group;
  } else {
    m_FirstCommand = group;
  }
  m_CurrentCommand = group;
  group->Add(std::move(command));
  return *this;
}

void CommandSequence::Start() {
  if (!m_FirstCommand) {
    FinishCommand();
    return;
  }
  m_RuntimeCurrentNode = m_FirstCommand;
  m_RuntimeCurrentNode->Start();
}

void CommandSequence::OnStepComplete(CommandNode& step) {
  std::shared_ptr<CommandNode> next = step.nextCommand();
  m_RuntimeCurrentNode = next;
  if (next) {
    next->Start();
  } else {
    FinishCommand();
  }
}

}  // namespace TesselFramework
