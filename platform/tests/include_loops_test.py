#!/usr/bin/env python3
"""No loop of #include lines among the files of the platform layer and the program.

A header and its source count as one unit (form.h and form.cpp are "platform/form"):
a unit that includes another unit which, by any road, includes it back is a loop, and
every unit on it is printed. Such loops are how a lower file comes to know a higher one
(the event dispatch the application, a backend's form its controls).

Usage: include_loops_test.py ROOT [FOLDER...]   (default folders: platform app)
"""

import os
import re
import sys


def units(root, folders):
    """The include graph between units, each unit's file path without its extension."""
    includes = {}
    for folder in folders:
        for directory, _, files in os.walk(os.path.join(root, folder)):
            for name in files:
                if name.endswith((".h", ".cpp")):
                    path = os.path.relpath(os.path.join(directory, name), root)
                    with open(os.path.join(root, path), encoding="utf-8") as source:
                        includes[path] = re.findall(r'^\s*#include\s+"([^"]+)"', source.read(), re.M)
    unit = lambda path: re.sub(r"\.(h|cpp)$", "", path)  # noqa: E731
    graph = {unit(path): set() for path in includes}
    for path, included in includes.items():
        for other in included:
            if other in includes and unit(other) != unit(path):
                graph[unit(path)].add(unit(other))
    return graph


def loops(graph):
    """The strongly connected groups of more than one unit (Tarjan's algorithm)."""
    index, low, stack, on_stack, found = {}, {}, [], set(), []

    def visit(start):
        # Iterative: a deep include chain must not hit Python's recursion limit.
        work = [(start, iter(sorted(graph[start])))]
        index[start] = low[start] = len(index)
        stack.append(start)
        on_stack.add(start)
        while work:
            node, children = work[-1]
            child = next(children, None)
            if child is not None:
                if child not in index:
                    index[child] = low[child] = len(index)
                    stack.append(child)
                    on_stack.add(child)
                    work.append((child, iter(sorted(graph[child]))))
                elif child in on_stack:
                    low[node] = min(low[node], index[child])
                continue
            work.pop()
            if work:
                low[work[-1][0]] = min(low[work[-1][0]], low[node])
            if low[node] == index[node]:
                group = []
                while True:
                    member = stack.pop()
                    on_stack.discard(member)
                    group.append(member)
                    if member == node:
                        break
                if len(group) > 1:
                    found.append(sorted(group))

    for node in sorted(graph):
        if node not in index:
            visit(node)
    return found


def main():
    root = sys.argv[1]
    folders = sys.argv[2:] or ["platform", "app"]
    graph = units(root, folders)
    found = loops(graph)
    for group in found:
        print("include loop: " + " <-> ".join(group))
    print(f"{len(graph)} units, {sum(len(v) for v in graph.values())} includes between them, {len(found)} loops")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
