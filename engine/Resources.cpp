#include "engine/Resources.h"

#include <optional>
#include <stdexcept>
#include <utility>

#include "engine/Log.h"
#include "engine/Reset.h"
#include "engine/detail/ReadFile.h"

#ifndef DUSK_ASSETS_DIR
#define DUSK_ASSETS_DIR "assets"
#endif

namespace dusk::engine {

namespace {
std::filesystem::path& RootRef() {
    static std::filesystem::path root = DUSK_ASSETS_DIR;
    return root;
}
}  // namespace

void Resources::SetRoot(std::filesystem::path root) { RootRef() = std::move(root); }
const std::filesystem::path& Resources::Root() { return RootRef(); }

std::filesystem::path Resources::PathOf(std::string_view name) {
    std::filesystem::path p = Root() / std::filesystem::path(std::string(name));
    if (p.extension() != ".json") p += ".json";
    return p;
}

bool Resources::Exists(std::string_view name) { return std::filesystem::exists(PathOf(name)); }

std::string Resources::ReadText(std::string_view relativePath) {
    std::filesystem::path p = Root() / std::filesystem::path(std::string(relativePath));
    std::optional<std::string> text = detail::ReadWholeFile(p);
    if (!text) throw std::runtime_error("cannot read " + p.string());
    return std::move(*text);
}

std::map<Resources::Key, std::unique_ptr<ConfigAsset>>& Resources::Cache() {
    // Unloading runs each asset's disable hook.
    static auto cache = ProcessValue<std::map<Key, std::unique_ptr<ConfigAsset>>>::ResetBy(
        [](auto&) { UnloadAll(); });
    return *cache;
}

std::optional<std::string> Resources::ReadAsset(std::string_view name) {
    return detail::ReadWholeFile(PathOf(name));
}

void Resources::Fill(ConfigAsset& asset, std::string_view name,
                     const std::optional<std::string>& text) {
    asset.assetName_ = std::string(name);
    if (!text) {
        Log::Warning("resources: no asset file {}, using defaults", PathOf(name).string());
        return;
    }
    try {
        asset.Bind(*text);
    } catch (const std::exception& e) {
        Log::Error("resources: asset {} is malformed ({}), using defaults", PathOf(name).string(),
                   e.what());
    }
}

void Resources::UnloadAll() {
    auto& cache = Cache();
    for (auto& [k, a] : cache) a->OnDisable();
    cache.clear();
}

}  // namespace dusk::engine
