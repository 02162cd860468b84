/*
 * Recognises a draw list that begins with commands already drawn, by comparing it with private
 * copies of an earlier list. Prepare hands out the surface and clears valid_, the caller draws
 * into it, and Keep then copies the commands, versions, indices and vertices and sets valid_ last.
 * Holds answers from those copies alone. Keep's early returns leave valid_ as they find it, which
 * is why Prepare has to come first.
 */
#include "engine/StaticBackdrop.h"

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

// The indices of the command, checked against the list: a list read from elsewhere may not be
// as long as its commands claim.
bool IndexRange(const DrawList& list, const DrawCommand& cmd, const int** first) {
  const auto& indices = list.indices();
  // Negative values are ruled out before the sum is made as size_t, so a large pair cannot
  // overflow int. With 8 indices, firstIndex 6 and indexCount 3 give 9 and are refused.
  if (cmd.firstIndex < 0 || cmd.indexCount < 0 ||
      static_cast<size_t>(cmd.firstIndex) + static_cast<size_t>(cmd.indexCount) > indices.size())
    return false;
  *first = indices.data() + cmd.firstIndex;
  return true;
}

}  // namespace

StaticBackdrop::~StaticBackdrop() {
  Release();
}

int StaticBackdrop::CommonCommands(const DrawList& a, const std::vector<uint64_t>& aVersions,
                                   const DrawList& b, const std::vector<uint64_t>& bVersions) {
  const auto& ca = a.commands();
  const auto& cb = b.commands();
  const size_t n = std::min({ca.size(), cb.size(), aVersions.size(), bVersions.size()});
  const auto& va = a.vertices();
  const auto& vb = b.vertices();
  size_t i = 0;
  for (; i < n; ++i) {
    if (!(ca[i] == cb[i]) || aVersions[i] != bVersions[i]) break;
    const int *ia = nullptr, *ib = nullptr;
    if (!IndexRange(a, ca[i], &ia) || !IndexRange(b, cb[i], &ib)) break;
    const auto count = static_cast<size_t>(ca[i].indexCount);
    // An empty command reaches no vertices and counts as common; minmax_element below would give
    // it an end pointer, which must not be read.
    if (count == 0) continue;
    if (std::memcmp(ia, ib, count * sizeof(int)) != 0) break;
    // The same indices: the vertices they reach lie at the same places in both lists.
    const auto [low, high] = std::minmax_element(ia, ia + count);
    if (*low < 0 || static_cast<size_t>(*high) >= va.size() ||
        static_cast<size_t>(*high) >= vb.size())
      break;
    // The whole stretch is compared: indices 2, 5 and 9 compare vertices 2 to 9, so a change in
    // unused vertex 7 also ends the run.
    const size_t from = static_cast<size_t>(*low), to = static_cast<size_t>(*high) + 1;
    if (std::memcmp(va.data() + from, vb.data() + from, (to - from) * sizeof(Vertex)) != 0) break;
  }
  return static_cast<int>(i);
}

SDL_Surface* StaticBackdrop::Prepare(int width, int height) {
  valid_ = false;
  if (surface_ && (surface_->w != width || surface_->h != height)) Release();
  if (surface_) return surface_;
  const int pitch = width * 4;
  pixels_ = OffscreenPixels::Allocate(static_cast<size_t>(pitch) * static_cast<size_t>(height));
  if (!pixels_) return nullptr;
  // SDL neither copies nor owns these pixels, so pixels_ must outlive surface_.
  surface_ = SDL_CreateRGBSurfaceWithFormatFrom(pixels_->data(), width, height, 32, pitch,
                                                SDL_PIXELFORMAT_RGBA32);
  if (!surface_) pixels_.reset();
  return surface_;
}

void StaticBackdrop::Keep(const DrawList& list, const std::vector<uint64_t>& versions, Color clear,
                          int commands) {
  const auto& all = list.commands();
  const auto n = static_cast<size_t>(std::clamp(commands, 0, static_cast<int>(all.size())));
  commands_.assign(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(n));
  versions_.assign(versions.begin(), versions.begin() + static_cast<std::ptrdiff_t>(n));
  // Both copies start at the list's beginning, so firstIndex and the index values keep their
  // meaning. Commands over indices 0-5 and 6-11 give indexEnd 12; a highest index of 7 keeps 8
  // vertices.
  size_t indexEnd = 0;
  int highest = -1;
  for (const DrawCommand& cmd : commands_) {
    const int* first = nullptr;
    if (!IndexRange(list, cmd, &first)) return;  // not kept: valid_ stays false
    indexEnd = std::max(indexEnd, static_cast<size_t>(cmd.firstIndex + cmd.indexCount));
    for (int k = 0; k < cmd.indexCount; ++k)
      highest = std::max(highest, first[k]);
  }
  if (highest >= static_cast<int>(list.vertices().size())) return;
  indices_.assign(list.indices().begin(),
                  list.indices().begin() + static_cast<std::ptrdiff_t>(indexEnd));
  vertices_.assign(list.vertices().begin(), list.vertices().begin() + (highest + 1));
  clear_ = clear;
  valid_ = surface_ != nullptr && n > 0;
}

int StaticBackdrop::Holds(const DrawList& list, const std::vector<uint64_t>& versions,
                          Color clear) const {
  if (!valid_ || !(clear == clear_)) return 0;
  const size_t n = commands_.size();
  const auto& all = list.commands();
  // The comparisons below read as many elements as were kept, so a shorter list has to be turned
  // away first.
  if (all.size() < n || versions.size() < n || list.indices().size() < indices_.size() ||
      list.vertices().size() < vertices_.size())
    return 0;
  if (!std::equal(commands_.begin(), commands_.end(), all.begin()) ||
      !std::equal(versions_.begin(), versions_.end(), versions.begin()))
    return 0;
  if (std::memcmp(indices_.data(), list.indices().data(), indices_.size() * sizeof(int)) != 0 ||
      std::memcmp(vertices_.data(), list.vertices().data(), vertices_.size() * sizeof(Vertex)) != 0)
    return 0;
  return static_cast<int>(n);
}

bool StaticBackdrop::Uses(const Texture* texture) const {
  // Looks at the last kept commands even after Forget or Release, which leave them in place.
  return std::any_of(commands_.begin(), commands_.end(),
                     [texture](const DrawCommand& cmd) { return cmd.texture == texture; });
}

void StaticBackdrop::Release() {
  valid_ = false;
  // The surface goes before the memory it points into.
  if (surface_) SDL_FreeSurface(surface_);
  surface_ = nullptr;
  pixels_.reset();
}

}  // namespace engine
