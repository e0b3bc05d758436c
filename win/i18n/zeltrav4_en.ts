<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="nl">
<context>
    <name>EventTexts</name>
    <message>
        <location filename="../scene/event_readout.cpp" line="17"/>
        <source>het uitzenden in het midden</source>
        <translation>the emission at the centre</translation>
    </message>
    <message>
        <location filename="../scene/event_readout.cpp" line="18"/>
        <source>de terugkeer in het midden</source>
        <translation>the return to the centre</translation>
    </message>
    <message>
        <location filename="../scene/event_readout.cpp" line="19"/>
        <source>de reflectie van straal %1 (%2°)</source>
        <translation>the reflection of ray %1 (%2°)</translation>
    </message>
    <message>
        <location filename="../scene/event_readout.cpp" line="20"/>
        <source>een stip van het lichtfront, straal %1 (%2°)</source>
        <translation>a dot of the light front, ray %1 (%2°)</translation>
    </message>
    <message>
        <location filename="../scene/event_readout.cpp" line="35"/>
        <source>Gebeurtenis %1 (%2): %3</source>
        <translation>Event %1 (%2): %3</translation>
    </message>
    <message>
        <location filename="../scene/event_readout.cpp" line="36"/>
        <source>ruststelsel: x = %1, y = %2, t = %3</source>
        <translation>rest frame: x = %1, y = %2, t = %3</translation>
    </message>
    <message>
        <location filename="../scene/event_readout.cpp" line="37"/>
        <source>bewegend stelsel: x&apos; = %1, y&apos; = %2, t&apos; = %3</source>
        <translation>moving frame: x&apos; = %1, y&apos; = %2, t&apos; = %3</translation>
    </message>
    <message>
        <location filename="../scene/event_readout.cpp" line="41"/>
        <source>Δt = %1, Δt&apos; = %2 (de tweede min de eerste)</source>
        <translation>Δt = %1, Δt&apos; = %2 (the second less the first)</translation>
    </message>
    <message>
        <location filename="../scene/event_readout.cpp" line="43"/>
        <source>Dezelfde t&apos; en een andere t: gelijktijdig in het bewegende stelsel, niet in het ruststelsel.</source>
        <translation>The same t&apos; and a different t: simultaneous in the moving frame, not in the rest frame.</translation>
    </message>
    <message>
        <location filename="../scene/event_readout.cpp" line="45"/>
        <source>Dezelfde t en een andere t&apos;: gelijktijdig in het ruststelsel, niet in het bewegende stelsel.</source>
        <translation>The same t and a different t&apos;: simultaneous in the rest frame, not in the moving frame.</translation>
    </message>
    <message>
        <location filename="../scene/event_readout.cpp" line="47"/>
        <source>Dezelfde t en dezelfde t&apos;: gelijktijdig in beide stelsels.</source>
        <translation>The same t and the same t&apos;: simultaneous in both frames.</translation>
    </message>
    <message>
        <location filename="../scene/event_readout.cpp" line="49"/>
        <source>Een andere t en een andere t&apos;: in geen van beide stelsels gelijktijdig.</source>
        <translation>A different t and a different t&apos;: simultaneous in neither frame.</translation>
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
        <translation>Time of a cycle: t&apos; from %1 to %2 (in the rest frame t from %3 to %4)</translation>
    </message>
    <message>
        <location filename="../scene/figures.cpp" line="32"/>
        <source>Tijd van een cyclus: t van %1 tot %2</source>
        <translation>Time of a cycle: t from %1 to %2</translation>
    </message>
    <message>
        <location filename="../scene/figures.cpp" line="34"/>
        <source>Standpunt: bewegend stelsel x&apos;, y, t&apos;: alle stralen op dezelfde tijd t&apos;, elk even ver op weg</source>
        <translation>Seen from: the moving frame x&apos;, y, t&apos;: all rays at the same time t&apos;, each as far on its way</translation>
    </message>
    <message>
        <location filename="../scene/figures.cpp" line="35"/>
        <source>Standpunt: ruststelsel x, y, t: alle stralen op dezelfde tijd t</source>
        <translation>Seen from: the rest frame x, y, t: all rays at the same time t</translation>
    </message>
    <message>
        <location filename="../scene/figures.cpp" line="36"/>
        <source>View: 3D = tijdruimte x, y, t: de stralen vormen lichtkegels</source>
        <translation>View: 3D = space-time x, y, t: the rays make light cones</translation>
    </message>
    <message>
        <location filename="../scene/figures.cpp" line="37"/>
        <source>View: 2D = ruimte x, y: de stralen vormen lichtfronten</source>
        <translation>View: 2D = space x, y: the rays make light fronts</translation>
    </message>
    <message>
        <location filename="../scene/figures.cpp" line="40"/>
        <source>Tijddilatatie: op de t-as loopt de felcyaan lijn van de witte stip t = 1 tot de stip t = γ = %1, en de blauwe lijn van daar naar t&apos; = 1 op de t&apos;-as: een tik van de bewegende klok duurt in het ruststelsel γ keer zo lang.</source>
        <translation>Time dilation: on the t axis the bright cyan line runs from the white dot t = 1 to the dot t = γ = %1, and the blue line from there to t&apos; = 1 on the t&apos; axis: a tick of the moving clock lasts γ times as long in the rest frame.</translation>
    </message>
    <message>
        <location filename="../scene/figures.cpp" line="44"/>
        <source>Lengtecontractie: op de x-as loopt de felcyaan lijn van de stip x = 1/γ = %1 tot de stip x = 1, en de blauwe lijn van daar, de voorkant van de ring, naar x&apos; = 1 op de x&apos;-as: langs de beweging is de bewegende ring 1/γ keer zo lang.</source>
        <translation>Length contraction: on the x axis the bright cyan line runs from the dot x = 1/γ = %1 to the dot x = 1, and the blue line from there, the front of the ring, to x&apos; = 1 on the x&apos; axis: along the motion the moving ring is 1/γ as long.</translation>
    </message>
    <message>
        <location filename="../scene/figures.cpp" line="49"/>
        <source>Tijddilatatie: de cyaan t&apos;-as, de wereldlijn van het midden van de klok, loopt van het uitzenden bij t = %1 tot de terugkeer bij t = %2: een tik van de bewegende klok duurt in het ruststelsel γ keer zo lang (Lorentz aan toont de figuur).</source>
        <translation>Time dilation: the cyan t&apos; axis, the world line of the clock&apos;s centre, runs from the emission at t = %1 to the return at t = %2: a tick of the moving clock lasts γ times as long in the rest frame (Lorentz on shows the figure).</translation>
    </message>
    <message>
        <location filename="../scene/figures.cpp" line="53"/>
        <source>Lengtecontractie: de cyaan lijnen links en rechts van de t&apos;-as zijn de achter- en de voorkant van de ring, bij t = 0 op x = ±1/γ = ±%1: langs de beweging is de bewegende ring 1/γ keer zo lang.</source>
        <translation>Length contraction: the cyan lines left and right of the t&apos; axis are the rear and the front of the ring, at t = 0 at x = ±1/γ = ±%1: along the motion the moving ring is 1/γ as long.</translation>
    </message>
    <message>
        <location filename="../scene/figures.cpp" line="58"/>
        <source>Tijddilatatie: de cyaan lijn op de x-as is de weg van het midden van de klok in één tik, van x = %1 tot %2: het licht doet er in het ruststelsel γ keer zo lang over als in het bewegend stelsel.</source>
        <translation>Time dilation: the cyan line on the x axis is the way of the clock&apos;s centre in one tick, from x = %1 to %2: the light takes γ times as long over it in the rest frame as in the moving frame.</translation>
    </message>
    <message>
        <location filename="../scene/figures.cpp" line="62"/>
        <source>Lengtecontractie: langs de beweging is de bewegende ring 1/γ keer zo lang; de figuur staat in 3D.</source>
        <translation>Length contraction: along the motion the moving ring is 1/γ as long; the figure is in 3D.</translation>
    </message>
    <message>
        <location filename="../scene/figures.cpp" line="64"/>
        <source>De magenta kromme is waar de stralen weerkaatsen (langs x met γ uitgerekt), niet de ring op één ogenblik; de Lorentzfiguren worden alleen in 3D getekend.</source>
        <translation>The magenta curve is where the rays are reflected (stretched by γ along x), not the ring at one instant; the Lorentz figures are drawn in 3D only.</translation>
    </message>
    <message>
        <location filename="../scene/figures.cpp" line="69"/>
        <source>x- en t-as van het ruststelsel; y-as van −1 tot 0</source>
        <translation>x and t axes of the rest frame; y axis from −1 to 0</translation>
    </message>
    <message>
        <location filename="../scene/figures.cpp" line="70"/>
        <source>x-as van het ruststelsel; y-as van −1 tot 0</source>
        <translation>x axis of the rest frame; y axis from −1 to 0</translation>
    </message>
    <message>
        <location filename="../scene/figures.cpp" line="71"/>
        <source>maatstreepjes bij 1 en −1; y-as van 0 tot +1; het midden van de klok</source>
        <translation>unit ticks at 1 and −1; y axis from 0 to +1; the clock&apos;s centre</translation>
    </message>
    <message>
        <location filename="../scene/figures.cpp" line="74"/>
        <source>bewegend stelsel: x&apos;-as, t&apos;-as (wereldlijn van het midden), achter- en voorkant van de ring</source>
        <translation>moving frame: x&apos; axis, t&apos; axis (world line of the centre), rear and front of the ring</translation>
    </message>
    <message>
        <location filename="../scene/figures.cpp" line="76"/>
        <source>de weg van het midden van de klok</source>
        <translation>the way of the clock&apos;s centre</translation>
    </message>
    <message>
        <location filename="../scene/figures.cpp" line="79"/>
        <source>snijkromme: waar de stralen weerkaatsen op de ring van spiegels; rand van het snijvlak</source>
        <translation>cut curve: where the rays are reflected by the ring of mirrors; edge of the cut plane</translation>
    </message>
    <message>
        <location filename="../scene/figures.cpp" line="80"/>
        <source>waar de stralen weerkaatsen (met γ uitgerekt); rand van het snijvlak</source>
        <translation>where the rays are reflected (stretched by γ); edge of the cut plane</translation>
    </message>
    <message>
        <location filename="../scene/figures.cpp" line="81"/>
        <source>rand van het snijvlak bij y = +1</source>
        <translation>edge of the cut plane at y = +1</translation>
    </message>
    <message>
        <location filename="../scene/figures.cpp" line="82"/>
        <source>de stralen: hun stippen nu</source>
        <translation>the rays: their dots now</translation>
    </message>
    <message>
        <location filename="../scene/figures.cpp" line="82"/>
        <source>de lichtfronten: de stippen nu</source>
        <translation>the light fronts: the dots now</translation>
    </message>
    <message>
        <location filename="../scene/figures.cpp" line="87"/>
        <source>spoor van de stralen (de lichtkegel), cyclus %1 van 4; de vierde wist</source>
        <translation>trace of the rays (the light cone), cycle %1 of 4; the fourth wipes it</translation>
    </message>
    <message>
        <location filename="../scene/figures.cpp" line="88"/>
        <source>spoor van de stralen, cyclus %1 van 4; de vierde wist</source>
        <translation>trace of the rays, cycle %1 of 4; the fourth wipes it</translation>
    </message>
    <message>
        <location filename="../scene/figures.cpp" line="92"/>
        <source>Lorentz: de lengte 1/γ op de x-as, γ op de t-as en hun stippen</source>
        <translation>Lorentz: the length 1/γ on the x axis, γ on the t axis and their dots</translation>
    </message>
    <message>
        <location filename="../scene/figures.cpp" line="93"/>
        <source>Lorentz: de voorkant van de ring en de tik t&apos; = 1</source>
        <translation>Lorentz: the front of the ring and the tick t&apos; = 1</translation>
    </message>
    <message>
        <location filename="../scene/figures.cpp" line="94"/>
        <source>Lorentz: de stippen x = 1 en t = 1, en hun lijnen</source>
        <translation>Lorentz: the dots x = 1 and t = 1, and their lines</translation>
    </message>
