// Writer of ".bar" data packs.
#include "tools/writers/packfile.h"

#include <cstdio>

// Builds a pack in memory and saves it in one write: the sizes go first, low byte first, then the
// entries in the same order, because an entry's start follows only from the sizes before it.
std::vector<u8> packWrite(const std::vector<std::vector<u8>>& entries) {
    std::vector<u8> out;
    for (const auto& e : entries) {
        u32 n = static_cast<u32>(e.size());
        for (int b = 0; b < 4; ++b) out.push_back(static_cast<u8>(n >> (8 * b)));
    }
    for (const auto& e : entries) out.insert(out.end(), e.begin(), e.end());
    return out;
}

bool packWriteFile(const std::string& path, const std::vector<std::vector<u8>>& entries) {
    std::vector<u8> bytes = packWrite(entries);
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // Closing flushes buffered bytes, so its failure counts too; it stands first so that the file
    // is closed even after a short write.
    ok = (std::fclose(f) == 0) && ok;
    return ok;
}
