// Owning pointers to a type that the owner's header only declares. The
// delete is compiled once, where the type is whole: the file that defines
// the type includes engine/owned_delete.h and says
//   template struct OWNEDDELETE<TYPE>;
// so a missing one fails to link instead of deleting half an object.
#pragma once

#include <memory>

template <class T>
struct OWNEDDELETE {
    void operator()(T* p) const;
};

template <class T>
using OWNEDPTR = std::unique_ptr<T, OWNEDDELETE<T>>;
