#pragma once

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace zv::test {

// Sets or clears the immutable flag of a file or folder (root only, where the file system has it).
inline bool SetImmutable(const std::filesystem::path& path, bool on) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    int flags = 0;
    bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
    ok = ok && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    ::close(fd);
    return ok;
}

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
    bool SetImmutable(bool on) const { return test::SetImmutable(file_, on); }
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

// A folder in which nothing can be created, renamed or removed while this lives (its files can
// still be written in place unless `filesToo`). Root ignores permissions, so it gets the immutable
// flag; anyone else read-only permissions. frozen() is false when neither took effect.
class FrozenFolder {
public:
    explicit FrozenFolder(std::filesystem::path folder, bool filesToo = false)
        : folder_(std::move(folder)), filesToo_(filesToo) {
        frozen_ = Freeze(true);
    }
    ~FrozenFolder() { Thaw(); }
    FrozenFolder(const FrozenFolder&) = delete;
    FrozenFolder& operator=(const FrozenFolder&) = delete;

    bool frozen() const { return frozen_; }
    void Thaw() {
        if (frozen_) Freeze(false);
        frozen_ = false;
    }

private:
    bool Freeze(bool on) const {
        bool ok = Set(folder_, on);
        if (filesToo_)
            for (const auto& entry : std::filesystem::directory_iterator(folder_))
                ok = Set(entry.path(), on) && ok;
        return ok;
    }
    static bool Set(const std::filesystem::path& path, bool on) {
        if (::geteuid() != 0) {
            using std::filesystem::perms;
            std::error_code ec;
            const bool folder = std::filesystem::is_directory(path);
            const perms writable = folder ? perms::owner_all : perms::owner_read | perms::owner_write;
            const perms readOnly = folder ? perms::owner_read | perms::owner_exec : perms::owner_read;
            std::filesystem::permissions(path, on ? readOnly : writable, ec);
            return !ec;
        }
        return SetImmutable(path, on);
    }

    std::filesystem::path folder_;
    bool filesToo_;
    bool frozen_ = false;
};

// A small tmpfs mounted on `folder` while this lives, to run out of space on purpose; mounted() is
// false where the process may not mount (tests then skip).
class SmallDisk {
public:
    SmallDisk(std::filesystem::path folder, const std::string& size) : folder_(std::move(folder)) {
        std::filesystem::create_directories(folder_);
        mounted_ = ::mount("tmpfs", folder_.c_str(), "tmpfs", 0, ("size=" + size).c_str()) == 0;
    }
    ~SmallDisk() {
        if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return mounted_; }
    // Writes a filler file until the disk is full.
    void Fill() const {
        std::ofstream out(folder_ / "filler", std::ios::binary);
        const std::string block(4096, 'f');
        while (out.write(block.data(), static_cast<std::streamsize>(block.size()))) out.flush();
    }
    void Free() const { std::filesystem::remove(folder_ / "filler"); }

private:
    std::filesystem::path folder_;
    bool mounted_ = false;
};

}  // namespace zv::test
