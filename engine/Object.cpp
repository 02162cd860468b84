/*
 * Gives every object, copies included, a fresh life token and a number counting up from 1.
 */
#include "engine/Object.h"

namespace engine {
namespace {
int64_t g_nextInstanceId = 1;
}

Object::Object() : life_(std::make_shared<detail::LifeToken>()), instanceId_(g_nextInstanceId++) {}

Object::Object(const Object&) : Object() {}

Object::~Object() {
  life_->alive = false;
}

}  // namespace engine
