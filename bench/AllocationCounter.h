#pragma once

namespace bench_support {

// Every heap allocation of the benchmark program through operator new is counted; a benchmark reads the
// count around the frames it measures. The other benchmarks pay one relaxed increment per allocation.
long HeapAllocations();

} // namespace bench_support
