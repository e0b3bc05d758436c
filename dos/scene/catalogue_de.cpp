// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
//
// German. Key names stay as the keyboard shows them, the space bar takes
// its German word; spaces at the end keep the Dutch width of a text written
// again over itself. Numbers keep the screen's decimal point.
#include <array>

#include "scene/catalogues.h"

namespace zeltravdos::lang {

namespace {
using enum Text;
// Supplies the German wording of the status rows, the legend page and the key list, each string
// tied to a Text value. The pages ask for their rows by that value, so the order here does not set
// the order on screen. timeRange receives two numbers, with gamma 1.25 these are -1.25 and 1.25,
// while timeRangeMoving is printed as it stands; both are 19 characters wide and start at the same
// place, so one covers the other. legendFront opens with a colon and five blanks because 13
// columns are printed before it: its words start in column 20, level with legendCones.
constexpr std::array entries{
    CatalogueEntry{statusFrame, "Bezugssystem: & [LEER] "},
    CatalogueEntry{restFrame, "Ruhesystem"},
    CatalogueEntry{movingFrame, "Bew.System"},
    CatalogueEntry{statusSpeed, "v/c: #.## [+,-] "},
    CatalogueEntry{statusView, "Ansicht: & [0] "},
    CatalogueEntry{view3D, "xyt"},
    CatalogueEntry{view2D, "xy "},
    CatalogueEntry{statusTrace, "Spur: & [.]"},
    CatalogueEntry{flagOff, "Aus"},
    CatalogueEntry{flagOn, "Ein"},
    CatalogueEntry{statusLorentz, "Lorentz: & [ENTER] "},
    CatalogueEntry{statusSlowLite, "SlowLite:##### [*,/] "},
    CatalogueEntry{statusYAxis, "y-Achse:####° [Lt,Rt], ##.## [Up,Dn]"},
    CatalogueEntry{timeRange, "t : +#.## bis +#.##"},
    CatalogueEntry{timeRangeMoving, "t': -1.00 bis +1.00"},
    CatalogueEntry{stepMessage, "gleiche Taste = STEP, andere Taste = weiter"},
    CatalogueEntry{title, "RELATIVITÄT :  zeltrav 2D/3D "},
    CatalogueEntry{subtitle, "Bewegte Lichtuhren als Strahlen im 2D-Raum und als Kegel in der 3D-Raumzeit"},
    CatalogueEntry{creditsHeading, "CREDITS:"},
    CatalogueEntry{credits, "zeltrav-Team 2026: Neuausgabe für Unterricht und Zuhause"},
    CatalogueEntry{prompt, "-> Taste F1 = weiter, ESC = ENDE   "},
    CatalogueEntry{legendHeading, "                   LEGENDE:"},
    CatalogueEntry{legendAxes, "    ______         x't'-Achsen des bewegten Systems der Lichtuhr"},
    CatalogueEntry{legendFront, ":     Lichtfront im 2D-Raum,"},
    CatalogueEntry{legendCones, "Lichtkegel in 3D (=Spur der Lichtstrahlen)"},
    CatalogueEntry{legendCut, "    ______         Schnittebene (t' = 0) und -kurve der Lichtkegel hin/zurück"},
    CatalogueEntry{legendLorentz, "    ------         Lorentzfiguren: Längenkontraktion, Zeitdilatation (ENTER)"},
    CatalogueEntry{controlsHeading, "                   STEUERTASTEN:"},
    CatalogueEntry{controlFaster, "   '+' ........... Geschwindigkeit v/c um 0.05 erhöhen"},
    CatalogueEntry{controlSlower, "   '-' ........... Geschwindigkeit v/c um 0.05 verringern"},
    CatalogueEntry{controlSlowerLight, "   '*' ........... Lichtstrahlen langsamer abspielen ('SlowLite')"},
    CatalogueEntry{controlFasterLight, "   '/' ........... Lichtstrahlen schneller abspielen ('SlowLite')"},
    CatalogueEntry{controlView, "   '0' ........... 3D/2D umschalten: (xyt)=Minkowski-Raumzeit / (xy)=Raum"},
    CatalogueEntry{controlTracing, "   '.' ........... Spur der Lichtstrahlen (=Lichtkegel) Ein / Aus"},
    CatalogueEntry{controlLorentz, "   ENTER ......... Lorentzfiguren (Kontraktion, Dilatation) Ein / Aus"},
    CatalogueEntry{controlFrame, "   LEERTASTE ..... Bezugssystem umschalten: Ruhesystem / bewegtes System"},
    CatalogueEntry{controlLeft, "   Pfeil LINKS ... projizierte y-Achse nach links drehen"},
    CatalogueEntry{controlRight, "   Pfeil RECHTS .. projizierte y-Achse nach rechts drehen"},
    CatalogueEntry{controlLonger, "   Pfeil OBEN .... projizierte y-Achse verlängern"},
    CatalogueEntry{controlShorter, "   Pfeil UNTEN ... projizierte y-Achse verkürzen"},
    CatalogueEntry{controlHelp, "   F1 ............ diese Tastenliste zeigen, dann weiter"},
    CatalogueEntry{controlEnd, "   ESCAPE ........ ENDE"},
};
}  // namespace

// The view carries the length of the array with it, and the array takes its length from the list
// above, so adding or removing an entry needs no count changed here. A const at namespace scope is
// normally private to its source file; the extern declaration in catalogues.h, seen first, is what
// gives this one external linkage. Without that include, other files that name german would not
// link.
const std::span<const CatalogueEntry> german = entries;

}  // namespace zeltravdos::lang
