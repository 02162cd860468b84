#pragma once
// The base of everything that lives in the scene (game objects and their components).
//
// An Object knows whether it is still alive and hands out a life token that `Ref<T>` watches, so
// code that keeps an object across frames learns when it is gone instead of dangling.
#include <cstdint>
#include <memory>

namespace engine {

namespace detail {
// Shared between an object and every Ref to it; cleared when the object is freed.
struct LifeToken {
  bool alive = true;
};
}  // namespace detail

class Object {
 public:
  virtual ~Object();

  // A number unique to this object for the run (never reused).
  int64_t GetInstanceID() const { return instanceId_; }

  // True once Destroy has been asked for; the object stays usable until the end of the frame.
  bool IsDestroying() const { return destroying_; }

  const std::shared_ptr<detail::LifeToken>& lifeToken() const { return life_; }

 protected:
  Object();
  // A copy is a new object: it has its own identity and is not being destroyed.
  Object(const Object& other);
  Object& operator=(const Object&) = delete;

 private:
  friend class Engine;
  friend class GameObject;
  std::shared_ptr<detail::LifeToken> life_;
  int64_t instanceId_;
  bool destroying_ = false;
};

// Destroys the object at the end of the current frame (a game object with all its children and
// components). Destroying twice, or destroying null, does nothing.
void Destroy(Object* object);
// Destroys it now. Prefer Destroy during a frame; this is for set-up, tear-down and tools.
void DestroyImmediate(Object* object);

}  // namespace engine
