#include "engine/CaughtErrors.h"

#include <exception>
#include <typeinfo>

#include "engine/Component.h"
#include "engine/Dispatch.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/TypeName.h"

namespace dusk::engine {

namespace {
thread_local bool t_telling = false;

void Tell(const CaughtError& error) {
    if (t_telling) return;  // raised by a handler while it was being told
    t_telling = true;
    try {
        CaughtErrors::OnCaught.Raise(error);
    } catch (const std::exception& e) {
        Log::Error("engine: a caught-error handler failed: {}", e.what());
    } catch (...) {
        Log::Error("engine: a caught-error handler failed");
    }
    t_telling = false;
}
}  // namespace

void CaughtErrors::Report(const Component* c, std::string_view where) {
    CaughtError error;
    error.where = where;
    if (c) {
        error.component = ShortTypeName(typeid(*c));
        error.objectPath = c->object().Path();
    }
    try {
        if (std::exception_ptr in = std::current_exception()) std::rethrow_exception(in);
        return;
    } catch (const std::exception& e) {
        error.type = TypeName(typeid(e));
        error.message = e.what();
    } catch (...) {
        error.type = "unknown exception";
    }
    if (!OnCaught.HasSubscribers()) return;
    if (MainThread::IsMainThread())
        Tell(error);
    else
        MainThread::Post([error] { Tell(error); });
}

}  // namespace dusk::engine
