#include "engine/audio/MixerLibrary.h"

#include "platform/SharedLibrary.h"

namespace engine {
namespace {

struct Loaded {
  MixerApi api{};
  bool ok = false;
  std::string error;
};

Loaded Load() {
  Loaded l;
  // Kept for the whole run: the device and decoded clips live until the program ends.
  static platform::SharedLibrary library("libSDL2_mixer-2.0.so.0");
  platform::SharedLibrary& s = library;
  MixerApi& a = l.api;
  l.ok = s.Bind("Mix_Init", a.Init) & s.Bind("Mix_OpenAudio", a.OpenAudio) &
         s.Bind("Mix_QuerySpec", a.QuerySpec) & s.Bind("Mix_CloseAudio", a.CloseAudio) &
         s.Bind("Mix_AllocateChannels", a.AllocateChannels) &
         s.Bind("Mix_LoadWAV_RW", a.LoadWAV_RW) & s.Bind("Mix_QuickLoad_RAW", a.QuickLoad_RAW) &
         s.Bind("Mix_FreeChunk", a.FreeChunk) & s.Bind("Mix_PlayChannel", a.PlayChannel) &
         s.Bind("Mix_Playing", a.Playing) & s.Bind("Mix_HaltChannel", a.HaltChannel) &
         s.Bind("Mix_Pause", a.Pause) & s.Bind("Mix_Resume", a.Resume) &
         s.Bind("Mix_Volume", a.Volume);
  if (!l.ok) l.error = s.error();
  return l;
}

}  // namespace

const MixerApi* MixerLibrary(std::string* why) {
  static const Loaded loaded = Load();
  if (!loaded.ok && why) *why = loaded.error;
  return loaded.ok ? &loaded.api : nullptr;
}

}  // namespace engine
