// The depth-first sort and its step.
#include "di/sorting/topological_sorting.h"

#include "di/exceptions/errors.h"
#include "di/pooling/list_pool.h"

namespace Corvane::DIFramework::Sorting {

// Sorts nodes by depth-first search, colouring them White when unvisited, Grey while on the
// current path and Black when finished. `Sort` starts a search from each node, so unconnected
// parts are covered too, and `SortStep` recurses through the successors. The graph needs a list
// for each index below `nodesCount`, and successors must lie in that range. `result` is appended
// to, not cleared, and after a loop it holds only the nodes finished so far.
void TopologicalSorting::Sort(const std::vector<std::vector<int>>* graph, int nodesCount, std::vector<int>* result,
                              bool& loop) {
    if (!graph)
        throw Exceptions::ArgumentNullException("graph");
    if (!result)
        throw Exceptions::ArgumentNullException("result");
    Pooling::PooledList<NodeColor> colors;
    colors->assign(static_cast<std::size_t>(nodesCount), NodeColor::White);
    loop = false;
    for (int index = 0; index < nodesCount; ++index) {
        SortStep(*graph, index, *colors, *result, loop);
        if (loop)
            break;
    }
}

void TopologicalSorting::SortStep(const std::vector<std::vector<int>>& graph, int v, std::vector<NodeColor>& colors,
                                  std::vector<int>& result, bool& loop) {
    loop = false;
    NodeColor& color = colors[static_cast<std::size_t>(v)];
    if (color == NodeColor::Black)
        return;
    // A Grey node is still on the current path, so reaching it again closes a loop: with 0 to 1
    // and 1 to 0, the second visit to 0 finds it Grey.
    if (color == NodeColor::Grey) {
        loop = true;
        return;
    }
    color = NodeColor::Grey;
    for (int successor : graph[static_cast<std::size_t>(v)]) {
        SortStep(graph, successor, colors, result, loop);
        if (loop)
            return;
    }
    colors[static_cast<std::size_t>(v)] = NodeColor::Black;
    // Added after its successors: for 0 to 1 to 2 the result is 2, 1, 0.
    result.push_back(v);
}

} // namespace Corvane::DIFramework::Sorting
