// Fuzz target: the settings store opening a file of any bytes. Whatever the file holds, opening never crashes; a
// damaged file is moved aside byte for byte untouched; and the store that opened keeps what is written to it.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>

#include "platform/engine/core/debug.h"
#include "platform/engine/settings/sqlite_settings_store.h"

namespace {

namespace fs = std::filesystem;

struct Fixture {
    fs::path dir = fs::temp_directory_path() / ("evorun-fuzz-settings-" + std::to_string(getpid()));
    fs::path file = dir / "settings.sqlite";
    Fixture() { Engine::Debug::SetEchoToStandardError(false); }
    ~Fixture() {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
};

std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// Aborts naming what failed, after the store's own messages of this input.
void Require(bool condition, const char* what, const Engine::LogCapture& log) {
    if (!condition) {
        for (const std::string& message : log.Messages())
            std::fprintf(stderr, "  logged: %s\n", message.c_str());
        std::fprintf(stderr, "settings store fuzz: %s\n", what);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Fixture fixture;
    fs::remove_all(fixture.dir);
    fs::create_directories(fixture.dir);
    const std::string input(reinterpret_cast<const char*>(data), size);
    const Engine::LogCapture log;
    std::ofstream(fixture.file, std::ios::binary).write(input.data(), static_cast<std::streamsize>(input.size()));
    {
        Engine::SqliteSettingsStore store(fixture.file);
        const fs::path aside = fixture.file.string() + ".damaged-1";
        if (fs::exists(aside))
            Require(ReadBytes(aside) == input, "the damaged file was not moved aside untouched", log);
        if (!store.IsPersistent())
            return 0;
        for (const Engine::SettingEntry& entry : store.Entries())
            Require(store.HasKey(entry.key), "an entry listed is not found", log);
        store.SetInt("fuzz.written", 42);
        store.SetString("fuzz.text", input.substr(0, 64));
    }
    Engine::SqliteSettingsStore reopened(fixture.file);
    Require(reopened.GetInt("fuzz.written", 0) == 42, "a committed value was lost", log);
    Require(reopened.GetString("fuzz.text", "") == input.substr(0, 64), "a committed text was lost", log);
    return 0;
}
