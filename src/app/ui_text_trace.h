// Without a screen, what the UI texts show goes to the log whenever it changes.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace Engine {
class Text;
}

namespace App {

class UiTextTrace {
public:
    /// Logs "Text PATH: TEXT" for every enabled, non-empty text whose content changed since the last call.
    void Check();

private:
    std::vector<Engine::Text*> _found;
    /// Last text seen, by instance id.
    std::map<int, std::string> _shown;
};

} // namespace App
