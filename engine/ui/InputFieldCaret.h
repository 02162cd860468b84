#pragma once
// InputFieldCaret: draws the caret and the selection of a focused InputField over its text.
// The field makes one as a child of its text (stretched over it) when it first gets the focus.
#include "engine/Ref.h"
#include "engine/ui/Graphic.h"

namespace engine {

class InputField;

class InputFieldCaret : public Cloneable<InputFieldCaret, Graphic> {
 public:
  InputField* field() const { return field_.get(); }
  void set_field(InputField* value) { field_ = value; }

 protected:
  void OnPopulateMesh(VertexHelper& vh) override;
  void CheckDirty() override;

 private:
  Ref<InputField> field_;
};

}  // namespace engine
