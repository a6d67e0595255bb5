#include "platform/prefabs/PrefabFiles.h"

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/Behaviour.h"
#include "engine/Log.h"
#include "engine/Prefabs.h"
#include "engine/SceneObject.h"
#include "engine/detail/ReadFile.h"
#include "engine/detail/ScratchVector.h"
#include "engine/physics/PhysicsLayers.h"
#include "platform/FormatError.h"
#include "platform/Json.h"

namespace dusk::platform {

namespace prefab_detail {
namespace {

// Type descriptions are code, not state: they outlive engine resets.
std::map<std::string, ComponentType, std::less<>>& Types() {
    static std::map<std::string, ComponentType, std::less<>> types;
    return types;
}

constexpr int kMaxDepth = 100;

struct ComponentSpec {
    const ComponentType* type = nullptr;
    size_t index = 0;  // in the object's "components"
    bool enabled = true;
    Json entry;
};

struct NodeSpec {
    std::string name;
    std::string path;  // from the root; empty for the root
    bool active = true;
    std::string tag = "Untagged";
    int layer = 0;
    engine::Vec3 position;
    float rotation = 0;
    engine::Vec3 scale{1, 1, 1};
    std::vector<ComponentSpec> components;
    std::vector<NodeSpec> children;
};

struct Template {
    std::string name;
    std::filesystem::path file;
    NodeSpec root;
    size_t objectCount = 0, componentCount = 0;
    // The fields of every component, in build order; filled by the loader's check build.
    std::vector<std::unique_ptr<PreparedFields>> prepared;
};

// A fault at a place in the file: the object, then what in it.
struct Located {
    std::string object;
    std::string where;
    std::string message;
};

std::string Describe(const std::filesystem::path& file, const Located& e) {
    std::string object = e.object.empty() ? "root object" : fmt::format("object \"{}\"", e.object);
    if (e.where.empty()) return fmt::format("{}: {}: {}", file.string(), object, e.message);
    return fmt::format("{}: {}, {}: {}", file.string(), object, e.where, e.message);
}

Located At(const NodeSpec& node, std::string where, const PathError& e) {
    std::string inner = platform::detail::JoinPath(e.path);
    if (where.empty())
        where = std::move(inner);
    else if (!inner.empty())
        where += (inner.starts_with("[") ? "" : ".") + inner;
    return {node.path, std::move(where), e.message};
}

// --- reading a file into a template ---------------------------------------------------------

template <class T>
void ReadKey(const Json& obj, std::string_view key, T& value) {
    BindContext none;
    BindKey(obj, key, value, none);
}

// Runs `f`; a failure in it is placed under `key`.
template <class F>
void InKey(std::string key, F&& f) {
    try {
        f();
    } catch (PathError& e) {
        e.path.push_back(std::move(key));
        throw;
    }
}

void CheckName(const std::string& name) {
    if (name.find('/') != std::string::npos)
        JsonFail("a name cannot hold \"/\" (\"" + name + "\")");
}

Json* KeyToTake(Json& j, std::string_view key) {
    return const_cast<Json*>(platform::detail::FindKey(j, key));
}

// The entries move into the template: the file's parsed text is dropped after compiling.
void CompileComponents(Json& list, NodeSpec& node) {
    if (!list.is_array()) JsonFail("expected an array, found " + platform::detail::JsonKind(list));
    for (size_t i = 0; i < list.size(); ++i) {
        Json& entry = list[i];
        InKey(fmt::format("[{}]", i), [&] {
            if (!entry.is_object())
                JsonFail("a component is an object, found " + platform::detail::JsonKind(entry));
            std::string typeName;
            ReadKey(entry, "$type", typeName);
            if (typeName.empty()) JsonFail("a component needs its \"$type\"");
            auto it = Types().find(typeName);
            if (it == Types().end()) JsonFail("unknown component type \"" + typeName + "\"");
            ComponentSpec spec{&it->second, i, true, {}};
            ReadKey(entry, "enabled", spec.enabled);
            spec.entry = std::move(entry);
            node.components.push_back(std::move(spec));
        });
    }
}

void CompileNode(Json& j, NodeSpec& node, int depth);

void CompileChildren(Json& list, NodeSpec& node, int depth) {
    if (!list.is_array()) JsonFail("expected an array, found " + platform::detail::JsonKind(list));
    for (size_t i = 0; i < list.size(); ++i) {
        Json& child = list[i];
        NodeSpec spec;
        InKey(fmt::format("[{}]", i), [&] {
            if (!child.is_object())
                JsonFail("a child is an object, found " + platform::detail::JsonKind(child));
            ReadKey(child, "name", spec.name);
            if (spec.name.empty()) JsonFail("a child needs a \"name\"");
            InKey("name", [&] { CheckName(spec.name); });
        });
        spec.path = node.path.empty() ? spec.name : node.path + "/" + spec.name;
        CompileNode(child, spec, depth + 1);
        node.children.push_back(std::move(spec));
    }
}

// Faults of the object's own keys are placed at the object; those of its children at theirs.
void CompileNode(Json& j, NodeSpec& node, int depth) {
    if (depth > kMaxDepth) throw Located{node.path, "", "objects nested too deeply"};
    try {
        ReadKey(j, "active", node.active);
        ReadKey(j, "tag", node.tag);
        if (const Json* layer = platform::detail::FindKey(j, "layer")) {
            InKey("layer", [&] {
                std::string name;
                BindContext none;
                BindValue(*layer, name, none);
                node.layer = engine::PhysicsLayers::NameToLayer(name);
                if (node.layer < 0) JsonFail("unknown layer \"" + name + "\"");
            });
        }
        ReadKey(j, "position", node.position);
        ReadKey(j, "rotation", node.rotation);
        ReadKey(j, "scale", node.scale);
        if (Json* list = KeyToTake(j, "components"))
            InKey("components", [&] { CompileComponents(*list, node); });
        if (Json* list = KeyToTake(j, "children"))
            InKey("children", [&] { CompileChildren(*list, node, depth); });
    } catch (const PathError& e) {
        throw At(node, "", e);
    }
}

void Count(const NodeSpec& node, Template& t) {
    ++t.objectCount;
    t.componentCount += node.components.size();
    for (const auto& child : node.children) Count(child, t);
}

std::shared_ptr<Template> Compile(const std::filesystem::path& file, std::string name,
                                  std::string_view text) {
    Json j = json::detail::Parse(text);
    if (!j.is_object()) throw FormatError("a prefab file holds one object, the root");
    auto t = std::make_shared<Template>();
    t->file = file;
    t->root.name = name.substr(name.rfind('/') + 1);
    try {
        ReadKey(j, "name", t->root.name);
        InKey("name", [&] { CheckName(t->root.name); });
    } catch (const PathError& e) {
        throw At(t->root, "", e);
    }
    t->name = std::move(name);
    CompileNode(j, t->root, 0);
    Count(t->root, *t);
    return t;
}

// --- building -------------------------------------------------------------------------------

struct Pending {
    engine::Component* component;
    const ComponentSpec* spec;
    const NodeSpec* node;
};

// The objects go to `nodes` in pre-order, the components to `pending` in build order.
void BuildNode(const NodeSpec& spec, engine::SceneObject& obj, std::vector<Pending>& pending,
               std::vector<engine::SceneObject*>& nodes) {
    nodes.push_back(&obj);
    obj.name = spec.name;
    obj.tag = spec.tag;
    obj.layer = spec.layer;
    obj.SetActive(spec.active);
    auto& t = obj.transform();
    t.SetLocalPosition(spec.position);
    t.SetLocalRotation(spec.rotation);
    t.SetLocalScale(spec.scale);
    obj.Reserve(spec.components.size(), spec.children.size());
    for (const auto& c : spec.components) pending.push_back({&c.type->add(obj), &c, &spec});
    for (const auto& child : spec.children)
        BuildNode(child, obj.CreateChild(child.name), pending, nodes);
}

// Builds the whole tree first, then has `fields(i, pending)` set the fields of the i-th
// component, so references find every object. Faults are placed at their object.
template <class Fields>
void Build(const Template& t, engine::SceneObject& root, std::vector<engine::SceneObject*>& nodes,
           Fields&& fields) {
    engine::detail::ScratchVector<Pending> scratch;
    std::vector<Pending>& pending = *scratch;
    pending.reserve(t.componentCount);
    nodes.reserve(t.objectCount);
    BuildNode(t.root, root, pending, nodes);
    for (size_t i = 0; i < pending.size(); ++i) {
        const Pending& p = pending[i];
        auto where = [&] {
            return fmt::format("components[{}] ({})", p.spec->index, p.spec->type->name);
        };
        try {
            if (!p.spec->enabled) {
                auto* behaviour = dynamic_cast<engine::Behaviour*>(p.component);
                if (!behaviour) JsonFail("a " + p.spec->type->name + " cannot be disabled");
                behaviour->SetEnabled(false);
            }
            fields(i, p);
        } catch (const PathError& e) {
            throw At(*p.node, where(), e);
        } catch (const Json::exception& e) {
            throw Located{p.node->path, where(), e.what()};
        }
    }
}

// The loader's build: binds the file's fields and prepares them for instantiation.
void CheckAndPrepare(Template& t, engine::SceneObject& root,
                     std::function<bool(std::string_view)> prefabKnown) {
    std::vector<engine::SceneObject*> nodes;
    std::vector<std::unique_ptr<PreparedFields>> prepared;
    BindContext ctx;
    ctx.root = &root;
    ctx.prefabKnown = std::move(prefabKnown);
    Build(t, root, nodes, [&](size_t, const Pending& p) {
        p.spec->type->bind(*p.component, p.spec->entry, ctx);
        prepared.push_back(p.spec->type->prepare(*p.component, p.spec->entry, nodes));
    });
    t.prepared = std::move(prepared);
}

void Instantiate(const Template& t, engine::SceneObject& root) {
    engine::detail::ScratchVector<engine::SceneObject*> scratch;
    std::vector<engine::SceneObject*>& nodes = *scratch;
    Build(t, root, nodes,
          [&](size_t i, const Pending& p) { t.prepared[i]->Apply(*p.component, nodes); });
}

// What a failed build threw, as one message naming the file.
std::string BuildError(const Template& t, const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const Located& e) {
        return Describe(t.file, e);
    } catch (const std::exception& e) {
        return fmt::format("{}: {}", t.file.string(), e.what());
    } catch (...) {
        return fmt::format("{}: building failed", t.file.string());
    }
}

}  // namespace

int NodeIndex(Nodes nodes, const engine::SceneObject* object) {
    auto it = std::find(nodes.begin(), nodes.end(), object);
    return it == nodes.end() ? -1 : static_cast<int>(it - nodes.begin());
}

int ComponentIndex(const engine::SceneObject& object, const engine::Component* component) {
    const auto& all = object.components();
    for (size_t i = 0; i < all.size(); ++i)
        if (all[i].get() == component) return static_cast<int>(i);
    return -1;
}

void RegisterComponentType(ComponentType type) {
    for (auto field : type.fields)
        if (platform::detail::EqualsIgnoreCase(field, "enabled"))
            throw std::logic_error("component type " + type.name +
                                   ": a field cannot be named \"enabled\", the switch's key");
    auto& types = Types();
    auto it = types.find(type.name);
    if (it != types.end()) {
        if (*it->second.type == *type.type) return;
        throw std::logic_error("component type name " + type.name + " is taken by " +
                               engine::TypeName(*it->second.type));
    }
    std::string name = type.name;
    types.emplace(std::move(name), std::move(type));
}

}  // namespace prefab_detail

