#pragma once
// The texts from which the save-file cipher and the preference cipher build their keys.
//
// They are part of the stored formats: every enciphered save file and every enciphered
// preference value of an install was made with them, so changing one makes those unreadable.
// They live here and nowhere else, and nothing may log or show them.
#include <string>

namespace TesselFramework {

class CipherSettings {
 public:
  // The save files' key text and initialisation-vector text (each turned into 16 bytes by the
  // save cipher's key rule).
  static const std::string& saveFileKey();
  static const std::string& saveFileIv();
  // The preference cipher's key: its UTF-8 bytes are the AES-128 key.
  static const std::string& preferenceKey();
};

}  // namespace TesselFramework