</context>
<context>
    <name>zeltrav4::EventPicker</name>
    <message>
        <location filename="../scene/event_picker.cpp" line="36"/>
        <source>Gebeurtenissen wissen</source>
        <translation>Clear the events</translation>
    </message>
    <message>
        <location filename="../scene/event_picker.cpp" line="102"/>
        <source>gebeurtenis %1</source>
        <translation>event %1</translation>
    </message>
</context>
<context>
    <name>zeltrav4::EventReadout</name>
    <message>
        <location filename="../scene/event_readout.cpp" line="56"/>
        <source>Gebeurtenissen</source>
        <translation>Events</translation>
    </message>
    <message>
        <location filename="../scene/event_readout.cpp" line="63"/>
        <source>Een derde klik op het plaatje begint opnieuw; Esc wist de gebeurtenissen.</source>
        <translation>A third click on the picture starts again; Esc clears the events.</translation>
    </message>
</context>
<context>
    <name>zeltrav4::Form2</name>
    <message>
        <location filename="../scene/form2.cpp" line="110"/>
        <source>Zeltrav 2D/3D</source>
        <translation>Zeltrav 2D/3D</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="152"/>
        <location filename="../scene/handlers.cpp" line="32"/>
        <source>v/c : %1</source>
        <translation>v/c : %1</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="154"/>
        <location filename="../scene/handlers.cpp" line="39"/>
        <source>SloDwn : %1</source>
        <translation>SloDwn : %1</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="156"/>
        <location filename="../scene/handlers.cpp" line="45"/>
        <source>arg y : %1</source>
        <translation>arg y : %1</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="158"/>
        <location filename="../scene/handlers.cpp" line="53"/>
        <source>mod y : %1</source>
        <translation>mod y : %1</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="160"/>
        <source>Standpunt</source>
        <translation>Seen from</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="160"/>
        <source>Ruststelsel</source>
        <translation>Rest frame</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="160"/>
        <source>Bew. stelsel</source>
        <translation>Mov. frame</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="162"/>
        <source>View 3D/2D</source>
        <translation>View 3D/2D</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="162"/>
        <location filename="../scene/form2.cpp" line="216"/>
        <source>3D = xyt</source>
        <translation>3D = xyt</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="162"/>
        <location filename="../scene/form2.cpp" line="217"/>
        <source>2D = xy</source>
        <translation>2D = xy</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="164"/>
        <source>&amp;Lorentz</source>
        <translation>&amp;Lorentz</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="166"/>
        <source>&amp;Tracing</source>
        <translation>&amp;Tracing</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="169"/>
        <source>&amp;End</source>
        <translation>&amp;End</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="170"/>
        <source>&gt;?</source>
        <translation>&gt;?</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="172"/>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="197"/>
        <source>lichtklokken</source>
        <translation>light clocks</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="197"/>
        <source>schermvlak (u,v): standaard u=x, v=t; y-as hierin geprojecteerd</source>
        <translation>screen plane (u,v): by default u=x, v=t; the y axis projected into it</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="198"/>
        <source>x-as van het ruststelsel</source>
        <translation>x axis of the rest frame</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="199"/>
        <source>x&apos;-as van het bewegend stelsel</source>
        <translation>x&apos; axis of the moving frame</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="200"/>
        <source>t-as van het ruststelsel</source>
        <translation>t axis of the rest frame</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="201"/>
        <source>t&apos;-as van het bewegend stelsel</source>
        <translation>t&apos; axis of the moving frame</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="202"/>
        <source>y-as, in beide stelsels dezelfde</source>
        <translation>y axis, the same in both frames</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="203"/>
        <source>bediening</source>
        <translation>controls</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="203"/>
        <source>snelheid, afspeelsnelheid, projectie y-as en vlaggen</source>
        <translation>speed, play speed, projected y axis and flags</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="204"/>
        <location filename="../scene/form2.cpp" line="208"/>
        <source>snelheid v/c</source>
        <translation>speed v/c</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="204"/>
        <source>snelheid bewegend stelsel beta = v/c: -.9 -&gt; +.9</source>
        <translation>speed of the moving frame beta = v/c: -.9 -&gt; +.9</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="205"/>
        <location filename="../scene/form2.cpp" line="209"/>
        <source>vertraging</source>
        <translation>slow-down</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="205"/>
        <source>afspeelsnelheid SloDwn: ~snelheid lichtstralen</source>
        <translation>play speed SloDwn: ~speed of the light rays</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="202"/>
        <source>hoek projectie y-as arg y: 0° -&gt; 360°</source>
        <translation>angle of the projected y axis arg y: 0° -&gt; 360°</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="207"/>
        <location filename="../scene/form2.cpp" line="211"/>
        <source>grootte y-as</source>
        <translation>length of the y axis</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="207"/>
        <source>grootte projectie y-as mod y: 0.10 -&gt; 1.20</source>
        <translation>length of the projected y axis mod y: 0.10 -&gt; 1.20</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="210"/>
        <source>hoek y-as in graden</source>
        <translation>angle of the y axis in degrees</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="212"/>
        <source>standpunt</source>
        <translation>seen from</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="212"/>
        <source>ruststelsel/bewegend stelsel (relativiteit gelijktijdigheid)</source>
        <translation>rest frame/moving frame (relativity of simultaneity)</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="213"/>
        <source>ruststelsel</source>
        <translation>rest frame</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="213"/>
        <source>standpunt in het ruststelsel x,y,t</source>
        <translation>seen from the rest frame x,y,t</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="210"/>
        <source>Bew. stelsel (bewegend stelsel)</source>
        <translation>Mov. frame (moving frame)</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="214"/>
        <source>standpunt in het bewegend stelsel x&apos;,y,t&apos;</source>
        <translation>seen from the moving frame x&apos;,y,t&apos;</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="211"/>
        <source>2D(x,y)/3D(x,t,y)</source>
        <translation>2D(x,y)/3D(x,t,y)</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="216"/>
        <source>tijdruimte x,y,t: lichtkegels</source>
        <translation>space-time x,y,t: light cones</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="217"/>
        <source>ruimte x,y: lichtfronten</source>
        <translation>space x,y: light fronts</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="218"/>
        <source>Lorentz</source>
        <translation>Lorentz</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="218"/>
        <source>L.-vervormingen tonen</source>
        <translation>show the Lorentz figures: time dilation, length contraction</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="219"/>
        <source>Tracing</source>
        <translation>Tracing</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="219"/>
        <source>spoor lichtstralen trekken (=lichtkegel tonen)</source>
        <translation>trace the light rays (=show the light cones)</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="216"/>
        <source>End (einde)</source>
        <translation>End</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="220"/>
        <source>het programma beëindigen</source>
        <translation>end the program</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="217"/>
        <source>&gt;? (info)</source>
        <translation>&gt;? (info)</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="221"/>
        <source>het helpvenster openen</source>
        <translation>open the help window</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="233"/>
        <source>v/c</source>
        <translation>v/c</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="234"/>
        <source>SloDwn</source>
        <translation>SloDwn</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="235"/>
        <source>arg y</source>
        <translation>arg y</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="236"/>
        <source>mod y</source>
        <translation>mod y</translation>
    </message>
