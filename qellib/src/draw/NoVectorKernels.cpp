#include "draw/VectorKernels.h"

namespace qel::draw {

// No vector kernels in this build: the scalar kernels draw everything.
std::span<const RowKernels* const> VectorKernels() {
  return {};
}

}  // namespace qel::draw
