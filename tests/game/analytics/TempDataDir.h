/*
 * Gives a test a folder in the system's temporary directory, named after the process, suite and
 * test so that parallel runs stay apart.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace game::test {

// A fresh data folder per test case, removed afterwards.
class TempDataDir {
public:
    TempDataDir() {
        // Must be built while a test is running, since outside one there is no current test and
        // this is null.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        path_ = std::filesystem::temp_directory_path() /
                ("zv-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" + info->name());
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    TempDataDir(const TempDataDir&) = delete;
    TempDataDir& operator=(const TempDataDir&) = delete;
    ~TempDataDir() { std::filesystem::remove_all(path_); }

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace game::test
