#pragma once
// Makes a folder and its files read-only for the length of a scope, even for a test run as root:
// the process gives up its right to write past file permissions (CAP_DAC_OVERRIDE) meanwhile.
#include <filesystem>

namespace corvane::testing {

class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(std::filesystem::path folder);
    ~ReadOnlyFolder();
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

private:
    void setWritable(bool on);
    std::filesystem::path folder_;
    bool capsLowered_ = false;
};

}  // namespace corvane::testing
