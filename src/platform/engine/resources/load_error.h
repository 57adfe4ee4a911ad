// The error a bad data file raises: the file, the JSON pointer of the offending value and what was expected.
#pragma once

#include <stdexcept>
#include <string>

namespace Engine {

class LoadError : public std::runtime_error {
public:
    LoadError(std::string file, std::string pointer, std::string expected)
        : std::runtime_error(file + ": at '" + pointer + "': expected " + expected), _file(std::move(file)),
          _pointer(std::move(pointer)), _expected(std::move(expected)) {}

    const std::string& File() const { return _file; }
    /// RFC 6901 pointer into the document; empty for the whole document.
    const std::string& Pointer() const { return _pointer; }
    const std::string& Expected() const { return _expected; }

private:
    std::string _file;
    std::string _pointer;
    std::string _expected;
};

} // namespace Engine
