// The libFuzzer entry of one target, chosen at build time by ZV_FUZZ_TARGET.
#include "fuzz/FuzzTargets.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    zv::fuzz::Prepare();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zv::fuzz::ZV_FUZZ_TARGET(data, size);
    return 0;
}
