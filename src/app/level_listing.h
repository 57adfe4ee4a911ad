// `evorun --list-levels`: the levels sequence as a table, one level a line.
#pragma once

#include <ostream>
#include <string>

namespace App {

/// For every entry of the game scene's levels sequence: its number, template file, track length, objects by
/// kind, boss health, damage and seconds between strikes, reward and art style. 0 when listed, 2 when the
/// sequence cannot be read (the error goes to `err`).
int ListLevels(const std::string& resourcesFolder, std::ostream& out, std::ostream& err);

} // namespace App
