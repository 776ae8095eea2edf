#pragma once

// Real faults of the disk under a store, for tests that run as root on Linux: a small tmpfs that
// fills up or turns read-only, a file the file system refuses to change, a file size limit.
// Each says why when this machine cannot make it, so a test can skip with that reason.

#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

namespace brimvale::platform::tests {

// A tmpfs of a given size on a fresh folder, unmounted and removed afterwards.
class SmallDisk {
public:
    explicit SmallDisk(std::size_t bytes) {
        std::random_device random;
        path_ = std::filesystem::temp_directory_path() /
                ("brimvale-disk-" + std::to_string(random()) + "-" + std::to_string(getpid()));
        std::filesystem::create_directories(path_);
        if (::mount("tmpfs", path_.c_str(), "tmpfs", 0, Options(bytes).c_str()) != 0) {
            why_ = std::string("cannot mount a tmpfs here: ") + std::strerror(errno);
            return;
        }
        mounted_ = true;
    }
    ~SmallDisk() {
        if (mounted_) {
            ::umount2(path_.c_str(), MNT_DETACH);
        }
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool Mounted() const { return mounted_; }
    const std::string& Why() const { return why_; }
    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& child) const { return path_ / child; }

    // Empty on success, else why not.
    std::string Resize(std::size_t bytes) { return Remount(MS_REMOUNT, Options(bytes)); }
    std::string SetReadOnly(bool readOnly) { return Remount(MS_REMOUNT | (readOnly ? MS_RDONLY : 0), ""); }

    // Takes every free byte with a filler file, as other apps do on a phone.
    void Fill() {
        std::ofstream filler(path_ / "filler", std::ios::binary);
        const std::string block(4096, 'f');
        while (filler.write(block.data(), block.size())) {
        }
    }
    void Free() {
        std::error_code ignored;
        std::filesystem::remove(path_ / "filler", ignored);
    }

private:
    static std::string Options(std::size_t bytes) { return "size=" + std::to_string(bytes) + ",mode=0755"; }
    std::string Remount(unsigned long flags, const std::string& options) {
        if (::mount("tmpfs", path_.c_str(), "tmpfs", flags, options.empty() ? nullptr : options.c_str()) != 0) {
            return std::string("cannot remount the tmpfs: ") + std::strerror(errno);
        }
        return {};
    }

    std::filesystem::path path_;
    bool mounted_ = false;
    std::string why_;
};

// Marks a file immutable (chattr +i): not even root may change it. Cleared afterwards.
class ImmutableFile {
public:
    explicit ImmutableFile(std::filesystem::path file) : file_(std::move(file)) { why_ = SetFlag(true); }
    ~ImmutableFile() { Clear(); }
    ImmutableFile(const ImmutableFile&) = delete;
    ImmutableFile& operator=(const ImmutableFile&) = delete;

    bool Set() const { return why_.empty(); }
    const std::string& Why() const { return why_; }
    void Clear() {
        if (why_.empty()) {
            SetFlag(false);
            why_ = "cleared";
        }
    }

private:
    std::string SetFlag(bool on) {
        const int fd = ::open(file_.c_str(), O_RDONLY);
        if (fd < 0) {
            return std::string("cannot open ") + file_.string() + ": " + std::strerror(errno);
        }
        int flags = 0;
        std::string why;
        if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) != 0) {
            why = std::string("this file system keeps no file attributes: ") + std::strerror(errno);
        } else {
            flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            if (::ioctl(fd, FS_IOC_SETFLAGS, &flags) != 0) {
                why = std::string("cannot mark the file immutable: ") + std::strerror(errno);
            }
        }
        ::close(fd);
        return why;
    }

    std::filesystem::path file_;
    std::string why_;
};

// While it lives, this process may not grow any file beyond `bytes`: a write past that fails
// with EFBIG (SIGXFSZ is ignored, as it would have killed the process).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &old_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes, old_.rlim_max};
        active_ = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit() { Lift(); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    bool Active() const { return active_; }
    void Lift() {
        if (active_) {
            ::setrlimit(RLIMIT_FSIZE, &old_);
            std::signal(SIGXFSZ, oldHandler_);
            active_ = false;
        }
    }

private:
    rlimit old_{};
    void (*oldHandler_)(int) = SIG_DFL;
    bool active_ = false;
};

} // namespace brimvale::platform::tests
