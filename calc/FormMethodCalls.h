#pragma once
// The one place through which the staged calculation runs a form's
// calculation method. Production runs the method; a test installs a
// recorder that logs each call (form type, method) and so sees the order
// of the stages without a return full of real results.

#include <functional>

#include "platform/forms/CTaxData_Form.h"

class FormMethodCalls {
public:
    virtual ~FormMethodCalls() = default;
    // Runs `body`, a call of `method` on `form`. The calculation never
    // uses a method's int result: it reads the form's fields afterwards.
    virtual void Run(CTaxData_Form* form, const char* method, const std::function<void()>& body) { body(); }
};

// The calls as they are, for code that is given no recorder.
FormMethodCalls& PlainFormMethodCalls();
