#pragma once
// The picture codec library, loaded when the first picture is read or written rather than at
// exec: it brings the decoders of every picture format and their compression libraries, which
// the first frame has no use for. Without it no picture loads or saves (each failure logged
// with the loader's reason), as with a missing file.
#include <SDL_image.h>

#include <string>

namespace engine {

struct ImageApi {
  decltype(&::IMG_Load) Load;
  decltype(&::IMG_LoadTyped_RW) LoadTyped_RW;
  decltype(&::IMG_SavePNG) SavePNG;
  decltype(&::IMG_SaveJPG) SaveJPG;
};

// The loaded library; null (the reason in *why) when it cannot be loaded. Safe on any thread.
const ImageApi* ImageLibrary(std::string* why = nullptr);

}  // namespace engine
