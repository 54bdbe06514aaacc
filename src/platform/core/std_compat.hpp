#pragma once

// The C++20 parts the browser build's C++ library (libc++ 13) has under other names.
#if __has_include(<coroutine>)
#include <coroutine>
namespace platform::std_compat {
using std::coroutine_handle;
using std::suspend_always;
} // namespace platform::std_compat
#else
#include <experimental/coroutine>
namespace platform::std_compat {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
} // namespace platform::std_compat
#endif
