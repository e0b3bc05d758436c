// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
//
// The floor of zeltrav4's start-up and memory: the least a program that
// keeps its own picture can be. A maximised Qt widget window, started as
// zeltrav4 starts, with one label and, below it, a window-sized image it
// paints itself, filled in the colour of zeltrav4's cut curve.
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QVBoxLayout>
#include <QWidget>

namespace {

class Picture : public QWidget {
protected:
    void resizeEvent(QResizeEvent*) override {
        image_ = QImage(size() * devicePixelRatioF(), QImage::Format_RGB32);
        image_.fill(QColor(0x80, 0x00, 0x80));
    }
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        for (const QRect& r : event->region()) painter.drawImage(r, image_, r);
    }

private:
    QImage image_;
};

}  // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", "1");
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("picture"));
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("v/c : 0")));
    auto* picture = new Picture;
    picture->setAttribute(Qt::WA_OpaquePaintEvent);
    layout->addWidget(picture, 1);
    window.showMaximized();
    return QApplication::exec();
}
