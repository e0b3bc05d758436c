// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
//
// French. Keys known by a French word (ESPACE, ENTRÉE, ÉCHAP) take it, the
// others stay as the keyboard shows them; spaces at the end keep the Dutch
// width of a text written again over itself. A plain space stands before
// ":" where the row leaves room for it. Numbers keep the screen's decimal
// point.
#include <array>

#include "scene/catalogues.h"

namespace zeltravdos::lang {

namespace {
using enum Text;
// Supplies the French wording under the same Text values as the German catalogue, so a change of
// language leaves the printing code alone. Texts that take each other's place are equally wide:
// "mobile" has two blanks added to match the 8 columns of "au repos", and prompt is filled to 35,
// as in German. In the key list the dots shrink as the key name grows, so that each explanation
// starts in column 20: 11 dots after '+', 8 after ENTRÉE, 1 after flèche GAUCHE. Count characters
// for this, not bytes, since an accented letter takes two bytes in UTF-8.
constexpr std::array entries{
    CatalogueEntry{statusFrame, "Référentiel : & [ESPACE] "},
    CatalogueEntry{restFrame, "au repos"},
    CatalogueEntry{movingFrame, "mobile  "},
    CatalogueEntry{statusSpeed, "v/c : #.## [+,-] "},
    CatalogueEntry{statusView, "vue : & [0] "},
    CatalogueEntry{view3D, "xyt"},
    CatalogueEntry{view2D, "xy "},
    CatalogueEntry{statusTrace, "trace : & [.]"},
    CatalogueEntry{flagOff, "Non"},
    CatalogueEntry{flagOn, "Oui"},
    CatalogueEntry{statusLorentz, "Lorentz: & [ENTRÉE] "},
    CatalogueEntry{statusSlowLite, "SlowLite:##### [*,/] "},
    CatalogueEntry{statusYAxis, "axe y: ####° [Lt,Rt], ##.## [Up,Dn]"},
    CatalogueEntry{timeRange, "t : +#.## à +#.##  "},
    CatalogueEntry{timeRangeMoving, "t': -1.00 à +1.00  "},
    CatalogueEntry{stepMessage, "même touche = STEP, autre touche = continuer"},
    CatalogueEntry{title, "RELATIVITÉ :  zeltrav 2D/3D "},
    CatalogueEntry{subtitle, "Horloges de lumière en mouvement : rayons en 2D, cônes dans l'espace-temps 3D"},
    CatalogueEntry{creditsHeading, "CRÉDITS :"},
    CatalogueEntry{credits, "équipe zeltrav 2026 : réédition pour la classe et la maison"},
    CatalogueEntry{prompt, "-> F1 = continuer, Échap = FIN     "},
    CatalogueEntry{legendHeading, "                   LÉGENDE :"},
    CatalogueEntry{legendAxes, "    ______         axes x't' du référentiel en mouvement de l'horloge"},
    CatalogueEntry{legendFront, ":     front lumineux en 2D,"},
    CatalogueEntry{legendCones, "cônes de lumière en 3D (=rayons lumineux tracés)"},
    CatalogueEntry{legendCut, "    ______         plan et courbe de coupe des cônes de lumière aller/retour"},
    CatalogueEntry{legendLorentz, "    ------         figures de Lorentz : contraction, dilatation (ENTRÉE)"},
    CatalogueEntry{controlsHeading, "                   TOUCHES DE COMMANDE :"},
    CatalogueEntry{controlFaster, "   '+' ........... augmenter la vitesse v/c de 0.05"},
    CatalogueEntry{controlSlower, "   '-' ........... diminuer la vitesse v/c de 0.05"},
    CatalogueEntry{controlSlowerLight, "   '*' ........... ralentir la lecture des rayons lumineux ('SlowLite')"},
    CatalogueEntry{controlFasterLight, "   '/' ........... accélérer la lecture des rayons lumineux ('SlowLite')"},
    CatalogueEntry{controlView, "   '0' ........... 3D/2D : (xyt)=espace-temps de Minkowski / (xy)=espace"},
    CatalogueEntry{controlTracing, "   '.' ........... tracer les rayons lumineux (=cônes de lumière) Oui / Non"},
    CatalogueEntry{controlLorentz, "   ENTRÉE ........ figures de Lorentz (contraction, dilatation) Oui / Non"},
    CatalogueEntry{controlFrame, "   ESPACE ........ changer de référentiel : au repos / en mouvement"},
    CatalogueEntry{controlLeft, "   flèche GAUCHE . tourner l'axe y projeté vers la gauche"},
    CatalogueEntry{controlRight, "   flèche DROITE . tourner l'axe y projeté vers la droite"},
    CatalogueEntry{controlLonger, "   flèche HAUT ... allonger l'axe y projeté"},
    CatalogueEntry{controlShorter, "   flèche BAS .... raccourcir l'axe y projeté"},
    CatalogueEntry{controlHelp, "   F1 ............ afficher cette liste des touches, puis continuer"},
    CatalogueEntry{controlEnd, "   ÉCHAP ......... FIN"},
};
}  // namespace

// This view owns nothing: it points into entries, which has static storage duration and so stays
// valid as long as the program runs. The array is constexpr, and making a span of it is a constant
// expression too, so french is filled in before any dynamic initialisation, and start-up code in
// another source file can already read it. entries itself sits in an unnamed namespace, which lets
// the German catalogue use the same name without a clash.
const std::span<const CatalogueEntry> french = entries;

}  // namespace zeltravdos::lang
