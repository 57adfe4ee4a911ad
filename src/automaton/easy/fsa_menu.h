// FsaMenu: the editor's menu folders for the easy automaton components.
#pragma once

#include <string_view>

namespace Corvane::FSA::Components::Easy::FsaMenu {

inline constexpr std::string_view RootFolder = "Easy FSA";
inline constexpr std::string_view CustomRootFolder = "Easy FSA/Extensions";

} // namespace Corvane::FSA::Components::Easy::FsaMenu
