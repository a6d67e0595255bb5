#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/Component.h"

namespace dusk::engine {
namespace {

struct Base : Component {};
struct Derived : Base {};
struct Other : Component {};
struct Listener {
    virtual ~Listener() = default;
};
struct Heard : Component, Listener {};
struct HeardDerived : Derived, Listener {};

// Many unrelated types, enough pairs that some share a slot of the table and push each other out.
template <int N>
struct Many : std::conditional_t<N % 3 == 0, Base, Component> {};

template <int... N>
void AddMany(std::vector<std::unique_ptr<Component>>& out, std::integer_sequence<int, N...>) {
    (out.push_back(std::make_unique<Many<N>>()), ...);
}

std::vector<std::unique_ptr<Component>> Zoo() {
    std::vector<std::unique_ptr<Component>> zoo;
    zoo.push_back(std::make_unique<Base>());
    zoo.push_back(std::make_unique<Derived>());
    zoo.push_back(std::make_unique<Other>());
    zoo.push_back(std::make_unique<Heard>());
    zoo.push_back(std::make_unique<HeardDerived>());
    AddMany(zoo, std::make_integer_sequence<int, 300>{});
    return zoo;
}

template <class T>
void ExpectCast(Component* c, std::string& fault) {
    if (ComponentAs<T>(c) != dynamic_cast<T*>(c))
        fault = std::string(typeid(*c).name()) + " as " + typeid(T).name();
}

// Every answer matches dynamic_cast, asked fresh and again from what was remembered, for
// targets up, down and across the hierarchy. Empty when all match, else the first miss.
std::string CheckAll(const std::vector<std::unique_ptr<Component>>& zoo) {
    std::string fault;
    for (int round = 0; round < 3 && fault.empty(); ++round)
        for (const auto& c : zoo) {
            ExpectCast<Base>(c.get(), fault);
            ExpectCast<Derived>(c.get(), fault);
            ExpectCast<Other>(c.get(), fault);
            ExpectCast<Listener>(c.get(), fault);  // a side cast: never a static_cast
            ExpectCast<Heard>(c.get(), fault);
            ExpectCast<Many<0>>(c.get(), fault);
            ExpectCast<Many<7>>(c.get(), fault);
            ExpectCast<Component>(c.get(), fault);
        }
    return fault;
}

TEST(ComponentAs, GivesDynamicCastsAnswerForEveryTypeAndTarget) {
    const auto zoo = Zoo();
    EXPECT_EQ(CheckAll(zoo), "");
    // The side cast adjusts the address; the remembered answer must not skip it.
    Heard heard;
    EXPECT_EQ(ComponentAs<Listener>(&heard), static_cast<Listener*>(&heard));
    EXPECT_EQ(ComponentAs<Listener>(&heard), static_cast<Listener*>(&heard));
}

TEST(ComponentAs, EachThreadKeepsItsOwnAnswers) {
    const auto zoo = Zoo();
    std::vector<std::string> faults(4);
    std::vector<std::thread> threads;
    for (auto& fault : faults) threads.emplace_back([&] { fault = CheckAll(zoo); });
    for (auto& t : threads) t.join();
    for (const auto& fault : faults) EXPECT_EQ(fault, "");
    EXPECT_EQ(CheckAll(zoo), "");  // and this thread's table still answers after theirs are gone
}

}  // namespace
}  // namespace dusk::engine
