<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="nl">
<context>
    <name>ColourNames</name>
    <message>
        <location filename="../scene/colour_names.cpp" line="15"/>
        <source>zwart</source>
        <translation>noir</translation>
    </message>
    <message>
        <location filename="../scene/colour_names.cpp" line="15"/>
        <source>donkerblauw</source>
        <translation>bleu foncé</translation>
    </message>
    <message>
        <location filename="../scene/colour_names.cpp" line="15"/>
        <source>groen</source>
        <translation>vert</translation>
    </message>
    <message>
        <location filename="../scene/colour_names.cpp" line="15"/>
        <source>cyaan</source>
        <translation>cyan</translation>
    </message>
    <message>
        <location filename="../scene/colour_names.cpp" line="16"/>
        <source>donkerrood</source>
        <translation>rouge foncé</translation>
    </message>
    <message>
        <location filename="../scene/colour_names.cpp" line="16"/>
        <source>magenta</source>
        <translation>magenta</translation>
    </message>
    <message>
        <location filename="../scene/colour_names.cpp" line="16"/>
        <source>olijfgroen</source>
        <translation>vert olive</translation>
    </message>
    <message>
        <location filename="../scene/colour_names.cpp" line="16"/>
        <source>lichtgrijs</source>
        <translation>gris clair</translation>
    </message>
    <message>
        <location filename="../scene/colour_names.cpp" line="17"/>
        <source>donkergrijs</source>
        <translation>gris foncé</translation>
    </message>
    <message>
        <location filename="../scene/colour_names.cpp" line="17"/>
        <source>blauw</source>
        <translation>bleu</translation>
    </message>
    <message>
        <location filename="../scene/colour_names.cpp" line="17"/>
        <source>felgroen</source>
        <translation>vert vif</translation>
    </message>
    <message>
        <location filename="../scene/colour_names.cpp" line="17"/>
        <source>felcyaan</source>
        <translation>cyan vif</translation>
    </message>
    <message>
        <location filename="../scene/colour_names.cpp" line="18"/>
        <source>rood</source>
        <translation>rouge</translation>
    </message>
    <message>
        <location filename="../scene/colour_names.cpp" line="18"/>
        <source>felmagenta</source>
        <translation>magenta vif</translation>
    </message>
    <message>
        <location filename="../scene/colour_names.cpp" line="18"/>
        <source>geel</source>
        <translation>jaune</translation>
    </message>
    <message>
        <location filename="../scene/colour_names.cpp" line="18"/>
        <source>wit</source>
        <translation>blanc</translation>
    </message>
</context>
<context>
    <name>EventTexts</name>
    <message>
        <location filename="../scene/event_readout.cpp" line="17"/>
        <source>het uitzenden in het midden</source>
        <translation>l&apos;émission au centre</translation>
    </message>
    <message>
        <location filename="../scene/event_readout.cpp" line="18"/>
        <source>de terugkeer in het midden</source>
        <translation>le retour au centre</translation>
    </message>
    <message>
        <location filename="../scene/event_readout.cpp" line="19"/>
        <source>de reflectie van straal %1 (%2°)</source>
        <translation>la réflexion du rayon %1 (%2°)</translation>
    </message>
    <message>
        <location filename="../scene/event_readout.cpp" line="20"/>
        <source>een stip van het lichtfront, straal %1 (%2°)</source>
        <translation>un point du front lumineux, rayon %1 (%2°)</translation>
    </message>
    <message>
        <location filename="../scene/event_readout.cpp" line="35"/>
        <source>Gebeurtenis %1 (%2): %3</source>
        <translation>Événement %1 (%2)&#xa0;: %3</translation>
    </message>
    <message>
        <location filename="../scene/event_readout.cpp" line="36"/>
        <source>ruststelsel: x = %1, y = %2, t = %3</source>
        <translation>référentiel au repos&#xa0;: x = %1, y = %2, t = %3</translation>
    </message>
    <message>
        <location filename="../scene/event_readout.cpp" line="37"/>
        <source>bewegend stelsel: x&apos; = %1, y&apos; = %2, t&apos; = %3</source>
        <translation>référentiel en mouvement&#xa0;: x&apos; = %1, y&apos; = %2, t&apos; = %3</translation>
    </message>
    <message>
        <location filename="../scene/event_readout.cpp" line="41"/>
        <source>Δt = %1, Δt&apos; = %2 (de tweede min de eerste)</source>
        <translation>Δt = %1, Δt&apos; = %2 (le second moins le premier)</translation>
    </message>
    <message>
        <location filename="../scene/event_readout.cpp" line="43"/>
        <source>Dezelfde t&apos; en een andere t: gelijktijdig in het bewegende stelsel, niet in het ruststelsel.</source>
        <translation>Même t&apos; et t différent&#xa0;: simultanés dans le référentiel en mouvement, pas dans le référentiel au repos.</translation>
    </message>
    <message>
        <location filename="../scene/event_readout.cpp" line="45"/>
        <source>Dezelfde t en een andere t&apos;: gelijktijdig in het ruststelsel, niet in het bewegende stelsel.</source>
        <translation>Même t et t&apos; différent&#xa0;: simultanés dans le référentiel au repos, pas dans le référentiel en mouvement.</translation>
    </message>
    <message>
        <location filename="../scene/event_readout.cpp" line="47"/>
        <source>Dezelfde t en dezelfde t&apos;: gelijktijdig in beide stelsels.</source>
        <translation>Même t et même t&apos;&#xa0;: simultanés dans les deux référentiels.</translation>
    </message>
    <message>
        <location filename="../scene/event_readout.cpp" line="49"/>
        <source>Een andere t en een andere t&apos;: in geen van beide stelsels gelijktijdig.</source>
        <translation>t différent et t&apos; différent&#xa0;: simultanés dans aucun des deux référentiels.</translation>
    </message>
