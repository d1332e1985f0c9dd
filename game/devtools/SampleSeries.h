#pragma once
#include <cstddef>
#include <vector>

// The values of one measure over a match (a duration per frame), summarised the way the
// run statistics print them.
class SampleSeries {
public:
    void Add(double value) { _values.push_back(value); }
    void Clear() { _values.clear(); }
    size_t count() const { return _values.size(); }

    // Nearest rank: the smallest value with at least the fraction p of the values at or
    // below it; 0 when there are none.
    double Percentile(double p) const;
    double Median() const { return Percentile(0.5); }
    double Max() const;

private:
    std::vector<double> _values;
};
