#include "engine/sdl/SharedLibrary.h"

#include <dlfcn.h>

#include <cstdio>

#include "engine/Log.h"

namespace dusk::engine {

void SharedLibrary::Open() {
    // Local binding: the library's own calls into its dependencies stay with them.
    handle_ = ::dlopen(soname_, RTLD_NOW | RTLD_LOCAL);
    if (handle_) return;
    const char* why = ::dlerror();
    std::snprintf(error_, sizeof error_, "%s", why ? why : soname_);
    Log::Warning("cannot load {} ({}); what needs it stays off", soname_, error_);
}

bool SharedLibrary::Available() {
    std::call_once(opened_, [this] { Open(); });
    return handle_ != nullptr;
}

void* SharedLibrary::Find(const char* name) {
    if (!Available()) return nullptr;
    void* f = ::dlsym(handle_, name);
    if (!f) {
        std::snprintf(error_, sizeof error_, "%s has no %s", soname_, name);
        Log::Warning("{}", error_);
    }
    return f;
}

}  // namespace dusk::engine
