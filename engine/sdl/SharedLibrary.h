#pragma once
// A system library the game opens on first use instead of at exec: a headless run (the tests,
// stagesim) never pays for loading the display, sound, font, picture or network libraries it
// does not call. Each function of such a library the game calls is defined once with
// DUSK_FORWARD, which finds the library's own function on its first call and passes the call
// on; where the library is missing it returns a failure value the caller already handles, and
// the library's name and the loader's reason are logged once.
#include <atomic>
#include <mutex>

namespace dusk::engine {

class SharedLibrary {
  public:
    // `soname`: the file name the library's package installs (its ABI's major version).
    explicit constexpr SharedLibrary(const char* soname) : soname_(soname) {}
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    // The library's function `name`, or null when the library or the function is missing.
    void* Find(const char* name);
    // Whether the library can be opened (opens it).
    bool Available();
    // Why the library or a function of it cannot be used; empty while nothing failed.
    const char* Error() const { return error_; }
    const char* soname() const { return soname_; }

  private:
    void Open();
    const char* soname_;
    std::once_flag opened_;
    void* handle_ = nullptr;
    char error_[256] = {};
};

// The libraries of the engine's back ends (the other layers declare theirs beside their code).
extern SharedLibrary gSdlLibrary, gSdlTtfLibrary, gSdlMixerLibrary, gRsvgLibrary, gCairoLibrary,
    gGlibLibrary, gGobjectLibrary;

}  // namespace dusk::engine

// Defines the C function `name` (as its header declares it, which the compiler holds it to) to
// call the same function of `library`, or to return `fallback` when that cannot be found.
#define DUSK_FORWARD(library, fallback, ret, name, params, args)            \
    extern "C" ret(name) params {                                           \
        using Fn = ret(*) params;                                           \
        static const Fn real = reinterpret_cast<Fn>((library).Find(#name)); \
        if (!real) return fallback;                                         \
        return real args;                                                   \
    }
