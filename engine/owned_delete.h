// The delete of OWNEDDELETE (engine/owned.h), for the one file that compiles
// it for a type, after the type's definition.
#pragma once

#include "engine/owned.h"

template <class T>
void OWNEDDELETE<T>::operator()(T* p) const {
    static_assert(sizeof(T) > 0, "the type must be whole where its delete is compiled");
    delete p;
}
