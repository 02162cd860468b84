#include "engine/SdlRenderDevice.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "base/DebugLog.h"
#include "engine/DrawList.h"
#include "engine/FloorLanes.h"
#include "engine/ImageLibrary.h"
#include "engine/OffscreenPixels.h"
#include "engine/RectPair.h"
#include "engine/StaticBackdrop.h"
#include "engine/SurfaceBlit.h"
#include "engine/Texture.h"
#include "engine/TriangleRaster.h"

namespace engine {
namespace {

// Texture versions start at 1 and only grow.
constexpr uint64_t kNoVersion = 0;

std::vector<SdlRenderDevice*>& Devices() {
  static std::vector<SdlRenderDevice*> devices;
  return devices;
}

}  // namespace

std::unique_ptr<SdlRenderDevice> SdlRenderDevice::CreateOffscreen(int width, int height) {
  std::unique_ptr<SdlRenderDevice> d(new SdlRenderDevice());
  // The surface draws on memory of its own (see OffscreenPixels), zero as SDL's would be.
  const int pitch = width * 4;
  d->pixels_ = OffscreenPixels::Allocate(static_cast<size_t>(pitch) * static_cast<size_t>(height));
  if (d->pixels_) {
    d->surface_ = SDL_CreateRGBSurfaceWithFormatFrom(d->pixels_->data(), width, height, 32, pitch,
                                                     SDL_PIXELFORMAT_RGBA32);
  }
  if (!d->surface_) {
    base::DebugLogError(std::string("Off-screen surface failed: ") + SDL_GetError());
    return nullptr;
  }
  d->renderer_ = SDL_CreateSoftwareRenderer(d->surface_);
  if (!d->renderer_) {
    base::DebugLogError(std::string("Software renderer failed: ") + SDL_GetError());
    return nullptr;
  }
  d->snapVertices_ = true;
  d->width_ = width;
  d->height_ = height;
  SDL_SetRenderDrawBlendMode(d->renderer_, SDL_BLENDMODE_BLEND);
  d->drawBlend_ = SDL_BLENDMODE_BLEND;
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
  SDL_RendererInfo info;
  d->snapVertices_ =
      SDL_GetRendererInfo(d->renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  SDL_SetRenderDrawBlendMode(d->renderer_, SDL_BLENDMODE_BLEND);
  d->drawBlend_ = SDL_BLENDMODE_BLEND;
  d->SetLogicalSize(logicalWidth, logicalHeight);
  Devices().push_back(d.get());
  return d;
}

SdlRenderDevice::~SdlRenderDevice() {
  auto& devices = Devices();
  devices.erase(std::remove(devices.begin(), devices.end(), this), devices.end());
  for (auto& [texture, upload] : uploads_) {
    if (upload.texture) SDL_DestroyTexture(upload.texture);
  }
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
    // A texture made later at the same address would pass for this one in the frame comparison:
    // where the last frame used it, its version becomes one no texture has, so those places
    // count as changed. A window redraws the last frame for a screenshot and would reach the
    // texture, so it forgets the frame.
    if (d->surface_) {
      const auto& commands = d->last_.commands();
      for (size_t i = 0; i < commands.size() && i < d->lastVersions_.size(); ++i) {
        if (commands[i].texture == texture) d->lastVersions_[i] = kNoVersion;
      }
      if (d->backdrop_.Uses(texture)) d->backdrop_.Forget();
    } else {
      d->haveLast_ = false;
    }
    auto it = d->uploads_.find(texture);
    if (it == d->uploads_.end()) continue;
    if (it->second.texture) SDL_DestroyTexture(it->second.texture);
    d->uploads_.erase(it);
  }
}

namespace {

bool AllOpaque(const SDL_Surface* s) {
  for (int y = 0; y < s->h; ++y) {
    const auto* row = static_cast<const uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch;
    for (int x = 0; x < s->w; ++x) {
      if (row[x * 4 + 3] != 255) return false;
    }
  }
  return true;
}

SDL_BlendMode ToSdl(BlendMode mode) {
  return mode == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

}  // namespace

SdlRenderDevice::Upload_* SdlRenderDevice::Upload(const Texture* texture) {
  if (!texture) return nullptr;
  Upload_& u = uploads_[texture];
  if (u.pixels && u.version == texture->version()) return &u;
  SDL_Surface* s = texture->surface();
  u.opaque = AllOpaque(s);
  if (surface_) {
    // The off-screen surface draws with its own loops straight from the picture's pixels: a
    // renderer texture would only be a second copy of every picture in memory. Its copies leave
    // out each row's empty ends without reading them.
    u.rows = SurfaceBlit::RowSpans(s);
    u.blocks = ClearBlocks::Of(s);
    u.width = s->w;
    u.height = s->h;
    u.pixels = s;
    u.version = texture->version();
    return &u;
  }
  if (u.texture && u.width == s->w && u.height == s->h) {
    SDL_UpdateTexture(u.texture, nullptr, s->pixels, s->pitch);
    u.version = texture->version();
    u.pixels = s;
    return &u;
  }
  if (u.texture) SDL_DestroyTexture(u.texture);
  u.texture = SDL_CreateTextureFromSurface(renderer_, s);
  if (!u.texture) {
    base::DebugLogError(std::string("Texture upload failed: ") + SDL_GetError());
    uploads_.erase(texture);
    return nullptr;
  }
  u.width = s->w;
  u.height = s->h;
  u.pixels = s;
  u.blend = -1;
  u.version = texture->version();
  return &u;
}

bool SdlRenderDevice::SameAsLast(const DrawList& list, Color clearColor) const {
  if (!haveLast_ || !(clearColor == lastClear_) || !list.SameDrawing(last_)) return false;
  const auto& commands = list.commands();
  for (size_t i = 0; i < commands.size(); ++i) {
    const Texture* t = commands[i].texture;
    if (t && t->version() != lastVersions_[i]) return false;
  }
  return true;
}

void SdlRenderDevice::Remember(const DrawList& list, Color clearColor) {
  last_ = list;
  lastClear_ = clearColor;
  lastVersions_.clear();
  for (const DrawCommand& cmd : list.commands())
    lastVersions_.push_back(cmd.texture ? cmd.texture->version() : 0);
  haveLast_ = true;
}

namespace {
// A draw list this long (about a thousand quads) is dearer to match than to draw whole.
constexpr size_t kLongDrawList = 6000;
constexpr int kFindBackoffFrames = 4;
}  // namespace

void SdlRenderDevice::Render(const DrawList& list, Color clearColor) {
  // The pixels of an equal frame are already there (and shown, for a window).
  if (SameAsLast(list, clearColor)) {
    ++framesSkipped_;
    return;
  }
  // The off-screen surface still holds the last frame: only where the two differ is drawn.
  const std::vector<SDL_Rect>* areas = nullptr;
  if (surface_) {
    versions_.clear();
    for (const DrawCommand& cmd : list.commands())
      versions_.push_back(cmd.texture ? cmd.texture->version() : 0);
    WatchLeadingCommands(list, clearColor);
  }
  if (surface_ && haveLast_ && clearColor == lastClear_) {
    if (findBackoff_ > 0) {
      --findBackoff_;
      dirty_.Forget();  // the list remembered below is not the one it kept
    } else if (dirty_.Find(last_, lastVersions_, list, versions_, width_, height_)) {
      areas = &dirty_.rects();
      ++framesPartial_;
    } else if (list.indices().size() > kLongDrawList) {
      findBackoff_ = kFindBackoffFrames;
    }
  }
  if (!surface_ || !haveLast_ || !(clearColor == lastClear_)) dirty_.Forget();
  Draw(list, clearColor, areas);
  Remember(list, clearColor);
  ++framesDrawn_;
  SDL_RenderPresent(renderer_);
  queued_ = false;  // presenting ran the queue
}

// The first command's first quad: opaque, one colour, untextured or with an opaque texture,
// unclipped, alpha-blended, with its corners on or beyond the screen's.
bool SdlRenderDevice::FirstDrawCoversScreen(const DrawList& list) const {
  if (list.commands().empty()) return false;
  const DrawCommand& cmd = list.commands().front();
  if (cmd.clip || cmd.blend != BlendMode::Alpha || cmd.indexCount < 6) return false;
  if (cmd.texture) {
    auto it = uploads_.find(cmd.texture);
    if (it == uploads_.end() || it->second.version != cmd.texture->version() ||
        !it->second.opaque) {
      return false;
    }
  }
  const int* q = list.indices().data() + cmd.firstIndex;
  if (q[3] != q[0] || q[4] != q[2]) return false;
  const auto& v = list.vertices();
  const Vertex* corner[4] = {&v[q[0]], &v[q[1]], &v[q[2]], &v[q[5]]};
  float x0 = corner[0]->position.x, x1 = x0, y0 = corner[0]->position.y, y1 = y0;
  for (const Vertex* c : corner) {
    if (c->color.a != 255 || !(c->color == corner[0]->color)) return false;
    x0 = std::min(x0, c->position.x);
    x1 = std::max(x1, c->position.x);
    y0 = std::min(y0, c->position.y);
    y1 = std::max(y1, c->position.y);
  }
  // Axis-aligned: every corner on the box's edges in both directions.
  for (const Vertex* c : corner) {
    if ((c->position.x != x0 && c->position.x != x1) ||
        (c->position.y != y0 && c->position.y != y1))
      return false;
  }
  if (cmd.texture && (corner[0]->uv.x == corner[2]->uv.x)) return false;
  auto w = static_cast<float>(width_), h = static_cast<float>(height_);
  return x0 <= 0.5f && y0 <= 0.5f && x1 >= w - 0.5f && y1 >= h - 0.5f;
}

void SdlRenderDevice::Draw(const DrawList& list, Color clearColor,
                           const std::vector<SDL_Rect>* areas) {
  Color32 c = clearColor.ToColor32();
  SetDrawBlend(SDL_BLENDMODE_BLEND);
  SetClip(nullptr);
  // Textures upload before the check below, which needs to know which are opaque.
  for (const DrawCommand& cmd : list.commands()) {
    if (cmd.texture) Upload(cmd.texture);
  }
  // Every pixel is written by the first quad when it covers the screen: clearing first would
  // only double the fill.
  const bool covered = FirstDrawCoversScreen(list);
  ConvertVertices(list);
  if (surface_) {
    // The off-screen surface: the list becomes a plan once, drawn band by band in each area.
    plan_.Reset(width_, height_);
    DrawCommands(list);
    FlushQueued();  // earlier drawing still queued in the renderer lands first
    const uint32_t clear = MapPixel(SDL_Color{c.r, c.g, c.b, c.a});
    const SDL_Rect screen{0, 0, width_, height_};
    SurfacePlan::Start start{covered ? nullptr : &clear};
    if (const int held = UseBackdrop(list, clearColor, start); held > 0) {
      start = {nullptr, backdrop_.surface(), commandOps_[static_cast<size_t>(held)]};
      ++framesOnBackdrop_;
    }
    for (const SDL_Rect& area : areas ? *areas : std::vector<SDL_Rect>{screen})
      plan_.Draw(surface_, area, start, blit_, raster_);
    return;
  }
  if (!covered) {
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer_);
    queued_ = true;
  }
  DrawCommands(list);
}

void SdlRenderDevice::ConvertVertices(const DrawList& list) {
  // The scene is y up; SDL is y down.
  const auto& vertices = list.vertices();
  vertexBuffer_.resize(vertices.size() * sizeof(SDL_Vertex));
  auto* out = reinterpret_cast<SDL_Vertex*>(vertexBuffer_.data());
  const float h = static_cast<float>(height_);
  // The software triangle fill cuts vertex positions to whole pixels towards zero, while the
  // rectangle fill (FillQuad) covers the pixels whose centres lie inside. Where a rectangle and a
  // triangle share an edge between pixel centres, the two rules part and leave a row or column
  // uncovered. Rounding every position to the nearest pixel corner first gives both the same
  // edges, so a shared edge is filled exactly once.
  //
  // Colours and texture coordinates lie where SDL keeps them: the vertices are copied whole and
  // only the positions are worked on after.
  static_assert(sizeof(Vertex) == sizeof(SDL_Vertex) &&
                    offsetof(Vertex, position) == offsetof(SDL_Vertex, position) &&
                    offsetof(Vertex, color) == offsetof(SDL_Vertex, color) &&
                    offsetof(Vertex, uv) == offsetof(SDL_Vertex, tex_coord),
                "draw list vertices are laid out as SDL's");
  const size_t n = vertices.size();
  if (n == 0) return;
  const Vertex* in = vertices.data();
  if (!snapVertices_) {
    std::memcpy(out, in, n * sizeof(SDL_Vertex));
    for (size_t i = 0; i < n; ++i)
      out[i].position.y = h - out[i].position.y;
    return;
  }
  // Two vertices at a time, in one pass: copied whole, and their four coordinates rounded
  // together.
  size_t i = 0;
  for (; i + 2 <= n; i += 2) {
    const Floats4 p = {in[i].position.x, h - in[i].position.y, in[i + 1].position.x,
                       h - in[i + 1].position.y};
    std::memcpy(&out[i], &in[i], 2 * sizeof(SDL_Vertex));
    const Floats4 r = FloorLanes(p + 0.5f);
    out[i].position = {r[0], r[1]};
    out[i + 1].position = {r[2], r[3]};
  }
  if (i < n) {
    const Floats4 p = {in[i].position.x, h - in[i].position.y, 0, 0};
    std::memcpy(&out[i], &in[i], sizeof(SDL_Vertex));
    const Floats4 r = FloorLanes(p + 0.5f);
    out[i].position = {r[0], r[1]};
  }
}

// Draws the commands from the converted vertices (on the off-screen surface: adds them to the
// plan).
void SdlRenderDevice::DrawCommands(const DrawList& list) {
  const auto* out = reinterpret_cast<const SDL_Vertex*>(vertexBuffer_.data());
  const auto vertexCount = static_cast<int>(list.vertices().size());
  const float h = static_cast<float>(height_);
  const int* indices = list.indices().data();
  commandOps_.clear();
  for (const DrawCommand& cmd : list.commands()) {
    commandOps_.push_back(plan_.size());
    if (cmd.clip) {
      const Rect& r = *cmd.clip;
      SDL_Rect clip{static_cast<int>(std::floor(r.xMin())),
                    static_cast<int>(std::floor(h - r.yMax())),
                    static_cast<int>(std::ceil(r.width)), static_cast<int>(std::ceil(r.height))};
      if (clip.w <= 0 || clip.h <= 0) continue;
      SetClip(&clip);
    } else {
      SetClip(nullptr);
    }
    Upload_* texture = cmd.texture ? Upload(cmd.texture) : nullptr;
    if (cmd.texture && !texture) continue;
    DrawTriangles(out, vertexCount, indices + cmd.firstIndex, cmd.indexCount, texture,
                  ToSdl(cmd.blend));
  }
  commandOps_.push_back(plan_.size());
}

namespace {
// Frames a run of leading commands must stay the same before a backdrop is made of them, and
// (with one kept) before a longer run replaces it.
constexpr int kBackdropSettleFrames = 2;
constexpr int kBackdropGrowFrames = 30;
// Frames without a use after which a backdrop's memory goes back.
constexpr int kBackdropIdleFrames = 600;
}  // namespace

void SdlRenderDevice::WatchLeadingCommands(const DrawList& list, Color clearColor) {
  const int common = haveLast_ && clearColor == lastClear_
                         ? StaticBackdrop::CommonCommands(last_, lastVersions_, list, versions_)
                         : 0;
  // The shortest run seen since the count began: its commands stayed the same in every frame.
  if (common > 0 && candidate_ > 0 && common >= candidate_) {
    ++candidateFrames_;
  } else {
    candidate_ = common;
    candidateFrames_ = 0;
  }
}

int SdlRenderDevice::UseBackdrop(const DrawList& list, Color clearColor,
                                 const SurfacePlan::Start& start) {
  int held = backdrop_.Holds(list, versions_, clearColor);
  const bool settled =
      candidate_ > 0 && (held == 0 ? candidateFrames_ >= kBackdropSettleFrames
                                   : candidate_ > held && candidateFrames_ >= kBackdropGrowFrames);
  // Worth its memory and its making only when drawing the commands costs more than copying
  // their pixels: blending over a quarter of the screen or more.
  const int64_t screen = static_cast<int64_t>(width_) * height_;
  if (settled && plan_.BlendedArea(commandOps_[static_cast<size_t>(candidate_)]) * 4 >= screen) {
    if (SDL_Surface* pixels = backdrop_.Prepare(width_, height_)) {
      SurfacePlan::Start leading = start;
      leading.endOp = commandOps_[static_cast<size_t>(candidate_)];
      plan_.Draw(pixels, {0, 0, width_, height_}, leading, blit_, raster_);
      backdrop_.Keep(list, versions_, clearColor, candidate_);
      held = backdrop_.Holds(list, versions_, clearColor);
    }
    // Counted afresh: a longer run that settles later may replace this one.
    candidate_ = 0;
    candidateFrames_ = 0;
  }
  backdropIdle_ = held > 0 ? 0 : backdropIdle_ + 1;
  if (backdropIdle_ > kBackdropIdleFrames) backdrop_.Release();
  return held;
}

uint32_t SdlRenderDevice::MapPixel(SDL_Color color) {
  // Neighbouring quads mostly share a colour: map it once.
  const uint32_t rgba = uint32_t{color.r} | uint32_t{color.g} << 8 | uint32_t{color.b} << 16 |
                        uint32_t{color.a} << 24;
#if SDL_BYTEORDER == SDL_LIL_ENDIAN
  // RGBA32 keeps the bytes r, g, b, a in memory order: read as a word here, that is rgba itself,
  // which is what SDL_MapRGBA gives for it, without a call for every quad of a new colour.
  if (surface_->format->format == SDL_PIXELFORMAT_RGBA32) return rgba;
#endif
  if (rgba != fillColor_ || !fillMapped_) {
    fillColor_ = rgba;
    fillPixel_ = SDL_MapRGBA(surface_->format, color.r, color.g, color.b, color.a);
    fillMapped_ = true;
  }
  return fillPixel_;
}

void SdlRenderDevice::SetClip(const SDL_Rect* clip) {
  clip_ = clip ? *clip : SDL_Rect{0, 0, width_, height_};
  // Our own loops on the off-screen surface read clip_; only the renderer's draws need its clip.
  if (!surface_) SDL_RenderSetClipRect(renderer_, clip);
}

void SdlRenderDevice::FlushQueued() {
  if (!queued_) return;
  queued_ = false;
  SDL_RenderFlush(renderer_);
}

void SdlRenderDevice::SetDrawBlend(int mode) {
  if (mode == drawBlend_) return;
  drawBlend_ = mode;
  SDL_SetRenderDrawBlendMode(renderer_, static_cast<SDL_BlendMode>(mode));
}

void SdlRenderDevice::SetTextureBlend(Upload_& texture, int mode) {
  if (texture.blend == mode) return;
  texture.blend = mode;
  SDL_SetTextureBlendMode(texture.texture, static_cast<SDL_BlendMode>(mode));
}

// Axis-aligned rectangles of one colour go to the renderer's rectangle fill and copy, which SDL's
// software path does many times faster than general triangles; the rest stays triangles, in
// order.
void SdlRenderDevice::DrawTriangles(const SDL_Vertex* v, int vertexCount, const int* idx, int count,
                                    Upload_* texture, int blend) {
  // Triangles wholly outside the clip draw nothing, yet SDL's software path would still set
  // each of them up.
  const SDL_Rect clip = clip_;
  auto outside = [&](const int* t) {
    float x0 = v[t[0]].position.x, x1 = x0, y0 = v[t[0]].position.y, y1 = y0;
    for (int i = 1; i < 3; ++i) {
      x0 = std::min(x0, v[t[i]].position.x);
      x1 = std::max(x1, v[t[i]].position.x);
      y0 = std::min(y0, v[t[i]].position.y);
      y1 = std::max(y1, v[t[i]].position.y);
    }
    return x1 < static_cast<float>(clip.x) - 1 || x0 > static_cast<float>(clip.x + clip.w) + 1 ||
           y1 < static_cast<float>(clip.y) - 1 || y0 > static_cast<float>(clip.y + clip.h) + 1;
  };
  int pending = 0;  // first index not yet drawn
  auto flush = [&](int end) {
    if (end <= pending) return;
    visible_.clear();
    for (int t = pending; t + 3 <= end; t += 3) {
      if (!outside(idx + t)) visible_.insert(visible_.end(), idx + t, idx + t + 3);
    }
    if (visible_.empty()) return;
    if (surface_) {
      plan_.AddTriangles(clip, v, visible_.data(), static_cast<int>(visible_.size()),
                         texture ? texture->pixels : nullptr,
                         blend == SDL_BLENDMODE_ADD ? SurfaceBlend::Additive : SurfaceBlend::Alpha,
                         texture ? &texture->blocks : nullptr);
      return;
    }
    SetDrawBlend(blend);
    if (texture) SetTextureBlend(*texture, blend);
    SDL_RenderGeometry(renderer_, texture ? texture->texture : nullptr, v, vertexCount,
                       visible_.data(), static_cast<int>(visible_.size()));
    queued_ = true;
  };
  auto uvOf = [](const SDL_Vertex& p) { return p.tex_coord; };
  RectPairCorners corners;
  for (int k = 0; k + 6 <= count; k += 3) {
    if (!IsRectPair(v, idx + k, texture != nullptr, uvOf, &corners)) continue;
    flush(k);
    FillQuad(v[corners.low], v[corners.high], texture, blend);
    k += 3;  // with the loop's step: past both triangles
    pending = k + 3;
  }
  flush(count);
}

void SdlRenderDevice::FillQuad(const SDL_Vertex& a, const SDL_Vertex& c, Upload_* texture,
                               int blend) {
  float x0 = std::min(a.position.x, c.position.x), x1 = std::max(a.position.x, c.position.x);
  float y0 = std::min(a.position.y, c.position.y), y1 = std::max(a.position.y, c.position.y);
  // Pixels whose centres lie inside, as the triangle rasteriser would cover them: each edge
  // rounded as std::floor(v + 0.5f), the four in one go.
  const Floats4 edges = FloorLanes(Floats4{x0, x1, y0, y1} + 0.5f);
  int left = static_cast<int>(edges[0]), right = static_cast<int>(edges[1]);
  int top = static_cast<int>(edges[2]), bottom = static_cast<int>(edges[3]);
  SDL_Rect dst{left, top, right - left, bottom - top};
  if (dst.w <= 0 || dst.h <= 0) return;
  const SDL_Color& col = a.color;
  bool alphaBlend = blend == SDL_BLENDMODE_BLEND;
  if (!texture && surface_ && col.a == 255 && alphaBlend) {
    plan_.AddFill(clip_, dst, MapPixel(col));
    return;
  }
  if (!texture && surface_) {
    // SDL's blended rectangle fill works pixel by pixel through generic code; ours runs along
    // rows with the same channel arithmetic.
    plan_.AddBlendFill(clip_, dst, {col.r, col.g, col.b, col.a},
                       alphaBlend ? SurfaceBlend::Alpha : SurfaceBlend::Additive);
    return;
  }
  if (!texture) {
    // Blending an opaque colour over anything leaves the colour itself.
    SetDrawBlend(col.a == 255 && alphaBlend ? SDL_BLENDMODE_NONE : blend);
    SDL_SetRenderDrawColor(renderer_, col.r, col.g, col.b, col.a);
    SDL_RenderFillRect(renderer_, &dst);
    queued_ = true;
    return;
  }
  int tw = texture->width, th = texture->height;
  // The texture coordinate at each edge of the rectangle; reversed ones flip the image.
  bool aLeft = a.position.x <= c.position.x, aTop = a.position.y <= c.position.y;
  float uLeft = aLeft ? a.tex_coord.x : c.tex_coord.x;
  float uRight = aLeft ? c.tex_coord.x : a.tex_coord.x;
  float vTop = aTop ? a.tex_coord.y : c.tex_coord.y;
  float vBottom = aTop ? c.tex_coord.y : a.tex_coord.y;
  int flip = SDL_FLIP_NONE;
  if (uLeft > uRight) {
    std::swap(uLeft, uRight);
    flip |= SDL_FLIP_HORIZONTAL;
  }
  if (vTop > vBottom) {
    std::swap(vTop, vBottom);
    flip |= SDL_FLIP_VERTICAL;
  }
  int sx = static_cast<int>(std::lround(uLeft * tw)), sy = static_cast<int>(std::lround(vTop * th));
  SDL_Rect src{sx, sy, static_cast<int>(std::lround(uRight * tw)) - sx,
               static_cast<int>(std::lround(vBottom * th)) - sy};
  // A span of no texels (the middle of a 9-slice picture whose borders meet, stretched taller
  // than its borders) stretches the single texel line it sits on, as a graphics card samples
  // it, instead of leaving a see-through gap in the picture.
  if (src.w == 0) {
    src.x = std::clamp(src.x, 0, tw - 1);
    src.w = 1;
  }
  if (src.h == 0) {
    src.y = std::clamp(src.y, 0, th - 1);
    src.h = 1;
  }
  if (src.w <= 0 || src.h <= 0) return;
  // An opaque picture in an opaque colour replaces what is below: a copy without blending.
  bool replace = alphaBlend && col.a == 255 && texture->opaque;
  if (surface_) {
    // As the renderer's copy does it: texels outside the picture are cut off, and what is left
    // is stretched over the whole rectangle.
    SDL_Rect whole{0, 0, tw, th};
    if (!SDL_IntersectRect(&src, &whole, &src)) return;
    SurfaceCopy copy;
    copy.source = texture->pixels;
    if (!texture->rows.empty()) copy.rows = texture->rows.data();
    copy.from = src;
    copy.to = dst;
    copy.flipX = (flip & SDL_FLIP_HORIZONTAL) != 0;
    copy.flipY = (flip & SDL_FLIP_VERTICAL) != 0;
    copy.color = {col.r, col.g, col.b, col.a};
    copy.blend = replace                      ? SurfaceBlend::Replace
                 : blend == SDL_BLENDMODE_ADD ? SurfaceBlend::Additive
                                              : SurfaceBlend::Alpha;
    plan_.AddCopy(clip_, copy);
    return;
  }
  SetTextureBlend(*texture, replace ? SDL_BLENDMODE_NONE : blend);
  SDL_SetTextureColorMod(texture->texture, col.r, col.g, col.b);
  SDL_SetTextureAlphaMod(texture->texture, col.a);
  if (flip == SDL_FLIP_NONE) {
    SDL_RenderCopy(renderer_, texture->texture, &src, &dst);
  } else {
    SDL_RenderCopyEx(renderer_, texture->texture, &src, &dst, 0, nullptr,
                     static_cast<SDL_RendererFlip>(flip));
  }
  queued_ = true;
}

SDL_Surface* SdlRenderDevice::ReadFrame(bool* owned) {
  *owned = false;
  if (surface_) return surface_;
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!shot) return nullptr;
  // A presented back buffer cannot be read back: draw the last frame again, unpresented.
  if (haveLast_) Draw(last_, lastClear_);
  // Reads the whole output, not the logical viewport.
  SDL_RenderSetLogicalSize(renderer_, 0, 0);
  int rc =
      SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch);
  SDL_RenderSetLogicalSize(renderer_, width_, height_);
  if (rc != 0) {
    base::DebugLogError(std::string("Screenshot read failed: ") + SDL_GetError());
    SDL_FreeSurface(shot);
    return nullptr;
  }
  *owned = true;
  return shot;
}

