#include "forms/keyed_timeline_view.h"

#include "loading/encoder_text.h"

#include <QLocale>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace tonewick::forms {

namespace {

constexpr int kMargin = 8;
constexpr int kBarHeight = 16;
constexpr int kRowGap = 10;
constexpr double kLeastPixelsPerSecond = 150.0;
constexpr double kLeastPixelsPerDit = 8.0;

QColor unevenColour() {
    return QColor(0xc0, 0x10, 0x10);
}

} // namespace

KeyedTimelineView::KeyedTimelineView(QWidget* parent) : QWidget(parent) {
    setAccessibleName(tr("Picture of what was keyed"));
}

void KeyedTimelineView::setTimeline(sending::KeyedTimeline timeline) {
    timeline_ = std::move(timeline);
    setMinimumSize(sizeHint());
    updateGeometry();
    update();
}

// A dit is drawn some pixels wide at any speed, and a slow try still fills a readable line.
double KeyedTimelineView::pixelsPerSecond() const {
    return timeline_.unit > 0 ? std::max(kLeastPixelsPerSecond, kLeastPixelsPerDit / timeline_.unit)
                              : kLeastPixelsPerSecond;
}

int KeyedTimelineView::xOf(double seconds) const {
    const int labels = std::max(fontMetrics().horizontalAdvance(tr("Keyed")),
                                fontMetrics().horizontalAdvance(tr("Ideal")));
    return 2 * kMargin + labels + static_cast<int>(std::lround(seconds * pixelsPerSecond()));
}

QSize KeyedTimelineView::sizeHint() const {
    const int line = fontMetrics().height();
    return {xOf(timeline_.seconds) + kMargin,
            2 * kMargin + 3 * line + 2 * kBarHeight + 2 * kRowGap};
}

void KeyedTimelineView::paintLine(QPainter& painter, const std::vector<sending::TimelineBar>& bars,
                                  int top) const {
    for (const sending::TimelineBar& bar : bars) {
        const int left = xOf(bar.start);
        const int width = std::max(1, xOf(bar.start + bar.length) - left);
        const QColor colour = bar.uneven ? unevenColour() : palette().color(QPalette::Text);
        if (bar.mark) {
            painter.fillRect(left, top, width, kBarHeight, colour);
        } else {
            // A space: a thin bar at mid height, so the marks stand apart.
            painter.fillRect(left, top + kBarHeight / 2 - 1, width, 3,
                             bar.uneven ? colour : palette().color(QPalette::Mid));
        }
        if (bar.uneven) {
            QPainterPath flag;
            const double middle = left + width / 2.0;
            flag.moveTo(middle - 4, top - 7);
            flag.lineTo(middle + 4, top - 7);
            flag.lineTo(middle, top - 1);
            flag.closeSubpath();
            painter.fillPath(flag, colour);
        }
    }
}

void KeyedTimelineView::paintAxis(QPainter& painter, int top) const {
    const double step = timeline_.seconds > 10 ? 1.0 : 0.5;
    painter.setPen(palette().color(QPalette::WindowText));
    for (double at = 0.0; at <= timeline_.seconds + 1e-9; at += step) {
        const int x = xOf(at);
        painter.drawLine(x, top, x, top + 4);
        painter.drawText(QPoint(x + 2, top + fontMetrics().ascent() + 2),
                         tr("%1 s").arg(QLocale().toString(at, 'f', 1)));
    }
}

void KeyedTimelineView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Base));
    const int line = fontMetrics().height();
    const int keyedTop = kMargin + line + kRowGap;
    const int idealTop = keyedTop + kBarHeight + kRowGap;
    painter.setPen(palette().color(QPalette::Text));
    painter.drawText(QPoint(kMargin, keyedTop + kBarHeight - 3), tr("Keyed"));
    painter.drawText(QPoint(kMargin, idealTop + kBarHeight - 3), tr("Ideal"));
    for (const sending::TimelineLabel& label : timeline_.characters) {
        painter.drawText(QPoint(xOf(label.start), kMargin + fontMetrics().ascent()),
                         loading::fromEncoderText(std::string(1, label.character)));
    }
    paintLine(painter, timeline_.keyed, keyedTop);
    paintLine(painter, timeline_.ideal, idealTop);
    paintAxis(painter, idealTop + kBarHeight + 4);
}

} // namespace tonewick::forms
