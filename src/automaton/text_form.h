// TextForm: the text of triggers and other values as the automaton's log lines show them.
#pragma once

#include <concepts>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

namespace Corvane::FSA {

/// The readable (demangled) name of a type, e.g. "Corvane::FSA::NullState<int>".
std::string TypeName(const std::type_info& type);

/// In order of preference: a ToString() member, a ToString(value) found next to the type, text itself,
/// "True"/"False", an enum's number, then whatever the type writes to a stream.
template <typename V>
std::string TextForm(const V& value) {
    if constexpr (requires {
                      { value.ToString() } -> std::convertible_to<std::string>;
                  })
        return value.ToString();
    else if constexpr (requires {
                           { ToString(value) } -> std::convertible_to<std::string>;
                       })
        return ToString(value);
    else if constexpr (std::is_convertible_v<const V&, std::string_view>)
        return std::string(std::string_view(value));
    else if constexpr (std::is_same_v<V, bool>)
        return value ? "True" : "False";
    else if constexpr (std::is_enum_v<V>)
        return std::to_string(static_cast<std::underlying_type_t<V>>(value));
    else {
        static_assert(
            requires(std::ostream & out) { out << value; },
            "give the trigger type a ToString() member, a ToString(value) function or a stream output");
        std::ostringstream out;
        out << value;
        return out.str();
    }
}

} // namespace Corvane::FSA
