/*
 * Keeps the one upload hook in a function-local static, built at first use, so Install may run
 * during static initialisation.
 */
#include "framework/storage/IDataClassHandler.h"

namespace TesselFramework {
namespace {

DataUploadHook::Offer& Hook() {
  static DataUploadHook::Offer hook;
  return hook;
}

}  // namespace

void DataUploadHook::Install(Offer offer) {
  Hook() = std::move(offer);
}

void DataUploadHook::TryUploadSaveData(const std::string& key, std::shared_ptr<IDataClass> record) {
  if (Hook()) Hook()(key, std::move(record));
}

}  // namespace TesselFramework
