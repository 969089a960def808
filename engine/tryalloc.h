// The heap running out, seen the way a caller sees any other failure.
#pragma once

#include <new>
#include <utility>

// The allocations refused so far on this thread, so that a caller whose
// load failed can tell the heap from bad bytes in what it says.
inline unsigned long long& sysAllocRefusals() {
    thread_local unsigned long long refused = 0;
    return refused;
}

// Runs make() and gives its result; when an allocation inside it fails, it
// gives `failed` instead (a null picture, a false load), and whatever make()
// had built so far is released as it unwinds.
template <class R, class F>
R sysTryAlloc(R failed, F&& make) {
    try {
        return std::forward<F>(make)();
    } catch (const std::bad_alloc&) {
        ++sysAllocRefusals();
        return failed;
    }
}
