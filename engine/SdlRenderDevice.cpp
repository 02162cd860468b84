#include "engine/SdlRenderDevice.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "base/DebugLog.h"
#include "engine/DrawList.h"
#include "engine/Texture.h"

namespace engine {
namespace {

std::vector<SdlRenderDevice*>& Devices() {
  static std::vector<SdlRenderDevice*> devices;
  return devices;
}

}  // namespace

std::unique_ptr<SdlRenderDevice> SdlRenderDevice::CreateOffscreen(int width, int height) {
  std::unique_ptr<SdlRenderDevice> d(new SdlRenderDevice());
  d->surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!d->surface_) {
    base::DebugLogError(std::string("Off-screen surface failed: ") + SDL_GetError());
    return nullptr;
  }
  d->renderer_ = SDL_CreateSoftwareRenderer(d->surface_);
  if (!d->renderer_) {
    base::DebugLogError(std::string("Software renderer failed: ") + SDL_GetError());
    return nullptr;
  }
  d->width_ = width;
  d->height_ = height;
  SDL_SetRenderDrawBlendMode(d->renderer_, SDL_BLENDMODE_BLEND);
  Devices().push_back(d.get());
  return d;
}

std::unique_ptr<SdlRenderDevice> SdlRenderDevice::CreateForWindow(SDL_Window* window,
                                                                  int logicalWidth,
                                                                  int logicalHeight) {
  std::unique_ptr<SdlRenderDevice> d(new SdlRenderDevice());
  d->renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  if (!d->renderer_) d->renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!d->renderer_) {
    base::DebugLogError(std::string("Window renderer failed: ") + SDL_GetError());
    return nullptr;
  }
  SDL_SetRenderDrawBlendMode(d->renderer_, SDL_BLENDMODE_BLEND);
  d->SetLogicalSize(logicalWidth, logicalHeight);
  Devices().push_back(d.get());
  return d;
}

SdlRenderDevice::~SdlRenderDevice() {
  auto& devices = Devices();
  devices.erase(std::remove(devices.begin(), devices.end(), this), devices.end());
  for (auto& [texture, upload] : uploads_)
    SDL_DestroyTexture(upload.texture);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

void SdlRenderDevice::SetLogicalSize(int width, int height) {
  width_ = width;
  height_ = height;
  if (!surface_) SDL_RenderSetLogicalSize(renderer_, width, height);
}

void SdlRenderDevice::ForgetTexture(const Texture* texture) {
  for (SdlRenderDevice* d : Devices()) {
    auto it = d->uploads_.find(texture);
    if (it == d->uploads_.end()) continue;
    SDL_DestroyTexture(it->second.texture);
    d->uploads_.erase(it);
  }
}

SDL_Texture* SdlRenderDevice::Upload(const Texture* texture) {
  if (!texture) return nullptr;
  Upload_& u = uploads_[texture];
  if (u.texture && u.version == texture->version()) return u.texture;
  SDL_Surface* s = texture->surface();
  if (u.texture) {
    int w = 0, h = 0;
    SDL_QueryTexture(u.texture, nullptr, nullptr, &w, &h);
    if (w == s->w && h == s->h) {
      SDL_UpdateTexture(u.texture, nullptr, s->pixels, s->pitch);
      u.version = texture->version();
      return u.texture;
    }
    SDL_DestroyTexture(u.texture);
  }
  u.texture = SDL_CreateTextureFromSurface(renderer_, s);
  if (!u.texture) {
    base::DebugLogError(std::string("Texture upload failed: ") + SDL_GetError());
    uploads_.erase(texture);
    return nullptr;
  }
  SDL_SetTextureBlendMode(u.texture, SDL_BLENDMODE_BLEND);
  u.version = texture->version();
  return u.texture;
}

void SdlRenderDevice::Render(const DrawList& list, Color clearColor) {
  Draw(list, clearColor);
  lastList_ = &list;
  lastClear_ = clearColor;
  SDL_RenderPresent(renderer_);
}

void SdlRenderDevice::Draw(const DrawList& list, Color clearColor) {
  Color32 c = clearColor.ToColor32();
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_RenderClear(renderer_);

  // The scene is y up; SDL is y down.
  const auto& vertices = list.vertices();
  vertexBuffer_.resize(vertices.size() * sizeof(SDL_Vertex));
  auto* out = reinterpret_cast<SDL_Vertex*>(vertexBuffer_.data());
  const float h = static_cast<float>(height_);
  for (size_t i = 0; i < vertices.size(); ++i) {
    const Vertex& v = vertices[i];
    out[i].position = {v.position.x, h - v.position.y};
    out[i].color = {v.color.r, v.color.g, v.color.b, v.color.a};
    out[i].tex_coord = {v.uv.x, v.uv.y};
  }
  const int* indices = list.indices().data();
  for (const DrawCommand& cmd : list.commands()) {
    if (cmd.clip) {
      const Rect& r = *cmd.clip;
      SDL_Rect clip{static_cast<int>(std::floor(r.xMin())),
                    static_cast<int>(std::floor(h - r.yMax())),
                    static_cast<int>(std::ceil(r.width)), static_cast<int>(std::ceil(r.height))};
      if (clip.w <= 0 || clip.h <= 0) continue;
      SDL_RenderSetClipRect(renderer_, &clip);
    } else {
      SDL_RenderSetClipRect(renderer_, nullptr);
    }
    SDL_Texture* texture = cmd.texture ? Upload(cmd.texture) : nullptr;
    if (cmd.texture && !texture) continue;
    SDL_RenderGeometry(renderer_, texture, out, static_cast<int>(vertices.size()),
                       indices + cmd.firstIndex, cmd.indexCount);
  }
}

bool SdlRenderDevice::SavePng(const std::string& path) {
  SDL_Surface* shot = surface_;
  bool owned = false;
  if (!shot) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!shot) return false;
    owned = true;
    // A presented back buffer cannot be read back: draw the last frame again, unpresented.
    if (lastList_) Draw(*lastList_, lastClear_);
    // Reads the whole output, not the logical viewport.
    SDL_RenderSetLogicalSize(renderer_, 0, 0);
    int rc =
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch);
    SDL_RenderSetLogicalSize(renderer_, width_, height_);
    if (rc != 0) {
      base::DebugLogError(std::string("Screenshot read failed: ") + SDL_GetError());
      SDL_FreeSurface(shot);
      return false;
    }
  }
  int rc = IMG_SavePNG(shot, path.c_str());
  if (owned) SDL_FreeSurface(shot);
  if (rc != 0) {
    base::DebugLogError("Screenshot: cannot write " + path + ": " + IMG_GetError());
    return false;
  }
  return true;
}

}  // namespace engine
