#pragma once

// Emscripten 3.1.6 ships a C++ library older than std::bit_cast; its
// compiler has the builtin the library function is made of. Included ahead
// of every C++ source of the WebAssembly build only.

#include <version>

#if !defined(__cpp_lib_bit_cast)
namespace std {
template <class To, class From>
constexpr To bit_cast(const From& from) noexcept {
  static_assert(sizeof(To) == sizeof(From), "bit_cast needs types of one size");
  return __builtin_bit_cast(To, from);
}
}  // namespace std
#endif
