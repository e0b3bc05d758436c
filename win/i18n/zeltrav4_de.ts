<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="nl">
<context>
    <name>ColourNames</name>
    <message>
        <location filename="../scene/colour_names.cpp" line="15"/>
        <source>zwart</source>
        <translation>schwarz</translation>
    </message>
    <message>
        <location filename="../scene/colour_names.cpp" line="15"/>
        <source>donkerblauw</source>
        <translation>dunkelblau</translation>
    </message>
    <message>
        <location filename="../scene/colour_names.cpp" line="15"/>
        <source>groen</source>
        <translation>grün</translation>
    </message>
    <message>
        <location filename="../scene/colour_names.cpp" line="15"/>
        <source>cyaan</source>
        <translation>cyan</translation>
    </message>
    <message>
        <location filename="../scene/colour_names.cpp" line="16"/>
        <source>donkerrood</source>
        <translation>dunkelrot</translation>
    </message>
    <message>
        <location filename="../scene/colour_names.cpp" line="16"/>
        <source>magenta</source>
        <translation>magenta</translation>
    </message>
    <message>
        <location filename="../scene/colour_names.cpp" line="16"/>
        <source>olijfgroen</source>
        <translation>olivgrün</translation>
    </message>
    <message>
        <location filename="../scene/colour_names.cpp" line="16"/>
        <source>lichtgrijs</source>
        <translation>hellgrau</translation>
    </message>
    <message>
        <location filename="../scene/colour_names.cpp" line="17"/>
        <source>donkergrijs</source>
        <translation>dunkelgrau</translation>
    </message>
    <message>
        <location filename="../scene/colour_names.cpp" line="17"/>
        <source>blauw</source>
        <translation>blau</translation>
    </message>
    <message>
        <location filename="../scene/colour_names.cpp" line="17"/>
        <source>felgroen</source>
        <translation>hellgrün</translation>
    </message>
    <message>
        <location filename="../scene/colour_names.cpp" line="17"/>
        <source>felcyaan</source>
        <translation>hellcyan</translation>
    </message>
    <message>
        <location filename="../scene/colour_names.cpp" line="18"/>
        <source>rood</source>
        <translation>rot</translation>
    </message>
    <message>
        <location filename="../scene/colour_names.cpp" line="18"/>
        <source>felmagenta</source>
        <translation>hellmagenta</translation>
    </message>
    <message>
        <location filename="../scene/colour_names.cpp" line="18"/>
        <source>geel</source>
        <translation>gelb</translation>
    </message>
    <message>
        <location filename="../scene/colour_names.cpp" line="18"/>
        <source>wit</source>
        <translation>weiß</translation>
    </message>
