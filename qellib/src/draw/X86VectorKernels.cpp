#include <array>

#include "draw/VectorKernels.h"
#include "draw/X86Kernels.h"

namespace qel::draw {

std::span<const RowKernels* const> VectorKernels() {
  // The processor's feature bits are read before the first `supported`,
  // which may run before the library's constructors have.
  static const bool featuresRead = [] {
    __builtin_cpu_init();
    return true;
  }();
  static constexpr std::array<const RowKernels*, 3> kernels = {&kSse2Kernels, &kAvx2Kernels,
                                                               &kAvx512Kernels};
  (void)featuresRead;
  return kernels;
}

}  // namespace qel::draw
