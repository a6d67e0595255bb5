#include "engine/Resources.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/Log.h"
#include "engine/Reset.h"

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
    std::ifstream in(p, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + p.string());
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::map<Resources::Key, std::unique_ptr<ConfigAsset>>& Resources::Cache() {
    // Unloading runs each asset's disable hook.
    static auto cache = ProcessValue<std::map<Key, std::unique_ptr<ConfigAsset>>>::ResetBy(
        [](auto&) { UnloadAll(); });
    return *cache;
}

void Resources::Fill(ConfigAsset& asset, std::string_view name) {
    asset.assetName_ = std::string(name);
    std::filesystem::path p = PathOf(name);
    std::ifstream in(p, std::ios::binary);
    if (!in) {
        Log::Warning("resources: no asset file {}, using defaults", p.string());
        return;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    try {
        asset.Bind(ss.str());
    } catch (const std::exception& e) {
        Log::Error("resources: asset {} is malformed ({}), using defaults", p.string(), e.what());
    }
}

void Resources::UnloadAll() {
    auto& cache = Cache();
    for (auto& [k, a] : cache) a->OnDisable();
    cache.clear();
}

}  // namespace dusk::engine