</context>
<context>
    <name>EventTexts</name>
    <message>
        <location filename="../scene/event_readout.cpp" line="17"/>
        <source>het uitzenden in het midden</source>
        <translation>das Aussenden in der Mitte</translation>
    </message>
    <message>
        <location filename="../scene/event_readout.cpp" line="18"/>
        <source>de terugkeer in het midden</source>
        <translation>die Rückkehr in die Mitte</translation>
    </message>
    <message>
        <location filename="../scene/event_readout.cpp" line="19"/>
        <source>de reflectie van straal %1 (%2°)</source>
        <translation>die Reflexion von Strahl %1 (%2°)</translation>
    </message>
    <message>
        <location filename="../scene/event_readout.cpp" line="20"/>
        <source>een stip van het lichtfront, straal %1 (%2°)</source>
        <translation>ein Punkt der Lichtfront, Strahl %1 (%2°)</translation>
    </message>
    <message>
        <location filename="../scene/event_readout.cpp" line="35"/>
        <source>Gebeurtenis %1 (%2): %3</source>
        <translation>Ereignis %1 (%2): %3</translation>
    </message>
    <message>
        <location filename="../scene/event_readout.cpp" line="36"/>
        <source>ruststelsel: x = %1, y = %2, t = %3</source>
        <translation>Ruhesystem: x = %1, y = %2, t = %3</translation>
    </message>
    <message>
        <location filename="../scene/event_readout.cpp" line="37"/>
        <source>bewegend stelsel: x&apos; = %1, y&apos; = %2, t&apos; = %3</source>
        <translation>bewegtes System: x&apos; = %1, y&apos; = %2, t&apos; = %3</translation>
    </message>
    <message>
        <location filename="../scene/event_readout.cpp" line="41"/>
        <source>Δt = %1, Δt&apos; = %2 (de tweede min de eerste)</source>
        <translation>Δt = %1, Δt&apos; = %2 (das zweite minus das erste)</translation>
    </message>
    <message>
        <location filename="../scene/event_readout.cpp" line="43"/>
        <source>Dezelfde t&apos; en een andere t: gelijktijdig in het bewegende stelsel, niet in het ruststelsel.</source>
        <translation>Gleiches t&apos; und anderes t: gleichzeitig im bewegten System, nicht im Ruhesystem.</translation>
    </message>
    <message>
        <location filename="../scene/event_readout.cpp" line="45"/>
        <source>Dezelfde t en een andere t&apos;: gelijktijdig in het ruststelsel, niet in het bewegende stelsel.</source>
        <translation>Gleiches t und anderes t&apos;: gleichzeitig im Ruhesystem, nicht im bewegten System.</translation>
    </message>
    <message>
        <location filename="../scene/event_readout.cpp" line="47"/>
        <source>Dezelfde t en dezelfde t&apos;: gelijktijdig in beide stelsels.</source>
        <translation>Gleiches t und gleiches t&apos;: gleichzeitig in beiden Systemen.</translation>
    </message>
    <message>
        <location filename="../scene/event_readout.cpp" line="49"/>
        <source>Een andere t en een andere t&apos;: in geen van beide stelsels gelijktijdig.</source>
        <translation>Anderes t und anderes t&apos;: in keinem der beiden Systeme gleichzeitig.</translation>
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
        <translation>Dauer eines Zyklus: t&apos; von %1 bis %2 (im Ruhesystem t von %3 bis %4)</translation>
    </message>
    <message>
        <location filename="../scene/figures.cpp" line="32"/>
        <source>Tijd van een cyclus: t van %1 tot %2</source>
        <translation>Dauer eines Zyklus: t von %1 bis %2</translation>
    </message>
    <message>
        <location filename="../scene/figures.cpp" line="34"/>
        <source>Standpunt: bewegend stelsel x&apos;, y, t&apos;: alle stralen op dezelfde tijd t&apos;, elk even ver op weg</source>
        <translation>Bezugssystem: bewegtes System x&apos;, y, t&apos;: alle Strahlen zur selben Zeit t&apos;, jeder gleich weit unterwegs</translation>
    </message>
    <message>
        <location filename="../scene/figures.cpp" line="35"/>
        <source>Standpunt: ruststelsel x, y, t: alle stralen op dezelfde tijd t</source>
        <translation>Bezugssystem: Ruhesystem x, y, t: alle Strahlen zur selben Zeit t</translation>
    </message>
    <message>
        <location filename="../scene/figures.cpp" line="36"/>
        <source>View: 3D = tijdruimte x, y, t: de stralen vormen lichtkegels</source>
        <translation>Ansicht: 3D = Raumzeit x, y, t: die Strahlen bilden Lichtkegel</translation>
    </message>
    <message>
        <location filename="../scene/figures.cpp" line="37"/>
        <source>View: 2D = ruimte x, y: de stralen vormen lichtfronten</source>
        <translation>Ansicht: 2D = Raum x, y: die Strahlen bilden Lichtfronten</translation>
    </message>
    <message>
        <location filename="../scene/figures.cpp" line="40"/>
        <source>Tijddilatatie: op de t-as loopt de felcyaan lijn van de witte stip t = 1 tot de stip t = γ = %1, en de blauwe lijn van daar naar t&apos; = 1 op de t&apos;-as: een tik van de bewegende klok duurt in het ruststelsel γ keer zo lang.</source>
        <translation>Zeitdilatation: Auf der t-Achse verläuft die hellcyane Linie vom weißen Punkt t = 1 bis zum Punkt t = γ = %1 und die blaue Linie von dort bis t&apos; = 1 auf der t&apos;-Achse: Ein Tick der bewegten Uhr dauert im Ruhesystem γ-mal so lang.</translation>
    </message>
    <message>
        <location filename="../scene/figures.cpp" line="44"/>
        <source>Lengtecontractie: op de x-as loopt de felcyaan lijn van de stip x = 1/γ = %1 tot de stip x = 1, en de blauwe lijn van daar, de voorkant van de ring, naar x&apos; = 1 op de x&apos;-as: langs de beweging is de bewegende ring 1/γ keer zo lang.</source>
        <translation>Längenkontraktion: Auf der x-Achse verläuft die hellcyane Linie vom Punkt x = 1/γ = %1 bis zum Punkt x = 1 und die blaue Linie von dort, der Vorderseite des Rings, bis x&apos; = 1 auf der x&apos;-Achse: In Bewegungsrichtung ist der bewegte Ring auf das 1/γ-Fache verkürzt.</translation>
    </message>
    <message>
        <location filename="../scene/figures.cpp" line="49"/>
        <source>Tijddilatatie: de cyaan t&apos;-as, de wereldlijn van het midden van de klok, loopt van het uitzenden bij t = %1 tot de terugkeer bij t = %2: een tik van de bewegende klok duurt in het ruststelsel γ keer zo lang (Lorentz aan toont de figuur).</source>
        <translation>Zeitdilatation: Die cyane t&apos;-Achse, die Weltlinie der Uhrmitte, verläuft vom Aussenden bei t = %1 bis zur Rückkehr bei t = %2: Ein Tick der bewegten Uhr dauert im Ruhesystem γ-mal so lang (mit Lorentz eingeschaltet erscheint die Lorentzfigur).</translation>
    </message>
    <message>
        <location filename="../scene/figures.cpp" line="53"/>
        <source>Lengtecontractie: de cyaan lijnen links en rechts van de t&apos;-as zijn de achter- en de voorkant van de ring, bij t = 0 op x = ±1/γ = ±%1: langs de beweging is de bewegende ring 1/γ keer zo lang.</source>
        <translation>Längenkontraktion: Die cyanen Linien links und rechts der t&apos;-Achse sind die Rück- und die Vorderseite des Rings, zur Zeit t = 0 bei x = ±1/γ = ±%1: In Bewegungsrichtung ist der bewegte Ring auf das 1/γ-Fache verkürzt.</translation>
    </message>
    <message>
        <location filename="../scene/figures.cpp" line="58"/>
        <source>Tijddilatatie: de cyaan lijn op de x-as is de weg van het midden van de klok in één tik, van x = %1 tot %2: het licht doet er in het ruststelsel γ keer zo lang over als in het bewegend stelsel.</source>
        <translation>Zeitdilatation: Die cyane Linie auf der x-Achse ist der Weg der Uhrmitte während eines Ticks, von x = %1 bis %2: Das Licht braucht dafür im Ruhesystem γ-mal so lang wie im bewegten System.</translation>
    </message>
    <message>
        <location filename="../scene/figures.cpp" line="62"/>
        <source>Lengtecontractie: langs de beweging is de bewegende ring 1/γ keer zo lang; de figuur staat in 3D.</source>
        <translation>Längenkontraktion: In Bewegungsrichtung ist der bewegte Ring auf das 1/γ-Fache verkürzt; die Figur erscheint in 3D.</translation>
    </message>
    <message>
        <location filename="../scene/figures.cpp" line="64"/>
        <source>De magenta kromme is waar de stralen weerkaatsen (langs x met γ uitgerekt), niet de ring op één ogenblik; de Lorentzfiguren worden alleen in 3D getekend.</source>
        <translation>Die magentafarbene Kurve zeigt, wo die Strahlen reflektiert werden (in x-Richtung um den Faktor γ gestreckt), nicht den Ring zu einem Zeitpunkt; die Lorentzfiguren werden nur in 3D gezeichnet.</translation>
    </message>
    <message>
        <location filename="../scene/figures.cpp" line="69"/>
        <source>x- en t-as van het ruststelsel; y-as van −1 tot 0</source>
        <translation>x- und t-Achse des Ruhesystems; y-Achse von −1 bis 0</translation>
    </message>
    <message>
        <location filename="../scene/figures.cpp" line="70"/>
        <source>x-as van het ruststelsel; y-as van −1 tot 0</source>
        <translation>x-Achse des Ruhesystems; y-Achse von −1 bis 0</translation>
    </message>
    <message>
        <location filename="../scene/figures.cpp" line="71"/>
        <source>maatstreepjes bij 1 en −1; y-as van 0 tot +1; het midden van de klok</source>
        <translation>Teilstriche bei 1 und −1; y-Achse von 0 bis +1; die Mitte der Uhr</translation>
    </message>
    <message>
        <location filename="../scene/figures.cpp" line="74"/>
        <source>bewegend stelsel: x&apos;-as, t&apos;-as (wereldlijn van het midden), achter- en voorkant van de ring</source>
        <translation>bewegtes System: x&apos;-Achse, t&apos;-Achse (Weltlinie der Mitte), Rück- und Vorderseite des Rings</translation>
    </message>
    <message>
        <location filename="../scene/figures.cpp" line="76"/>
        <source>de weg van het midden van de klok</source>
        <translation>der Weg der Uhrmitte</translation>
    </message>
    <message>
        <location filename="../scene/figures.cpp" line="79"/>
        <source>snijkromme: waar de stralen weerkaatsen op de ring van spiegels; rand van het snijvlak</source>
        <translation>Schnittkurve: wo die Strahlen am Spiegelring reflektiert werden; Rand der Schnittebene</translation>
    </message>
    <message>
        <location filename="../scene/figures.cpp" line="80"/>
        <source>waar de stralen weerkaatsen (met γ uitgerekt); rand van het snijvlak</source>
        <translation>wo die Strahlen reflektiert werden (um γ gestreckt); Rand der Schnittebene</translation>
    </message>
    <message>
        <location filename="../scene/figures.cpp" line="81"/>
        <source>rand van het snijvlak bij y = +1</source>
        <translation>Rand der Schnittebene bei y = +1</translation>
    </message>
    <message>
        <location filename="../scene/figures.cpp" line="82"/>
        <source>de stralen: hun stippen nu</source>
        <translation>die Strahlen: ihre Punkte jetzt</translation>
    </message>
    <message>
        <location filename="../scene/figures.cpp" line="82"/>
        <source>de lichtfronten: de stippen nu</source>
        <translation>die Lichtfronten: die Punkte jetzt</translation>
    </message>
    <message>
        <location filename="../scene/figures.cpp" line="87"/>
        <source>spoor van de stralen (de lichtkegel), cyclus %1 van 4; de vierde wist</source>
        <translation>Spur der Strahlen (der Lichtkegel), Zyklus %1 von 4; der vierte löscht sie</translation>
    </message>
    <message>
        <location filename="../scene/figures.cpp" line="88"/>
        <source>spoor van de stralen, cyclus %1 van 4; de vierde wist</source>
        <translation>Spur der Strahlen, Zyklus %1 von 4; der vierte löscht sie</translation>
    </message>
    <message>
        <location filename="../scene/figures.cpp" line="92"/>
        <source>Lorentz: de lengte 1/γ op de x-as, γ op de t-as en hun stippen</source>
        <translation>Lorentz: die Länge 1/γ auf der x-Achse, γ auf der t-Achse und ihre Punkte</translation>
    </message>
    <message>
        <location filename="../scene/figures.cpp" line="93"/>
        <source>Lorentz: de voorkant van de ring en de tik t&apos; = 1</source>
        <translation>Lorentz: die Vorderseite des Rings und der Tick t&apos; = 1</translation>
    </message>
    <message>
        <location filename="../scene/figures.cpp" line="94"/>
        <source>Lorentz: de stippen x = 1 en t = 1, en hun lijnen</source>
        <translation>Lorentz: die Punkte x = 1 und t = 1 und ihre Linien</translation>
    </message>
