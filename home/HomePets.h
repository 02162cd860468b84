#pragma once
// What the home screen's pet area needs of the pet manager above it: the pet page behind the pet
// button, and the notification at the end of a feeding (PetMgr.SetPush when a feeding starts,
// PetMgr.Cancel when its rewards are collected). The feeding itself is the pet record's
// (PetData), which the home screen reads and drives directly.
//
//   if (HomePets::Current().OpenPetMainPanel(guided)) CloseSelfPanel();
//
// Main thread only.
#include "base/Service.h"
#include "config/PetTables.h"

namespace MainGame {

class HomePets {
 public:
  virtual ~HomePets() = default;
  static HomePets& Current() { return base::Service<HomePets>::Get(); }

  // The pet page, with true when the home screen's pet-unlock guide led there; true when the
  // home screen closes for it.
  virtual bool OpenPetMainPanel(bool fromUnlockGuide) = 0;
  virtual void SetPush(PetTypeEnum pet) = 0;
  virtual void Cancel() = 0;
};

}  // namespace MainGame
