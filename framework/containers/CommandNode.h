#pragma once
// An asynchronous step that reports its own end. Chains (CommandSequence, CommandGroup) hold
// their steps by std::shared_ptr and listen to them through weak handles, so every command of a
// chain must itself be owned by a std::shared_ptr (std::make_shared).
#include <functional>
#include <memory>

namespace TesselFramework {

class CommandNode;
using CommandNodeEvent = std::function<void(CommandNode&)>;

class CommandNode : public std::enable_shared_from_this<CommandNode> {
 public:
  virtual ~CommandNode() = default;

  // Begins the command's work. The base does nothing, so a plain node ends only when someone
  // calls its FinishCommand.
  virtual void Start() {}
  // Tells the listener, when there is one, that this command has ended.
  virtual void FinishCommand();

  const std::shared_ptr<CommandNode>& nextCommand() const { return m_NextCommand; }
  void set_nextCommand(std::shared_ptr<CommandNode> next) { m_NextCommand = std::move(next); }
  // At most one listener; a new one replaces the old, an empty one removes it.
  void SetCommandNodeEventListener(CommandNodeEvent listener) {
    m_OnCommandComplate = std::move(listener);
  }

 private:
  CommandNodeEvent m_OnCommandComplate;
  std::shared_ptr<CommandNode> m_NextCommand;
};

}  // namespace TesselFramework
