#pragma once
// The registry of save records: it makes one file handler per record, drives each through its
// set-up in a fixed order, keeps them all for the whole run, and connects their after-write
// offers to the cloud save (NetSaveDataMgr).
//
//   auto& level = SaveDataMgr::S().AddHandler<SaveProgressData>(
//       {.fileName = "es_level", .netDataKey = "m_SaveProgressData_Spanish_Handler"});
//
// Main thread only.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/app/TSingleton.h"
#include "framework/storage/DataClassHandler.h"

namespace MainGame {

class SaveDataMgr : public TesselFramework::TSingleton<SaveDataMgr> {
 public:
  void OnSingletonInit() override;

  struct RecordSettings {
    std::string fileName;    // empty: the record class's default name
    bool encry = true;       // false: a plain JSON file
    std::string netDataKey;  // empty: the record never travels
  };

  // Makes a record's handler and drives it: enciphering and file name (they fix the path),
  // automatic saving, the load, then the cloud key. The handler is in the registry before its
  // record loads, so a record's set-up may already reach the registry.
  template <TesselFramework::DataClassRecord T>
  TesselFramework::DataClassHandler<T>& AddHandler(const RecordSettings& settings = {}) {
    auto made = std::make_unique<TesselFramework::DataClassHandler<T>>();
    TesselFramework::DataClassHandler<T>& handler = *made;
    if (!settings.encry) handler.ENCRY = false;
    if (!settings.fileName.empty()) handler.SetFileName(settings.fileName);
    m_Handlers.push_back(std::move(made));
    handler.EnableAutoSave();
    handler.Load();
    handler.netDataKey = settings.netDataKey;
    return handler;
  }

  // The handlers in the order they were added.
  const std::vector<std::unique_ptr<TesselFramework::IDataClassHandler>>& handlers() const {
    return m_Handlers;
  }
  // The first handler whose record is a T (and, when given, whose file name is `fileName`).
  template <class T>
  TesselFramework::DataClassHandler<T>* GetHandler(std::string_view fileName = {}) const {
    for (const auto& handler : m_Handlers) {
      auto* typed = dynamic_cast<TesselFramework::DataClassHandler<T>*>(handler.get());
      if (typed != nullptr && (fileName.empty() || typed->GetFileName() == fileName)) return typed;
    }
    return nullptr;
  }
  // The handler with that cloud key; none for an unknown or empty key.
  TesselFramework::IDataClassHandler* GetHandlerByNetKey(std::string_view key) const;

  // Calls RefreshDataByDay of every loaded record, in the handlers' order.
  void RefreshDataByDay();

 private:
  std::vector<std::unique_ptr<TesselFramework::IDataClassHandler>> m_Handlers;
};

}  // namespace MainGame
