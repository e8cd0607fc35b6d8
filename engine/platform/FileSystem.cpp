/*
 * Reads, writes and deletes files, and clears away what interrupted writes leave behind. A write
 * goes to a temporary named after the process id and a counter, then is renamed over the target;
 * the sweeps parse that name to learn whether its writer still runs, so the naming and the parsing
 * must change together. Reads and writes throw at the first error, while deletion collects its
 * failures and carries on with the other entries.
 */
#include "engine/platform/FileSystem.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <mutex>
#include <set>
#include <stdexcept>
#include <system_error>

namespace zv {
namespace {

// Takes the error number as an argument because cleanup before the call, such as unlink, can
// overwrite errno.
[[noreturn]] void Fail(const char* what, const std::filesystem::path& path, int error) {
    throw std::runtime_error(std::string(what) + " '" + path.string() + "': " + std::strerror(error));
}

// Closes the descriptor on every path out.
struct Fd {
    int fd;
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
};

std::string ReadAll(const std::filesystem::path& path) {
    Fd f{::open(path.c_str(), O_RDONLY | O_CLOEXEC)};
    if (f.fd < 0) Fail("Could not open", path, errno);
    std::string data;
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(f.fd, buffer, sizeof buffer);
        if (n < 0) {
            // A signal interrupted the call before any data arrived; it is simply made again.
            if (errno == EINTR) continue;
            Fail("Could not read", path, errno);
        }
        // Only a read of 0 bytes means the end of the file. Shorter reads than asked for are
        // normal, so the size is never needed beforehand.
        if (n == 0) return data;
        data.append(buffer, static_cast<size_t>(n));
    }
}

constexpr std::string_view kTemporaryMark = ".tmp-";

// A temporary of an atomic write ("<name>.tmp-PID-N") whose writer no longer runs.
bool IsStaleTemporary(const std::string& name) {
    // In "save.json.tmp-4711-3" the mark is at 9, and the number parsed after it is 4711, ending
    // at the dash. The last mark is used, since the file's own name may contain one.
    const size_t mark = name.rfind(kTemporaryMark);
    if (mark == std::string::npos || mark == 0) return false;
    char* end = nullptr;
    const long pid = std::strtol(name.c_str() + mark + kTemporaryMark.size(), &end, 10);
    // Zero and negative numbers must not reach kill, where they stand for groups of processes.
    if (pid <= 0 || *end != '-' || pid == ::getpid()) return false;
    // Signal 0 delivers nothing and only tests for the process. ESRCH alone proves that it is
    // gone; a refusal for lack of permission means it exists, so its file stays.
    return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

// Temporary files that a killed writer left beside `path` are removed the first time this process
// writes `path`; live writers' files stay.
void RemoveStaleTemporariesOnce(const std::filesystem::path& path) {
    static std::mutex mutex;
    static std::set<std::filesystem::path> swept;
    {
        std::lock_guard lock(mutex);
        // Marked before the sweep, which then runs outside the lock, so writers of other paths do
        // not wait for it. Paths are compared as spelled: a relative and an absolute form of one
        // file are swept separately.
        if (!swept.insert(path).second) return;
    }
    FileSystem::RemoveStaleTemporaries(path);
}

void WriteAtomic(const std::filesystem::path& path, const char* data, size_t size) {
    static std::atomic<unsigned> counter{0};
    // A bare file name has an empty parent, which stands for the current folder. The temporary
    // lies in the same folder as the target because rename cannot cross file systems.
    const std::filesystem::path dir =
        path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) Fail("Could not create folder for", path, ec.value());

    RemoveStaleTemporariesOnce(path);
    std::filesystem::path temp = path;
    // The counter keeps threads that write the same path at once from sharing a temporary.
    temp += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    {
        Fd f{::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644)};
        if (f.fd < 0) Fail("Could not create", temp, errno);
        size_t written = 0;
        while (written < size) {
            const ssize_t n = ::write(f.fd, data + written, size - written);
            if (n < 0) {
                if (errno == EINTR) continue;
                const int error = errno;
                ::unlink(temp.c_str());
                Fail("Could not write", temp, error);
            }
            // write may take less than it was offered: if 60 of 100 bytes go through, the next
            // round offers the remaining 40.
            written += static_cast<size_t>(n);
        }
        // Must come before the rename: otherwise a crash could leave the final name on a file
        // whose data never reached the disk.
        if (::fsync(f.fd) != 0) {
            const int error = errno;
            ::unlink(temp.c_str());
            Fail("Could not flush", temp, error);
        }
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(temp.c_str());
        Fail("Could not replace", path, error);
    }
    // Make the rename itself durable.
    Fd d{::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    // A failure here is not reported, as the new content is already in place under its final name.
    if (d.fd >= 0) ::fsync(d.fd);
}

bool DeleteChildren(const std::filesystem::path& folder, std::vector<DeleteFailure>& failures);

// Deletes one entry without following it; false when it (or something inside it) had to stay.
bool DeleteEntry(const std::filesystem::path& path, std::vector<DeleteFailure>& failures) {
    std::error_code ec;
    // Looks at the link itself, so a link to a folder is not taken for a folder and only the link
    // is removed.
    const std::filesystem::file_status status = std::filesystem::symlink_status(path, ec);
    if (ec) {
        failures.push_back({path, ec.message()});
        return false;
    }
    // A folder that keeps an undeletable entry stays too; only the entry itself is reported.
    if (std::filesystem::is_directory(status) && !DeleteChildren(path, failures)) return false;
    std::filesystem::remove(path, ec);
    if (ec) {
        failures.push_back({path, ec.message()});
        return false;
    }
    return true;
}

bool DeleteChildren(const std::filesystem::path& folder, std::vector<DeleteFailure>& failures) {
    std::error_code ec;
    // The entries are listed in full before the first is deleted, since changing a folder during
    // iteration leaves it open which entries still turn up. If listing fails, nothing in this
    // folder is deleted.
    std::vector<std::filesystem::path> children;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        children.push_back(it->path());
    if (ec) {
        failures.push_back({folder, ec.message()});
        return false;
    }
    bool all = true;
    // DeleteEntry stands before the &&, so it still runs for the remaining children after one has
    // failed.
    for (const auto& child : children) all = DeleteEntry(child, failures) && all;
    return all;
}

}  // namespace