</context>
<context>
    <name>Figures</name>
    <message>
        <location filename="../scene/figures.cpp" line="26"/>
        <source>v/c = %1</source>
        <translation>v/c = %1</translation>
    </message>
    <message>
        <location filename="../scene/figures.cpp" line="27"/>
        <source>γ = 1/√(1 − (v/c)²) = %1</source>
        <translation>γ = 1/√(1 − (v/c)²) = %1</translation>
    </message>
    <message>
        <location filename="../scene/figures.cpp" line="28"/>
        <source>1/γ = %1</source>
        <translation>1/γ = %1</translation>
    </message>
    <message>
        <location filename="../scene/figures.cpp" line="30"/>
        <source>Tijd van een cyclus: t&apos; van %1 tot %2 (in het ruststelsel t van %3 tot %4)</source>
        <translation>Durée d&apos;un cycle&#xa0;: t&apos; de %1 à %2 (dans le référentiel au repos, t de %3 à %4)</translation>
    </message>
    <message>
        <location filename="../scene/figures.cpp" line="32"/>
        <source>Tijd van een cyclus: t van %1 tot %2</source>
        <translation>Durée d&apos;un cycle&#xa0;: t de %1 à %2</translation>
    </message>
    <message>
        <location filename="../scene/figures.cpp" line="34"/>
        <source>Standpunt: bewegend stelsel x&apos;, y, t&apos;: alle stralen op dezelfde tijd t&apos;, elk even ver op weg</source>
        <translation>Vu du référentiel en mouvement x&apos;, y, t&apos;&#xa0;: tous les rayons au même instant t&apos;, chacun aussi avancé</translation>
    </message>
    <message>
        <location filename="../scene/figures.cpp" line="35"/>
        <source>Standpunt: ruststelsel x, y, t: alle stralen op dezelfde tijd t</source>
        <translation>Vu du référentiel au repos x, y, t&#xa0;: tous les rayons au même instant t</translation>
    </message>
    <message>
        <location filename="../scene/figures.cpp" line="36"/>
        <source>View: 3D = tijdruimte x, y, t: de stralen vormen lichtkegels</source>
        <translation>Vue&#xa0;: 3D = espace-temps x, y, t&#xa0;: les rayons forment des cônes de lumière</translation>
    </message>
    <message>
        <location filename="../scene/figures.cpp" line="37"/>
        <source>View: 2D = ruimte x, y: de stralen vormen lichtfronten</source>
        <translation>Vue&#xa0;: 2D = espace x, y&#xa0;: les rayons forment des fronts lumineux</translation>
    </message>
    <message>
        <location filename="../scene/figures.cpp" line="40"/>
        <source>Tijddilatatie: op de t-as loopt de felcyaan lijn van de witte stip t = 1 tot de stip t = γ = %1, en de blauwe lijn van daar naar t&apos; = 1 op de t&apos;-as: een tik van de bewegende klok duurt in het ruststelsel γ keer zo lang.</source>
        <translation>Dilatation du temps&#xa0;: sur l&apos;axe t, la ligne cyan vif va du point blanc t = 1 au point t = γ = %1, et la ligne bleue de là à t&apos; = 1 sur l&apos;axe t&apos;&#xa0;: un battement de l&apos;horloge en mouvement dure γ fois plus longtemps dans le référentiel au repos.</translation>
    </message>
    <message>
        <location filename="../scene/figures.cpp" line="44"/>
        <source>Lengtecontractie: op de x-as loopt de felcyaan lijn van de stip x = 1/γ = %1 tot de stip x = 1, en de blauwe lijn van daar, de voorkant van de ring, naar x&apos; = 1 op de x&apos;-as: langs de beweging is de bewegende ring 1/γ keer zo lang.</source>
        <translation>Contraction des longueurs&#xa0;: sur l&apos;axe x, la ligne cyan vif va du point x = 1/γ = %1 au point x = 1, et la ligne bleue de là, l&apos;avant de l&apos;anneau, à x&apos; = 1 sur l&apos;axe x&apos;&#xa0;: dans le sens du mouvement, la longueur de l&apos;anneau en mouvement est multipliée par 1/γ.</translation>
    </message>
    <message>
        <location filename="../scene/figures.cpp" line="49"/>
        <source>Tijddilatatie: de cyaan t&apos;-as, de wereldlijn van het midden van de klok, loopt van het uitzenden bij t = %1 tot de terugkeer bij t = %2: een tik van de bewegende klok duurt in het ruststelsel γ keer zo lang (Lorentz aan toont de figuur).</source>
        <translation>Dilatation du temps&#xa0;: l&apos;axe t&apos; cyan, la ligne d&apos;univers du centre de l&apos;horloge, va de l&apos;émission à t = %1 au retour à t = %2&#xa0;: un battement de l&apos;horloge en mouvement dure γ fois plus longtemps dans le référentiel au repos (Lorentz coché montre la figure de Lorentz).</translation>
    </message>
    <message>
        <location filename="../scene/figures.cpp" line="53"/>
        <source>Lengtecontractie: de cyaan lijnen links en rechts van de t&apos;-as zijn de achter- en de voorkant van de ring, bij t = 0 op x = ±1/γ = ±%1: langs de beweging is de bewegende ring 1/γ keer zo lang.</source>
        <translation>Contraction des longueurs&#xa0;: les lignes cyan à gauche et à droite de l&apos;axe t&apos; sont l&apos;arrière et l&apos;avant de l&apos;anneau, à t = 0 en x = ±1/γ = ±%1&#xa0;: dans le sens du mouvement, la longueur de l&apos;anneau en mouvement est multipliée par 1/γ.</translation>
    </message>
    <message>
        <location filename="../scene/figures.cpp" line="58"/>
        <source>Tijddilatatie: de cyaan lijn op de x-as is de weg van het midden van de klok in één tik, van x = %1 tot %2: het licht doet er in het ruststelsel γ keer zo lang over als in het bewegend stelsel.</source>
        <translation>Dilatation du temps&#xa0;: la ligne cyan sur l&apos;axe x est le chemin du centre de l&apos;horloge pendant un battement, de x = %1 à %2&#xa0;: la lumière met γ fois plus de temps à le parcourir dans le référentiel au repos que dans le référentiel en mouvement.</translation>
    </message>
    <message>
        <location filename="../scene/figures.cpp" line="62"/>
        <source>Lengtecontractie: langs de beweging is de bewegende ring 1/γ keer zo lang; de figuur staat in 3D.</source>
        <translation>Contraction des longueurs&#xa0;: dans le sens du mouvement, la longueur de l&apos;anneau en mouvement est multipliée par 1/γ&#x202f;; la figure est en 3D.</translation>
    </message>
    <message>
        <location filename="../scene/figures.cpp" line="64"/>
        <source>De magenta kromme is waar de stralen weerkaatsen (langs x met γ uitgerekt), niet de ring op één ogenblik; de Lorentzfiguren worden alleen in 3D getekend.</source>
        <translation>La courbe magenta montre où les rayons se réfléchissent (étirée d&apos;un facteur γ selon x), et non l&apos;anneau à un instant donné&#x202f;; les figures de Lorentz ne sont tracées qu&apos;en 3D.</translation>
    </message>
    <message>
        <location filename="../scene/figures.cpp" line="69"/>
        <source>x- en t-as van het ruststelsel; y-as van −1 tot 0</source>
        <translation>axes x et t du référentiel au repos&#x202f;; axe y de −1 à 0</translation>
    </message>
    <message>
        <location filename="../scene/figures.cpp" line="70"/>
        <source>x-as van het ruststelsel; y-as van −1 tot 0</source>
        <translation>axe x du référentiel au repos&#x202f;; axe y de −1 à 0</translation>
    </message>
    <message>
        <location filename="../scene/figures.cpp" line="71"/>
        <source>maatstreepjes bij 1 en −1; y-as van 0 tot +1; het midden van de klok</source>
        <translation>graduations à 1 et −1&#x202f;; axe y de 0 à +1&#x202f;; le centre de l&apos;horloge</translation>
    </message>
    <message>
        <location filename="../scene/figures.cpp" line="74"/>
        <source>bewegend stelsel: x&apos;-as, t&apos;-as (wereldlijn van het midden), achter- en voorkant van de ring</source>
        <translation>référentiel en mouvement&#xa0;: axe x&apos;, axe t&apos; (ligne d&apos;univers du centre), arrière et avant de l&apos;anneau</translation>
    </message>
    <message>
        <location filename="../scene/figures.cpp" line="76"/>
        <source>de weg van het midden van de klok</source>
        <translation>le chemin du centre de l&apos;horloge</translation>
    </message>
    <message>
        <location filename="../scene/figures.cpp" line="79"/>
        <source>snijkromme: waar de stralen weerkaatsen op de ring van spiegels; rand van het snijvlak</source>
        <translation>courbe d&apos;intersection&#xa0;: où les rayons se réfléchissent sur l&apos;anneau de miroirs&#x202f;; bord du plan de coupe</translation>
    </message>
    <message>
        <location filename="../scene/figures.cpp" line="80"/>
        <source>waar de stralen weerkaatsen (met γ uitgerekt); rand van het snijvlak</source>
        <translation>où les rayons se réfléchissent (étiré d&apos;un facteur γ)&#x202f;; bord du plan de coupe</translation>
    </message>
    <message>
        <location filename="../scene/figures.cpp" line="81"/>
        <source>rand van het snijvlak bij y = +1</source>
        <translation>bord du plan de coupe en y = +1</translation>
    </message>
    <message>
        <location filename="../scene/figures.cpp" line="82"/>
        <source>de stralen: hun stippen nu</source>
        <translation>les rayons&#xa0;: leurs points à cet instant</translation>
    </message>
    <message>
        <location filename="../scene/figures.cpp" line="82"/>
        <source>de lichtfronten: de stippen nu</source>
        <translation>les fronts lumineux&#xa0;: les points à cet instant</translation>
    </message>
    <message>
        <location filename="../scene/figures.cpp" line="87"/>
        <source>spoor van de stralen (de lichtkegel), cyclus %1 van 4; de vierde wist</source>
        <translation>trace des rayons (le cône de lumière), cycle %1 sur 4&#x202f;; le quatrième l&apos;efface</translation>
    </message>
    <message>
        <location filename="../scene/figures.cpp" line="88"/>
        <source>spoor van de stralen, cyclus %1 van 4; de vierde wist</source>
        <translation>trace des rayons, cycle %1 sur 4&#x202f;; le quatrième l&apos;efface</translation>
    </message>
    <message>
        <location filename="../scene/figures.cpp" line="92"/>
        <source>Lorentz: de lengte 1/γ op de x-as, γ op de t-as en hun stippen</source>
        <translation>Lorentz&#xa0;: la longueur 1/γ sur l&apos;axe x, γ sur l&apos;axe t et leurs points</translation>
    </message>
    <message>
        <location filename="../scene/figures.cpp" line="93"/>
        <source>Lorentz: de voorkant van de ring en de tik t&apos; = 1</source>
        <translation>Lorentz&#xa0;: l&apos;avant de l&apos;anneau et le battement t&apos; = 1</translation>
    </message>
    <message>
        <location filename="../scene/figures.cpp" line="94"/>
        <source>Lorentz: de stippen x = 1 en t = 1, en hun lijnen</source>
        <translation>Lorentz&#xa0;: les points x = 1 et t = 1, et leurs lignes</translation>
    </message>
