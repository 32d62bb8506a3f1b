#pragma once
// Long-lived objects that the layers above the shell bring, such as the dialogs of the form
// windows: each unit registers a creator under the object's place in the start-up order, and
// the program's start-up creates every registered object once, lowest place first; they live
// until the program ends and are freed in the reverse order. A unit registers from the
// initialiser of a constant, like the form windows:
//
//   const bool zarejestrowany = kalvar::registerLongLived(10, [] {
//       return kalvar::longLived<TRyczMiesFrm>(RyczMiesFrm);
//   });
#include <functional>
#include <memory>
#include <vector>

namespace kalvar {

// One object: freeing it frees the object and clears the global that pointed to it.
using LongLivedObject = std::shared_ptr<void>;

// Returns true, so that a unit can register from the initialiser of a constant.
bool registerLongLived(int place, std::function<LongLivedObject()> create);

// Every registered object, created in the order of their places (registrations at one place
// in the order they came).
std::vector<LongLivedObject> createLongLived();

// A new T, pointed to by `global` until it is freed.
template <class T>
LongLivedObject longLived(T*& global) {
    auto* object = new T;
    global = object;
    return LongLivedObject(object, [&global](void* p) {
        if (global == p) global = nullptr;
        delete static_cast<T*>(p);
    });
}

}  // namespace kalvar
