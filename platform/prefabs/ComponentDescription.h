#pragma once
// A component class lists the fields a prefab file may set, once, after the class and in its
// namespace:
//
//   class ProjectileController : public engine::Behaviour {
//     public:
//       float speed = 1;
//       engine::Ref<engine::Collider> areaOfEffect;
//       ...
//   };
//   DUSK_COMPONENT(ProjectileController, (), (speed, areaOfEffect))
//   DUSK_COMPONENT(FireBallProjectile, (ProjectileController), ())  // inherits the fields
//
// It is the record description (Boost.Describe) without the stored class name: components
// never go into a save stream, and their references and vectors have no plain JSON form,
// which the test printing of DUSK_RECORD would need. A described base contributes its fields;
// a component without fields still says so with an empty list.
#include <boost/describe.hpp>

#define DUSK_COMPONENT(Type, Bases, Members) BOOST_DESCRIBE_STRUCT(Type, Bases, Members)