</context>
<context>
    <name>zeltrav4::EventPicker</name>
    <message>
        <location filename="../scene/event_picker.cpp" line="36"/>
        <source>Gebeurtenissen wissen</source>
        <translation>Effacer les événements</translation>
    </message>
    <message>
        <location filename="../scene/event_picker.cpp" line="102"/>
        <source>gebeurtenis %1</source>
        <translation>événement %1</translation>
    </message>
</context>
<context>
    <name>zeltrav4::EventReadout</name>
    <message>
        <location filename="../scene/event_readout.cpp" line="56"/>
        <source>Gebeurtenissen</source>
        <translation>Événements</translation>
    </message>
    <message>
        <location filename="../scene/event_readout.cpp" line="63"/>
        <source>Een derde klik op het plaatje begint opnieuw; Esc wist de gebeurtenissen.</source>
        <translation>Un troisième clic sur l&apos;image recommence&#x202f;; Échap efface les événements.</translation>
    </message>
</context>
<context>
    <name>zeltrav4::Form2</name>
    <message>
        <location filename="../scene/form2.cpp" line="118"/>
        <source>Zeltrav 2D/3D</source>
        <translation>Zeltrav 2D/3D</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="168"/>
        <location filename="../scene/handlers.cpp" line="33"/>
        <source>v/c : %1</source>
        <translation>v/c&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="170"/>
        <location filename="../scene/handlers.cpp" line="40"/>
        <source>SloDwn : %1</source>
        <translation>Ralenti&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="172"/>
        <location filename="../scene/handlers.cpp" line="46"/>
        <source>arg y : %1</source>
        <translation>arg y&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="174"/>
        <location filename="../scene/handlers.cpp" line="54"/>
        <source>mod y : %1</source>
        <translation>mod y&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="176"/>
        <source>Standpunt</source>
        <translation>Référentiel</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="176"/>
        <source>Ruststelsel</source>
        <translation>Au repos</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="176"/>
        <source>Bew. stelsel</source>
        <translation>Mobile</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="178"/>
        <location filename="../scene/form2.cpp" line="231"/>
        <source>View 3D/2D</source>
        <translation>Vue 3D/2D</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="178"/>
        <location filename="../scene/form2.cpp" line="232"/>
        <source>3D = xyt</source>
        <translation>3D = xyt</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="178"/>
        <location filename="../scene/form2.cpp" line="233"/>
        <source>2D = xy</source>
        <translation>2D = xy</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="180"/>
        <source>&amp;Lorentz</source>
        <translation>&amp;Lorentz</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="182"/>
        <source>&amp;Tracing</source>
        <translation>&amp;Trace</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="185"/>
        <source>&amp;End</source>
        <translation>&amp;Fin</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="186"/>
        <source>&gt;?</source>
        <translation>&gt;?</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="188"/>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="213"/>
        <source>lichtklokken</source>
        <translation>horloges de lumière</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="213"/>
        <source>schermvlak (u,v): standaard u=x, v=t; y-as hierin geprojecteerd</source>
        <translation>plan de l&apos;écran (u,v)&#xa0;: par défaut u=x, v=t&#x202f;; l&apos;axe y projeté dans ce plan</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="214"/>
        <source>x-as van het ruststelsel</source>
        <translation>axe x du référentiel au repos</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="215"/>
        <source>x&apos;-as van het bewegend stelsel</source>
        <translation>axe x&apos; du référentiel en mouvement</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="216"/>
        <source>t-as van het ruststelsel</source>
        <translation>axe t du référentiel au repos</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="217"/>
        <source>t&apos;-as van het bewegend stelsel</source>
        <translation>axe t&apos; du référentiel en mouvement</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="218"/>
        <source>y-as, in beide stelsels dezelfde</source>
        <translation>axe y, le même dans les deux référentiels</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="219"/>
        <source>bediening</source>
        <translation>commandes</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="219"/>
        <source>snelheid, afspeelsnelheid, projectie y-as en vlaggen</source>
        <translation>vitesse, vitesse de lecture, projection de l&apos;axe y et options</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="220"/>
        <source>snelheid bewegend stelsel beta = v/c: -.9 -&gt; +.9</source>
        <translation>vitesse du référentiel en mouvement bêta = v/c&#xa0;: -0,9 -&gt; +0,9</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="221"/>
        <source>afspeelsnelheid SloDwn: ~snelheid lichtstralen</source>
        <translation>vitesse de lecture Ralenti&#xa0;: ~vitesse des rayons lumineux</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="222"/>
        <source>hoek projectie y-as arg y: 0° -&gt; 360°</source>
        <translation>angle de l&apos;axe y projeté arg y&#xa0;: 0° -&gt; 360°</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="223"/>
        <source>grootte projectie y-as mod y: 0.10 -&gt; 1.20</source>
        <translation>longueur de l&apos;axe y projeté mod y&#xa0;: 0,10 -&gt; 1,20</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="224"/>
        <source>snelheid v/c</source>
        <translation>vitesse v/c</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="225"/>
        <source>vertraging</source>
        <translation>ralenti</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="226"/>
        <source>hoek y-as in graden</source>
        <translation>angle de l&apos;axe y en degrés</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="227"/>
        <source>grootte y-as</source>
        <translation>longueur de l&apos;axe y</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="228"/>
        <source>standpunt</source>
        <translation>référentiel</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="228"/>
        <source>ruststelsel/bewegend stelsel (relativiteit gelijktijdigheid)</source>
        <translation>référentiel au repos/référentiel en mouvement (relativité de la simultanéité)</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="229"/>
        <source>ruststelsel</source>
        <translation>au repos (référentiel au repos)</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="229"/>
        <source>standpunt in het ruststelsel x,y,t</source>
        <translation>vu du référentiel au repos x,y,t</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="230"/>
        <source>Bew. stelsel (bewegend stelsel)</source>
        <translation>mobile (référentiel en mouvement)</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="230"/>
        <source>standpunt in het bewegend stelsel x&apos;,y,t&apos;</source>
        <translation>vu du référentiel en mouvement x&apos;,y,t&apos;</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="231"/>
        <source>2D(x,y)/3D(x,t,y)</source>
        <translation>2D(x,y)/3D(x,t,y)</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="232"/>
        <source>tijdruimte x,y,t: lichtkegels</source>
        <translation>espace-temps x,y,t&#xa0;: cônes de lumière</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="233"/>
        <source>ruimte x,y: lichtfronten</source>
        <translation>espace x,y&#xa0;: fronts lumineux</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="234"/>
        <source>Lorentz</source>
        <translation>Lorentz</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="234"/>
        <source>L.-vervormingen tonen</source>
        <translation>montrer les figures de Lorentz&#xa0;: dilatation du temps, contraction des longueurs</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="235"/>
        <source>Tracing</source>
        <translation>Trace</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="235"/>
        <source>spoor lichtstralen trekken (=lichtkegel tonen)</source>
        <translation>tracer les rayons lumineux (=montrer les cônes de lumière)</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="236"/>
        <source>End (einde)</source>
        <translation>Fin</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="236"/>
        <source>het programma beëindigen</source>
        <translation>quitter le programme</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="237"/>
        <source>&gt;? (info)</source>
        <translation>&gt;? (info)</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="237"/>
        <source>het helpvenster openen</source>
        <translation>ouvrir la fenêtre d&apos;aide</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="249"/>
        <source>v/c</source>
        <translation>v/c</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="250"/>
        <source>SloDwn</source>
        <translation>Ralenti</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="251"/>
        <source>arg y</source>
        <translation>arg y</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="252"/>
        <source>mod y</source>
        <translation>mod y</translation>
    </message>
