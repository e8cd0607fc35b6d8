#pragma once

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <system_error>

namespace zv::test {

// A fresh empty folder under the system's temporary folder, removed with everything in it when
// this goes. Names never repeat among the folders of the processes running at once, so tests and
// benchmarks may run in parallel. The one temporary-folder helper of tests/ and bench/.
class TempDir {
public:
    explicit TempDir(const std::string& label = "test") {
        static std::atomic<unsigned> counter{0};
        path_ = std::filesystem::temp_directory_path() /
                ("zv-" + label + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);  // left by a killed run under the same process id
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

}  // namespace zv::test
