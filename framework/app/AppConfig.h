#pragma once
// The configuration built into the program ("Config/AppConfig" among the packaged resources, a
// JSON object): the app mode (test or production back-end), the debug-tool mode and the log
// channels switched on at start-up.
//
//   std::shared_ptr<AppConfig> config = AppConfig::S();  // loads on first use; null when missing
//   config->InitAppConfig();                             // its logFlag becomes Log::CurLogFlag
//
// Missing members keep their defaults. A member that is present but unusable (the wrong type, an
// enumeration value that names no member, a log set outside 0..ALL) keeps its default too and
// logs "[AppConfig] <member> ignored: <value>" (Error and Framework_ERROR). A missing or unreadable
// file logs "Not Find App Config:Config/AppConfig, Please Create First" (Framework_ERROR) and
// gives none; every later S() tries again. A file that is there but holds no JSON object (it does
// not parse, nests too deep, or is a list or a value) also logs "<file>: <fault>; the app
// configuration is not loaded" on the low-level log, once a run.
//
// Safe from any thread: loading runs under a lock, and each caller shares ownership of the
// configuration it got, so a reload (or UnloadInstance) never frees one that is still being read.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "framework/logging/Log.h"

namespace TesselFramework {

class AppConfig {
 public:
  enum class APP_MODE : int32_t {
    DebugMode = 0,    // the test back-end
    ReleaseMode = 1,  // the production back-end
  };
  enum class DebugTool_MODE : int32_t {
    Open = 0,  // the tester overlay is created at start-up
    Off = 1,
  };

  static constexpr const char* kResourcePath = "Resources/Config/AppConfig";

  static std::shared_ptr<AppConfig> S();
  static std::shared_ptr<AppConfig> LoadInstance();
  // The debug-tool mode of this run over the file's (the command line's --debug-tools); none
  // goes back to the file's at the next load.
  static void OverrideDebugToolMode(std::optional<DebugTool_MODE> mode);
  // For tests: forget the loaded configuration, so the next S() reads the file again.
  static void UnloadInstance();

  // Replaces the log channel set with logFlag.
  void InitAppConfig() const;

  APP_MODE appMode = APP_MODE::ReleaseMode;
  bool loadInEditor = true;  // has no effect in the running program
  Log::LogFlag logFlag = Log::Normal | Log::Warning | Log::Error;
  DebugTool_MODE debugToolMode = DebugTool_MODE::Off;
};

}  // namespace TesselFramework