</context>
<context>
    <name>zeltrav4::FormFig</name>
    <message>
        <location filename="../scene/form_fig.cpp" line="69"/>
        <source>Getallen en legenda</source>
        <translation>Valeurs et légende</translation>
    </message>
    <message>
        <location filename="../scene/form_fig.cpp" line="70"/>
        <location filename="../scene/form_fig.cpp" line="79"/>
        <source>getallen en legenda</source>
        <translation>valeurs et légende</translation>
    </message>
    <message>
        <location filename="../scene/form_fig.cpp" line="94"/>
        <source>Legenda</source>
        <translation>Légende</translation>
    </message>
    <message>
        <location filename="../scene/form_fig.cpp" line="143"/>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>zeltrav4::FormHlp</name>
    <message>
        <location filename="../scene/form_hlp.cpp" line="24"/>
        <source>ZeltravHelp</source>
        <translation>Aide de Zeltrav</translation>
    </message>
    <message>
        <location filename="../scene/form_hlp.cpp" line="26"/>
        <source>helptekst</source>
        <translation>texte d&apos;aide</translation>
    </message>
    <message>
        <location filename="../scene/form_hlp.cpp" line="88"/>
        <source>ZELTRAV 2D/3D</source>
        <translation>ZELTRAV 2D/3D</translation>
    </message>
    <message>
        <location filename="../scene/form_hlp.cpp" line="90"/>
        <source>Kijken naar Lichtkegels: &apos;samen&apos; tikkende lichtklokken in twee dimensies x,y .</source>
        <translation>Observer des cônes de lumière&#xa0;: des horloges de lumière qui battent &apos;ensemble&apos;
