#pragma once

#include <memory>

namespace ts {

// Shared by an object and every Ref to it; cleared the moment the object is destroyed,
// while the memory itself is released at the end of the frame.
struct LifeToken {
    bool alive = true;
};

class SceneObject;
class Engine;

// Base of scene objects and components: anything a Ref can point at.
class Object {
  public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    // Refs kept past the engine (in statics, say) must read null once the memory is gone.
    virtual ~Object() { token_->alive = false; }

    bool IsAlive() const { return token_->alive; }
    const std::shared_ptr<LifeToken>& Token() const { return token_; }

  private:
    friend class SceneObject;
    friend class Engine;
    void MarkDead() { token_->alive = false; }

    std::shared_ptr<LifeToken> token_ = std::make_shared<LifeToken>();
};

}  // namespace ts
