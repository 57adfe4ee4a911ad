// `evorun --validate-content`: every shipped scene, template and asset loaded and checked, every level walked.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "app/level_check.h"

namespace Core::Data {
class LevelsSequence;
}
namespace Core::Upgrades {
class UpgradeCharacteristicAccordance;
}

namespace App {

class ContentValidator {
public:
    /// Levels each upgrade table offers at the least (a table of n entries offers n - 1).
    static constexpr int MinUpgradeLevels = 30;
    /// Passes of the levels sequence within which a player who wins every level can buy every upgrade.
    static constexpr int MaxPassesToBuyEveryUpgrade = 8;

    explicit ContentValidator(std::string resourcesFolder) : _folder(std::move(resourcesFolder)) {}

    /// Every finding on the content of the folder. Leaves the engine reset.
    std::vector<Finding> Run();

    /// The upgrade tables' rules: enough levels, rising values, prices not falling, and every upgrade bought
    /// within `MaxPassesToBuyEveryUpgrade` passes by a player who wins each level in turn and buys the cheaper of
    /// the two next upgrades whenever the coins allow.
    static void CheckUpgradeTables(const Core::Upgrades::UpgradeCharacteristicAccordance& tables,
                                   const std::vector<int>& rewards, const std::string& file, std::vector<Finding>& out);

private:
    void LoadEveryFile(std::vector<Finding>& out);
    void CheckScenesAndLevels(std::vector<Finding>& out);

    std::string _folder;
};

/// Prints every finding to `out`, one a line, and a summary; 0 when there is none, 1 when there are, 2 when the
/// folder cannot be read (the error goes to `err`).
int ValidateContent(const std::string& resourcesFolder, std::ostream& out, std::ostream& err);

} // namespace App
