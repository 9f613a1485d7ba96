/*
 * Makes a folder tree read-only for a scope. The constructor clears every write bit and then drops
 * the file-permission override capabilities from the effective set; the destructor raises them
 * again, but only if they were lowered, and then adds the write bits back for owner, group and
 * others.
 */
#include "support/read_only.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace corvane::testing {
namespace fs = std::filesystem;

namespace {

// All three capability numbers are below 32, so their bits live in data[0] alone.
constexpr unsigned kOverrides = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER);

// Lowers or raises the override capabilities in the effective set; the permitted set keeps them,
// so they can be raised again afterwards.
bool SetOverrides(bool on) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
    if (syscall(SYS_capget, &header, data) != 0) return false;
    // Only capabilities still in the permitted set are raised, so a process that never had them
    // gains nothing.
    if (on) data[0].effective |= data[0].permitted & kOverrides;
    else data[0].effective &= ~kOverrides;
    return syscall(SYS_capset, &header, data) == 0;
}

}  // namespace

ReadOnlyFolder::ReadOnlyFolder(fs::path folder) : folder_(std::move(folder)) {
    setWritable(false);
    capsLowered_ = SetOverrides(false);
}

ReadOnlyFolder::~ReadOnlyFolder() {
    if (capsLowered_) SetOverrides(true);
    setWritable(true);
}

void ReadOnlyFolder::setWritable(bool on) {
    std::error_code ec;
    const auto write = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    const auto mode = on ? fs::perm_options::add : fs::perm_options::remove;
    // Errors go into ec and are not reported, so a failure leaves that entry as it was.
    for (const auto& e : fs::recursive_directory_iterator(folder_, ec)) fs::permissions(e.path(), write, mode, ec);
    // The iterator does not return the top folder itself, so it is changed separately.
    fs::permissions(folder_, write, mode, ec);
}

}  // namespace corvane::testing
