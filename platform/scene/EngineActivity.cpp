/*
 * Turns the activity the engine last noted into one readable phrase for a report.
 */
#include "platform/scene/EngineActivity.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

std::string EngineActivity::Describe() {
    std::string text = _phase.load(std::memory_order_relaxed);
    if (const std::type_info* component = _component.load(std::memory_order_relaxed)) {
        int status = 0;
        // __cxa_demangle allocates its result with malloc, hence std::free; when it fails, the raw
        // type name is appended instead.
        const std::unique_ptr<char, decltype(&std::free)> name(
            abi::__cxa_demangle(component->name(), nullptr, nullptr, &status), &std::free);
        text += ", in ";
        text += status == 0 && name ? name.get() : component->name();
    }
    return text;
}
