#pragma once
// ScriptableSingletonManager and its untyped base ScriptableSingletonManagerBase: managers that
// are configuration assets, found in the resource folder "Managers" on first use
// (assets/Managers/<ClassName>.json), loaded for the whole run, and registered as the one
// instance of their class whenever they are enabled or explicitly loaded.
#include <optional>
#include <string>

#include "engine/Ref.h"
#include "engine/Reset.h"
#include "engine/Resources.h"
#include "engine/TypeName.h"

namespace dusk {

// The untyped base, so that lists of managers (the start-up chain's) can re-register them.
class ScriptableSingletonManagerBase : public engine::ConfigAsset {
  public:
    virtual void InternalLoad() = 0;
};

template <class T>
class ScriptableSingletonManager : public ScriptableSingletonManagerBase {
  public:
    // A folder and file name the managers carry; nothing in the game reads them: the assets
    // load by ResourceName().
    static constexpr const char* folderPath = "Assets/_Quillmoss/_Shared/Data/Resources/Managers/";

    static std::string DefaultAssetPath() { return folderPath + ClassName() + ".asset"; }
    // The asset's name below the assets folder.
    static std::string ResourceName() { return "Managers/" + ClassName(); }

    // The registered instance; loads the asset when none is registered. Null when the
    // resource folder has no asset of this class.
    static T* Instance() {
        if (T* t = _instance->get()) return t;
        // A miss is remembered for the folder it was looked for in, until a process reset:
        // units ask at every spawn, and looking costs a file-system call.
        const std::string& root = engine::Resources::Root().native();
        if (*_missingIn && **_missingIn == root) return nullptr;
        static const std::string name = ResourceName();
        if (T* loaded = engine::Resources::TryLoad<T>(name))
            *_instance = loaded;
        else
            *_missingIn = root;
        return _instance->get();
    }

    void InternalLoad() override { Register(); }
    void OnEnable() override { Register(); }

  protected:
    static std::string ClassName() { return engine::ShortTypeName(typeid(T)); }

  private:
    void Register() {
        T* self = dynamic_cast<T*>(this);
        if (!self) throw std::logic_error("a manager asset registered under another class");
        *_instance = self;
    }
    static inline engine::ProcessValue<engine::Ref<T>> _instance;
    static inline engine::ProcessValue<std::optional<std::string>> _missingIn;
};

}  // namespace dusk
