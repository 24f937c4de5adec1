#include "calc/FormMethodCalls.h"

FormMethodCalls& PlainFormMethodCalls() {
    static FormMethodCalls plain;
    return plain;
}
