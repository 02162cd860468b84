#include "framework/extensions/CultureText.h"

#include <map>
#include <memory>
#include <mutex>

#include "base/IcuLibrary.h"
#include "platform/Device.h"

namespace TesselFramework::CultureText {

namespace {

struct CollatorCloser {
  void operator()(UCollator* collator) const {
    if (collator != nullptr) base::IcuLibrary()->collatorClose(collator);
  }
};
using CollatorPtr = std::unique_ptr<UCollator, CollatorCloser>;

// One collator per culture, kept for the run. ICU collators may be shared by threads for
// comparisons; the map itself is guarded.
const UCollator* CollatorFor(const std::string& culture) {
  // Loaded before the cache exists, so that it is still there when the cache closes its
  // collators at exit.
  const base::IcuApi* icu = base::IcuLibrary();
  if (icu == nullptr) return nullptr;  // no collation available
  static std::mutex lock;
  static std::map<std::string, CollatorPtr> collators;
  std::lock_guard guard(lock);
  auto found = collators.find(culture);
  if (found != collators.end()) return found->second.get();
  UErrorCode status = U_ZERO_ERROR;
  CollatorPtr collator(icu->collatorOpen(culture.c_str(), &status));
  if (U_FAILURE(status)) {
    status = U_ZERO_ERROR;
    collator.reset(icu->collatorOpen("", &status));  // the root collation
  }
  const UCollator* result = U_SUCCESS(status) ? collator.get() : nullptr;
  collators.emplace(culture, std::move(collator));
  return result;
}

}  // namespace

std::string CurrentCulture() {
  std::string culture = platform::Device::language();
  const std::string country = platform::Device::country();
  if (!country.empty()) culture += "-" + country;
  return culture;
}

int Compare(std::string_view a, std::string_view b) {
  const UCollator* collator = CollatorFor(CurrentCulture());
  if (collator != nullptr) {
    UErrorCode status = U_ZERO_ERROR;
    const UCollationResult result =
        base::IcuLibrary()->collateUTF8(collator, a.data(), static_cast<int32_t>(a.size()),
                                        b.data(), static_cast<int32_t>(b.size()), &status);
    if (U_SUCCESS(status)) return static_cast<int>(result);
  }
  return a.compare(b);  // no collation available: character codes
}

}  // namespace TesselFramework::CultureText
