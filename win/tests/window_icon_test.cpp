// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
//
// The window icon against the desktop icon's files: every stored size
// exactly as drawn (compared premultiplied, as a pixmap holds it), sizes
// in between from the next larger picture.
#include <QtTest>

#include "app/window_icon.h"

class WindowIconTest : public QObject {
    Q_OBJECT
    static QImage file(int side) {
        return QImage(QStringLiteral(ZELTRAV_ICONS "/%1x%1/apps/org.zeltrav.zeltrav4.png").arg(side));
    }

private slots:
    void offersEveryStoredSize() {
        const QList<QSize> expected{{16, 16}, {22, 22}, {24, 24}, {32, 32}, {48, 48}, {64, 64}, {128, 128}};
        QCOMPARE(zeltrav4::windowIcon().availableSizes(), expected);
    }

    void pictureOfEachSize_data() {
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("side");
        QTest::addColumn<int>("stored");
        for (int s : {16, 22, 24, 32, 48, 64, 128}) QTest::addRow("%d stored", s) << s << s << s;
        QTest::newRow("40 from 48") << 40 << 40 << 48;
        QTest::newRow("8 from 16") << 8 << 8 << 16;
        QTest::newRow("256 is the largest") << 256 << 128 << 128;
    }
    void pictureOfEachSize() {
        QFETCH(int, asked);
        QFETCH(int, side);
        QFETCH(int, stored);
        const QIcon icon = zeltrav4::windowIcon();
        QCOMPARE(icon.actualSize(QSize(asked, asked)), QSize(side, side));
        const QImage image = icon.pixmap(QSize(asked, asked)).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(image.size(), QSize(side, side));
        QImage expected = file(stored);
        QVERIFY(!expected.isNull());
        if (side != stored) expected = expected.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        QCOMPARE(image, expected.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }
};

QTEST_MAIN(WindowIconTest)
#include "window_icon_test.moc"
