// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#include "scene/figures.h"

#include <cmath>

#include "platform/colours.h"
#include "scene/form2.h"

namespace zeltrav4 {

// Turns the settings of a scene into the text lines and the colour legend that explain its
// picture. SceneSettings::of copies the settings out of the form, and describe works from that
// copy and a locale without going back to the form. Its numbers with three decimals share one
// local formatter, and the view and Lorentz flags choose which explanations and legend entries are
// given.
SceneSettings SceneSettings::of(const Form2& form) {
    // The values fill the members by position, and the last four are all bool: two of them swapped
    // would still compile but describe the wrong scene.
    return {form.beta, form.gamma, form.view3D, form.viewFromMoving, form.showLorentz, form.tracing};
}

SceneFigures Figures::describe(const SceneSettings& scene, const QLocale& locale) {
    // Three decimals, a plus sign on positive values where asked.
    const auto fixed = [&](double value, bool signed_ = false) {
        // With beta 0 the 2D path below starts at -std::abs(b * g), which is negative zero; it
        // compares equal to 0 and is replaced by plain zero.
        if (value == 0) value = 0;  // no "-0,000"
        const QString text = locale.toString(value, 'f', 3);
        // Negative values already carry their sign from toString, and zero gets none.
        return signed_ && value > 0 ? locale.positiveSign() + text : text;
    };
    // Gamma is taken as given, not worked out again from beta, so the two must belong together.
    // Beta 0.6 comes with gamma 1.25 and gives an inverse of 0.8.
    const double g = scene.gamma, b = scene.beta, inverse = 1 / g;
    SceneFigures f;
    // The panel's own format: at most 15 significant digits.
    f.speed = tr("v/c = %1").arg(locale.toString(b, 'g', 15));
    f.gamma = tr("γ = 1/√(1 − (v/c)²) = %1").arg(fixed(g));
    f.inverse = tr("1/γ = %1").arg(fixed(inverse));
    // In the moving frame a cycle runs from -1 to +1 at any speed, while its range in the rest
    // frame widens with gamma: for gamma 1.25, from -1.250 to +1.250.
    f.timeRange = scene.fromMoving
                      ? tr("Tijd van een cyclus: t' van %1 tot %2 (in het ruststelsel t van %3 tot %4)")
                            .arg(fixed(-1), fixed(1, true), fixed(-g), fixed(g, true))
                      : tr("Tijd van een cyclus: t van %1 tot %2").arg(fixed(-g), fixed(g, true));
    f.standpoint = scene.fromMoving
                       ? tr("Standpunt: bewegend stelsel x', y, t': alle stralen op dezelfde tijd t', elk even ver op weg")
                       : tr("Standpunt: ruststelsel x, y, t: alle stralen op dezelfde tijd t");
    f.view = scene.view3D ? tr("View: 3D = tijdruimte x, y, t: de stralen vormen lichtkegels")
                          : tr("View: 2D = ruimte x, y: de stralen vormen lichtfronten");

    // Three cases: 3D with the Lorentz figures, 3D without them, and 2D, where the Lorentz flag
    // changes nothing. Only the 2D case fills f.note.
    if (scene.view3D && scene.lorentz) {
        f.dilation = tr("Tijddilatatie: op de t-as loopt de felcyaan lijn van de witte stip t = 1 tot de stip "
                        "t = γ = %1, en de blauwe lijn van daar naar t' = 1 op de t'-as: een tik van de bewegende "
                        "klok duurt in het ruststelsel γ keer zo lang.")
                         .arg(fixed(g));
        // At t = 0 the front of the ring is at x = 1/γ; for gamma 1.25 that is 0.8, and 1.25 times
        // 0.8 gives the x' = 1 named in the text.
        f.contraction = tr("Lengtecontractie: op de x-as loopt de felcyaan lijn van de stip x = 1/γ = %1 tot de "
                           "stip x = 1, en de blauwe lijn van daar, de voorkant van de ring, naar x' = 1 op de "
                           "x'-as: langs de beweging is de bewegende ring 1/γ keer zo lang.")
                            .arg(fixed(inverse));
    } else if (scene.view3D) {
        f.dilation = tr("Tijddilatatie: de cyaan t'-as, de wereldlijn van het midden van de klok, loopt van het "
                        "uitzenden bij t = %1 tot de terugkeer bij t = %2: een tik van de bewegende klok duurt in "
                        "het ruststelsel γ keer zo lang (Lorentz aan toont de figuur).")
                         .arg(fixed(-g), fixed(g, true));
        f.contraction = tr("Lengtecontractie: de cyaan lijnen links en rechts van de t'-as zijn de achter- en de "
                           "voorkant van de ring, bij t = 0 op x = ±1/γ = ±%1: langs de beweging is de bewegende "
                           "ring 1/γ keer zo lang.")
                            .arg(fixed(inverse));
    } else {
        // The absolute value keeps the lower end first when the clock moves left: beta -0.6 with
        // gamma 1.25 still reads from -0.750 to +0.750.
        f.dilation = tr("Tijddilatatie: de cyaan lijn op de x-as is de weg van het midden van de klok in één tik, "
                        "van x = %1 tot %2: het licht doet er in het ruststelsel γ keer zo lang over als in het "
                        "bewegend stelsel.")
                         .arg(fixed(-std::abs(b * g)), fixed(std::abs(b * g), true));
        f.contraction = tr("Lengtecontractie: langs de beweging is de bewegende ring 1/γ keer zo lang; de figuur "
                           "staat in 3D.");
        f.note = tr("De magenta kromme is waar de stralen weerkaatsen (langs x met γ uitgerekt), niet de ring op "
                    "één ogenblik; de Lorentzfiguren worden alleen in 3D getekend.");
    }

    // A reference into f, so the entries appended below are part of the result.
    QList<LegendEntry>& l = f.legend;
    l.append({paletteColour(Palette::lightGrey), scene.view3D ? tr("x- en t-as van het ruststelsel; y-as van −1 tot 0")
                                                              : tr("x-as van het ruststelsel; y-as van −1 tot 0")});
    l.append({brightWhite, tr("maatstreepjes bij 1 en −1; y-as van 0 tot +1; het midden van de klok")});
    if (scene.view3D) {
        l.append({paletteColour(Palette::cyan),
                  tr("bewegend stelsel: x'-as, t'-as (wereldlijn van het midden), achter- en voorkant van de ring")});
    } else if (b != 0) {  // standing still, the centre has no way to go
        l.append({paletteColour(Palette::cyan), tr("de weg van het midden van de klok")});
    }
    l.append({paletteColour(Palette::magenta),
              scene.view3D ? tr("snijkromme: waar de stralen weerkaatsen op de ring van spiegels; rand van het snijvlak")
                           : tr("waar de stralen weerkaatsen (met γ uitgerekt); rand van het snijvlak")});
    l.append({brightMagenta, tr("rand van het snijvlak bij y = +1")});
    l.append({brightYellow, scene.view3D ? tr("de stralen: hun stippen nu") : tr("de lichtfronten: de stippen nu")});
    if (scene.tracing) {
        // The first three cycles of every four; the fourth traces in black and wipes them.
        for (int cycle = 1; cycle <= 3; ++cycle) {
            // The index is the one runCycle gets from cycleCount, which goes 1, 2, 3, 0; entry 0
            // belongs to the fourth cycle and is left out here.
            l.append({paletteColour(traceColours[std::size_t(cycle)]),
                      scene.view3D ? tr("spoor van de stralen (de lichtkegel), cyclus %1 van 4; de vierde wist").arg(cycle)
                                   : tr("spoor van de stralen, cyclus %1 van 4; de vierde wist").arg(cycle)});
        }
    }
    // The same condition as for the Lorentz texts above, so the legend names these colours just
    // when the texts refer to their lines.
    if (scene.view3D && scene.lorentz) {
        l.append({brightCyan, tr("Lorentz: de lengte 1/γ op de x-as, γ op de t-as en hun stippen")});
        // At beta 0 gamma is 1, so x = 1/γ falls on x' = 1 and t = γ on t' = 1: the blue lines
        // have no length and get no entry.
        if (b != 0) l.append({brightBlue, tr("Lorentz: de voorkant van de ring en de tik t' = 1")});
        l.append({brightWhite, tr("Lorentz: de stippen x = 1 en t = 1, en hun lijnen")});
    }
    return f;
}

}  // namespace zeltrav4
