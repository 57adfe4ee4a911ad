// A fresh directory under the system temporary directory, removed with everything in it when dropped.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

#include <stdlib.h>

namespace EvorunTest {

// The constructor creates the directory or throws, and the object then owns it until destruction;
// joining a name with operator/ only forms a path and creates nothing.
class TempDirectory {
public:
    TempDirectory() {
        std::string pattern = (std::filesystem::temp_directory_path() / "evorun-test-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("could not create a temporary directory from " + pattern);
        // mkdtemp has replaced the X's in place, so pattern now holds the real name.
        _path = pattern;
    }
    ~TempDirectory() {
        std::error_code ec;
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::filesystem::remove_all(_path, ec);
    }
    // A copy would remove the directory while the other object still used it.
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;

    const std::filesystem::path& Path() const { return _path; }
    std::filesystem::path operator/(const std::string& name) const { return _path / name; }

private:
    std::filesystem::path _path;
};

} // namespace EvorunTest
