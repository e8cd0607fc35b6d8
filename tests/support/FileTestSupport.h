#pragma once

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace zv::test {

// A small file, with its folders.
inline void Touch(const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << "x";
}

// Something is there (a dangling link too).
inline bool Present(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::symlink_status(path, ec));
}

// A file that cannot be deleted while this lives, alone in its folder (which therefore stays too).
// Root ignores permissions, so it gets the immutable flag (where the file system and the process
// allow it); anyone else gets a read-only folder. locked() is false when neither took effect.
class UndeletableFile {
public:
    explicit UndeletableFile(const std::filesystem::path& file) : file_(file) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << "kept";
        locked_ = ::geteuid() == 0 ? SetImmutable(true) : MakeFolderReadOnly(true);
    }
    ~UndeletableFile() {
        if (!locked_) return;
        if (::geteuid() == 0) {
            SetImmutable(false);
        } else {
            MakeFolderReadOnly(false);
        }
    }
    UndeletableFile(const UndeletableFile&) = delete;
    UndeletableFile& operator=(const UndeletableFile&) = delete;

    bool locked() const { return locked_; }

private:
    bool SetImmutable(bool on) const {
        const int fd = ::open(file_.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return false;
        int flags = 0;
        bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        ok = ok && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        ::close(fd);
        return ok;
    }
    bool MakeFolderReadOnly(bool on) const {
        using std::filesystem::perms;
        std::error_code ec;
        std::filesystem::permissions(file_.parent_path(),
                                     on ? perms::owner_read | perms::owner_exec : perms::owner_all, ec);
        return !ec;
    }

    std::filesystem::path file_;
    bool locked_ = false;
};

}  // namespace zv::test