</context>
<context>
    <name>zeltrav4::EventPicker</name>
    <message>
        <location filename="../scene/event_picker.cpp" line="36"/>
        <source>Gebeurtenissen wissen</source>
        <translation>Ereignisse löschen</translation>
    </message>
    <message>
        <location filename="../scene/event_picker.cpp" line="102"/>
        <source>gebeurtenis %1</source>
        <translation>Ereignis %1</translation>
    </message>
</context>
<context>
    <name>zeltrav4::EventReadout</name>
    <message>
        <location filename="../scene/event_readout.cpp" line="56"/>
        <source>Gebeurtenissen</source>
        <translation>Ereignisse</translation>
    </message>
    <message>
        <location filename="../scene/event_readout.cpp" line="63"/>
        <source>Een derde klik op het plaatje begint opnieuw; Esc wist de gebeurtenissen.</source>
        <translation>Ein dritter Klick auf das Bild beginnt von vorn; Esc löscht die Ereignisse.</translation>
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
        <translation>v/c: %1</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="170"/>
        <location filename="../scene/handlers.cpp" line="40"/>
        <source>SloDwn : %1</source>
        <translation>Zeitlupe: %1</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="172"/>
        <location filename="../scene/handlers.cpp" line="46"/>
        <source>arg y : %1</source>
        <translation>arg y: %1</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="174"/>
        <location filename="../scene/handlers.cpp" line="54"/>
        <source>mod y : %1</source>
        <translation>mod y: %1</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="176"/>
        <source>Standpunt</source>
        <translation>Bezugssystem</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="176"/>
        <source>Ruststelsel</source>
        <translation>Ruhend</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="176"/>
        <source>Bew. stelsel</source>
        <translation>Bewegt</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="178"/>
        <location filename="../scene/form2.cpp" line="231"/>
        <source>View 3D/2D</source>
        <translation>Ansicht 3D/2D</translation>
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
        <translation>&amp;Spur</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="185"/>
        <source>&amp;End</source>
        <translation>&amp;Ende</translation>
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
        <translation>Lichtuhren</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="213"/>
        <source>schermvlak (u,v): standaard u=x, v=t; y-as hierin geprojecteerd</source>
        <translation>Bildebene (u,v): standardmäßig u=x, v=t; die y-Achse in die Ebene projiziert</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="214"/>
        <source>x-as van het ruststelsel</source>
        <translation>x-Achse des Ruhesystems</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="215"/>
        <source>x&apos;-as van het bewegend stelsel</source>
        <translation>x&apos;-Achse des bewegten Systems</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="216"/>
        <source>t-as van het ruststelsel</source>
        <translation>t-Achse des Ruhesystems</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="217"/>
        <source>t&apos;-as van het bewegend stelsel</source>
        <translation>t&apos;-Achse des bewegten Systems</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="218"/>
        <source>y-as, in beide stelsels dezelfde</source>
        <translation>y-Achse, in beiden Systemen dieselbe</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="219"/>
        <source>bediening</source>
        <translation>Bedienung</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="219"/>
        <source>snelheid, afspeelsnelheid, projectie y-as en vlaggen</source>
        <translation>Geschwindigkeit, Abspieltempo, Projektion der y-Achse und Schalter</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="220"/>
        <source>snelheid bewegend stelsel beta = v/c: -.9 -&gt; +.9</source>
        <translation>Geschwindigkeit des bewegten Systems beta = v/c: -0,9 -&gt; +0,9</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="221"/>
        <source>afspeelsnelheid SloDwn: ~snelheid lichtstralen</source>
        <translation>Abspieltempo Zeitlupe: ~Geschwindigkeit der Lichtstrahlen</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="222"/>
        <source>hoek projectie y-as arg y: 0° -&gt; 360°</source>
        <translation>Winkel der projizierten y-Achse arg y: 0° -&gt; 360°</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="223"/>
        <source>grootte projectie y-as mod y: 0.10 -&gt; 1.20</source>
        <translation>Länge der projizierten y-Achse mod y: 0,10 -&gt; 1,20</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="224"/>
        <source>snelheid v/c</source>
        <translation>Geschwindigkeit v/c</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="225"/>
        <source>vertraging</source>
        <translation>Verlangsamung</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="226"/>
        <source>hoek y-as in graden</source>
        <translation>Winkel der y-Achse in Grad</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="227"/>
        <source>grootte y-as</source>
        <translation>Länge der y-Achse</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="228"/>
        <source>standpunt</source>
        <translation>Bezugssystem</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="228"/>
        <source>ruststelsel/bewegend stelsel (relativiteit gelijktijdigheid)</source>
        <translation>Ruhesystem/bewegtes System (Relativität der Gleichzeitigkeit)</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="229"/>
        <source>ruststelsel</source>
        <translation>ruhend (Ruhesystem)</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="229"/>
        <source>standpunt in het ruststelsel x,y,t</source>
        <translation>aus dem Ruhesystem x,y,t gesehen</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="230"/>
        <source>Bew. stelsel (bewegend stelsel)</source>
        <translation>bewegt (bewegtes System)</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="230"/>
        <source>standpunt in het bewegend stelsel x&apos;,y,t&apos;</source>
        <translation>aus dem bewegten System x&apos;,y,t&apos; gesehen</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="231"/>
        <source>2D(x,y)/3D(x,t,y)</source>
        <translation>2D(x,y)/3D(x,t,y)</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="232"/>
        <source>tijdruimte x,y,t: lichtkegels</source>
        <translation>Raumzeit x,y,t: Lichtkegel</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="233"/>
        <source>ruimte x,y: lichtfronten</source>
        <translation>Raum x,y: Lichtfronten</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="234"/>
        <source>Lorentz</source>
        <translation>Lorentz</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="234"/>
        <source>L.-vervormingen tonen</source>
        <translation>Lorentzfiguren zeigen: Zeitdilatation, Längenkontraktion</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="235"/>
        <source>Tracing</source>
        <translation>Spur</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="235"/>
        <source>spoor lichtstralen trekken (=lichtkegel tonen)</source>
        <translation>Spur der Lichtstrahlen zeichnen (=Lichtkegel zeigen)</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="236"/>
        <source>End (einde)</source>
        <translation>Ende</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="236"/>
        <source>het programma beëindigen</source>
        <translation>das Programm beenden</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="237"/>
        <source>&gt;? (info)</source>
        <translation>&gt;? (Info)</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="237"/>
        <source>het helpvenster openen</source>
        <translation>das Hilfefenster öffnen</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="249"/>
        <source>v/c</source>
        <translation>v/c</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="250"/>
        <source>SloDwn</source>
        <translation>Zeitlupe</translation>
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
        <translation>Zahlenwerte und Legende</translation>
    </message>
    <message>
        <location filename="../scene/form_fig.cpp" line="70"/>
        <location filename="../scene/form_fig.cpp" line="79"/>
        <source>getallen en legenda</source>
        <translation>Zahlenwerte und Legende</translation>
    </message>
    <message>
        <location filename="../scene/form_fig.cpp" line="94"/>
        <source>Legenda</source>
        <translation>Legende</translation>
    </message>
    <message>
        <location filename="../scene/form_fig.cpp" line="143"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>zeltrav4::FormHlp</name>
    <message>
        <location filename="../scene/form_hlp.cpp" line="24"/>
        <source>ZeltravHelp</source>
        <translation>Zeltrav-Hilfe</translation>
    </message>
    <message>
        <location filename="../scene/form_hlp.cpp" line="26"/>
        <source>helptekst</source>
        <translation>Hilfetext</translation>
    </message>
    <message>
        <location filename="../scene/form_hlp.cpp" line="88"/>
        <source>ZELTRAV 2D/3D</source>
        <translation>ZELTRAV 2D/3D</translation>
    </message>
    <message>
        <location filename="../scene/form_hlp.cpp" line="90"/>
        <source>Kijken naar Lichtkegels: &apos;samen&apos; tikkende lichtklokken in twee dimensies x,y .</source>
        <translation>Lichtkegel betrachten: &apos;gemeinsam&apos; tickende Lichtuhren in zwei Dimensionen x,y .</translation>
    </message>
    <message>
        <location filename="../scene/form_hlp.cpp" line="91"/>
        <source>Afbeelding naar keuze: 2D-ruimte(x,y) en 3D-tijdruimte of Minkowsky-ruimte (x,y,t).</source>
        <translation>Darstellung nach Wahl: 2D-Raum (x,y) oder 3D-Raumzeit, der Minkowski-Raum (x,y,t).</translation>
    </message>
    <message>
        <location filename="../scene/form_hlp.cpp" line="92"/>
        <source>Schermvlak (u,v): standaard u=x,v=t; y-as hierin geprojecteerd.</source>
        <translation>Bildebene (u,v): standardmäßig u=x,v=t; die y-Achse in die Ebene projiziert.</translation>
    </message>
    <message>
        <location filename="../scene/form_hlp.cpp" line="93"/>
        <source>Ruststelsel = x,y,t . Bewegend stelsel = x&apos;,y,t&apos; (y&apos;=y).</source>
        <translation>Ruhesystem = x,y,t . Bewegtes System = x&apos;,y,t&apos; (y&apos;=y).</translation>
    </message>
    <message>
        <location filename="../scene/form_hlp.cpp" line="95"/>
        <source>Effecten van Lorentz :</source>
        <translation>Lorentz-Effekte:</translation>
    </message>
    <message>
        <location filename="../scene/form_hlp.cpp" line="96"/>
        <source>Tijddilatatie t&apos;/t (langere kloktijd loodrecht op bewegingsrichting)</source>
        <translation>Zeitdilatation t&apos;/t (längerer Tick quer zur Bewegungsrichtung)</translation>
    </message>
    <message>
        <location filename="../scene/form_hlp.cpp" line="97"/>
        <source>Lengtecontractie x&apos;/x (gelijke kloktijden in alle richtingen: isotropie!)</source>
        <translation>Längenkontraktion x&apos;/x (gleiche Laufzeiten in allen Richtungen: Isotropie!)</translation>
    </message>
    <message>
        <location filename="../scene/form_hlp.cpp" line="99"/>
        <source>CONTROLS:</source>
        <translation>BEDIENUNG:</translation>
    </message>
    <message>
        <location filename="../scene/form_hlp.cpp" line="101"/>
        <source>snelheid bewegend stelsel beta = &apos;v/c&apos;:   -.9 -&gt; +.9</source>
        <translation>Geschwindigkeit des bewegten Systems beta = &apos;v/c&apos;:   -0,9 -&gt; +0,9</translation>
    </message>
    <message>
        <location filename="../scene/form_hlp.cpp" line="102"/>
        <source>afspeelsnelheid &apos;SloDwn&apos;:   ~&apos;snelheid&apos; lichtstralen</source>
        <translation>Abspieltempo &apos;Zeitlupe&apos;:   ~&apos;Geschwindigkeit&apos; der Lichtstrahlen</translation>
    </message>
    <message>
        <location filename="../scene/form_hlp.cpp" line="103"/>
        <source>hoek projectie y-as &apos;arg y&apos;:   0° -&gt; 360°</source>
        <translation>Winkel der projizierten y-Achse &apos;arg y&apos;:   0° -&gt; 360°</translation>
    </message>
    <message>
        <location filename="../scene/form_hlp.cpp" line="104"/>
        <source>grootte projectie y-as &apos;mod y&apos;:   0.10 -&gt; 1.20</source>
        <translation>Länge der projizierten y-Achse &apos;mod y&apos;:   0,10 -&gt; 1,20</translation>
    </message>
    <message>
        <location filename="../scene/form_hlp.cpp" line="105"/>
        <source>toggel View:   2D(x,y)/3D(x,t,y)</source>
        <translation>Umschalter Ansicht:   2D(x,y)/3D(x,t,y)</translation>
    </message>
    <message>
        <location filename="../scene/form_hlp.cpp" line="106"/>
        <source>toggel Standpunt:   ruststelsel/bewegend stelsel (relativiteit gelijktijdigheid)</source>
        <translation>Umschalter Bezugssystem:   Ruhesystem/bewegtes System
                           (Relativität der Gleichzeitigkeit)</translation>
    </message>
    <message>
        <location filename="../scene/form_hlp.cpp" line="107"/>
        <source>vlag Lorentz:   L.-vervormingen tonen On/Off</source>
        <translation>Schalter Lorentz:   Lorentzfiguren zeigen Ein/Aus</translation>
    </message>
    <message>
        <location filename="../scene/form_hlp.cpp" line="108"/>
        <source>vlag Tracing:   spoor lichtstralen trekken (=lichtkegel tonen) On/Off</source>
        <translation>Schalter Spur:   Spur der Lichtstrahlen zeichnen (=Lichtkegel zeigen) Ein/Aus</translation>
    </message>
    <message>
        <location filename="../scene/form_hlp.cpp" line="110"/>
        <source>TIP: maak het x,y-vlak tot schermvlak u,v en zie de lichtklokken</source>
        <translation>TIPP: Mach die x,y-Ebene zur Bildebene u,v und sieh die Lichtuhren</translation>
    </message>
    <message>
        <location filename="../scene/form_hlp.cpp" line="111"/>
        <source>&apos;ruimtelijk&apos; aan het werk -&gt; View 2D; arg y=270°; mod y=1.00</source>
        <translation>&apos;räumlich&apos; in Aktion -&gt; Ansicht 2D; arg y=270°; mod y=1,00</translation>
    </message>
    <message>
        <location filename="../scene/form_hlp.cpp" line="113"/>
        <source>TIP: eens aangeklikt, kunnen de scrollcontrols bediend worden met</source>
        <translation>TIPP: Einmal angeklickt, lassen sich die Schieberegler bedienen mit</translation>
    </message>
    <message>
        <location filename="../scene/form_hlp.cpp" line="114"/>
        <source>pijltjestoetsen en page up/down toetsen</source>
        <translation>den Pfeiltasten und den Tasten Bild auf/Bild ab</translation>
    </message>
