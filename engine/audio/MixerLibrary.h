#pragma once
// The sound mixer library, loaded when the sound device is opened rather than at exec: it brings
// the decoders and synthesisers of every sound format and their dependencies, which a headless
// run (always silent) never needs. Without it the game stays silent, as without a sound device.
#include <SDL_mixer.h>

#include <string>

namespace engine {

struct MixerApi {
  decltype(&::Mix_Init) Init;
  decltype(&::Mix_OpenAudio) OpenAudio;
  decltype(&::Mix_QuerySpec) QuerySpec;
  decltype(&::Mix_CloseAudio) CloseAudio;
  decltype(&::Mix_AllocateChannels) AllocateChannels;
  decltype(&::Mix_LoadWAV_RW) LoadWAV_RW;
  decltype(&::Mix_QuickLoad_RAW) QuickLoad_RAW;
  decltype(&::Mix_FreeChunk) FreeChunk;
  decltype(&::Mix_PlayChannel) PlayChannel;
  decltype(&::Mix_Playing) Playing;
  decltype(&::Mix_HaltChannel) HaltChannel;
  decltype(&::Mix_Pause) Pause;
  decltype(&::Mix_Resume) Resume;
  decltype(&::Mix_Volume) Volume;
};

// The loaded library; null (the reason in *why) when it cannot be loaded. Main thread.
const MixerApi* MixerLibrary(std::string* why = nullptr);

}  // namespace engine
