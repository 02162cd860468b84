#include "framework/containers/CommandNode.h"

namespace TesselFramework {

void CommandNode::FinishCommand() {
  // A copy: the listener may replace itself while it runs.
  if (CommandNodeEvent listener = m_OnCommandComplate) listener(*this);
}

}  // namespace TesselFramework
