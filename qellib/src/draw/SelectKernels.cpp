/*
 * Builds, once, the list of kernel sets with the scalar set first and the vector sets after it.
 * SelectedKernels picks the last supported set on its first call and keeps it, and AllKernels
 * exposes the whole list.
 */
#include <vector>

#include "draw/RowKernels.h"
#include "draw/VectorKernels.h"

namespace qel::draw {
namespace {

const std::vector<const RowKernels*>& KernelList() {
  static const std::vector<const RowKernels*> all = [] {
    std::vector<const RowKernels*> list = {&kScalarKernels};
    for (const RowKernels* kernels : VectorKernels())
      list.push_back(kernels);
    return list;
  }();
  return all;
}

const RowKernels& FastestSupported() {
  const std::vector<const RowKernels*>& all = KernelList();
  for (auto it = all.rbegin(); it != all.rend(); ++it) {
    if ((*it)->supported()) return **it;
  }
  return kScalarKernels;
}

}  // namespace

const RowKernels& SelectedKernels() {
  static const RowKernels& selected = FastestSupported();
  return selected;
}

std::span<const RowKernels* const> AllKernels() {
  return KernelList();
}

}  // namespace qel::draw