en deux dimensions x,y.</translation>
    </message>
    <message>
        <location filename="../scene/form_hlp.cpp" line="91"/>
        <source>Afbeelding naar keuze: 2D-ruimte(x,y) en 3D-tijdruimte of Minkowsky-ruimte (x,y,t).</source>
        <translation>Affichage au choix&#xa0;: espace 2D (x,y) ou espace-temps 3D de Minkowski (x,y,t).</translation>
    </message>
    <message>
        <location filename="../scene/form_hlp.cpp" line="92"/>
        <source>Schermvlak (u,v): standaard u=x,v=t; y-as hierin geprojecteerd.</source>
        <translation>Plan de l&apos;écran (u,v)&#xa0;: par défaut u=x,v=t&#x202f;; l&apos;axe y projeté dans ce plan.</translation>
    </message>
    <message>
        <location filename="../scene/form_hlp.cpp" line="93"/>
        <source>Ruststelsel = x,y,t . Bewegend stelsel = x&apos;,y,t&apos; (y&apos;=y).</source>
        <translation>Référentiel au repos = x,y,t. Référentiel en mouvement = x&apos;,y,t&apos; (y&apos;=y).</translation>
    </message>
    <message>
        <location filename="../scene/form_hlp.cpp" line="95"/>
        <source>Effecten van Lorentz :</source>
        <translation>Effets de Lorentz&#xa0;:</translation>
    </message>
    <message>
        <location filename="../scene/form_hlp.cpp" line="96"/>
        <source>Tijddilatatie t&apos;/t (langere kloktijd loodrecht op bewegingsrichting)</source>
        <translation>Dilatation du temps t&apos;/t (battement plus long perpendiculairement au mouvement)</translation>
    </message>
    <message>
        <location filename="../scene/form_hlp.cpp" line="97"/>
        <source>Lengtecontractie x&apos;/x (gelijke kloktijden in alle richtingen: isotropie!)</source>
        <translation>Contraction des longueurs x&apos;/x
