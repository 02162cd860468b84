#pragma once
// The layers above base open their libraries at run time through these names.
#include "base/SharedLibrary.h"

namespace platform {

using base::LibraryApi;
using base::SharedLibrary;

}  // namespace platform
