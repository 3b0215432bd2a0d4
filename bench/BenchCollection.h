#pragma once
// The generated collection the benchmarks measure (the program's own generator).

#include "Music/cSampleCollection.h"

using TBenchCollectionOptions = TSampleCollectionOptions;
