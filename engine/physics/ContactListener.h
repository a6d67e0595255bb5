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
// being simulated, so enter and exit always pair up. Solid contacts get enter only.
namespace dusk::engine {

class Collider;

class ContactListener {
  public:
    virtual ~ContactListener() = default;
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(Collider& /*other*/) {}

  protected:
    ContactListener() = default;
    ContactListener(const ContactListener&) = default;
    ContactListener& operator=(const ContactListener&) = default;
};

}  // namespace dusk::engine
