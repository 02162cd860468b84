/*
 * Holds a build's facts in independent private fields behind getters and setters that check
 * nothing.
 */
#pragma once
// A build-information record. Nothing reads it yet.
#include <cstdint>
#include <string>

namespace VellCommon {

class BuildInfo {
 public:
  bool IsDebug() const { return m_IsDebug; }
  void set_IsDebug(bool value) { m_IsDebug = value; }
  bool ForceShowDebugger() const { return m_ForceShowDebugger; }
  void set_ForceShowDebugger(bool value) { m_ForceShowDebugger = value; }
  // The string getters return references into the record: a kept one shows later sets and must not
  // outlive the record.
  const std::string& Market() const { return m_Market; }
  // Taken by value and moved in, so a temporary argument is not copied.
  void set_Market(std::string value) { m_Market = std::move(value); }
  const std::string& AppVersion() const { return m_AppVersion; }
  void set_AppVersion(std::string value) { m_AppVersion = std::move(value); }
  int32_t AppCodeVersion() const { return m_AppCodeVersion; }
  void set_AppCodeVersion(int32_t value) { m_AppCodeVersion = value; }
  const std::string& BundleId() const { return m_BundleId; }
  void set_BundleId(std::string value) { m_BundleId = std::move(value); }
  const std::string& BuildTime() const { return m_BuildTime; }
  void set_BuildTime(std::string value) { m_BuildTime = std::move(value); }
  const std::string& NotifyType() const { return m_NotifyType; }
  void set_NotifyType(std::string value) { m_NotifyType = std::move(value); }

 private:
  // A new record reads as non-debug, with version code 0 and empty strings, so an unset field
  // looks the same as one set to those values.
  bool m_IsDebug = false;
  bool m_ForceShowDebugger = false;
  std::string m_Market;
  std::string m_AppVersion;
  int32_t m_AppCodeVersion = 0;
  std::string m_BundleId;
  std::string m_BuildTime;
  std::string m_NotifyType;
};

}  // namespace VellCommon
