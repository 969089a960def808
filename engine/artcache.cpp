// ARTCACHE: the store, found by a hash of the decoded bytes.
#include "engine/artcache.h"

#include <cstring>
#include <functional>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace {

struct STORED {
    ARTKIND kind;
    std::vector<u8> bytes; // what was decoded, compared in full on a lookup
    std::shared_ptr<const void> made;
};

struct STORE {
    bool on = false;
    size_t bytes = 0;
    std::unordered_multimap<size_t, STORED> byHash;
};

STORE& store() {
    static STORE s;
    return s;
}

// The bytes hashed: a stored entry is compared in full anyway, so the hash
// only has to tell most entries apart, and hashing every byte of each entry
// a game loads cost as much as the compare.
constexpr size_t kHashedEnds = 256;

size_t hashOf(const u8* data, size_t size) {
    const auto part = [data](size_t at, size_t n) {
        return std::hash<std::string_view>()(std::string_view(reinterpret_cast<const char*>(data) + at, n));
    };
    if (size <= 2 * kHashedEnds) return part(0, size);
    return part(0, kHashedEnds) ^ (part(size - kHashedEnds, kHashedEnds) * 31) ^ (part(size / 2, 16) * 961) ^ size;
}

} // namespace

void artCacheSwitch(bool on) {
    STORE& s = store();
    s.on = on;
    if (!on) {
        s.byHash.clear();
        s.bytes = 0;
    }
}

bool artCacheOn() { return store().on; }

const void* artCacheFind(ARTKIND kind, const u8* data, size_t size) {
    auto [first, last] = store().byHash.equal_range(hashOf(data, size));
    for (auto it = first; it != last; ++it) {
        const STORED& e = it->second;
        if (e.kind == kind && e.bytes.size() == size && (size == 0 || std::memcmp(e.bytes.data(), data, size) == 0))
            return e.made.get();
    }
    return nullptr;
}

void artCacheKeep(ARTKIND kind, const u8* data, size_t size, std::shared_ptr<const void> made, size_t bytes) {
    STORE& s = store();
    const size_t cost = size + bytes;
    if (!s.on || cost > ART_CACHE_MAX_BYTES - s.bytes) return;
    s.bytes += cost;
    s.byHash.emplace(hashOf(data, size), STORED{kind, std::vector<u8>(data, size ? data + size : data), std::move(made)});
}
