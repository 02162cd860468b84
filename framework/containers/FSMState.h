#pragma once
// A state of one entity's state machine. T is the entity type (usually a pointer or a handle);
// every hook is empty in the base.
#include <any>
#include <cstdint>
#include <string>
#include <typeinfo>
#include <vector>

#include "base/TypeName.h"

namespace TesselFramework {

template <class T>
class FSMState {
 public:
  virtual ~FSMState() = default;

  // The name of the state object's class, without its namespaces ("IdleState").
  virtual std::string stateName() const { return base::ShortTypeName(typeid(*this)); }
  virtual void Enter(T& entity) { (void)entity; }
  // dt is the elapsed time in whatever unit the caller steps in.
  virtual void Execute(T& entity, float dt) {
    (void)entity;
    (void)dt;
  }
  virtual void Exit(T& entity) { (void)entity; }
  virtual void OnMsg(T& entity, int32_t key, const std::vector<std::any>& args) {
    (void)entity;
    (void)key;
    (void)args;
  }
};

}  // namespace TesselFramework
