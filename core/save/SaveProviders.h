#pragma once
// The classes that keep a save record, with the record class each one stores. The save store
// builds its key list from here, and the record classes are made readable from save files.
// Declare a provider once, in its header after the class:
//
//   class AdsManager : public engine::Behaviour, public IDataProvider {
//     public:
//       static constexpr const char* StaticKey = "ads.save";
//       std::string Key() const override { return StaticKey; }
//       ...
//   };
//   DUSK_SAVE_PROVIDER(AdsManager, AdsSaveFile)
//
// A PersistantManager<T, ST> subclass is declared the same way: DUSK_SAVE_PROVIDER(T, ST).
//
// The list describes the program, not its state: it is filled before main and a process reset
// leaves it alone (like the save stream's class registry).
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/save/IDataProvider.h"
#include "platform/Nrbf.h"

namespace dusk {

class SaveProviders {
  public:
    struct Provider {
        std::string_view className;
        std::string (*key)();  // read when the store builds its key list
    };

    // Every declared provider, in the order the program's start-up declared them.
    static const std::vector<Provider>& All();

    template <class P, class Record>
    static bool Add(std::string_view className) {
        static_assert(std::is_base_of_v<IDataProvider, P>, "a save provider is an IDataProvider");
        static_assert(!std::is_abstract_v<P>, "only concrete classes provide a save key");
        platform::nrbf::Register<Record>();
        AddProvider({className, [] { return std::string(P::StaticKey); }});
        return true;
    }

  private:
    static void AddProvider(Provider provider);
};

}  // namespace dusk

#define DUSK_SAVE_PROVIDER(Class, Record)                           \
    [[maybe_unused]] inline const bool dusk_save_provider_##Class = \
        ::dusk::SaveProviders::Add<Class, Record>(#Class);
