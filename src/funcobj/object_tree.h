// Walking the children of a function object while they, or the object itself, may go.
#pragma once

#include <plinth/funcobj/function_obj_ex.h>

#include <type_traits>
#include <vector>

// Visits every child that is still a child when its turn comes, until a visitor that answers a bool answers false.
// Answers whether this object still lives.
template <class Visit>
bool CFunctionObjEx::ForEachChild(Visit visit) {
    const auto alive = WatchLifetime();
    for (CFunctionObj* child : std::vector(m_children.begin(), m_children.end())) {
        if (!alive)
            break;
        if (!m_children.contains(child))
            continue;
        if constexpr (std::is_void_v<decltype(visit(*child))>)
            visit(*child);
        else if (!visit(*child))
            break;
    }
    return static_cast<bool>(alive);
}