std::shared_ptr<Texture> SdlRenderDevice::CaptureFrame() {
  bool owned = false;
  SDL_Surface* shot = ReadFrame(&owned);
  if (!shot) return nullptr;
  if (owned) return Texture::FromSurface(shot);  // takes the read-back surface over
  // The off-screen surface keeps drawing the next frames: copy it (tightly packed rows).
  std::vector<uint8_t> pixels(static_cast<size_t>(shot->w) * static_cast<size_t>(shot->h) * 4);
  SDL_LockSurface(shot);
  const auto rowBytes = static_cast<size_t>(shot->w) * 4;
  for (int y = 0; y < shot->h; ++y)
    std::memcpy(&pixels[static_cast<size_t>(y) * rowBytes],
                static_cast<const uint8_t*>(shot->pixels) + static_cast<ptrdiff_t>(y) * shot->pitch,
                rowBytes);
  SDL_UnlockSurface(shot);
  return Texture::FromPixels(shot->w, shot->h, pixels.data());
}

bool SdlRenderDevice::SavePng(const std::string& path) {
  std::string why;
  const ImageApi* img = ImageLibrary(&why);
  if (!img) {
    base::DebugLogError("Screenshot: cannot write " + path + ": " + why);
    return false;
  }
  bool owned = false;
  SDL_Surface* shot = ReadFrame(&owned);
  if (!shot) return false;
  int rc = img->SavePNG(shot, path.c_str());
  if (owned) SDL_FreeSurface(shot);
  if (rc != 0) {
    base::DebugLogError("Screenshot: cannot write " + path + ": " + IMG_GetError());
    return false;
  }
  return true;
}

}  // namespace engine
