#pragma once
// Behaviours that want contact callbacks inherit this beside Behaviour:
//
//   class Sensor : public Behaviour, public ContactListener {
//       void OnTriggerEnter(Collider& other) override;
//   };
//
// Callbacks reach every listener on the collider's own object during the physics step, in
// component order, until the object is asked to be destroyed. Trigger contacts (either collider
// a trigger) get enter, a stay every step and exit; exit also comes when either collider is
// disabled, its object deactivated or destroyed, its layer stops touching, or its body stops
// being simulated, so enter and exit always pair up. Solid contacts get enter only. A listener
// that leaves OnTriggerStay as it is hears no more stays after the first.
namespace dusk::engine {

class Collider;

namespace physics_detail {
class World;
}

class ContactListener {
  public:
    virtual ~ContactListener() = default;
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    // Does nothing, and tells the world this listener needs no more of them: stays come every
    // step for every trigger pair, most of them to listeners that only count enters and exits.
    virtual void OnTriggerStay(Collider& /*other*/) { hearsStays_ = false; }
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(Collider& /*other*/) {}

  protected:
    ContactListener() = default;
    ContactListener(const ContactListener&) = default;
    ContactListener& operator=(const ContactListener&) = default;

  private:
    friend class physics_detail::World;
    bool hearsStays_ = true;
};

}  // namespace dusk::engine
