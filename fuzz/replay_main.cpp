// The driver of a fuzz target built without libFuzzer: runs every corpus file once, then mutated copies of them
// until the time is up. It takes libFuzzer's command line (files and folders, -max_total_time=S, -seed=N; other
// flags are ignored), so the tests run a target the same way whichever compiler built it.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

// Defined by the one fuzz target linked with this driver. C linkage gives both sides the same
// symbol name, as libFuzzer expects.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

using Bytes = std::vector<std::uint8_t>;

// A file that cannot be opened reads as empty.
Bytes ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void Collect(const std::filesystem::path& path, std::vector<std::filesystem::path>& files) {
    // With an error code the checks do not throw, so a path that does not exist is passed over
    // silently.
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(path, ec))
            if (entry.is_regular_file())
                files.push_back(entry.path());
    } else if (std::filesystem::is_regular_file(path, ec)) {
        files.push_back(path);
    }
}

/// One of a few byte-level edits libFuzzer also makes: flip, set, insert, erase, duplicate a range, splice.
void Mutate(Bytes& bytes, const std::vector<Bytes>& corpus, std::mt19937_64& random) {
    // Gives an index below the bound, and 0 for a bound of 0, where the remainder would be
    // undefined.
    auto pick = [&](std::size_t bound) { return bound == 0 ? 0 : static_cast<std::size_t>(random() % bound); };
    static const char* const tokens[] = {"{",         "}",           "[",        "]",      "\"",    ":",
                                         ",",         "null",        "true",     "-1",     "1e999", "\"ref\"",
                                         "\"asset\"", "\"objects\"", "\"type\"", "\\u0000"};
    // Seven edits with practically equal chances; the default branch is the seventh. Those that
    // need a byte to work on leave an empty input as it is.
    switch (random() % 7) {
    case 0:
        if (!bytes.empty())
            bytes[pick(bytes.size())] ^= static_cast<std::uint8_t>(1u << (random() % 8));
        break;
    case 1:
        if (!bytes.empty())
            bytes[pick(bytes.size())] = static_cast<std::uint8_t>(random());
        break;
    case 2: {
        const std::string token = tokens[pick(std::size(tokens))];
        // The + 1 allows a place after the last byte, which also lets an empty input grow again.
        bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(pick(bytes.size() + 1)), token.begin(), token.end());
        break;
    }
    case 3:
        if (!bytes.empty()) {
            const std::size_t at = pick(bytes.size());
            // One to 16 bytes, cut to what is left: at position 7 of 10, a wish for 12 erases 3.
            const std::size_t length = std::min(bytes.size() - at, 1 + pick(16));
            bytes.erase(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                        bytes.begin() + static_cast<std::ptrdiff_t>(at + length));
        }
        break;
    case 4:
        if (!bytes.empty()) {
            const std::size_t at = pick(bytes.size());
            const std::size_t length = std::min(bytes.size() - at, 1 + pick(64));
            // Copied out first, because a vector may not insert a range of its own elements into
            // itself.
            const Bytes range(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                              bytes.begin() + static_cast<std::ptrdiff_t>(at + length));
            bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(pick(bytes.size() + 1)), range.begin(),
                         range.end());
        }
        break;
    case 5:
        if (!corpus.empty()) {
            const Bytes& other = corpus[pick(corpus.size())];
            // Joins a beginning of this input to an end of another; either part may be empty.
            // Keeping 2 of "abcd" and taking "wxyz" from 3 gives "abz".
            const std::size_t keep = pick(bytes.size() + 1);
            bytes.resize(keep);
            const std::size_t from = pick(other.size() + 1);
            bytes.insert(bytes.end(), other.begin() + static_cast<std::ptrdiff_t>(from), other.end());
        }
        break;
    default:
        if (!bytes.empty())
            bytes.resize(pick(bytes.size()));
        break;
    }
}

} // namespace

int main(int argc, char** argv) {
    double seconds = 0.0;
    std::uint64_t seed = 1;
    std::vector<std::filesystem::path> files;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // The 16 and 6 below are the lengths of the two prefixes, so each number is read from just
        // after the equals sign. Without a time limit the seconds stay 0 and only the corpus is
        // replayed.
        if (arg.rfind("-max_total_time=", 0) == 0)
            seconds = std::atof(arg.c_str() + 16);
        else if (arg.rfind("-seed=", 0) == 0)
            seed = std::strtoull(arg.c_str() + 6, nullptr, 10);
        else if (arg.empty() || arg[0] != '-')
            Collect(arg, files);
    }
    // Folders list their files in no fixed order. Sorting lets the same seed pick the same files
    // and make the same edits on every run.
    std::sort(files.begin(), files.end());
    std::vector<Bytes> corpus;
    for (const auto& file : files) {
        corpus.push_back(ReadFile(file));
        // Nothing is caught here: a crash or an escaping exception ends the process, which is how
        // a failure shows.
        LLVMFuzzerTestOneInput(corpus.back().data(), corpus.back().size());
    }
    std::printf("replayed %zu corpus files\n", corpus.size());

    std::mt19937_64 random(seed);
    // The time starts after the replay and is checked only between inputs, so a slow input can run
    // past it.
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    std::size_t runs = 0;
    while (!corpus.empty() && std::chrono::steady_clock::now() < end) {
        // A copy, so the edits never reach the corpus and each input is one to four edits away
        // from a real file.
        Bytes input = corpus[random() % corpus.size()];
        for (int edits = 1 + static_cast<int>(random() % 4); edits > 0; --edits)
            Mutate(input, corpus, random);
        LLVMFuzzerTestOneInput(input.data(), input.size());
        ++runs;
    }
    std::printf("ran %zu mutated inputs in %.1f s\n", runs, seconds);
    return 0;
}
