#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <vector>

// The fuzz targets of every parser in the tree. Each reads one input, must not crash, hang or
// trip a sanitizer on it, and checks the round trip where one exists: whatever it accepts, written
// back and read again, gives the same. A broken check throws FuzzFailure, which libFuzzer reports
// as a crash and the replay test as a failure.
namespace zv::fuzz {

struct FuzzFailure : std::logic_error {
    using std::logic_error::logic_error;
};

using Target = void (*)(const std::uint8_t* data, std::size_t size);

struct NamedTarget {
    const char* name;  // the folder of its seeds and reproducers under fuzz/
    Target run;
};

// Every target, in a fixed order.
const std::vector<NamedTarget>& Targets();

// Once per process before the first input: the tests' time zone and a quiet console log.
void Prepare();
// Seeds that cannot be committed as text (pictures), made by the encoders; empty for most targets.
std::vector<std::vector<std::uint8_t>> GeneratedSeeds(const char* target);

void Check(bool condition, const char* what);

void FuzzProfile(const std::uint8_t* data, std::size_t size);
void FuzzSystemSave(const std::uint8_t* data, std::size_t size);
void FuzzDate(const std::uint8_t* data, std::size_t size);
void FuzzPreferenceArrays(const std::uint8_t* data, std::size_t size);
void FuzzScript(const std::uint8_t* data, std::size_t size);
void FuzzPicture(const std::uint8_t* data, std::size_t size);

}  // namespace zv::fuzz
