/*
 * Creators are kept in a function-local vector that units' constant initialisers fill, and
 * createLongLived calls them in order of place.
 */
#include "shell/LongLived.h"

#include <algorithm>
#include <utility>

namespace kalvar {

namespace {

struct Registered {
    int place;
    std::function<LongLivedObject()> create;
};

std::vector<Registered>& registry() {
    static std::vector<Registered> r;
    return r;
}

}  // namespace

bool registerLongLived(int place, std::function<LongLivedObject()> create) {
    registry().push_back({place, std::move(create)});
    return true;
}

std::vector<LongLivedObject> createLongLived() {
    // A stable sort of a copy leaves the registry untouched and keeps registrations at one place
    // in the order they came.
    std::vector<Registered> order = registry();
    std::stable_sort(order.begin(), order.end(), [](const Registered& a, const Registered& b) { return a.place < b.place; });
    std::vector<LongLivedObject> made;
    for (const Registered& r : order) made.push_back(r.create());
    return made;
}

}  // namespace kalvar
