#pragma once

// The coroutine library types under their standard names. libc++ 13 (the browser build's standard
// library) has them only in std::experimental; the compiler accepts them there under these names.
#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::coroutine_traits;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif
