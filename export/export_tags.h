#pragma once

#include <QString>

namespace tonewick::exporter {

/// @brief What a file says about itself: its title, who made it, the set it belongs to, a
/// comment (the lesson, speed and source), the date. Only the tags given are written; an
/// export without any holds none, as it always did.
struct ExportTags {
    QString title;
    QString artist;
    QString album;
    QString comment;
    QString date;

    bool isEmpty() const {
        return title.isEmpty() && artist.isEmpty() && album.isEmpty() && comment.isEmpty() &&
               date.isEmpty();
    }
    bool operator==(const ExportTags&) const = default;
};

} // namespace tonewick::exporter
