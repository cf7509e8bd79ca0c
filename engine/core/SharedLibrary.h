#pragma once
// Opening a system library when it is first needed instead of when the program starts
// (dlopen), for libraries most sessions never call: they and the libraries they bring
// stay out of the process's memory until then.

#include <dlfcn.h>

#include <string>

namespace engine {

// The library under the name its runtime package installs it as, kept loaded for the
// rest of the process; nullptr when it cannot be loaded, with the reason in `error`.
inline void* OpenSharedLibrary(const char* name, std::string& error) {
    void* library = ::dlopen(name, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        const char* reason = ::dlerror();
        error = std::string("Cannot load ") + name + ": " + (reason ? reason : "unknown error");
    }
    return library;
}

// Sets `function` to the library's function of that name; false when there is none.
template <class F>
bool FindFunction(void* library, const char* name, F& function) {
    function = reinterpret_cast<F>(::dlsym(library, name));
    return function != nullptr;
}

}  // namespace engine
