#pragma once
// Readable names of C++ types, for logs and for finding assets named after their class.
#include <string>
#include <typeinfo>

namespace dusk::engine {

// "dusk::engine::ui::Button"
std::string TypeName(const std::type_info& type);
// "Button": the last component, without namespaces or template arguments.
std::string ShortTypeName(const std::type_info& type);

}  // namespace dusk::engine
