#include "engine/ImageLibrary.h"

#include "platform/SharedLibrary.h"

namespace engine {

const ImageApi* ImageLibrary(std::string* why) {
  // Opened once (thread-safe) and kept for the whole run, like every library opened on first use.
  static const platform::LibraryApi<ImageApi> library(
      "libSDL2_image-2.0.so.0", [](platform::SharedLibrary& s, ImageApi& a) {
        return s.Bind("IMG_Load", a.Load) & s.Bind("IMG_LoadTyped_RW", a.LoadTyped_RW) &
               s.Bind("IMG_SavePNG", a.SavePNG) & s.Bind("IMG_SaveJPG", a.SaveJPG);
      });
  return library.get(why);
}

}  // namespace engine
