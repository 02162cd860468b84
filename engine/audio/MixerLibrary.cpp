/*
 * Fills a table of SDL_mixer functions from the shared library, so that callers reach the mixer
 * through MixerApi pointers. The table is a local static, set up by the first call and shared by
 * later ones.
 */
#include "engine/audio/MixerLibrary.h"

#include "platform/SharedLibrary.h"

namespace engine {

const MixerApi* MixerLibrary(std::string* why) {
  // Kept for the whole run: the device and decoded clips live until the program ends.
  static const platform::LibraryApi<MixerApi> library(
      "libSDL2_mixer-2.0.so.0", [](platform::SharedLibrary& s, MixerApi& a) {
        // Joined with & rather than &&, so a failed Bind does not keep the others from being
        // tried.
        return s.Bind("Mix_Init", a.Init) & s.Bind("Mix_OpenAudio", a.OpenAudio) &
               s.Bind("Mix_QuerySpec", a.QuerySpec) & s.Bind("Mix_CloseAudio", a.CloseAudio) &
               s.Bind("Mix_AllocateChannels", a.AllocateChannels) &
               s.Bind("Mix_LoadWAV_RW", a.LoadWAV_RW) &
               s.Bind("Mix_QuickLoad_RAW", a.QuickLoad_RAW) & s.Bind("Mix_FreeChunk", a.FreeChunk) &
               s.Bind("Mix_PlayChannel", a.PlayChannel) & s.Bind("Mix_Playing", a.Playing) &
               s.Bind("Mix_HaltChannel", a.HaltChannel) & s.Bind("Mix_Pause", a.Pause) &
               s.Bind("Mix_Resume", a.Resume) & s.Bind("Mix_Volume", a.Volume);
      });
  return library.get(why);
}

}  // namespace engine
