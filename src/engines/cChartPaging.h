#pragma once
// How the chart engine divides a bar chart into pages: as many bars as fit
// at 30 pixels each, never fewer than one, and at least one page.

#include <QtGlobal>
#include <limits>

namespace ChartPaging {

inline constexpr int PixelsPerBar = 30;

// The bars one page of a chart width pixels wide shows: at least 1.
inline int PointsPerPage(int width)
{
    return qMax(1, width / PixelsPerBar);
}

// The pages points need at perPage a page: at least 1.
inline int PageCount(qint64 points, int perPage)
{
    perPage = qMax(1, perPage);
    return int(qBound(qint64(1), (points + perPage - 1) / perPage, qint64(std::numeric_limits<int>::max())));
}

// The step of a scroll bar over pages when it moves by a large step.
inline int LargeStep(int pages)
{
    return pages / 5 + 1;
}

// A round step of the value axis (1, 2 or 5 times a power of ten) that
// divides top into at most about ten.
inline qint64 AxisStep(double top)
{
    qint64 step = 1;
    while (step < std::numeric_limits<qint64>::max() / 10 && top / double(step) > 10)
        step *= top / double(step) > 50 ? 10 : (top / double(step) > 20 ? 5 : 2);
    return step;
}

} // namespace ChartPaging
