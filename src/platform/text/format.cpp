// Composite formatting.
#include "platform/text/format.h"

#include <charconv>
#include <cmath>
#include <vector>

namespace Text {
namespace {

// Turns format strings and numbers into text. Format scans the string once from left to right,
// copies literal characters and replaces each item with its argument. Numbers with a pattern go on
// to FormatNumber, which rounds them and pads with zeros. Both rely on Shortest, which uses
// std::to_chars to write the fewest digits that read back as the same value, whatever the locale.
// No state is kept between calls, and a malformed format throws instead of returning partial text.
std::string Shortest(double value, bool single) {
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";
    char buffer[64];
    auto result = single ? std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(value))
                         : std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

} // namespace

std::string Formatter::FormatNumber(double value, std::string_view pattern) {
    std::size_t point = pattern.find('.');
    std::string_view whole = pattern.substr(0, point);
    std::string_view fraction = point == std::string_view::npos ? std::string_view() : pattern.substr(point + 1);
    auto zeros = [](std::string_view s) {
        for (char c : s)
            if (c != '0')
                return false;
        return true;
    };
    // The split is at the first point, so a second one lands in the fraction and fails the zeros
    // test. "0.", ".0" and "" are rejected too. This runs before the finite check, so a bad
    // pattern throws even for NaN.
    if (whole.empty() || !zeros(whole) || !zeros(fraction) || (point != std::string_view::npos && fraction.empty()) ||
        fraction.size() > 15 || whole.size() > 30)
        throw FormatError("unsupported number pattern '" + std::string(pattern) + "'");
    if (!std::isfinite(value))
        return Shortest(value, false);
    const int decimals = static_cast<int>(fraction.size());
    // Decimal rounding of the shortest text form, so that 2.675 with "0.00" gives 2.68 as written.
    double scaled = std::round(std::stod(Shortest(value * std::pow(10.0, decimals), false)));
    // Tested after rounding: -0.001 with "0.00" scales to -0.1 and rounds to negative zero, which
    // is not below 0, so the text is "0.00" without a minus.
    bool negative = scaled < 0;
    std::string digits = Shortest(std::fabs(scaled), false);
    // The code below needs plain digits, but the shortest form can be scientific: 1000 with "0.00"
    // scales to 100000, which to_chars writes as "1e+05". The fixed form turns that into "100000".
    if (digits.find_first_of("e.") != std::string::npos) {
        char buffer[400];
        auto r = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(scaled), std::chars_format::fixed, 0);
        digits.assign(buffer, r.ptr);
    }
    // Padding guarantees enough digits to cut: 0.05 with "0.00" gives "5", padded to "005", then
    // split into "0" and ".05".
    while (digits.size() < static_cast<std::size_t>(decimals) + whole.size())
        digits.insert(digits.begin(), '0');
    std::string out = digits.substr(0, digits.size() - static_cast<std::size_t>(decimals));
    if (decimals > 0)
        out += "." + digits.substr(digits.size() - static_cast<std::size_t>(decimals));
    return (negative ? "-" : "") + out;
}

std::string Formatter::Format(std::string_view format, std::initializer_list<Argument> args) {
    std::vector<const Argument*> list;
    for (const Argument& a : args)
        list.push_back(&a);
    std::string out;
    for (std::size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        if (c == '}') {
            if (i + 1 < format.size() && format[i + 1] == '}') {
                out += '}';
                ++i;
                continue;
            }
            throw FormatError("input string was not in a correct format");
        }
        if (c != '{') {
            out += c;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        std::size_t close = format.find('}', i);
        if (close == std::string_view::npos)
            throw FormatError("input string was not in a correct format");
        std::string_view item = format.substr(i + 1, close - i - 1);
        std::size_t colon = item.find(':');
        std::string_view indexText = item.substr(0, colon);
        std::size_t index = 0;
        auto parsed = std::from_chars(indexText.data(), indexText.data() + indexText.size(), index);
        // The index must use up all the text before the colon, so "{ 0}", "{-1}" and "{0x}" fail,
        // as does a number too large for size_t.
        if (indexText.empty() || parsed.ec != std::errc() || parsed.ptr != indexText.data() + indexText.size())
            throw FormatError("input string was not in a correct format");
        if (index >= list.size())
            throw FormatError("index (zero based) must be less than the size of the argument list");
        const Argument& arg = *list[index];
        if (colon == std::string_view::npos) {
            // A float argument arrives widened to double. If it survives the trip through float it
            // is printed as one, so 0.1f gives "0.1" and not "0.10000000149011612".
            if (auto* n = std::get_if<std::int64_t>(&arg))
                out += std::to_string(*n);
            else if (auto* d = std::get_if<double>(&arg))
                out += Shortest(*d, static_cast<double>(static_cast<float>(*d)) == *d);
            else
                out += std::get<std::string>(arg);
        } else {
            // Strings ignore the pattern. For a number, "{0:}" passes an empty pattern, which
            // FormatNumber rejects.
            std::string_view pattern = item.substr(colon + 1);
            if (auto* n = std::get_if<std::int64_t>(&arg))
                out += FormatNumber(static_cast<double>(*n), pattern);
            else if (auto* d = std::get_if<double>(&arg))
                out += FormatNumber(*d, pattern);
            else
                out += std::get<std::string>(arg);
        }
        i = close;
    }
    return out;
}

} // namespace Text
