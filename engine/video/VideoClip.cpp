/*
 * Loads a frame sheet described by a JSON manifest, maps a time to a frame index and scales that
 * frame into a target texture. Load handles the file side and passes the numbers to FromSheet,
 * which does the range checks and fixes the column count. FrameAt and DrawFrame divide by values
 * set there, so they depend on a clip having passed those checks.
 */
#include "engine/video/VideoClip.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/Texture.h"

namespace engine {
namespace {

bool Fail(std::string* error, std::string message) {
  if (error) *error = std::move(message);
  return false;
}

}  // namespace

std::shared_ptr<VideoClip> VideoClip::Load(const std::string& manifestPath, std::string* error) {
  std::ifstream in(manifestPath);
  if (!in) {
    Fail(error, manifestPath + ": cannot be read");
    return nullptr;
  }
  // With exceptions turned off, malformed JSON yields a discarded value, which is not an object
  // and so ends in the same error as a wrong shape.
  const nlohmann::json manifest = nlohmann::json::parse(in, nullptr, false);
  if (!manifest.is_object() || !manifest.contains("sheet") || !manifest["sheet"].is_string()) {
    Fail(error, manifestPath + ": not a clip manifest (an object with a \"sheet\" file)");
    return nullptr;
  }
  const std::string sheetName = manifest["sheet"].get<std::string>();
  // The sheet sits beside its manifest; a name that climbs out of the folder is refused.
  if (sheetName.empty() || sheetName.find('/') != std::string::npos || sheetName == "." ||
      sheetName == "..") {
    Fail(error, manifestPath + ": the sheet must be a file in the manifest's folder");
    return nullptr;
  }
  // A missing or non-numeric key gives the fallback. The calls below pass 0, which FromSheet
  // rejects, so these four keys are in effect required.
  const auto number = [&](const char* key, double fallback) {
    const auto found = manifest.find(key);
    return found != manifest.end() && found->is_number() ? found->get<double>() : fallback;
  };
  const std::string sheetPath =
      (std::filesystem::path(manifestPath).parent_path() / sheetName).string();
  std::shared_ptr<Texture> sheet = Texture::Load(sheetPath);
  if (!sheet) {
    Fail(error, manifestPath + ": its sheet " + sheetName + " cannot be read");
    return nullptr;
  }
  const auto found = manifest.find("loop");
  const bool loop = found != manifest.end() && found->is_boolean() && found->get<bool>();
  std::string why;
  auto clip =
      FromSheet(std::move(sheet), static_cast<int>(number("frameWidth", 0)),
                static_cast<int>(number("frameHeight", 0)),
                static_cast<int>(number("frameCount", 0)), number("frameRate", 0), loop, &why);
  if (!clip) Fail(error, manifestPath + ": " + why);
  return clip;
}

std::shared_ptr<VideoClip> VideoClip::FromSheet(std::shared_ptr<Texture> sheet, int frameWidth,
                                                int frameHeight, int frameCount, double frameRate,
                                                bool loop, std::string* error) {
  if (!sheet) {
    Fail(error, "no sheet");
    return nullptr;
  }
  // Written as a negated comparison so that a NaN rate is refused too; frameRate <= 0 would let it
  // through.
  if (frameWidth <= 0 || frameHeight <= 0 || frameCount <= 0 || !(frameRate > 0)) {
    Fail(error, "frame size, count and rate must be above 0");
    return nullptr;
  }
  // Integer division counts whole frames only: a sheet 1000 wide with frames of 180 has 5 columns,
  // and the last 100 texels are unused.
  const int columns = sheet->width() / frameWidth;
  const int rows = sheet->height() / frameHeight;
  // The product is taken in 64 bits so it cannot overflow int. Zero rows need no test of their
  // own, since 0 is below any accepted count.
  if (columns <= 0 || static_cast<int64_t>(columns) * rows < frameCount) {
    Fail(error, "the sheet holds fewer than " + std::to_string(frameCount) + " frames");
    return nullptr;
  }
  // The constructor is private, which std::make_shared could not reach.
  std::shared_ptr<VideoClip> clip(new VideoClip());
  clip->sheet_ = std::move(sheet);
  clip->frameWidth_ = frameWidth;
  clip->frameHeight_ = frameHeight;
  clip->frameCount_ = frameCount;
  clip->columns_ = columns;
  clip->frameRate_ = frameRate;
  clip->loop_ = loop;
  return clip;
}

int VideoClip::FrameAt(double seconds) const {
  // Catches negative times and NaN as well as 0, before the conversion to an integer.
  if (!(seconds > 0)) return 0;
  // At rate 10 with 20 frames, 2.35 seconds gives 23: a looping clip shows 23 % 20 = 3, any other
  // stays on 19.
  const auto frame = static_cast<int64_t>(std::floor(seconds * frameRate_));
  if (loop_) return static_cast<int>(frame % frameCount_);
  return static_cast<int>(std::min<int64_t>(frame, frameCount_ - 1));
}

void VideoClip::DrawFrame(int index, Texture& target) const {
  index = std::clamp(index, 0, frameCount_ - 1);
  SDL_Surface* from = sheet_->surface();
  SDL_Surface* to = target.surface();
  // Frames are numbered along each row, then down: with 5 columns of 180 by 320 frames, index 7
  // starts at left 360, top 320.
  const int left = (index % columns_) * frameWidth_;
  const int top = (index / columns_) * frameHeight_;
  const int width = to->w;
  const int height = to->h;
  // The texel column under each target column's centre, worked out once for all rows.
  std::vector<int> column(static_cast<size_t>(width));
  for (int x = 0; x < width; ++x) {
    // The half samples the pixel's centre. Scaling 180 texels to 720 pixels, x = 719 gives 179.875
    // and so texel 179, still inside this frame.
    column[static_cast<size_t>(x)] = left + static_cast<int>((x + 0.5) * frameWidth_ / width);
  }
  for (int y = 0; y < height; ++y) {
    const int row = top + static_cast<int>((y + 0.5) * frameHeight_ / height);
    // The pitch counts bytes, so the row offset is applied to a byte pointer before the cast.
    // Pixels are copied as whole 32-bit values without conversion, so both surfaces need the same
    // 32-bit format.
    const auto* source = reinterpret_cast<const uint32_t*>(
        static_cast<const uint8_t*>(from->pixels) + static_cast<ptrdiff_t>(row) * from->pitch);
    auto* dest = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(to->pixels) +
                                             static_cast<ptrdiff_t>(y) * to->pitch);
    for (int x = 0; x < width; ++x)
      dest[x] = source[column[static_cast<size_t>(x)]];
  }
  target.MarkChanged();
}

}  // namespace engine
