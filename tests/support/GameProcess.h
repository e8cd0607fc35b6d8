#pragma once

// Running the game binary from a test: one run in a folder of its own, a CPU-heavy load beside it,
// and what the run left (bytes, preference rows).
#include <fcntl.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace zv::test {

inline std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Every row of every table, in key order: the values the preference store holds, whatever the
// file's pages look like.
inline std::string TableRows(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    std::string rows;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return "cannot open " + file.string();
    }
    std::vector<std::string> tables;
    auto collect = [](void* out, int, char** values, char**) {
        static_cast<std::vector<std::string>*>(out)->emplace_back(values[0] != nullptr ? values[0] : "NULL");
        return 0;
    };
    sqlite3_exec(db, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name", collect, &tables,
                 nullptr);
    for (const std::string& table : tables) {
        std::vector<std::string> lines;
        auto line = [](void* out, int n, char** values, char**) {
            std::string text;
            for (int i = 0; i < n; ++i) text += std::string(values[i] != nullptr ? values[i] : "NULL") + "|";
            static_cast<std::vector<std::string>*>(out)->push_back(text);
            return 0;
        };
        sqlite3_exec(db, ("SELECT * FROM \"" + table + "\" ORDER BY 1").c_str(), line, &lines, nullptr);
        rows += table + ":\n";
        for (const std::string& l : lines) rows += l + "\n";
    }
    sqlite3_close(db);
    return rows;
}

// One run of the game binary, started at once with `folder` as its working folder and its output
// (stdout and stderr) in folder/out.txt; Wait() gives its exit status.
class GameProcess {
public:
    GameProcess(const std::filesystem::path& folder, std::vector<std::string> args) : folder_(folder) {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addchdir_np(&actions, folder_.c_str());
        const std::string out = (folder_ / "out.txt").string();
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        spawned_ = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) == 0;
        posix_spawn_file_actions_destroy(&actions);
    }
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;
    ~GameProcess() { Wait(); }

    // The exit status; -1 when it could not start or ended on a signal (an abort, a crash).
    int Wait() {
        if (!spawned_) return -1;
        if (!waited_) {
            int status = 0;
            ::waitpid(pid_, &status, 0);
            status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            waited_ = true;
        }
        return status_;
    }
    std::string Output() const { return ReadBytes(folder_ / "out.txt"); }

private:
    std::filesystem::path folder_;
    pid_t pid_ = 0;
    bool spawned_ = false;
    bool waited_ = false;
    int status_ = -1;
};

// Busy threads on all but `spare` of the machine's cores while it lives.
class CpuLoad {
public:
    explicit CpuLoad(unsigned spare = 0) {
        const unsigned n = std::max(2u, std::thread::hardware_concurrency());
        for (unsigned i = 0; i + spare < n; ++i)
            threads_.emplace_back([this] {
                volatile double x = 1.0;
                while (!stop_) x = x * 1.0000001 + 1e-9;
            });
    }
    ~CpuLoad() {
        stop_ = true;
        for (std::thread& t : threads_) t.join();
    }
    CpuLoad(const CpuLoad&) = delete;
    CpuLoad& operator=(const CpuLoad&) = delete;

private:
    std::atomic<bool> stop_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace zv::test
