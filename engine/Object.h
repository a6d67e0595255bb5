#pragma once
// Base of everything the engine owns and hands out weak handles to: scene objects, components
// and configuration assets. A handle reads as null once its target is destroyed.
#include <memory>
#include <stdexcept>
#include <string>

namespace dusk::engine {

namespace detail {
struct Anchor {
    bool alive = true;
};
}  // namespace detail

// Thrown when code reaches through a handle whose target is gone; the engine logs it at the
// hook or routine that let it escape.
class NullReferenceError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class Object {
  public:
    Object() : anchor_(std::make_shared<detail::Anchor>()) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { anchor_->alive = false; }

    bool IsAlive() const { return anchor_->alive; }
    const std::shared_ptr<detail::Anchor>& anchor() const { return anchor_; }

  protected:
    friend class Engine;
    void MarkDead() { anchor_->alive = false; }

  private:
    std::shared_ptr<detail::Anchor> anchor_;
};

}  // namespace dusk::engine
