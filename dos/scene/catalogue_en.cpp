// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
//
// English. Key names stay as the keyboard shows them; spaces at the end
// keep the Dutch width of a text written again over itself.
#include <array>

#include "scene/catalogues.h"

namespace zeltravdos::lang {

namespace {
using enum Text;
// Pairs Text values with their English wording; the array takes its length from the list, so a new
// entry needs no count. printTimeRange passes the lower limit first and the upper second, so
// timeRange must keep two number fields in that order, while timeRangeMoving is printed as it
// stands, its limits being plain text. The space that ends both labels makes up for "to" against
// the Dutch "tot": 18 characters and one space give 19. statusFrame has 21 characters besides its
// &, and a frame name of 12 makes 33, like the Dutch 22 + 11.
constexpr std::array entries{
    CatalogueEntry{statusFrame, "seen from: & [SPACE]  "},
    CatalogueEntry{restFrame, "rest frame  "},
    CatalogueEntry{movingFrame, "moving frame"},
    CatalogueEntry{statusSpeed, "v/c: #.## [+,-]  "},
    CatalogueEntry{statusView, "view: & [0] "},
    CatalogueEntry{view3D, "xyt"},
    CatalogueEntry{view2D, "xy "},
    CatalogueEntry{statusTrace, "trace: & [.]"},
    CatalogueEntry{flagOff, "Off"},
    CatalogueEntry{flagOn, "On "},
    CatalogueEntry{statusLorentz, "Lorentz: & [ENTER]  "},
    CatalogueEntry{statusSlowLite, "SlowLite:##### [*,/] "},
    CatalogueEntry{statusYAxis, "y axis:####° [Lt,Rt], ##.## [Up,Dn]"},
    CatalogueEntry{timeRange, "t : +#.## to +#.## "},
    CatalogueEntry{timeRangeMoving, "t': -1.00 to +1.00 "},
    CatalogueEntry{stepMessage, "same key = STEP, other key = go on"},
    CatalogueEntry{title, "RELATIVITY :  zeltrav 2D/3D "},
    CatalogueEntry{subtitle, "Moving light clocks as rays in 2D space and as cones in 3D space-time"},
    CatalogueEntry{creditsHeading, "CREDITS:"},
    CatalogueEntry{credits, "zeltrav team 2026: a new edition for class and home"},
    CatalogueEntry{prompt, "-> press F1 to continue, ESC = END "},
    CatalogueEntry{legendHeading, "                   DISPLAY:"},
    CatalogueEntry{legendAxes, "    ______         x't' axes of the light clock's moving frame"},
    CatalogueEntry{legendFront, ":     light front in 2D space,"},
    CatalogueEntry{legendCones, "light cones in 3D (=traced light rays)"},
    CatalogueEntry{legendCut, "    ______         cut plane (t' = 0) and cut curve of outgoing/returning cones"},
    CatalogueEntry{legendLorentz, "    ------         Lorentz figures: length contraction, time dilation, if on"},
    CatalogueEntry{controlsHeading, "                   CONTROL KEYS:"},
    CatalogueEntry{controlFaster, "   '+' ........... raise the speed ratio v/c by 0.05"},
    CatalogueEntry{controlSlower, "   '-' ........... lower the speed ratio v/c by 0.05"},
    CatalogueEntry{controlSlowerLight, "   '*' ........... lower the play speed of the light rays ('SlowLite')"},
    CatalogueEntry{controlFasterLight, "   '/' ........... raise the play speed of the light rays ('SlowLite')"},
    CatalogueEntry{controlView, "   '0' ........... toggle 3D/2D : (xyt)=Minkowski space-time / (xy)=space"},
    CatalogueEntry{controlTracing, "   '.' ........... toggle tracing the light rays (=light cones) On / Off"},
    CatalogueEntry{controlLorentz, "   ENTER ......... toggle the Lorentz figures (contraction, dilation) On / Off"},
    CatalogueEntry{controlFrame, "   SPACE ......... toggle seen from: rest frame / moving frame"},
    CatalogueEntry{controlLeft, "   arrow LEFT .... turn the projected y axis to the left"},
    CatalogueEntry{controlRight, "   arrow RIGHT ... turn the projected y axis to the right"},
    CatalogueEntry{controlLonger, "   arrow UP ...... make the projected y axis longer"},
    CatalogueEntry{controlShorter, "   arrow DOWN .... make the projected y axis shorter"},
    CatalogueEntry{controlHelp, "   F1 ............ show this key list, then go on"},
    CatalogueEntry{controlEnd, "   ESCAPE ........ END"},
};
}  // namespace

// Hands out the table as a view that owns nothing; the array behind it has static storage, so the
// view stays valid for the whole run. The array's length is not part of the span's type, so
// catalogues of different lengths could share this declaration. A const at namespace scope is
// private to its file by default: the extern declaration in catalogues.h gives this name external
// linkage, so that include must stay.
const std::span<const CatalogueEntry> english = entries;

}  // namespace zeltravdos::lang
