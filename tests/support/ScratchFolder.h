/*
 * Makes a uniquely named temporary folder and reads and writes files in it by relative name.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace flushpoint {

/// An empty folder that is deleted with all in it when this goes.
class ScratchFolder {
public:
    ScratchFolder() {
        // mkdtemp fills in the X's in place, so _path then names the real folder.
        if (!mkdtemp(_path.data())) throw std::runtime_error("cannot make " + _path);
    }
    ~ScratchFolder() { std::filesystem::remove_all(_path); }
    // A copy's destructor would delete the folder while the original still used it.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    std::string Path(const std::string& name = "") const { return _path + "/" + name; }

    void Write(const std::string& name, const std::string& bytes) const {
        // ofstream makes no folders, so "a/b.txt" needs "a" first.
        std::filesystem::create_directories(std::filesystem::path(Path(name)).parent_path());
        std::ofstream(Path(name), std::ios::binary) << bytes;
    }
    std::string Read(const std::string& name) const {
        std::ostringstream bytes;
        // A missing file reads as an empty string.
        bytes << std::ifstream(Path(name), std::ios::binary).rdbuf();
        return bytes.str();
    }

private:
    std::string _path = std::filesystem::temp_directory_path() / "flushpoint-XXXXXX";
};

}  // namespace flushpoint
