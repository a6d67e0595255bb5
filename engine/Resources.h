#pragma once
// Configuration assets: typed records loaded once by name from the assets folder (JSON) and
// alive for the rest of the run. Fields the file leaves out keep the constructor's defaults.
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/Object.h"
#include "engine/Ref.h"

namespace dusk::engine {

class ConfigAsset : public Object {
  public:
    ~ConfigAsset() override = default;
    const std::string& assetName() const { return assetName_; }

    // Fills the fields from the file's JSON text. Records bind through the JSON layer; a
    // record without fields ignores the text.
    virtual void Bind(std::string_view /*json*/) {}
    // Runs once after loading, like an object's enable hook.
    virtual void OnEnable() {}
    virtual void OnDisable() {}

  private:
    friend class Resources;
    std::string assetName_;
};

class Resources {
  public:
    // The folder holding the assets (default: the source tree's assets/).
    static void SetRoot(std::filesystem::path root);
    static const std::filesystem::path& Root();
    // The path of a named asset: "physics/layers" is <root>/physics/layers.json.
    static std::filesystem::path PathOf(std::string_view name);
    static bool Exists(std::string_view name);
    // Reads a text file below the root; throws std::runtime_error when missing.
    static std::string ReadText(std::string_view relativePath);

    // Loads (once) and returns the asset; a missing file gives the defaults and a warning.
    template <class T>
    static T& Load(std::string_view name) {
        auto key = std::make_pair(std::type_index(typeid(T)), std::string(name));
        auto it = Cache().find(key);
        if (it != Cache().end()) return static_cast<T&>(*it->second);
        return Add<T>(std::move(key), ReadAsset(name));
    }

    // Like Load, but null when the asset has no file (and nothing is logged). The file is read
    // once, without asking first whether it is there.
    template <class T>
    static T* TryLoad(std::string_view name) {
        auto key = std::make_pair(std::type_index(typeid(T)), std::string(name));
        auto it = Cache().find(key);
        if (it != Cache().end()) return static_cast<T*>(it->second.get());
        std::optional<std::string> text = ReadAsset(name);
        if (!text) return nullptr;
        return &Add<T>(std::move(key), std::move(text));
    }

    // Drops every loaded asset (process reset); handles to them read null.
    static void UnloadAll();

  private:
    using Key = std::pair<std::type_index, std::string>;
    static std::map<Key, std::unique_ptr<ConfigAsset>>& Cache();
    // The asset file's text; nothing when it cannot be read (missing, a folder).
    static std::optional<std::string> ReadAsset(std::string_view name);
    // Binds `text` (nothing gives the defaults and a warning), then caches and enables it.
    template <class T>
    static T& Add(Key key, std::optional<std::string> text) {
        auto asset = std::make_unique<T>();
        T& ref = *asset;
        Fill(ref, key.second, text);
        Cache().emplace(std::move(key), std::move(asset));
        ref.OnEnable();
        return ref;
    }
    static void Fill(ConfigAsset& asset, std::string_view name,
                     const std::optional<std::string>& text);
};

}  // namespace dusk::engine
