/*
 * Both summaries leave the stored values in the order they were added.
 */
#include "game/devtools/SampleSeries.h"

#include <algorithm>
#include <cmath>

double SampleSeries::Percentile(double p) const {
    if (_values.empty())
        return 0;
    const double clamped = std::clamp(p, 0.0, 1.0);
    const auto rank = static_cast<size_t>(std::ceil(clamped * static_cast<double>(_values.size())));
    // Ten values with p = 0.95 give rank ceil(9.5) = 10, so index 9; p = 0 gives rank 0, held at
    // index 0.
    const size_t index = rank == 0 ? 0 : rank - 1;
    std::vector<double> sorted = _values;
    std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(index), sorted.end());
    return sorted[index];
}

double SampleSeries::Max() const {
    return _values.empty() ? 0 : *std::max_element(_values.begin(), _values.end());
}
