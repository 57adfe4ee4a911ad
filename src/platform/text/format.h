// Composite formatting of UI texts: "{0}" inserts an argument, "{0:0.0}" a number with that many decimals.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

namespace Text {

using Argument = std::variant<std::int64_t, double, std::string>;

/// The format is malformed or names an argument that is missing.
class FormatError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

/// Items are `{index}` or `{index:pattern}`; `{{` and `}}` are literal braces. A pattern of zeros with an
/// optional point and more zeros ("0", "00", "0.00") gives at least that many integer digits and exactly that
/// many decimals, rounded to nearest with halves away from zero. Without a pattern, numbers take their
/// shortest exact form.
class Formatter {
public:
    static std::string Format(std::string_view format, std::initializer_list<Argument> args);
    /// A number under a pattern such as "0" or "0.00".
    static std::string FormatNumber(double value, std::string_view pattern);
};

template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
    auto box = [](const auto& a) -> Argument {
        using A = std::decay_t<decltype(a)>;
        if constexpr (std::is_same_v<A, bool>)
            return std::string(a ? "True" : "False");
        else if constexpr (std::is_integral_v<A>)
            return static_cast<std::int64_t>(a);
        else if constexpr (std::is_floating_point_v<A>)
            return static_cast<double>(a);
        else
            return std::string(a);
    };
    return Formatter::Format(format, {box(args)...});
}

} // namespace Text
