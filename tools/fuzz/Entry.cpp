// libFuzzer's entry points, built once for each target.
#include "driver/AppDriver.h"
#include "fuzz/Targets.h"

#include <fmt/core.h>
#include <fstream>

namespace {

zq::AppDriver& app() {
    static zq::AppDriver driver;
    return driver;
}

} // namespace

/// Writes the seeds into the corpus folder, which is the last argument.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    app();
    for (int number = 0; const std::string& seed : zq::ZQ_FUZZ_TARGET.seeds())
        std::ofstream(fmt::format("{}/seed-{}", (*argv)[*argc - 1], ++number), std::ios::binary) << seed;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    app().log.clear();
    zq::ZQ_FUZZ_TARGET.run(app(), {data, size});
    return 0;
}
