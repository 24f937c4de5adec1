#pragma once
// The class of a return object, asked on the calculation's road. The form
// library makes every object of a type from one class, so a lookup that
// names that class is answered by comparing the object's dynamic type;
// only a cast to a base class walks the class tree.

#include <type_traits>
#include <typeinfo>

#include "platform/forms/CTaxData_Form.h"

template <class T>
T* FormCast(CTaxData_Form* form) {
    if constexpr (std::is_same_v<T, CFieldForm>)
        return form ? form->FieldForm() : nullptr;
    if (form && typeid(*form) == typeid(T))
        return static_cast<T*>(form);
    return dynamic_cast<T*>(form);
}

template <class T>
const T* FormCast(const CTaxData_Form* form) {
    if constexpr (std::is_same_v<T, CFieldForm>)
        return form ? form->FieldForm() : nullptr;
    if (form && typeid(*form) == typeid(T))
        return static_cast<const T*>(form);
    return dynamic_cast<const T*>(form);
}
