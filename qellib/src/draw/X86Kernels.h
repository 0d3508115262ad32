#pragma once

#include "draw/RowKernels.h"

namespace qel::draw {

// The x86-64 kernel sets; SSE2 runs on every x86-64 processor, the wider
// ones where the processor reports them.
extern const RowKernels kSse2Kernels;
extern const RowKernels kAvx2Kernels;
extern const RowKernels kAvx512Kernels;

}  // namespace qel::draw
