#pragma once
// A parameter kept by a caller that sets it every frame (Animator::SetBool and SetFloat take
// it): its place is looked up once per binding of the animator's controller, not at every set.
// Kept per parameter and animator; one used with another animator looks up again.
#include <cstdint>

namespace dusk::engine {

class Animator;

class AnimatorParam {
  public:
    explicit AnimatorParam(int id) : id_(id) {}
    int id() const { return id_; }

  private:
    friend class Animator;
    int id_;
    int index_ = -1;
    uint64_t binding_ = 0;  // the binding `index_` was found in; 0: none
    uint8_t type_ = 0xFF;   // the AnimatorParameterType it was found as
};

}  // namespace dusk::engine