</context>
<context>
    <name>zeltrav4::KeyboardAccess</name>
    <message>
        <location filename="../scene/keyboard_access.cpp" line="22"/>
        <source>Toetsen…</source>
        <translation>Tasten…</translation>
    </message>
    <message>
        <location filename="../scene/keyboard_access.cpp" line="59"/>
        <source>deze lijst van toetsen</source>
        <translation>diese Liste der Tasten</translation>
    </message>
    <message>
        <location filename="../scene/keyboard_access.cpp" line="60"/>
        <source>getallen en legenda</source>
        <translation>Zahlenwerte und Legende</translation>
    </message>
    <message>
        <location filename="../scene/keyboard_access.cpp" line="61"/>
        <source>twee lichtklokken</source>
        <translation>Zwei Lichtuhren</translation>
    </message>
    <message>
        <location filename="../scene/keyboard_access.cpp" line="62"/>
        <source>pauzeren en hervatten</source>
        <translation>Pause und Weiter</translation>
    </message>
    <message>
        <location filename="../scene/keyboard_access.cpp" line="63"/>
        <source>één stap, gepauzeerd</source>
        <translation>Einzelschritt, in der Pause</translation>
    </message>
    <message>
        <location filename="../scene/keyboard_access.cpp" line="64"/>
        <source>de afbeelding opslaan (PNG)</source>
        <translation>das Bild speichern (PNG)</translation>
    </message>
    <message>
        <location filename="../scene/keyboard_access.cpp" line="65"/>
        <source>de volgende cyclus opnemen (GIF)</source>
        <translation>den nächsten Zyklus aufnehmen (GIF)</translation>
    </message>