bool IsComponentTypeRegistered(std::string_view typeName) {
    return prefab_detail::Types().contains(typeName);
}

PrefabLoadResult LoadPrefabFolder(const std::filesystem::path& folder) {
    using namespace prefab_detail;
    namespace fs = std::filesystem;
    RegisterEngineComponentTypes();
    PrefabLoadResult result;
    auto fail = [&](const fs::path& file, std::string message) {
        engine::Log::Error("prefabs: {}", message);
        result.errors.push_back({file, std::move(message)});
    };

    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        fail(folder, folder.string() + ": no such folder");
        return result;
    }
    std::vector<fs::path> files;
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec) && it->path().extension() == ".json")
            files.push_back(it->path());
    if (ec) fail(folder, folder.string() + ": " + ec.message());
    std::sort(files.begin(), files.end());

    std::vector<std::shared_ptr<Template>> loaded;
    for (const auto& file : files) {
        fs::path relative = file.lexically_relative(folder);
        std::string name = relative.replace_extension().generic_string();
        try {
            std::optional<std::string> text = engine::detail::ReadWholeFile(file);
            if (!text) throw std::runtime_error("cannot read the file");
            loaded.push_back(Compile(file, std::move(name), *text));
        } catch (const Located& e) {
            fail(file, Describe(file, e));
        } catch (const std::exception& e) {
            fail(file, fmt::format("{}: {}", file.string(), e.what()));
        }
    }

    // Build each once; a file that fails takes with it the files whose prefab references
    // named it, so go again until every remaining one builds.
    for (bool dropped = true; dropped;) {
        dropped = false;
        std::set<std::string, std::less<>> names;
        for (const auto& t : loaded) names.insert(t->name);
        auto known = [&](std::string_view n) {
            return names.contains(n) || engine::Prefabs::Exists(n);
        };
        for (auto it = loaded.begin(); it != loaded.end();) {
            try {
                auto root = std::make_unique<engine::SceneObject>((*it)->name);
                CheckAndPrepare(**it, *root, known);
                ++it;
            } catch (...) {
                fail((*it)->file, BuildError(**it, std::current_exception()));
                it = loaded.erase(it);
                dropped = true;
            }
        }
    }

    for (const auto& t : loaded) {
        engine::Prefabs::Register(t->name, [t](engine::SceneObject& root) {
            try {
                Instantiate(*t, root);
            } catch (...) {
                throw FormatError(BuildError(*t, std::current_exception()));
            }
        });
        result.registered.push_back(t->name);
    }
    return result;
}

}  // namespace dusk::platform