(mêmes durées dans toutes les directions&#xa0;: isotropie&#x202f;!)</translation>
    </message>
    <message>
        <location filename="../scene/form_hlp.cpp" line="99"/>
        <source>CONTROLS:</source>
        <translation>COMMANDES&#xa0;:</translation>
    </message>
    <message>
        <location filename="../scene/form_hlp.cpp" line="101"/>
        <source>snelheid bewegend stelsel beta = &apos;v/c&apos;:   -.9 -&gt; +.9</source>
        <translation>vitesse du référentiel en mouvement bêta = &apos;v/c&apos;&#xa0;:   -0,9 -&gt; +0,9</translation>
    </message>
    <message>
        <location filename="../scene/form_hlp.cpp" line="102"/>
        <source>afspeelsnelheid &apos;SloDwn&apos;:   ~&apos;snelheid&apos; lichtstralen</source>
        <translation>vitesse de lecture &apos;Ralenti&apos;&#xa0;:   ~&apos;vitesse&apos; des rayons lumineux</translation>
    </message>
    <message>
        <location filename="../scene/form_hlp.cpp" line="103"/>
        <source>hoek projectie y-as &apos;arg y&apos;:   0° -&gt; 360°</source>
        <translation>angle de l&apos;axe y projeté &apos;arg y&apos;&#xa0;:   0° -&gt; 360°</translation>
    </message>
    <message>
        <location filename="../scene/form_hlp.cpp" line="104"/>
        <source>grootte projectie y-as &apos;mod y&apos;:   0.10 -&gt; 1.20</source>
        <translation>longueur de l&apos;axe y projeté &apos;mod y&apos;&#xa0;:   0,10 -&gt; 1,20</translation>
    </message>
    <message>
        <location filename="../scene/form_hlp.cpp" line="105"/>
        <source>toggel View:   2D(x,y)/3D(x,t,y)</source>
        <translation>bascule Vue&#xa0;:   2D(x,y)/3D(x,t,y)</translation>
    </message>
    <message>
        <location filename="../scene/form_hlp.cpp" line="106"/>
        <source>toggel Standpunt:   ruststelsel/bewegend stelsel (relativiteit gelijktijdigheid)</source>
        <translation>bascule Référentiel&#xa0;:   au repos/en mouvement (relativité de la simultanéité)</translation>
    </message>
    <message>
        <location filename="../scene/form_hlp.cpp" line="107"/>
        <source>vlag Lorentz:   L.-vervormingen tonen On/Off</source>
        <translation>option Lorentz&#xa0;:   montrer les figures de Lorentz oui/non</translation>
    </message>
    <message>
        <location filename="../scene/form_hlp.cpp" line="108"/>
        <source>vlag Tracing:   spoor lichtstralen trekken (=lichtkegel tonen) On/Off</source>
        <translation>option Trace&#xa0;:   tracer les rayons lumineux (=montrer les cônes de lumière)
                 oui/non</translation>
    </message>
    <message>
        <location filename="../scene/form_hlp.cpp" line="110"/>
        <source>TIP: maak het x,y-vlak tot schermvlak u,v en zie de lichtklokken</source>
        <translation>ASTUCE&#xa0;: faites du plan x,y le plan de l&apos;écran u,v et regardez les horloges</translation>
    </message>
    <message>
        <location filename="../scene/form_hlp.cpp" line="111"/>
        <source>&apos;ruimtelijk&apos; aan het werk -&gt; View 2D; arg y=270°; mod y=1.00</source>
        <translation>de lumière à l&apos;œuvre &apos;dans l&apos;espace&apos; -&gt; Vue 2D&#x202f;; arg y=270°&#x202f;; mod y=1,00</translation>
    </message>
    <message>
        <location filename="../scene/form_hlp.cpp" line="113"/>
        <source>TIP: eens aangeklikt, kunnen de scrollcontrols bediend worden met</source>
        <translation>ASTUCE&#xa0;: une fois cliquées, les barres de défilement se commandent avec</translation>
    </message>
    <message>
        <location filename="../scene/form_hlp.cpp" line="114"/>
        <source>pijltjestoetsen en page up/down toetsen</source>
        <translation>les touches fléchées et les touches Page préc./Page suiv.</translation>
    </message>
</context>
<context>
    <name>zeltrav4::KeyboardAccess</name>
    <message>
        <location filename="../scene/keyboard_access.cpp" line="22"/>
        <source>Toetsen…</source>
        <translation>Touches…</translation>
    </message>
    <message>
        <location filename="../scene/keyboard_access.cpp" line="59"/>
        <source>deze lijst van toetsen</source>
        <translation>cette liste des touches</translation>
    </message>
    <message>
        <location filename="../scene/keyboard_access.cpp" line="60"/>
        <source>getallen en legenda</source>
        <translation>valeurs et légende</translation>
    </message>
    <message>
        <location filename="../scene/keyboard_access.cpp" line="61"/>
        <source>twee lichtklokken</source>
        <translation>deux horloges de lumière</translation>
    </message>
    <message>
        <location filename="../scene/keyboard_access.cpp" line="62"/>
        <source>pauzeren en hervatten</source>
        <translation>pause et reprise</translation>
    </message>
    <message>
        <location filename="../scene/keyboard_access.cpp" line="63"/>
        <source>één stap, gepauzeerd</source>
        <translation>pas à pas, en pause</translation>
    </message>
    <message>
        <location filename="../scene/keyboard_access.cpp" line="64"/>
        <source>de afbeelding opslaan (PNG)</source>
        <translation>enregistrer l&apos;image (PNG)</translation>
    </message>
    <message>
        <location filename="../scene/keyboard_access.cpp" line="65"/>
        <source>de volgende cyclus opnemen (GIF)</source>
        <translation>enregistrer le cycle suivant (GIF)</translation>
    </message>
</context>
<context>
    <name>zeltrav4::KeysWindow</name>
    <message>
        <location filename="../scene/keys_window.cpp" line="23"/>
        <source>Toetsen</source>
        <translation>Touches</translation>
    </message>
    <message>
        <location filename="../scene/keys_window.cpp" line="44"/>
        <source>In elk venster van het programma</source>
        <translation>Dans chaque fenêtre du programme</translation>
    </message>
    <message>
        <location filename="../scene/keys_window.cpp" line="47"/>
        <source>In het hoofdvenster</source>
        <translation>Dans la fenêtre principale</translation>
    </message>
    <message>
        <location filename="../scene/keys_window.cpp" line="49"/>
        <source>naar het volgende of het vorige bedieningselement; na &gt;? de afbeelding</source>
        <translation>vers la commande suivante ou précédente&#x202f;; après &gt;?, l&apos;image</translation>
    </message>
    <message>
        <location filename="../scene/keys_window.cpp" line="50"/>
        <source>schuifbalk (v/c, SloDwn, arg y, mod y): een stap terug of verder</source>
        <translation>barre de défilement (v/c, Ralenti, arg y, mod y)&#xa0;: un pas en arrière ou en avant</translation>
    </message>
    <message>
        <location filename="../scene/keys_window.cpp" line="51"/>
        <source>schuifbalk: een grote stap terug of verder</source>
        <translation>barre de défilement&#xa0;: un grand pas en arrière ou en avant</translation>
    </message>
    <message>
        <location filename="../scene/keys_window.cpp" line="52"/>
        <source>schuifbalk: naar het begin of het eind</source>
        <translation>barre de défilement&#xa0;: au début ou à la fin</translation>
    </message>
    <message>
        <location filename="../scene/keys_window.cpp" line="53"/>
        <source>Standpunt, View 3D/2D: de andere keuze</source>
        <translation>Référentiel, Vue 3D/2D&#xa0;: l&apos;autre choix</translation>
    </message>
    <message>
        <location filename="../scene/keys_window.cpp" line="54"/>
        <source>Lorentz, Tracing: aan of uit; End, &gt;?: indrukken</source>
        <translation>Lorentz, Trace&#xa0;: activer ou désactiver&#x202f;; Fin, &gt;?&#xa0;: appuyer</translation>
    </message>
    <message>
        <location filename="../scene/keys_window.cpp" line="55"/>
        <source>End, &gt;?: indrukken</source>
        <translation>Fin, &gt;?&#xa0;: appuyer</translation>
    </message>
    <message>
        <location filename="../scene/keys_window.cpp" line="56"/>
        <source>Lorentz, Tracing: aan of uit</source>
        <translation>Lorentz, Trace&#xa0;: activer ou désactiver</translation>
    </message>
    <message>
        <location filename="../scene/keys_window.cpp" line="57"/>
        <source>End: het programma beëindigen</source>
        <translation>Fin&#xa0;: quitter le programme</translation>
    </message>
    <message>
        <location filename="../scene/keys_window.cpp" line="59"/>
        <source>op de afbeelding: haar menu, met alles hierboven; Esc sluit het</source>
        <translation>sur l&apos;image&#xa0;: son menu, avec tout ce qui précède&#x202f;; Échap le ferme</translation>
    </message>
    <message>
        <location filename="../scene/keys_window.cpp" line="60"/>
        <source>een venster sluiten (de toets van de vensterbeheerder)</source>
        <translation>fermer une fenêtre (la touche du gestionnaire de fenêtres)</translation>
    </message>
</context>
<context>
    <name>zeltrav4::Looks</name>
    <message>
        <location filename="../scene/looks.cpp" line="37"/>
        <source>Kleuren</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <location filename="../scene/looks.cpp" line="40"/>
        <source>Standaard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <location filename="../scene/looks.cpp" line="40"/>
        <source>Projector: op zwart</source>
        <translation>Projecteur&#xa0;: sur noir</translation>
    </message>
    <message>
        <location filename="../scene/looks.cpp" line="40"/>
        <source>Papier: op wit</source>
        <translation>Papier&#xa0;: sur blanc</translation>
    </message>
    <message>
        <location filename="../scene/looks.cpp" line="54"/>
        <source>Groot: voor een projector</source>
        <translation>Grand texte&#xa0;: pour le projecteur</translation>
    </message>
</context>
<context>
    <name>zeltrav4::MomentBar</name>
    <message>
        <location filename="../scene/moment_bar.cpp" line="40"/>
        <source>Uitzenden</source>
        <translation>Émission</translation>
    </message>
    <message>
        <location filename="../scene/moment_bar.cpp" line="41"/>
        <source>Tijd nul</source>
        <translation>Temps zéro</translation>
    </message>
    <message>
        <location filename="../scene/moment_bar.cpp" line="42"/>
        <source>Eerste weerkaatsing</source>
        <translation>Première réflexion</translation>
    </message>
    <message>
        <location filename="../scene/moment_bar.cpp" line="43"/>
        <source>Laatste weerkaatsing</source>
        <translation>Dernière réflexion</translation>
    </message>
    <message>
        <location filename="../scene/moment_bar.cpp" line="44"/>
        <source>Terug in het midden</source>
        <translation>Retour au centre</translation>
    </message>
    <message>
        <location filename="../scene/moment_bar.cpp" line="51"/>
        <source>moment in beeld</source>
        <translation>instant à l&apos;écran</translation>
    </message>
    <message>
        <location filename="../scene/moment_bar.cpp" line="58"/>
        <source>stap in de cyclus</source>
        <translation>pas dans le cycle</translation>
    </message>
    <message>
        <location filename="../scene/moment_bar.cpp" line="59"/>
        <source>Pauzeert en toont de stap; losgelaten blijft het beeld daar staan</source>
        <translation>Met en pause et montre le pas&#x202f;; une fois relâché, l&apos;image reste là</translation>
    </message>
    <message>
        <location filename="../scene/moment_bar.cpp" line="114"/>
        <source>Moment in beeld: %1, stap %2 van %3</source>
        <translation>Instant à l&apos;écran&#xa0;: %1, pas %2 sur %3</translation>
    </message>
    <message>
        <location filename="../scene/moment_bar.cpp" line="115"/>
        <source>Moment in beeld: %1</source>
        <translation>Instant à l&apos;écran&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>zeltrav4::PictureCaption</name>
    <message>
        <location filename="../scene/picture_caption.cpp" line="18"/>
        <source>%1 (v/c = %2)</source>
        <translation>%1 (v/c = %2)</translation>
    </message>
</context>
<context>
    <name>zeltrav4::PictureExport</name>
    <message>
        <location filename="../scene/picture_export.cpp" line="28"/>
        <source>Afbeelding opslaan</source>
        <translation>Enregistrer l&apos;image</translation>
    </message>
    <message>
        <location filename="../scene/picture_export.cpp" line="29"/>
        <source>Cyclus opnemen</source>
        <translation>Enregistrer un cycle</translation>
    </message>
    <message>
        <location filename="../scene/picture_export.cpp" line="31"/>
        <source>%1 is niet opgeslagen: %2.</source>
        <translation>%1 n&apos;a pas été enregistré&#xa0;: %2.</translation>
    </message>
    <message>
        <location filename="../scene/picture_export.cpp" line="71"/>
        <source>Afbeelding opslaan…</source>
        <translation>Enregistrer l&apos;image…</translation>
    </message>
    <message>
        <location filename="../scene/picture_export.cpp" line="73"/>
        <location filename="../scene/picture_export.cpp" line="214"/>
        <source>Cyclus opnemen…</source>
        <translation>Enregistrer un cycle…</translation>
    </message>
    <message>
        <location filename="../scene/picture_export.cpp" line="75"/>
        <source>Tijd in het bijschrift</source>
        <translation>Temps sous l&apos;image</translation>
    </message>
    <message>
        <location filename="../scene/picture_export.cpp" line="77"/>
        <source>Getallen en legenda…</source>
        <translation>Valeurs et légende…</translation>
    </message>
    <message>
        <location filename="../scene/picture_export.cpp" line="81"/>
        <source>Eén stap</source>
        <translation>Pas à pas</translation>
    </message>
    <message>
        <location filename="../scene/picture_export.cpp" line="100"/>
        <location filename="../scene/picture_export.cpp" line="261"/>
        <source>De cyclus werd onderbroken; er is niets opgeslagen.</source>
        <translation>Le cycle a été interrompu&#x202f;; rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <location filename="../scene/picture_export.cpp" line="115"/>
        <source>-bew</source>
        <comment>file name: seen from the moving frame</comment>
        <translation>-mobile</translation>
    </message>
    <message>
        <location filename="../scene/picture_export.cpp" line="122"/>
        <source>Hervatten</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <location filename="../scene/picture_export.cpp" line="122"/>
        <source>Pauzeren</source>
        <translation>Pause</translation>
    </message>
    <message>
        <location filename="../scene/picture_export.cpp" line="181"/>
        <source>PNG-afbeelding (*.png)</source>
        <translation>Image PNG (*.png)</translation>
    </message>
    <message>
        <location filename="../scene/picture_export.cpp" line="202"/>
        <source>GIF-animatie (*.gif)</source>
        <translation>Animation GIF (*.gif)</translation>
    </message>
    <message>
        <location filename="../scene/picture_export.cpp" line="214"/>
        <source>Annuleren</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>zeltrav4::StartSettings</name>
    <message>
        <location filename="../app/main.cpp" line="28"/>
        <source>Start settings, each set on its control before the first cycle:
</source>
        <translation>Start settings, each set on its control before the first cycle:
</translation>
    </message>
    <message>
        <location filename="../app/start_settings.cpp" line="44"/>
        <source>v/c</source>
        <translation>v/c</translation>
    </message>
    <message>
        <location filename="../app/start_settings.cpp" line="45"/>
        <source>the play slowness</source>
        <translation>the play slowness</translation>
    </message>
    <message>
        <location filename="../app/start_settings.cpp" line="46"/>
        <source>arg y</source>
        <translation>arg y</translation>
    </message>
    <message>
        <location filename="../app/start_settings.cpp" line="47"/>
        <source>mod y</source>
        <translation>mod y</translation>
    </message>
    <message>
        <location filename="../app/start_settings.cpp" line="51"/>
        <source>Standpunt</source>
        <translation>Standpunt</translation>
    </message>
    <message>
        <location filename="../app/start_settings.cpp" line="53"/>
        <source>the view</source>
        <translation>the view</translation>
    </message>
    <message>
        <location filename="../app/start_settings.cpp" line="55"/>
        <source>Lorentz</source>
        <translation>Lorentz</translation>
    </message>
    <message>
        <location filename="../app/start_settings.cpp" line="57"/>
        <source>Tracing</source>
        <translation>Tracing</translation>
    </message>
    <message>
        <location filename="../app/start_settings.cpp" line="72"/>
        <source>the palette</source>
        <translation>the palette</translation>
    </message>
    <message>
        <location filename="../app/start_settings.cpp" line="74"/>
        <source>the large program, for a projector</source>
        <translation>the large program, for a projector</translation>
    </message>
    <message>
        <location filename="../app/start_settings.cpp" line="83"/>
        <location filename="../app/start_settings.cpp" line="122"/>
        <source>%1 or %2</source>
        <translation>%1 or %2</translation>
    </message>
    <message>
        <location filename="../app/start_settings.cpp" line="112"/>
        <source>%1 to %2</source>
        <translation>%1 to %2</translation>
    </message>
    <message>
        <location filename="../app/start_settings.cpp" line="114"/>
        <source>%1 in steps of %2</source>
        <translation>%1 in steps of %2</translation>
    </message>
    <message>
        <location filename="../app/start_settings.cpp" line="118"/>
        <source>%1, a factor 1.5 apart</source>
        <translation>%1, a factor 1.5 apart</translation>
    </message>
    <message>
        <location filename="../app/start_settings.cpp" line="138"/>
        <source>t&apos; from -%1 to %1 seen from the moving frame, to 2 decimals</source>
        <translation>t&apos; from -%1 to %1 seen from the moving frame, to 2 decimals</translation>
    </message>
    <message>
        <location filename="../app/start_settings.cpp" line="139"/>
        <source>t from -%1 to %1 at v/c %2, to 2 decimals</source>
        <translation>t from -%1 to %1 at v/c %2, to 2 decimals</translation>
    </message>
    <message>
        <location filename="../app/start_settings.cpp" line="168"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location filename="../app/start_settings.cpp" line="181"/>
        <location filename="../app/start_settings.cpp" line="226"/>
        <source>the moment, paused there</source>
        <translation>the moment, paused there</translation>
    </message>
    <message>
        <location filename="../app/start_settings.cpp" line="182"/>
        <source>t, or t&apos; from the moving frame</source>
        <translation>t, or t&apos; from the moving frame</translation>
    </message>
    <message>
        <location filename="../app/start_settings.cpp" line="189"/>
        <location filename="../app/start_settings.cpp" line="226"/>
        <source>%1 takes %2</source>
        <translation>%1 takes %2</translation>
    </message>
</context>
<context>
    <name>zeltrav4::TwoClocksWindow</name>
    <message>
        <location filename="../scene/two_clocks_window.cpp" line="135"/>
        <location filename="../scene/two_clocks_window.cpp" line="292"/>
        <source>Twee lichtklokken</source>
        <translation>Deux horloges de lumière</translation>
    </message>
    <message>
        <location filename="../scene/two_clocks_window.cpp" line="137"/>
        <source>de twee lichtklokken</source>
        <translation>les deux horloges de lumière</translation>
    </message>
    <message>
        <location filename="../scene/two_clocks_window.cpp" line="138"/>
        <source>links de klok in rust, rechts de bewegende klok; hun tikken en tijden eronder</source>
        <translation>à gauche l&apos;horloge au repos, à droite l&apos;horloge en mouvement&#x202f;; leurs battements et leurs temps en dessous</translation>
    </message>
    <message>
        <location filename="../scene/two_clocks_window.cpp" line="150"/>
        <source>Opnieuw</source>
        <translation>Recommencer</translation>
    </message>
    <message>
        <location filename="../scene/two_clocks_window.cpp" line="216"/>
        <source>In rust
tikken: %1
t = %2</source>
        <translation>Au repos
battements&#xa0;: %1
t = %2</translation>
    </message>
    <message>
        <location filename="../scene/two_clocks_window.cpp" line="217"/>
        <source>Bewegend, v/c = %1
tikken: %2
t&apos; = t/γ = %3</source>
        <translation>En mouvement, v/c = %1
battements&#xa0;: %2
t&apos; = t/γ = %3</translation>
    </message>
    <message>
        <location filename="../scene/two_clocks_window.cpp" line="222"/>
        <source>wit: de klok in rust, felcyaan: de bewegende klok, geel: de lichtpuls, olijfgroen: zijn weg; tijd in L/c (L: de armlengte), γ = %1</source>
        <translation>blanc&#xa0;: l&apos;horloge au repos, cyan vif&#xa0;: l&apos;horloge en mouvement, jaune&#xa0;: l&apos;impulsion lumineuse, vert olive&#xa0;: son chemin&#x202f;; temps en L/c (L&#xa0;: la longueur du bras), γ = %1</translation>
    </message>
</context>
<context>
    <name>zeltrav4::WholeFile</name>
    <message>
        <location filename="../platform/whole_file.cpp" line="19"/>
        <source>toegang geweigerd</source>
        <translation>Permission non accordée</translation>
    </message>
    <message>
        <location filename="../platform/whole_file.cpp" line="20"/>
        <source>actie is niet toegestaan</source>
        <translation>Opération non permise</translation>
    </message>
    <message>
        <location filename="../platform/whole_file.cpp" line="21"/>
        <source>bestand of map bestaat niet</source>
        <translation>Aucun fichier ou dossier de ce nom</translation>
    </message>
    <message>
        <location filename="../platform/whole_file.cpp" line="22"/>
        <source>geen ruimte meer over op apparaat</source>
        <translation>Aucun espace disponible sur le périphérique</translation>
    </message>
    <message>
        <location filename="../platform/whole_file.cpp" line="23"/>
        <source>bestandssysteem is alleen-lezen</source>
        <translation>Système de fichiers accessible en lecture seulement</translation>
    </message>
    <message>
        <location filename="../platform/whole_file.cpp" line="24"/>
        <source>bestand bestaat al</source>
        <translation>Le fichier existe</translation>
    </message>
    <message>
        <location filename="../platform/whole_file.cpp" line="25"/>
        <source>is een map</source>
        <translation>Est un dossier</translation>
    </message>
    <message>
        <location filename="../platform/whole_file.cpp" line="26"/>
        <source>is geen map</source>
        <translation>N&apos;est pas un dossier</translation>
    </message>
    <message>
        <location filename="../platform/whole_file.cpp" line="27"/>
        <source>te veel niveaus van symbolische koppelingen</source>
        <translation>Trop de niveaux de liens symboliques</translation>
    </message>
    <message>
        <location filename="../platform/whole_file.cpp" line="28"/>
        <source>bestand is te groot</source>
        <translation>Fichier trop volumineux</translation>
    </message>
    <message>
        <location filename="../platform/whole_file.cpp" line="29"/>
        <source>schijfquotum is overschreden</source>
        <translation>Quota de disque dépassé</translation>
    </message>
    <message>
        <location filename="../platform/whole_file.cpp" line="30"/>
        <source>bestandsnaam is te lang</source>
        <translation>Nom de fichier trop long</translation>
    </message>
    <message>
        <location filename="../platform/whole_file.cpp" line="31"/>
        <source>invoer-/uitvoerfout</source>
        <translation>Erreur d&apos;entrée/sortie</translation>
    </message>
    <message>
        <location filename="../platform/whole_file.cpp" line="32"/>
        <source>te veel open bestanden</source>
        <translation>Trop de fichiers ouverts</translation>
    </message>
    <message>
        <location filename="../platform/whole_file.cpp" line="33"/>
        <source>tekstbestand is in gebruik</source>
        <translation>Fichier texte occupé</translation>
    </message>
    <message>
        <location filename="../platform/whole_file.cpp" line="43"/>
        <source>het is geen gewoon bestand</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <location filename="../platform/whole_file.cpp" line="44"/>
        <source>het is een symbolische koppeling van een andere gebruiker</source>
        <translation>c&apos;est un lien symbolique d&apos;un autre utilisateur</translation>
    </message>
    <message>
        <location filename="../platform/whole_file.cpp" line="45"/>
        <source>het is een symbolische koppeling naar een bestand dat er niet is</source>
        <translation>c&apos;est un lien symbolique vers un fichier qui n&apos;existe pas</translation>
    </message>
    <message>
        <location filename="../platform/whole_file.cpp" line="46"/>
        <source>het is een symbolische koppeling naar een map</source>
        <translation>c&apos;est un lien symbolique vers un dossier</translation>
    </message>
    <message>
        <location filename="../platform/whole_file.cpp" line="47"/>
        <source>het is een symbolische koppeling naar iets anders dan een gewoon bestand</source>
        <translation>c&apos;est un lien symbolique vers autre chose qu&apos;un fichier ordinaire</translation>
    </message>
    <message>
        <location filename="../platform/whole_file.cpp" line="48"/>
        <source>het pad loopt via een symbolische koppeling van een andere gebruiker in een map die voor iedereen open staat</source>
        <translation>le chemin passe par un lien symbolique d&apos;un autre utilisateur dans un dossier ouvert à tous</translation>
    </message>
</context>
</TS>