</context>
<context>
    <name>zeltrav4::FormFig</name>
    <message>
        <location filename="../scene/form_fig.cpp" line="54"/>
        <source>Getallen en legenda</source>
        <translation>Figures and legend</translation>
    </message>
    <message>
        <location filename="../scene/form_fig.cpp" line="55"/>
        <source>getallen en legenda</source>
        <translation>figures and legend</translation>
    </message>
    <message>
        <location filename="../scene/form_fig.cpp" line="66"/>
        <source>Legenda</source>
        <translation>Legend</translation>
    </message>
    <message>
        <location filename="../scene/form_fig.cpp" line="112"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>zeltrav4::FormHlp</name>
    <message>
        <location filename="../scene/form_hlp.cpp" line="17"/>
        <source>ZeltravHelp</source>
        <translation>ZeltravHelp</translation>
    </message>
    <message>
        <location filename="../scene/form_hlp.cpp" line="63"/>
        <source>ZELTRAV 2D/3D</source>
        <translation>ZELTRAV 2D/3D</translation>
    </message>
    <message>
        <location filename="../scene/form_hlp.cpp" line="65"/>
        <source>Kijken naar Lichtkegels: &apos;samen&apos; tikkende lichtklokken in twee dimensies x,y .</source>
        <translation>Watching light cones: light clocks ticking &apos;together&apos; in two dimensions x,y .</translation>
    </message>
    <message>
        <location filename="../scene/form_hlp.cpp" line="66"/>
        <source>Afbeelding naar keuze: 2D-ruimte(x,y) en 3D-tijdruimte of Minkowsky-ruimte (x,y,t).</source>
        <translation>Shown as you choose: 2D space (x,y) or 3D space-time, Minkowski space (x,y,t).</translation>
    </message>
    <message>
        <location filename="../scene/form_hlp.cpp" line="67"/>
        <source>Schermvlak (u,v): standaard u=x,v=t; y-as hierin geprojecteerd.</source>
        <translation>Screen plane (u,v): by default u=x,v=t; the y axis projected into it.</translation>
    </message>
    <message>
        <location filename="../scene/form_hlp.cpp" line="68"/>
        <source>Ruststelsel = x,y,t . Bewegend stelsel = x&apos;,y,t&apos; (y&apos;=y).</source>
        <translation>Rest frame = x,y,t . Moving frame = x&apos;,y,t&apos; (y&apos;=y).</translation>
    </message>
    <message>
        <location filename="../scene/form_hlp.cpp" line="70"/>
        <source>Effecten van Lorentz :</source>
        <translation>Lorentz effects :</translation>
    </message>
    <message>
        <location filename="../scene/form_hlp.cpp" line="71"/>
        <source>Tijddilatatie t&apos;/t (langere kloktijd loodrecht op bewegingsrichting)</source>
        <translation>Time dilation t&apos;/t (a longer tick of light across the direction of motion)</translation>
    </message>
    <message>
        <location filename="../scene/form_hlp.cpp" line="72"/>
        <source>Lengtecontractie x&apos;/x (gelijke kloktijden in alle richtingen: isotropie!)</source>
        <translation>Length contraction x&apos;/x (equal clock times in all directions: isotropy!)</translation>
    </message>
    <message>
        <location filename="../scene/form_hlp.cpp" line="74"/>
        <source>CONTROLS:</source>
        <translation>CONTROLS:</translation>
    </message>
    <message>
        <location filename="../scene/form_hlp.cpp" line="76"/>
        <source>snelheid bewegend stelsel beta = &apos;v/c&apos;:   -.9 -&gt; +.9</source>
        <translation>speed of the moving frame beta = &apos;v/c&apos;:   -.9 -&gt; +.9</translation>
    </message>
    <message>
        <location filename="../scene/form_hlp.cpp" line="77"/>
        <source>afspeelsnelheid &apos;SloDwn&apos;:   ~&apos;snelheid&apos; lichtstralen</source>
        <translation>play speed &apos;SloDwn&apos;:   ~&apos;speed&apos; of the light rays</translation>
    </message>
    <message>
        <location filename="../scene/form_hlp.cpp" line="78"/>
        <source>hoek projectie y-as &apos;arg y&apos;:   0° -&gt; 360°</source>
        <translation>angle of the projected y axis &apos;arg y&apos;:   0° -&gt; 360°</translation>
    </message>
    <message>
        <location filename="../scene/form_hlp.cpp" line="79"/>
        <source>grootte projectie y-as &apos;mod y&apos;:   0.10 -&gt; 1.20</source>
        <translation>length of the projected y axis &apos;mod y&apos;:   0.10 -&gt; 1.20</translation>
    </message>
    <message>
        <location filename="../scene/form_hlp.cpp" line="80"/>
        <source>toggel View:   2D(x,y)/3D(x,t,y)</source>
        <translation>toggle View:   2D(x,y)/3D(x,t,y)</translation>
    </message>
    <message>
        <location filename="../scene/form_hlp.cpp" line="81"/>
        <source>toggel Standpunt:   ruststelsel/bewegend stelsel (relativiteit gelijktijdigheid)</source>
        <translation>toggle Seen from:   rest frame/moving frame (relativity of simultaneity)</translation>
    </message>
    <message>
        <location filename="../scene/form_hlp.cpp" line="82"/>
        <source>vlag Lorentz:   L.-vervormingen tonen On/Off</source>
        <translation>flag Lorentz:   show the Lorentz figures On/Off</translation>
    </message>
    <message>
        <location filename="../scene/form_hlp.cpp" line="83"/>
        <source>vlag Tracing:   spoor lichtstralen trekken (=lichtkegel tonen) On/Off</source>
        <translation>flag Tracing:   trace the light rays (=show the light cones) On/Off</translation>
    </message>
    <message>
        <location filename="../scene/form_hlp.cpp" line="85"/>
        <source>TIP: maak het x,y-vlak tot schermvlak u,v en zie de lichtklokken</source>
        <translation>TIP: make the x,y plane the screen plane u,v and watch the light clocks</translation>
    </message>
    <message>
        <location filename="../scene/form_hlp.cpp" line="86"/>
        <source>&apos;ruimtelijk&apos; aan het werk -&gt; View 2D; arg y=270°; mod y=1.00</source>
        <translation>at work &apos;in space&apos; -&gt; View 2D; arg y=270°; mod y=1.00</translation>
    </message>
    <message>
        <location filename="../scene/form_hlp.cpp" line="88"/>
        <source>TIP: eens aangeklikt, kunnen de scrollcontrols bediend worden met</source>
        <translation>TIP: once clicked, the scroll bars can be worked with the</translation>
    </message>
    <message>
        <location filename="../scene/form_hlp.cpp" line="89"/>
        <source>pijltjestoetsen en page up/down toetsen</source>
        <translation>arrow keys and the Page Up/Page Down keys</translation>
    </message>
    <message>
        <location filename="../scene/form_hlp.cpp" line="19"/>
        <source>helptekst</source>
        <translation>help text</translation>
    </message>
