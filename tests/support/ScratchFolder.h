#pragma once
// A fresh folder in the system's temporary folder for one process: two benchmark or test runs
// at once never remove each other's data.

#include <filesystem>
#include <string>
#include <string_view>

#include <unistd.h>

namespace sup {

inline std::filesystem::path ScratchFolder(std::string_view name) {
    std::string leaf(name);
    leaf += '-';
    leaf += std::to_string(::getpid());
    const auto folder = std::filesystem::temp_directory_path() / leaf;
    std::filesystem::remove_all(folder);
    return folder;
}

}  // namespace sup