</context>
<context>
    <name>zeltrav4::KeysWindow</name>
    <message>
        <location filename="../scene/keys_window.cpp" line="23"/>
        <source>Toetsen</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <location filename="../scene/keys_window.cpp" line="44"/>
        <source>In elk venster van het programma</source>
        <translation>In jedem Fenster des Programms</translation>
    </message>
    <message>
        <location filename="../scene/keys_window.cpp" line="47"/>
        <source>In het hoofdvenster</source>
        <translation>Im Hauptfenster</translation>
    </message>
    <message>
        <location filename="../scene/keys_window.cpp" line="49"/>
        <source>naar het volgende of het vorige bedieningselement; na &gt;? de afbeelding</source>
        <translation>zum nächsten oder vorigen Bedienelement; nach &gt;? das Bild</translation>
    </message>
    <message>
        <location filename="../scene/keys_window.cpp" line="50"/>
        <source>schuifbalk (v/c, SloDwn, arg y, mod y): een stap terug of verder</source>
        <translation>Schieberegler (v/c, Zeitlupe, arg y, mod y): einen Schritt zurück oder vor</translation>
    </message>
    <message>
        <location filename="../scene/keys_window.cpp" line="51"/>
        <source>schuifbalk: een grote stap terug of verder</source>
        <translation>Schieberegler: einen großen Schritt zurück oder vor</translation>
    </message>
    <message>
        <location filename="../scene/keys_window.cpp" line="52"/>
        <source>schuifbalk: naar het begin of het eind</source>
        <translation>Schieberegler: an den Anfang oder das Ende</translation>
    </message>
    <message>
        <location filename="../scene/keys_window.cpp" line="53"/>
        <source>Standpunt, View 3D/2D: de andere keuze</source>
        <translation>Bezugssystem, Ansicht 3D/2D: die andere Wahl</translation>
    </message>
    <message>
        <location filename="../scene/keys_window.cpp" line="54"/>
        <source>Lorentz, Tracing: aan of uit; End, &gt;?: indrukken</source>
        <translation>Lorentz, Spur: ein oder aus; Ende, &gt;?: drücken</translation>
    </message>
    <message>
        <location filename="../scene/keys_window.cpp" line="55"/>
        <source>End, &gt;?: indrukken</source>
        <translation>Ende, &gt;?: drücken</translation>
    </message>
    <message>
        <location filename="../scene/keys_window.cpp" line="56"/>
        <source>Lorentz, Tracing: aan of uit</source>
        <translation>Lorentz, Spur: ein oder aus</translation>
    </message>
    <message>
        <location filename="../scene/keys_window.cpp" line="57"/>
        <source>End: het programma beëindigen</source>
        <translation>Ende: das Programm beenden</translation>
    </message>
    <message>
        <location filename="../scene/keys_window.cpp" line="59"/>
        <source>op de afbeelding: haar menu, met alles hierboven; Esc sluit het</source>
        <translation>auf dem Bild: sein Menü, mit allem oben Genannten; Esc schließt es</translation>
    </message>
    <message>
        <location filename="../scene/keys_window.cpp" line="60"/>
        <source>een venster sluiten (de toets van de vensterbeheerder)</source>
        <translation>ein Fenster schließen (die Taste der Fensterverwaltung)</translation>
    </message>
