// The parameter rule and the argument-array pool.
#include "di/resolution/injection.h"

#include <algorithm>
#include <map>
#include <memory>

#include "di/exceptions/errors.h"

namespace Corvane::DIFramework::Resolution {
namespace {

struct ArgumentsPool {
    std::vector<std::unique_ptr<Injection::ArgumentsArray>> owned;
    /// Free arrays by length, each list used as a stack.
    std::map<std::size_t, std::vector<Injection::ArgumentsArray*>> freeArgumentsArraysCache;
};

ArgumentsPool& Pool() {
    static ArgumentsPool pool;
    return pool;
}

} // namespace

bool Injection::IsInjectable(const Reflect::Parameter* parameter) {
    if (!parameter)
        throw Exceptions::ArgumentNullException("parameter");
    return parameter->type && !parameter->type->IsValueType() && parameter->mode == Reflect::PassingMode::Value;
}

bool Injection::AreInjectable(const std::vector<Reflect::Parameter>* parameters) {
    if (!parameters)
        throw Exceptions::ArgumentNullException("parameters");
    return std::all_of(parameters->begin(), parameters->end(),
                       [](const Reflect::Parameter& p) { return IsInjectable(&p); });
}

Injection::ArgumentsArray* Injection::RentArgumentsArray(std::size_t length) {
    ArgumentsPool& pool = Pool();
    auto it = pool.freeArgumentsArraysCache.find(length);
    if (it != pool.freeArgumentsArraysCache.end() && !it->second.empty()) {
        ArgumentsArray* array = it->second.back();
        it->second.pop_back();
        return array;
    }
    pool.owned.push_back(std::make_unique<ArgumentsArray>(length, nullptr));
    return pool.owned.back().get();
}

void Injection::ReturnArgumentsArray(ArgumentsArray* array) {
    if (!array)
        throw Exceptions::ArgumentNullException("array");
    std::fill(array->begin(), array->end(), nullptr);
    auto& free = Pool().freeArgumentsArraysCache[array->size()];
    if (std::find(free.begin(), free.end(), array) == free.end())
        free.push_back(array);
}

std::size_t Injection::FreeArgumentsArraysCount(std::size_t length) {
    auto& cache = Pool().freeArgumentsArraysCache;
    auto it = cache.find(length);
    return it == cache.end() ? 0 : it->second.size();
}

} // namespace Corvane::DIFramework::Resolution
