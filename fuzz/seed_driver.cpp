// Runs a fuzz target over every file of the folders (or files) given, so the
// seed corpus is exercised by the ordinary test run:
//
//   fuzz_<name> PATH... [--zeros-to SIZE]...
//
// With --zeros-to each file is also run with zeros after it up to SIZE
// bytes (a file longer than SIZE is not run again): inputs too long to keep
// in the repository.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

static std::vector<size_t> s_sizes;

static int runFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
    int count = 1;
    for (size_t size : s_sizes)
        if (size > bytes.size()) {
            std::vector<uint8_t> longer = bytes;
            longer.resize(size, 0);
            LLVMFuzzerTestOneInput(longer.data(), longer.size());
            ++count;
        }
    return count;
}

int main(int argc, char** argv) {
    std::vector<std::filesystem::path> paths;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--zeros-to") == 0 && i + 1 < argc) s_sizes.push_back(std::strtoull(argv[++i], nullptr, 10));
        else paths.emplace_back(argv[i]);
    }
    int count = 0;
    for (const std::filesystem::path& p : paths) {
        if (std::filesystem::is_directory(p)) {
            for (const auto& e : std::filesystem::recursive_directory_iterator(p))
                if (e.is_regular_file()) count += runFile(e.path());
        } else if (std::filesystem::exists(p)) {
            count += runFile(p);
        }
    }
    LLVMFuzzerTestOneInput(nullptr, 0);
    std::printf("%d inputs run\n", count);
    return 0;
}
