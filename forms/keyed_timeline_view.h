#pragma once

#include "sending/keyed_timeline.h"

#include <QWidget>

namespace tonewick::forms {

/// @brief The picture of a try: every mark and space as a bar on a time line ("Keyed"),
/// the same text at ideal lengths beneath it ("Ideal"), the characters above, seconds
/// below; the least even elements red and flagged by a triangle, so that colour is not
/// needed to see them. As wide as the try, a dit at least a few pixels; it sits in a
/// scroll area.
class KeyedTimelineView : public QWidget {
    Q_OBJECT
public:
    explicit KeyedTimelineView(QWidget* parent = nullptr);

    void setTimeline(sending::KeyedTimeline timeline);
    const sending::KeyedTimeline& timeline() const { return timeline_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double pixelsPerSecond() const;
    int xOf(double seconds) const;
    void paintLine(class QPainter& painter, const std::vector<sending::TimelineBar>& bars,
                   int top) const;
    void paintAxis(QPainter& painter, int top) const;

    sending::KeyedTimeline timeline_;
};

} // namespace tonewick::forms
