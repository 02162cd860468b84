/*
 * Holds a pair of state names set at construction; T appears in no member and only makes
 * transitions for different T distinct types.
 */
#pragma once
#include <string>
#include <utility>

namespace TesselFramework {

// Names a transition between two states; nothing interprets it.
template <class T>
class FSMStateTransition {
 public:
  FSMStateTransition(std::string sourceStateName, std::string targetStateName)
      : m_SourceStateName(std::move(sourceStateName)),
        m_TargetStateName(std::move(targetStateName)) {}

  // The references returned here stay valid only as long as the transition itself.
  const std::string& sourceStateName() const { return m_SourceStateName; }
  const std::string& targetStateName() const { return m_TargetStateName; }

 private:
  std::string m_SourceStateName;
  std::string m_TargetStateName;
};

}  // namespace TesselFramework
