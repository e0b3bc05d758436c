// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#pragma once

#include <QHash>
#include <QImage>
#include <QList>
#include <QString>

#include "platform/whole_file.h"

struct GifFileType;

namespace zeltrav4 {

// An animated, looping GIF of same-sized RGB32 pictures in at most 256
// exact colours, written over giflib into a WholeFile. The first picture is
// whole; each later one only the rectangle that changed since the one
// before, laid over it ("do not dispose"), its unchanged pixels transparent
// where a colour of the map is free for that. A false result leaves the
// reason in error().
class GifWriter {
public:
    GifWriter() = default;
    ~GifWriter();
    GifWriter(const GifWriter&) = delete;
    GifWriter& operator=(const GifWriter&) = delete;

    // The colour map: `colours` (at most 256, each once) in this order.
    bool begin(WholeFile* out, QSize size, const QList<QRgb>& colours);
    // Shown for `centiseconds` (0 to 65535).
    bool add(const QImage& picture, int centiseconds);
    bool finish();
    QString error() const { return error_; }

private:
    bool fail(const QString& reason);
    bool failGif();

    GifFileType* gif_ = nullptr;
    WholeFile* out_ = nullptr;
    QHash<QRgb, int> index_;
    int colourCount_ = 0;
    QImage shown_;  // the picture so far
    bool first_ = true;
    QString error_;
};

}  // namespace zeltrav4
