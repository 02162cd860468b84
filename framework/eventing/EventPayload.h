#pragma once
// Events that carry something carry one typed struct, their payload, as the send's only
// argument. The sender and the listeners name the struct; nobody unpacks an argument array.
//
//   struct AddCoinAnimation { int32_t before = 0; int32_t added = 0; };   // beside its sender
//   SendPayload(EventID::OnPlayAddCoinAni, AddCoinAnimation{.before = 100, .added = 20});
//
//   void TopBarPanel::HandleEvent(int32_t key, EventArgs& args) {
//     if (const auto* coins = PayloadOf<AddCoinAnimation>(args)) PlayAddCoinsAnimation(...);
//   }
// A send without a payload, or with another type, gives null: the listener does what it does
// for a bare event (usually nothing). Listeners stay OnEvent handlers, compared by object and
// function (OnEvent.h), and the send keeps EnumEventSystem's rules (EnumEventSystem.h).
#include <any>
#include <utility>

#include "framework/eventing/EnumEventSystem.h"
#include "framework/eventing/OnEvent.h"

namespace TesselFramework {

// The payload of a send, when it is a Payload.
template <class Payload>
const Payload* PayloadOf(const EventArgs& args) {
  return args.empty() ? nullptr : std::any_cast<Payload>(&args.front());
}

// Sends key with payload on the game's event system (or on system).
template <class Payload, EventKey K>
bool SendPayload(K key, Payload payload, EnumEventSystem& system = EnumEventSystem::S()) {
  EventArgs args{std::any(std::move(payload))};
  return system.Send(key, args);
}

}  // namespace TesselFramework
