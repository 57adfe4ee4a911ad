// A pool of temporary lists, one per element type; it grows as needed and never shrinks.
#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "di/exceptions/errors.h"

namespace Corvane::DIFramework::Pooling {

template <class T>
class ListPool {
public:
    /// The list stays owned by the pool; give it back with `Return` when done.
    static std::vector<T>* Rent() {
        State& s = GetState();
        if (s.freeLists.empty()) {
            s.owned.push_back(std::make_unique<std::vector<T>>());
            return s.owned.back().get();
        }
        std::vector<T>* list = s.freeLists.back();
        s.freeLists.pop_back();
        s.freeListsSet.erase(std::lower_bound(s.freeListsSet.begin(), s.freeListsSet.end(), list));
        list->clear();
        return list;
    }

    /// A list returned twice is kept once. Only lists from `Rent` may be returned.
    static void Return(std::vector<T>* list) {
        if (!list)
            throw Exceptions::ArgumentNullException("list");
        list->clear();
        State& s = GetState();
        auto at = std::lower_bound(s.freeListsSet.begin(), s.freeListsSet.end(), list);
        if (at != s.freeListsSet.end() && *at == list)
            return;
        s.freeListsSet.insert(at, list);
        s.freeLists.push_back(list);
    }

    static std::size_t FreeCount() { return GetState().freeLists.size(); }

private:
    struct State {
        std::vector<std::unique_ptr<std::vector<T>>> owned;
        /// Used as a stack.
        std::vector<std::vector<T>*> freeLists;
        /// The same lists, sorted, to refuse double returns without allocating once warm.
        std::vector<std::vector<T>*> freeListsSet;
    };

    static State& GetState() {
        static State state;
        return state;
    }
};

/// Rents a list for the current scope.
template <class T>
class PooledList {
public:
    PooledList() : _list(ListPool<T>::Rent()) {}
    ~PooledList() { ListPool<T>::Return(_list); }
    PooledList(const PooledList&) = delete;
    PooledList& operator=(const PooledList&) = delete;

    std::vector<T>& operator*() const { return *_list; }
    std::vector<T>* operator->() const { return _list; }
    std::vector<T>* Get() const { return _list; }

private:
    std::vector<T>* _list;
};

} // namespace Corvane::DIFramework::Pooling
