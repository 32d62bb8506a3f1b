#pragma once
// What drawing in millimetres needs of a page device (a printer, a PDF writer): its
// resolution in both directions and the offset of its printable area from the paper's top
// left corner, both in device units.
class QPagedPaintDevice;

namespace kalvar::report {

struct DeviceMetrics {
    int dpiX = 0;
    int dpiY = 0;
    int offsetX = 0;
    int offsetY = 0;
};

DeviceMetrics deviceMetrics(const QPagedPaintDevice& device);

}  // namespace kalvar::report