std::string FileSystem::ReadAllText(const std::filesystem::path& path) {
    return ReadAll(path);
}

std::vector<std::uint8_t> FileSystem::ReadAllBytes(const std::filesystem::path& path) {
    const std::string data = ReadAll(path);
    return {data.begin(), data.end()};
}

void FileSystem::WriteAllTextAtomic(const std::filesystem::path& path, std::string_view text) {
    WriteAtomic(path, text.data(), text.size());
}

void FileSystem::WriteAllBytesAtomic(const std::filesystem::path& path,
                                     const std::vector<std::uint8_t>& bytes) {
    WriteAtomic(path, reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

// True for regular files only, also when reached through a link; a folder or a path that cannot be
// examined gives false.
bool FileSystem::Exists(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

void FileSystem::RemoveStaleTemporaries(const std::filesystem::path& path) {
    const std::filesystem::path dir =
        path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    const std::string prefix = path.filename().string() + std::string(kTemporaryMark);
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
        const std::string name = entry.path().filename().string();
        // The dot test spares temporaries of other files: for "a.json", the name
        // "a.json.tmp-7-1.tmp-9-2" has the prefix but belongs to a file called "a.json.tmp-7-1".
        if (name.starts_with(prefix) && name.find('.', prefix.size()) == std::string::npos &&
            IsStaleTemporary(name))
            std::filesystem::remove(entry.path(), ec);
    }
}

void FileSystem::SweepStaleTemporaries(const std::filesystem::path& folder) {
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, ec), end = decltype(it)();
         !ec && it != end; it.increment(ec)) {
        // Kept apart from ec, which the loop tests, so a file that cannot be examined or removed
        // does not end the walk.
        std::error_code entryError;
        if (it->is_regular_file(entryError) && IsStaleTemporary(it->path().filename().string()))
            std::filesystem::remove(it->path(), entryError);
    }
}

// Only works out a free name; nothing is created or moved. The stamp is exact to the second, so a
// second name within that second gets "-2". The test does not follow links, so a dangling link
// also counts as taken.
std::filesystem::path FileSystem::DamagedName(const std::filesystem::path& path) {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%S", &utc);
    std::filesystem::path name = path;
    name += std::string(".damaged-") + stamp;
    std::error_code ec;
    for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(name, ec)); ++n) {
        name = path;
        name += std::string(".damaged-") + stamp + "-" + std::to_string(n);
    }
    return name;
}

std::vector<DeleteFailure> FileSystem::DeleteContents(const std::filesystem::path& folder) {
    std::vector<DeleteFailure> failures;
    std::error_code ec;
    // A link given as the folder itself is followed, unlike links inside it, which is why
    // Caching::ClearCache tests for one before calling. A path that is not a folder yields an
    // empty list.
    if (std::filesystem::is_directory(folder, ec)) DeleteChildren(folder, failures);
    return failures;
}

}  // namespace zv
