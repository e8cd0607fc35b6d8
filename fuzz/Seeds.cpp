// Writes the generated seeds of a target (pictures: made by the encoders, never committed) into
// a corpus folder: fuzz_seeds TARGET FOLDER.
#include "fuzz/FuzzTargets.h"

#include <cstdio>
#include <fstream>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s TARGET FOLDER\n", argv[0]);
        return 2;
    }
    int n = 0;
    for (const auto& seed : zv::fuzz::GeneratedSeeds(argv[1])) {
        std::ofstream(std::filesystem::path(argv[2]) / ("generated-" + std::to_string(n++)), std::ios::binary)
            .write(reinterpret_cast<const char*>(seed.data()), static_cast<std::streamsize>(seed.size()));
    }
    return 0;
}
