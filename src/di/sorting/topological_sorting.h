// Depth-first topological sort over successor lists, with loop detection.
#pragma once

#include <vector>

namespace Corvane::DIFramework::Sorting {

class TopologicalSorting {
public:
    enum class NodeColor { Black = 0, Grey = 1, White = 2 };

    /// `graph[v]` lists the successors of node v. Appends the nodes in post-order (read it backwards for
    /// the sorted order); stops at the first loop found.
    static void Sort(const std::vector<std::vector<int>>* graph, int nodesCount, std::vector<int>* result, bool& loop);

private:
    static void SortStep(const std::vector<std::vector<int>>& graph, int v, std::vector<NodeColor>& colors,
                         std::vector<int>& result, bool& loop);
};

} // namespace Corvane::DIFramework::Sorting
