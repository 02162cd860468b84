#pragma once
// Mesh modifiers: components beside a graphic that rewrite its mesh after it is built.
//
// Derive from BaseMeshEffect and override ModifyMesh; the graphic calls every enabled modifier
// on its object in component order each time it rebuilds. Call graphic()->SetVerticesDirty()
// when a setting of the modifier changes; enabling, disabling, adding and removing modifiers is
// noticed by the graphic on its own.
//
//   class Tint : public Cloneable<Tint, BaseMeshEffect> {
//    public:
//     void ModifyMesh(VertexHelper& vh) override {
//       UIVertex v;
//       for (int i = 0; i < vh.currentVertCount(); ++i) { vh.PopulateUIVertex(v, i); ...;
//       vh.SetUIVertex(v, i); }
//     }
//   };
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/VertexHelper.h"

namespace engine {

class Graphic;

class IMeshModifier {
 public:
  virtual ~IMeshModifier() = default;
  virtual void ModifyMesh(VertexHelper& vh) = 0;
};

class BaseMeshEffect : public UIBehaviour, public IMeshModifier {
 public:
  // The graphic on the same object (null when there is none).
  Graphic* graphic() const;

 protected:
  BaseMeshEffect() = default;
  BaseMeshEffect(const BaseMeshEffect& other) = default;
};

}  // namespace engine
