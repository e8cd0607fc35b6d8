// Every seed of every fuzz target and every reproducer a fuzzing run found, replayed in the
// normal suite: a fault once found stays fixed, and the round trips hold on the seeds.
#include "fuzz/FuzzTargets.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace zv::fuzz {
namespace {

// Without ZV_TEST_DATA the folder is looked up under the current directory.
std::filesystem::path FuzzFolder() {
    const char* source = std::getenv("ZV_TEST_DATA");
    return std::filesystem::path(source != nullptr ? source : ".") / "fuzz";
}

// Binary mode keeps the bytes as stored, without newline conversion. A file that cannot be opened
// gives an empty vector.
std::vector<std::uint8_t> Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// An exception becomes a non-fatal failure naming the target and the input, so the remaining
// inputs still run and one pass reports every input that throws a std::exception.
void Replay(const NamedTarget& target, const std::vector<std::uint8_t>& input, const std::string& name) {
    try {
        target.run(input.data(), input.size());
    } catch (const std::exception& e) {
        ADD_FAILURE() << target.name << " " << name << ": " << e.what();
    }
}

TEST(FuzzReplay, EverySeedAndReproducerPassesItsTarget) {
    Prepare();
    size_t inputs = 0;
    for (const NamedTarget& target : Targets()) {
        size_t seeds = 0;
        for (const char* kind : {"corpus", "reproducers"}) {
            const std::filesystem::path folder = FuzzFolder() / kind / target.name;
            // A target may lack either folder, for example when no reproducer has been stored for
            // it yet.
            if (!std::filesystem::is_directory(folder)) continue;
            for (const auto& entry : std::filesystem::directory_iterator(folder)) {
                if (!entry.is_regular_file() || entry.path().filename() == "README.md") continue;
                Replay(target, Bytes(entry.path()), entry.path().string());
                ++seeds;
            }
        }
        int n = 0;
        for (const auto& seed : GeneratedSeeds(target.name))
            Replay(target, seed, "generated " + std::to_string(n++));
        // Files and generated seeds both count here, so a target with no stored files passes as
        // long as it has generated seeds.
        EXPECT_GT(seeds + static_cast<size_t>(n), 0u) << target.name << " has no seeds";
        inputs += seeds;
    }
    // Counts stored files only. If the data folder is not found, generated seeds alone could
    // satisfy the check above, and this one still fails.
    EXPECT_GT(inputs, 0u);
}

}  // namespace
}  // namespace zv::fuzz
