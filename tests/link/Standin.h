/*
 * Opens a dynamic library by path and looks up five named exports, casting each to its typed
 * function pointer so tests can call them directly. If the open fails, no lookup happens and every
 * pointer stays null. A missing symbol leaves only its own pointer null, so callers check ready()
 * before calling any of them.
 */
#pragma once
// The test's own hold on the stand-in library: the same loaded copy the backend uses,
// reached through its extra exports.
#include "link/vendor/DynamicLibrary.h"
#include "standin/StandinControl.h"

#include <memory>
#include <string>

namespace rtw::test {

struct Standin {
    std::unique_ptr<link::DynamicLibrary> library;
    StandinResetFn reset = nullptr;
    StandinDeliverFn deliver = nullptr;
    StandinTakeFn take = nullptr;
    StandinCallsFn calls = nullptr;
    StandinSetTypeFn setType = nullptr;

    explicit Standin(const std::string& path) : library(link::DynamicLibrary::open(path)) {
        if (library) {
            reset = reinterpret_cast<StandinResetFn>(library->symbol("standinReset"));
            deliver = reinterpret_cast<StandinDeliverFn>(library->symbol("standinDeliver"));
            take = reinterpret_cast<StandinTakeFn>(library->symbol("standinTake"));
            calls = reinterpret_cast<StandinCallsFn>(library->symbol("standinCalls"));
            setType = reinterpret_cast<StandinSetTypeFn>(library->symbol("standinSetType"));
        }
    }
    // True only when all five lookups succeeded. A library that failed to open also gives false
    // here, because its pointers were never assigned.
    [[nodiscard]] bool ready() const {
        return reset != nullptr && deliver != nullptr && take != nullptr && calls != nullptr &&
               setType != nullptr;
    }
};

} // namespace rtw::test
