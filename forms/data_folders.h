#pragma once

#include <string>
#include <vector>

namespace tonewick::forms {

/// @brief Where the program's own data files are looked for, in order: the data folders of
/// the system and the user (as installed: /usr/share/tonewick, ~/.local/share/tonewick), the
/// share folder beside the program's own folder (an install under any prefix), and the
/// source tree's data folder when the program runs from its build folder.
std::vector<std::string> programDataFolders();

} // namespace tonewick::forms
