#pragma once
// The file handler of one save record, as the registry sees it when it knows the record's class
// only at run time; and the hook through which handlers offer written records to the cloud save.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "framework/storage/IDataClass.h"

namespace TesselFramework {

class IDataClassHandler {
 public:
  virtual ~IDataClassHandler() = default;

  virtual void EnableAutoSave() = 0;
  virtual void SetFileName(std::string_view name) = 0;
  virtual void Load() = 0;
  virtual void RefreshDataByDay() = 0;
  // The record (none before Load), seen as its base class.
  virtual std::shared_ptr<IDataClass> GetDataObject() const = 0;
  // The cloud-save key; empty: the record never travels.
  virtual const std::string& GetNetDataKey() const = 0;
  // The file name the registry gave; empty for the default name.
  virtual const std::string& GetFileName() const = 0;
  // Puts another record of the handler's class in place of its record (the cloud save's restore
  // and reset); false, and no change, for a record of another class.
  virtual bool SetDataObject(std::shared_ptr<IDataClass> record) = 0;

  // The record when it is a U, else none.
  template <class U>
  std::shared_ptr<U> GetData() const {
    return std::dynamic_pointer_cast<U>(GetDataObject());
  }
};

// The cloud save sits above the framework; it installs this hook at start-up. Until then, and
// with an empty hook, nothing is offered.
class DataUploadHook {
 public:
  using Offer = std::function<void(const std::string& key, std::shared_ptr<IDataClass> record)>;
  static void Install(Offer offer);
  // Calls the hook; its exceptions pass to the caller.
  static void TryUploadSaveData(const std::string& key, std::shared_ptr<IDataClass> record);
};

}  // namespace TesselFramework
