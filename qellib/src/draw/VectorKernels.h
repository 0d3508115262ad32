#pragma once

#include <span>

#include "draw/RowKernels.h"

namespace qel::draw {

// The kernel sets of this processor's vector instructions, slowest first.
// What a processor offers is chosen twice: at build time, by which file
// provides this list (X86VectorKernels.cpp on x86-64 with the CMake option
// KELVRO_VECTOR_KERNELS on, NoVectorKernels.cpp everywhere else), and at run
// time, by each set's `supported`.
std::span<const RowKernels* const> VectorKernels();

}  // namespace qel::draw