</context>
<context>
    <name>zeltrav4::Looks</name>
    <message>
        <location filename="../scene/looks.cpp" line="37"/>
        <source>Kleuren</source>
        <translation>Farben</translation>
    </message>
    <message>
        <location filename="../scene/looks.cpp" line="40"/>
        <source>Standaard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <location filename="../scene/looks.cpp" line="40"/>
        <source>Projector: op zwart</source>
        <translation>Beamer: auf Schwarz</translation>
    </message>
    <message>
        <location filename="../scene/looks.cpp" line="40"/>
        <source>Papier: op wit</source>
        <translation>Papier: auf Weiß</translation>
    </message>
    <message>
        <location filename="../scene/looks.cpp" line="54"/>
        <source>Groot: voor een projector</source>
        <translation>Große Schrift: für den Beamer</translation>
    </message>
</context>
<context>
    <name>zeltrav4::MomentBar</name>
    <message>
        <location filename="../scene/moment_bar.cpp" line="40"/>
        <source>Uitzenden</source>
        <translation>Aussenden</translation>
    </message>
    <message>
        <location filename="../scene/moment_bar.cpp" line="41"/>
        <source>Tijd nul</source>
        <translation>Zeit null</translation>
    </message>
    <message>
        <location filename="../scene/moment_bar.cpp" line="42"/>
        <source>Eerste weerkaatsing</source>
        <translation>Erste Reflexion</translation>
    </message>
    <message>
        <location filename="../scene/moment_bar.cpp" line="43"/>
        <source>Laatste weerkaatsing</source>
        <translation>Letzte Reflexion</translation>
    </message>
    <message>
        <location filename="../scene/moment_bar.cpp" line="44"/>
        <source>Terug in het midden</source>
        <translation>Zurück in der Mitte</translation>
    </message>
    <message>
        <location filename="../scene/moment_bar.cpp" line="51"/>
        <source>moment in beeld</source>
        <translation>Zeitpunkt im Bild</translation>
    </message>
    <message>
        <location filename="../scene/moment_bar.cpp" line="58"/>
        <source>stap in de cyclus</source>
        <translation>Schritt im Zyklus</translation>
    </message>
    <message>
        <location filename="../scene/moment_bar.cpp" line="59"/>
        <source>Pauzeert en toont de stap; losgelaten blijft het beeld daar staan</source>
        <translation>Hält an und zeigt den Schritt; losgelassen bleibt das Bild dort stehen</translation>
    </message>
    <message>
        <location filename="../scene/moment_bar.cpp" line="114"/>
        <source>Moment in beeld: %1, stap %2 van %3</source>
        <translation>Zeitpunkt im Bild: %1, Schritt %2 von %3</translation>
    </message>
    <message>
        <location filename="../scene/moment_bar.cpp" line="115"/>
        <source>Moment in beeld: %1</source>
        <translation>Zeitpunkt im Bild: %1</translation>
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
        <translation>Bild speichern</translation>
    </message>
    <message>
        <location filename="../scene/picture_export.cpp" line="29"/>
        <source>Cyclus opnemen</source>
        <translation>Zyklus aufnehmen</translation>
    </message>
    <message>
        <location filename="../scene/picture_export.cpp" line="31"/>
        <source>%1 is niet opgeslagen: %2.</source>
        <translation>%1 wurde nicht gespeichert: %2.</translation>
    </message>
    <message>
        <location filename="../scene/picture_export.cpp" line="71"/>
        <source>Afbeelding opslaan…</source>
        <translation>Bild speichern…</translation>
    </message>
    <message>
        <location filename="../scene/picture_export.cpp" line="73"/>
        <location filename="../scene/picture_export.cpp" line="214"/>
        <source>Cyclus opnemen…</source>
        <translation>Zyklus aufnehmen…</translation>
    </message>
    <message>
        <location filename="../scene/picture_export.cpp" line="75"/>
        <source>Tijd in het bijschrift</source>
        <translation>Zeit in der Bildunterschrift</translation>
    </message>
    <message>
        <location filename="../scene/picture_export.cpp" line="77"/>
        <source>Getallen en legenda…</source>
        <translation>Zahlenwerte und Legende…</translation>
    </message>
    <message>
        <location filename="../scene/picture_export.cpp" line="81"/>
        <source>Eén stap</source>
        <translation>Einzelschritt</translation>
    </message>
    <message>
        <location filename="../scene/picture_export.cpp" line="100"/>
        <location filename="../scene/picture_export.cpp" line="261"/>
        <source>De cyclus werd onderbroken; er is niets opgeslagen.</source>
        <translation>Der Zyklus wurde unterbrochen; es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <location filename="../scene/picture_export.cpp" line="115"/>
        <source>-bew</source>
        <comment>file name: seen from the moving frame</comment>
        <translation>-bewegt</translation>
    </message>
    <message>
        <location filename="../scene/picture_export.cpp" line="122"/>
        <source>Hervatten</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <location filename="../scene/picture_export.cpp" line="122"/>
        <source>Pauzeren</source>
        <translation>Pause</translation>
    </message>
    <message>
        <location filename="../scene/picture_export.cpp" line="181"/>
        <source>PNG-afbeelding (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <location filename="../scene/picture_export.cpp" line="202"/>
        <source>GIF-animatie (*.gif)</source>
        <translation>GIF-Animation (*.gif)</translation>
    </message>
    <message>
        <location filename="../scene/picture_export.cpp" line="214"/>
        <source>Annuleren</source>
        <translation>Abbrechen</translation>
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
        <translation>Zwei Lichtuhren</translation>
    </message>
    <message>
        <location filename="../scene/two_clocks_window.cpp" line="137"/>
        <source>de twee lichtklokken</source>
        <translation>die zwei Lichtuhren</translation>
    </message>
    <message>
        <location filename="../scene/two_clocks_window.cpp" line="138"/>
        <source>links de klok in rust, rechts de bewegende klok; hun tikken en tijden eronder</source>
        <translation>links die ruhende Uhr, rechts die bewegte Uhr; ihre Ticks und Zeiten darunter</translation>
    </message>
    <message>
        <location filename="../scene/two_clocks_window.cpp" line="150"/>
        <source>Opnieuw</source>
        <translation>Neu starten</translation>
    </message>
    <message>
        <location filename="../scene/two_clocks_window.cpp" line="216"/>
        <source>In rust
tikken: %1
t = %2</source>
        <translation>In Ruhe
Ticks: %1
t = %2</translation>
    </message>
    <message>
        <location filename="../scene/two_clocks_window.cpp" line="217"/>
        <source>Bewegend, v/c = %1
tikken: %2
t&apos; = t/γ = %3</source>
        <translation>Bewegt, v/c = %1
Ticks: %2
t&apos; = t/γ = %3</translation>
    </message>
    <message>
        <location filename="../scene/two_clocks_window.cpp" line="222"/>
        <source>wit: de klok in rust, felcyaan: de bewegende klok, geel: de lichtpuls, olijfgroen: zijn weg; tijd in L/c (L: de armlengte), γ = %1</source>
        <translation>weiß: die ruhende Uhr, hellcyan: die bewegte Uhr, gelb: der Lichtpuls, olivgrün: sein Weg; Zeit in L/c (L: die Armlänge), γ = %1</translation>
    </message>
</context>
<context>
    <name>zeltrav4::WholeFile</name>
    <message>
        <location filename="../platform/whole_file.cpp" line="19"/>
        <source>toegang geweigerd</source>
        <translation>Keine Berechtigung</translation>
    </message>
    <message>
        <location filename="../platform/whole_file.cpp" line="20"/>
        <source>actie is niet toegestaan</source>
        <translation>Die Operation ist nicht erlaubt</translation>
    </message>
    <message>
        <location filename="../platform/whole_file.cpp" line="21"/>
        <source>bestand of map bestaat niet</source>
        <translation>Datei oder Verzeichnis nicht gefunden</translation>
    </message>
    <message>
        <location filename="../platform/whole_file.cpp" line="22"/>
        <source>geen ruimte meer over op apparaat</source>
        <translation>Auf dem Gerät ist kein Speicherplatz mehr verfügbar</translation>
    </message>
    <message>
        <location filename="../platform/whole_file.cpp" line="23"/>
        <source>bestandssysteem is alleen-lezen</source>
        <translation>Das Dateisystem ist nur lesbar</translation>
    </message>
    <message>
        <location filename="../platform/whole_file.cpp" line="24"/>
        <source>bestand bestaat al</source>
        <translation>Die Datei existiert bereits</translation>
    </message>
    <message>
        <location filename="../platform/whole_file.cpp" line="25"/>
        <source>is een map</source>
        <translation>Ist ein Verzeichnis</translation>
    </message>
    <message>
        <location filename="../platform/whole_file.cpp" line="26"/>
        <source>is geen map</source>
        <translation>Ist kein Verzeichnis</translation>
    </message>
    <message>
        <location filename="../platform/whole_file.cpp" line="27"/>
        <source>te veel niveaus van symbolische koppelingen</source>
        <translation>Zu viele Ebenen aus symbolischen Verknüpfungen</translation>
    </message>
    <message>
        <location filename="../platform/whole_file.cpp" line="28"/>
        <source>bestand is te groot</source>
        <translation>Die Datei ist zu groß</translation>
    </message>
    <message>
        <location filename="../platform/whole_file.cpp" line="29"/>
        <source>schijfquotum is overschreden</source>
        <translation>Der zugewiesene Plattenplatz (Quota) ist überschritten</translation>
    </message>
    <message>
        <location filename="../platform/whole_file.cpp" line="30"/>
        <source>bestandsnaam is te lang</source>
        <translation>Der Dateiname ist zu lang</translation>
    </message>
    <message>
        <location filename="../platform/whole_file.cpp" line="31"/>
        <source>invoer-/uitvoerfout</source>
        <translation>Eingabe-/Ausgabefehler</translation>
    </message>
    <message>
        <location filename="../platform/whole_file.cpp" line="32"/>
        <source>te veel open bestanden</source>
        <translation>Zu viele offene Dateien</translation>
    </message>
    <message>
        <location filename="../platform/whole_file.cpp" line="33"/>
        <source>tekstbestand is in gebruik</source>
        <translation>Das Programm kann nicht ausgeführt oder verändert werden (busy)</translation>
    </message>
    <message>
        <location filename="../platform/whole_file.cpp" line="43"/>
        <source>het is geen gewoon bestand</source>
        <translation>es ist keine reguläre Datei</translation>
    </message>
    <message>
        <location filename="../platform/whole_file.cpp" line="44"/>
        <source>het is een symbolische koppeling van een andere gebruiker</source>
        <translation>es ist eine symbolische Verknüpfung eines anderen Benutzers</translation>
    </message>
    <message>
        <location filename="../platform/whole_file.cpp" line="45"/>
        <source>het is een symbolische koppeling naar een bestand dat er niet is</source>
        <translation>es ist eine symbolische Verknüpfung auf eine Datei, die es nicht gibt</translation>
    </message>
    <message>
        <location filename="../platform/whole_file.cpp" line="46"/>
        <source>het is een symbolische koppeling naar een map</source>
        <translation>es ist eine symbolische Verknüpfung auf ein Verzeichnis</translation>
    </message>
    <message>
        <location filename="../platform/whole_file.cpp" line="47"/>
        <source>het is een symbolische koppeling naar iets anders dan een gewoon bestand</source>
        <translation>es ist eine symbolische Verknüpfung auf etwas anderes als eine reguläre Datei</translation>
    </message>
    <message>
        <location filename="../platform/whole_file.cpp" line="48"/>
        <source>het pad loopt via een symbolische koppeling van een andere gebruiker in een map die voor iedereen open staat</source>
        <translation>der Pfad führt über eine symbolische Verknüpfung eines anderen Benutzers in einem für alle offenen Verzeichnis</translation>
    </message>
</context>
</TS>
