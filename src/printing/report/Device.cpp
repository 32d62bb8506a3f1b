#include "printing/report/Device.h"

#include <QPageLayout>
#include <QPagedPaintDevice>

namespace kalvar::report {

DeviceMetrics deviceMetrics(const QPagedPaintDevice& device) {
    DeviceMetrics m;
    m.dpiX = device.logicalDpiX();
    m.dpiY = device.logicalDpiY();
    // The painter's origin is the corner of the printable area; a device printing the full
    // page has it at the paper's corner.
    const QPageLayout layout = device.pageLayout();
    m.offsetX = layout.paintRectPixels(m.dpiX).left() - layout.fullRectPixels(m.dpiX).left();
    m.offsetY = layout.paintRectPixels(m.dpiY).top() - layout.fullRectPixels(m.dpiY).top();
    return m;
}

}  // namespace kalvar::report
