// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
//
// Dutch, the source of every other catalogue. Spaces count: each text fills
// its place on the screen to the column, and a text written again over
// itself keeps its width in every language.
#include <array>

#include "scene/catalogues.h"

namespace zeltravdos::lang {

namespace {
using enum Text;
// Leading spaces align the help pages: legendHeading, legendAxes and controlsHeading fill 19
// columns, so their words begin in column 20. showLegendScreen prints 13 characters before
// legendFront, whose own colon and five spaces make 19; before legendCones it prints all 19
// itself, so that text has no lead. The '*' line promises slower light because handleKey
// multiplies slowLite by 1.5 and runTimeLoop divides by it: from 100 to 150, the time step falls
// from G/100 to G/150. The 0.05 in the speed lines repeats the step in handleKey and must change
// with it.
constexpr std::array entries{
    CatalogueEntry{statusFrame, "standpunt: & [SPATIE]  "},
    CatalogueEntry{restFrame, "ruststelsel"},
    CatalogueEntry{movingFrame, "bew.stelsel"},
    CatalogueEntry{statusSpeed, "v/c: #.## [+,-]  "},
    CatalogueEntry{statusView, "view: & [0] "},
    CatalogueEntry{view3D, "xyt"},
    CatalogueEntry{view2D, "xy "},
    CatalogueEntry{statusTrace, "spoor: & [.]"},
    CatalogueEntry{flagOff, "Off"},
    CatalogueEntry{flagOn, "On "},
    CatalogueEntry{statusLorentz, "Lorentz: & [ENTER]  "},
    CatalogueEntry{statusSlowLite, "SlowLite:##### [*,/]  "},
    CatalogueEntry{statusYAxis, "y-as: ####° [Lt,Rt], ##.## [Up,Dn]"},
    CatalogueEntry{timeRange, "t : +#.## tot +#.##"},
    CatalogueEntry{timeRangeMoving, "t': -1.00 tot +1.00"},
    CatalogueEntry{stepMessage, "zelfde toets = STEP, andere = doorgaan"},
    CatalogueEntry{title, "RELATIVITEIT :  zeltrav 2D/3D "},
    CatalogueEntry{subtitle, "Bewegende lichtklokken als stralen in 2D-ruimte en kegels in 3D-ruimtetijd"},
    CatalogueEntry{creditsHeading, "CREDITS:"},
    CatalogueEntry{credits, "zeltrav-team 2026: heruitgave voor klas en thuis"},
    CatalogueEntry{prompt, "-> toets F1 = verdergaan, ESC = END"},
    CatalogueEntry{legendHeading, "                   DISPLAY:"},
    CatalogueEntry{legendAxes, "    ______         x't' assen bewegend stelsel van lichtklok"},
    CatalogueEntry{legendFront, ":     lichtstralenfront 2D,"},
    CatalogueEntry{legendCones, "lichtkegels 3D (=tracing lichtstralen)"},
    CatalogueEntry{legendCut, "    ______         snijvlak en -kromme lichtkegels heen/terug"},
    CatalogueEntry{legendLorentz, "    ------         Lorentzvervormingen (lengte, tijd) indien getoond"},
    CatalogueEntry{controlsHeading, "                   CONTROLETOETSEN:"},
    CatalogueEntry{controlFaster, "   '+' ........... snelheidsverhouding v/c verhogen met +0.05"},
    CatalogueEntry{controlSlower, "   '-' ........... snelheidsverhouding v/c verlagen met -0.05"},
    CatalogueEntry{controlSlowerLight, "   '*' ........... afspeelsnelheid lichtstralen verkleinen ('SlowLite')"},
    CatalogueEntry{controlFasterLight, "   '/' ........... afspeelsnelheid lichtstralen vergroten  ('SlowLite')"},
    CatalogueEntry{controlView, "   '0' ........... toggel 3D/2D : (xyt)=Minkowsky / (xy)=ruimtelijk"},
    CatalogueEntry{controlTracing, "   '.' ........... toggel lichtstralen tracen (=lichtkegel) On / Off"},
    CatalogueEntry{controlLorentz, "   ENTER ......... toggel Lorentzvervormingen tonen On / Off"},
    CatalogueEntry{controlFrame, "   SPATIE ........ toggel standpunt ruststelsel / bewegend stelsel"},
    CatalogueEntry{controlLeft, "   pijl LEFT ..... draai projectie y-as naar links"},
    CatalogueEntry{controlRight, "   pijl RIGHT .... draai projectie y-as naar rechts"},
    CatalogueEntry{controlLonger, "   pijl UP ....... maak projectie y-as langer"},
    CatalogueEntry{controlShorter, "   pijl DOWN ..... maak projectie y-as korter"},
    CatalogueEntry{controlHelp, "   F1 ............ dit menu tonen en verder"},
    CatalogueEntry{controlEnd, "   ESCAPE ........ END"},
};
}  // namespace

// The span holds only the address and length of a constexpr array, so it is set before any dynamic
// initialisation runs, and start-up code in other files can read it. The unnamed namespace keeps
// the array itself private, which lets the English file use the name entries as well. Readers see
// const entries, and a text added to the array reaches them through this span with no change to
// catalogues.h.
const std::span<const CatalogueEntry> dutch = entries;

}  // namespace zeltravdos::lang