</context>
<context>
    <name>zeltrav4::PictureExport</name>
    <message>
        <location filename="../scene/picture_export.cpp" line="26"/>
        <source>Afbeelding opslaan</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <location filename="../scene/picture_export.cpp" line="27"/>
        <source>Cyclus opnemen</source>
        <translation>Record cycle</translation>
    </message>
    <message>
        <location filename="../scene/picture_export.cpp" line="29"/>
        <source>%1 is niet opgeslagen: %2.</source>
        <translation>%1 was not saved: %2.</translation>
    </message>
    <message>
        <location filename="../scene/picture_export.cpp" line="69"/>
        <source>Afbeelding opslaan…</source>
        <translation>Save picture…</translation>
    </message>
    <message>
        <location filename="../scene/picture_export.cpp" line="71"/>
        <location filename="../scene/picture_export.cpp" line="193"/>
        <source>Cyclus opnemen…</source>
        <translation>Record cycle…</translation>
    </message>
    <message>
        <location filename="../scene/picture_export.cpp" line="73"/>
        <source>Getallen en legenda…</source>
        <translation>Figures and legend…</translation>
    </message>
    <message>
        <location filename="../scene/picture_export.cpp" line="77"/>
        <source>Eén stap</source>
        <translation>One step</translation>
    </message>
    <message>
        <location filename="../scene/picture_export.cpp" line="104"/>
        <source>-bew</source>
        <comment>file name: seen from the moving frame</comment>
        <translation>-moving</translation>
    </message>
    <message>
        <location filename="../scene/picture_export.cpp" line="111"/>
        <source>Hervatten</source>
        <translation>Resume</translation>
    </message>
    <message>
        <location filename="../scene/picture_export.cpp" line="111"/>
        <source>Pauzeren</source>
        <translation>Pause</translation>
    </message>
    <message>
        <location filename="../scene/picture_export.cpp" line="160"/>
        <source>PNG-afbeelding (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <location filename="../scene/picture_export.cpp" line="181"/>
        <source>GIF-animatie (*.gif)</source>
        <translation>GIF animation (*.gif)</translation>
    </message>
    <message>
        <location filename="../scene/picture_export.cpp" line="193"/>
        <source>Annuleren</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../scene/picture_export.cpp" line="239"/>
        <source>De cyclus werd onderbroken; er is niets opgeslagen.</source>
        <translation>The cycle was interrupted; nothing was saved.</translation>
    </message>
    <message>
        <location filename="../scene/picture_export.cpp" line="73"/>
        <source>Tijd in het bijschrift</source>
        <translation>Time in the caption</translation>
    </message>
</context>
<context>
    <name>zeltrav4::StartSettings</name>
    <message>
        <location filename="../app/main.cpp" line="27"/>
        <source>Start settings, each set on its control before the first cycle:
</source>
        <translation>Start settings, each set on its control before the first cycle:
</translation>
    </message>
    <message>
        <location filename="../app/start_settings.cpp" line="40"/>
        <source>v/c</source>
        <translation>v/c</translation>
    </message>
    <message>
        <location filename="../app/start_settings.cpp" line="41"/>
        <source>the play slowness</source>
        <translation>the play slowness</translation>
    </message>
    <message>
        <location filename="../app/start_settings.cpp" line="42"/>
        <source>arg y</source>
        <translation>arg y</translation>
    </message>
    <message>
        <location filename="../app/start_settings.cpp" line="43"/>
        <source>mod y</source>
        <translation>mod y</translation>
    </message>
    <message>
        <location filename="../app/start_settings.cpp" line="47"/>
        <source>Standpunt</source>
        <translation>Standpunt</translation>
    </message>
    <message>
        <location filename="../app/start_settings.cpp" line="49"/>
        <source>the view</source>
        <translation>the view</translation>
    </message>
    <message>
        <location filename="../app/start_settings.cpp" line="51"/>
        <source>Lorentz</source>
        <translation>Lorentz</translation>
    </message>
    <message>
        <location filename="../app/start_settings.cpp" line="53"/>
        <source>Tracing</source>
        <translation>Tracing</translation>
    </message>
    <message>
        <location filename="../app/start_settings.cpp" line="83"/>
        <source>%1 to %2</source>
        <translation>%1 to %2</translation>
    </message>
    <message>
        <location filename="../app/start_settings.cpp" line="85"/>
        <source>%1 in steps of %2</source>
        <translation>%1 in steps of %2</translation>
    </message>
    <message>
        <location filename="../app/start_settings.cpp" line="89"/>
        <source>%1, a factor 1.5 apart</source>
        <translation>%1, a factor 1.5 apart</translation>
    </message>
    <message>
        <location filename="../app/start_settings.cpp" line="93"/>
        <source>%1 or %2</source>
        <translation>%1 or %2</translation>
    </message>
    <message>
        <location filename="../app/start_settings.cpp" line="111"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location filename="../app/start_settings.cpp" line="129"/>
        <source>%1 takes %2</source>
        <translation>%1 takes %2</translation>
    </message>
    <message>
        <location filename="../app/start_settings.cpp" line="1"/>
        <source>the palette</source>
        <translation>the palette</translation>
    </message>
    <message>
        <location filename="../app/start_settings.cpp" line="1"/>
        <source>the large program, for a projector</source>
        <translation>the large program, for a projector</translation>
    </message>
    <message>
        <location filename="../app/start_settings.cpp" line="110"/>
        <source>t&apos; from -%1 to %1 seen from the moving frame, to 2 decimals</source>
        <translation>t&apos; from -%1 to %1 seen from the moving frame, to 2 decimals</translation>
    </message>
    <message>
        <location filename="../app/start_settings.cpp" line="111"/>
        <source>t from -%1 to %1 at v/c %2, to 2 decimals</source>
        <translation>t from -%1 to %1 at v/c %2, to 2 decimals</translation>
    </message>
    <message>
        <location filename="../app/start_settings.cpp" line="151"/>
        <location filename="../app/start_settings.cpp" line="188"/>
        <source>the moment, paused there</source>
        <translation>the moment, paused there</translation>
    </message>
    <message>
        <location filename="../app/start_settings.cpp" line="152"/>
        <source>t, or t&apos; from the moving frame</source>
        <translation>t, or t&apos; from the moving frame</translation>
    </message>
</context>
<context>
    <name>zeltrav4::TwoClocksWindow</name>
    <message>
        <location filename="../scene/two_clocks_window.cpp" line="106"/>
        <location filename="../scene/two_clocks_window.cpp" line="239"/>
        <source>Twee lichtklokken</source>
        <translation>Two light clocks</translation>
    </message>
    <message>
        <location filename="../scene/two_clocks_window.cpp" line="172"/>
        <source>In rust
tikken: %1
t = %2</source>
        <translation>At rest
ticks: %1
t = %2</translation>
    </message>
    <message>
        <location filename="../scene/two_clocks_window.cpp" line="173"/>
        <source>Bewegend, v/c = %1
tikken: %2
t&apos; = t/γ = %3</source>
        <translation>Moving, v/c = %1
ticks: %2
t&apos; = t/γ = %3</translation>
    </message>
    <message>
        <location filename="../scene/two_clocks_window.cpp" line="178"/>
        <source>wit: de klok in rust, felcyaan: de bewegende klok, geel: de lichtpuls, olijfgroen: zijn weg; tijd in L/c (L: de armlengte), γ = %1</source>
        <translation>white: the clock at rest, bright cyan: the moving clock, yellow: the light pulse, olive: its way; time in L/c (L: the arm&apos;s length), γ = %1</translation>
    </message>
    <message>
        <location filename="../scene/two_clocks_window.cpp" line="148"/>
        <source>Opnieuw</source>
        <translation>Start again</translation>
    </message>
    <message>
        <location filename="../scene/two_clocks_window.cpp" line="106"/>
        <source>de twee lichtklokken</source>
        <translation>the two light clocks</translation>
    </message>
    <message>
        <location filename="../scene/two_clocks_window.cpp" line="107"/>
        <source>links de klok in rust, rechts de bewegende klok; hun tikken en tijden eronder</source>
        <translation>the clock at rest on the left, the moving clock on the right; their ticks and times under them</translation>
    </message>
</context>
<context>
    <name>zeltrav4::WholeFile</name>
    <message>
        <location filename="../platform/whole_file.cpp" line="19"/>
        <source>toegang geweigerd</source>
        <translation>Permission denied</translation>
    </message>
    <message>
        <location filename="../platform/whole_file.cpp" line="20"/>
        <source>actie is niet toegestaan</source>
        <translation>Operation not permitted</translation>
    </message>
    <message>
        <location filename="../platform/whole_file.cpp" line="21"/>
        <source>bestand of map bestaat niet</source>
        <translation>No such file or directory</translation>
    </message>
    <message>
        <location filename="../platform/whole_file.cpp" line="22"/>
        <source>geen ruimte meer over op apparaat</source>
        <translation>No space left on device</translation>
    </message>
    <message>
        <location filename="../platform/whole_file.cpp" line="23"/>
        <source>bestandssysteem is alleen-lezen</source>
        <translation>Read-only file system</translation>
    </message>
    <message>
        <location filename="../platform/whole_file.cpp" line="24"/>
        <source>bestand bestaat al</source>
        <translation>File exists</translation>
    </message>
    <message>
        <location filename="../platform/whole_file.cpp" line="25"/>
        <source>is een map</source>
        <translation>Is a directory</translation>
    </message>
    <message>
        <location filename="../platform/whole_file.cpp" line="26"/>
        <source>is geen map</source>
        <translation>Not a directory</translation>
    </message>
    <message>
        <location filename="../platform/whole_file.cpp" line="27"/>
        <source>te veel niveaus van symbolische koppelingen</source>
        <translation>Too many levels of symbolic links</translation>
    </message>
    <message>
        <location filename="../platform/whole_file.cpp" line="28"/>
        <source>bestand is te groot</source>
        <translation>File too large</translation>
    </message>
    <message>
        <location filename="../platform/whole_file.cpp" line="29"/>
        <source>schijfquotum is overschreden</source>
        <translation>Disk quota exceeded</translation>
    </message>
    <message>
        <location filename="../platform/whole_file.cpp" line="30"/>
        <source>bestandsnaam is te lang</source>
        <translation>File name too long</translation>
    </message>
    <message>
        <location filename="../platform/whole_file.cpp" line="31"/>
        <source>invoer-/uitvoerfout</source>
        <translation>Input/output error</translation>
    </message>
    <message>
        <location filename="../platform/whole_file.cpp" line="32"/>
        <source>te veel open bestanden</source>
        <translation>Too many open files</translation>
    </message>
    <message>
        <location filename="../platform/whole_file.cpp" line="33"/>
        <source>tekstbestand is in gebruik</source>
        <translation>Text file busy</translation>
    </message>
    <message>
        <location filename="../platform/whole_file.cpp" line="43"/>
        <source>het is geen gewoon bestand</source>
        <translation>it is not a regular file</translation>
    </message>
    <message>
        <location filename="../platform/whole_file.cpp" line="44"/>
        <source>het is een symbolische koppeling van een andere gebruiker</source>
        <translation>it is a symbolic link of another user</translation>
    </message>
    <message>
        <location filename="../platform/whole_file.cpp" line="45"/>
        <source>het is een symbolische koppeling naar een bestand dat er niet is</source>
        <translation>it is a symbolic link to a missing file</translation>
    </message>
    <message>
        <location filename="../platform/whole_file.cpp" line="46"/>
        <source>het is een symbolische koppeling naar een map</source>
        <translation>it is a symbolic link to a folder</translation>
    </message>
    <message>
        <location filename="../platform/whole_file.cpp" line="47"/>
        <source>het is een symbolische koppeling naar iets anders dan een gewoon bestand</source>
        <translation>it is a symbolic link to something other than a regular file</translation>
    </message>
    <message>
        <location filename="../platform/whole_file.cpp" line="48"/>
        <source>het pad loopt via een symbolische koppeling van een andere gebruiker in een map die voor iedereen open staat</source>
        <translation>its path passes a symbolic link of another user in a folder open to all</translation>
    </message>
</context>
<context>
    <name>ColourNames</name>
    <message>
        <location filename="../scene/colour_names.cpp" line="15"/>
        <source>zwart</source>
        <translation>black</translation>
    </message>
    <message>
        <location filename="../scene/colour_names.cpp" line="15"/>
        <source>donkerblauw</source>
        <translation>dark blue</translation>
    </message>
    <message>
        <location filename="../scene/colour_names.cpp" line="15"/>
        <source>groen</source>
        <translation>green</translation>
    </message>
    <message>
        <location filename="../scene/colour_names.cpp" line="15"/>
        <source>cyaan</source>
        <translation>cyan</translation>
    </message>
    <message>
        <location filename="../scene/colour_names.cpp" line="16"/>
        <source>donkerrood</source>
        <translation>dark red</translation>
    </message>
    <message>
        <location filename="../scene/colour_names.cpp" line="16"/>
        <source>magenta</source>
        <translation>magenta</translation>
    </message>
    <message>
        <location filename="../scene/colour_names.cpp" line="16"/>
        <source>olijfgroen</source>
        <translation>olive</translation>
    </message>
    <message>
        <location filename="../scene/colour_names.cpp" line="16"/>
        <source>lichtgrijs</source>
        <translation>light grey</translation>
    </message>
    <message>
        <location filename="../scene/colour_names.cpp" line="17"/>
        <source>donkergrijs</source>
        <translation>dark grey</translation>
    </message>
    <message>
        <location filename="../scene/colour_names.cpp" line="17"/>
        <source>blauw</source>
        <translation>blue</translation>
    </message>
    <message>
        <location filename="../scene/colour_names.cpp" line="17"/>
        <source>felgroen</source>
        <translation>bright green</translation>
    </message>
    <message>
        <location filename="../scene/colour_names.cpp" line="17"/>
        <source>felcyaan</source>
        <translation>bright cyan</translation>
    </message>
    <message>
        <location filename="../scene/colour_names.cpp" line="18"/>
        <source>rood</source>
        <translation>red</translation>
    </message>
    <message>
        <location filename="../scene/colour_names.cpp" line="18"/>
        <source>felmagenta</source>
        <translation>bright magenta</translation>
    </message>
    <message>
        <location filename="../scene/colour_names.cpp" line="18"/>
        <source>geel</source>
        <translation>yellow</translation>
    </message>
    <message>
        <location filename="../scene/colour_names.cpp" line="18"/>
        <source>wit</source>
        <translation>white</translation>
    </message>
</context>
<context>
    <name>zeltrav4::KeyboardAccess</name>
    <message>
        <location filename="../scene/keyboard_access.cpp" line="20"/>
        <source>Toetsen…</source>
        <translation>Keys…</translation>
    </message>
    <message>
        <location filename="../scene/keyboard_access.cpp" line="47"/>
        <source>deze lijst van toetsen</source>
        <translation>this list of keys</translation>
    </message>
    <message>
        <location filename="../scene/keyboard_access.cpp" line="48"/>
        <source>getallen en legenda</source>
        <translation>figures and legend</translation>
    </message>
    <message>
        <location filename="../scene/keyboard_access.cpp" line="49"/>
        <source>twee lichtklokken</source>
        <translation>two light clocks</translation>
    </message>
    <message>
        <location filename="../scene/keyboard_access.cpp" line="50"/>
        <source>pauzeren en hervatten</source>
        <translation>pause and resume</translation>
    </message>
    <message>
        <location filename="../scene/keyboard_access.cpp" line="51"/>
        <source>één stap, gepauzeerd</source>
        <translation>one step, while paused</translation>
    </message>
    <message>
        <location filename="../scene/keyboard_access.cpp" line="52"/>
        <source>de afbeelding opslaan (PNG)</source>
        <translation>save the picture (PNG)</translation>
    </message>
    <message>
        <location filename="../scene/keyboard_access.cpp" line="53"/>
        <source>de volgende cyclus opnemen (GIF)</source>
        <translation>record the next cycle (GIF)</translation>
    </message>
</context>
<context>
    <name>zeltrav4::KeysWindow</name>
    <message>
        <location filename="../scene/keys_window.cpp" line="23"/>
        <source>Toetsen</source>
        <translation>Keys</translation>
    </message>
    <message>
        <location filename="../scene/keys_window.cpp" line="44"/>
        <source>In elk venster van het programma</source>
        <translation>In every window of the program</translation>
    </message>
    <message>
        <location filename="../scene/keys_window.cpp" line="47"/>
        <source>In het hoofdvenster</source>
        <translation>In the main window</translation>
    </message>
    <message>
        <location filename="../scene/keys_window.cpp" line="49"/>
        <source>naar het volgende of het vorige bedieningselement; na &gt;? de afbeelding</source>
        <translation>to the next or the previous control; after &gt;? the picture</translation>
    </message>
    <message>
        <location filename="../scene/keys_window.cpp" line="50"/>
        <source>schuifbalk (v/c, SloDwn, arg y, mod y): een stap terug of verder</source>
        <translation>scroll bar (v/c, SloDwn, arg y, mod y): a step back or on</translation>
    </message>
    <message>
        <location filename="../scene/keys_window.cpp" line="51"/>
        <source>schuifbalk: een grote stap terug of verder</source>
        <translation>scroll bar: a large step back or on</translation>
    </message>
    <message>
        <location filename="../scene/keys_window.cpp" line="52"/>
        <source>schuifbalk: naar het begin of het eind</source>
        <translation>scroll bar: to the start or the end</translation>
    </message>
    <message>
        <location filename="../scene/keys_window.cpp" line="53"/>
        <source>Standpunt, View 3D/2D: de andere keuze</source>
        <translation>Seen from, View 3D/2D: the other choice</translation>
    </message>
    <message>
        <location filename="../scene/keys_window.cpp" line="54"/>
        <source>Lorentz, Tracing: aan of uit; End, &gt;?: indrukken</source>
        <translation>Lorentz, Tracing: on or off; End, &gt;?: press</translation>
    </message>
    <message>
        <location filename="../scene/keys_window.cpp" line="55"/>
        <source>End, &gt;?: indrukken</source>
        <translation>End, &gt;?: press</translation>
    </message>
    <message>
        <location filename="../scene/keys_window.cpp" line="56"/>
        <source>Lorentz, Tracing: aan of uit</source>
        <translation>Lorentz, Tracing: on or off</translation>
    </message>
    <message>
        <location filename="../scene/keys_window.cpp" line="57"/>
        <source>End: het programma beëindigen</source>
        <translation>End: end the program</translation>
    </message>
    <message>
        <location filename="../scene/keys_window.cpp" line="59"/>
        <source>op de afbeelding: haar menu, met alles hierboven; Esc sluit het</source>
        <translation>on the picture: its menu, with all of the above; Esc closes it</translation>
    </message>
    <message>
        <location filename="../scene/keys_window.cpp" line="60"/>
        <source>een venster sluiten (de toets van de vensterbeheerder)</source>
        <translation>close a window (the window manager&apos;s key)</translation>
    </message>
</context>
<context>
    <name>zeltrav4::Looks</name>
    <message>
        <location filename="../scene/looks.cpp" line="1"/>
        <source>Kleuren</source>
        <translation>Colours</translation>
    </message>
    <message>
        <location filename="../scene/looks.cpp" line="1"/>
        <source>Standaard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <location filename="../scene/looks.cpp" line="1"/>
        <source>Projector: op zwart</source>
        <translation>Projector: on black</translation>
    </message>
    <message>
        <location filename="../scene/looks.cpp" line="1"/>
        <source>Papier: op wit</source>
        <translation>Paper: on white</translation>
    </message>
    <message>
        <location filename="../scene/looks.cpp" line="1"/>
        <source>Groot: voor een projector</source>
        <translation>Large: for a projector</translation>
    </message>
</context>
<context>
    <name>zeltrav4::MomentBar</name>
    <message>
        <location filename="../scene/moment_bar.cpp" line="40"/>
        <source>Uitzenden</source>
        <translation>Emission</translation>
    </message>
    <message>
        <location filename="../scene/moment_bar.cpp" line="41"/>
        <source>Tijd nul</source>
        <translation>Time zero</translation>
    </message>
    <message>
        <location filename="../scene/moment_bar.cpp" line="42"/>
        <source>Eerste weerkaatsing</source>
        <translation>First reflection</translation>
    </message>
    <message>
        <location filename="../scene/moment_bar.cpp" line="43"/>
        <source>Laatste weerkaatsing</source>
        <translation>Last reflection</translation>
    </message>
    <message>
        <location filename="../scene/moment_bar.cpp" line="44"/>
        <source>Terug in het midden</source>
        <translation>Back at the centre</translation>
    </message>
    <message>
        <location filename="../scene/moment_bar.cpp" line="51"/>
        <source>moment in beeld</source>
        <translation>moment on screen</translation>
    </message>
    <message>
        <location filename="../scene/moment_bar.cpp" line="58"/>
        <source>stap in de cyclus</source>
        <translation>step in the cycle</translation>
    </message>
    <message>
        <location filename="../scene/moment_bar.cpp" line="59"/>
        <source>Pauzeert en toont de stap; losgelaten blijft het beeld daar staan</source>
        <translation>Pauses and shows the step; let go, the picture stays there</translation>
    </message>
    <message>
        <location filename="../scene/moment_bar.cpp" line="114"/>
        <source>Moment in beeld: %1, stap %2 van %3</source>
        <translation>Moment on screen: %1, step %2 of %3</translation>
    </message>
    <message>
        <location filename="../scene/moment_bar.cpp" line="115"/>
        <source>Moment in beeld: %1</source>
        <translation>Moment on screen: %1</translation>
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
</TS>
