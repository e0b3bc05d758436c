// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
//
// zeltrav4_palette_views OUT: the colours of zeltrav4's views in each
// scheme as drawn, for tests/palette/palette_check: the scene in 3D and 2D
// from both standpoints, with the Lorentz figures and traces, halfway
// through the second, third and fourth cycles (the traces' colours by
// turns), its captions over it; the figures window (its legend's line
// samples and its texts), the two clocks and the panel. Lines are every
// colour of a picture off its ground; a text's colour is the one of its
// widget's pixels farthest from its ground, where its smoothed glyphs are
// solid.
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <QSet>
#include <QTextStream>
#include <cmath>
#include <map>

#include "platform/colours.h"
#include "scene/form2.h"
#include "scene/form_fig.h"
#include "scene/looks.h"
#include "scene/two_clocks_window.h"

namespace {

using namespace zeltrav4;

QString hex(QRgb c) { return QStringLiteral("%1").arg(c & 0xFFFFFF, 6, 16, QLatin1Char('0')); }

double luminance(QRgb c) {
    const auto lin = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lin(qRed(c)) + 0.7152 * lin(qGreen(c)) + 0.0722 * lin(qBlue(c));
}

class Views {
public:
    explicit Views(QTextStream& out) : out_(out) {}
    void view(ColourScheme scheme, const QString& name) {
        out_ << "view zeltrav4 " << schemeName(scheme) << " " << name << "\n";
    }
    // Every colour of the picture but its ground, as lines.
    void lines(const QImage& picture, QRgb ground) {
        QSet<QRgb> seen;
        const QImage image = picture.convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x) seen.insert(row[x] | 0xFF000000u);
        }
        seen.remove(ground | 0xFF000000u);
        for (const QRgb c : seen) out_ << "line " << hex(c) << " on " << hex(ground) << "\n";
    }
    // A widget's text: its pixel farthest from its ground, the corner's
    // colour; the text colour of its palette where that pixel is the
    // colour but for the smoothing's last few levels.
    void text(QWidget* widget) {
        const QImage image = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
        if (image.isNull()) return;
        const QRgb ground = image.pixel(0, 0) | 0xFF000000u;
        QRgb farthest = ground;
        double most = 1;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb c = image.pixel(x, y);
                const double a = luminance(c) + 0.05, b = luminance(ground) + 0.05;
                if (std::max(a, b) / std::min(a, b) > most) {
                    most = std::max(a, b) / std::min(a, b);
                    farthest = c | 0xFF000000u;
                }
            }
        }
        const QRgb own = widget->palette().color(widget->foregroundRole()).rgb();
        const auto near = [](int a, int b) { return std::abs(a - b) <= 8; };
        if (near(qRed(own), qRed(farthest)) && near(qGreen(own), qGreen(farthest)) && near(qBlue(own), qBlue(farthest)))
            farthest = own;
        if (farthest != ground) out_ << "text " << hex(farthest) << " on " << hex(ground) << "\n";
    }

private:
    QTextStream& out_;
};

// The scene's settings of a view, set on its controls.
void set(Form2& form, bool view3D, bool moving) {
    form.HScroll1->setValue(12);  // v/c 0.6
    form.Check3->setChecked(true);
    form.Check4->setChecked(true);
    (view3D ? form.Option3 : form.Option4)->setChecked(true);
    (moving ? form.Option2 : form.Option1)->setChecked(true);
    form.Form_Resize();  // the window cleared, as a change within a cycle clears it
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    if (argc != 2) {
        qWarning("usage: zeltrav4_palette_views OUT");
        return 2;
    }
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 1;
    QTextStream out(&file);
    Views views(out);
    for (const ColourScheme scheme : colourSchemes) {
        Form2 form;
        form.Timer1.stop();
        form.stepPeriod = std::chrono::microseconds(0);
        form.resize(1024, 700);
        form.show();
        form.looks->setScheme(scheme);
        const QRgb ground = form.looks->colours()(systemColour(SystemColour::windowFrame).rgb());
        for (const bool view3D : {true, false}) {
            for (const bool moving : {false, true}) {
                set(form, view3D, moving);
                const QString name = QStringLiteral("%1-%2").arg(view3D ? "3d" : "2d", moving ? "bewegend" : "rust");
                for (int cycle = 1; cycle <= 4; ++cycle) {
                    QImage half;
                    const auto keep = QObject::connect(&form, &Form2::stepDrawn, &form, [&] {
                        if (form.stepsDrawn == 1250) half = form.surface->image();
                    });
                    form.Timer1_Timer();
                    QObject::disconnect(keep);
                    if (cycle == 1) continue;  // the settings' own cycles end early: from the second on
                    views.view(scheme, QStringLiteral("scene-%1-cycle%2").arg(name).arg(cycle));
                    views.lines(half, ground);
                    for (QLabel* label : {form.x_as, form.t_as, form.y_as, form.x_mov_as, form.t_mov_as})
                        if (label->isVisible()) views.text(label);
                }
                form.showFigures();
                views.view(scheme, QStringLiteral("figures-%1").arg(name));
                FormFig& figures = *form.figuresWindow;
                for (QLabel* swatch : figures.swatches) {
                    const QImage s = swatch->grab().toImage();
                    views.lines(s, s.pixel(0, 0));
                }
                for (QLabel* t : figures.legendTexts) views.text(t);
                for (QLabel* t : {figures.speed, figures.timeRange, figures.dilation}) views.text(t);
            }
        }
        form.clocks->open();
        TwoClocksWindow& clocks = *form.clocks->window();
        for (int step = 0; step < 3000; ++step) clocks.step();
        views.view(scheme, QStringLiteral("two-clocks"));
        const QImage picture = clocks.picture();
        views.lines(picture, picture.pixel(0, 0));
        for (QLabel* t : {clocks.restText, clocks.movingText, clocks.legend}) views.text(t);
        views.view(scheme, QStringLiteral("panel"));
        for (QLabel* t : {form.Label1, form.Label2, form.Label3, form.Label4}) views.text(t);
        form.close();
    }
    out.flush();
    return file.error() == QFile::NoError ? 0 : 1;
}
