#pragma once

namespace TesselFramework {

// The argument of EngineEventID::BackKeyDown: a listener that handles the press marks it.
class KeyCodeEventInfo {
 public:
  void Process() { m_IsProcess = true; }
  bool IsProcess() const { return m_IsProcess; }
  void Reset() { m_IsProcess = false; }

 private:
  bool m_IsProcess = false;
};

}  // namespace TesselFramework
