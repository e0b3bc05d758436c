<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="nl">
<context>
    <name>zeltrav4::Form2</name>
    <message>
        <location filename="../scene/form2.cpp" line="107"/>
        <source>Zeltrav 2D/3D</source>
        <translation>Zeltrav 2D/3D</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="146"/>
        <location filename="../scene/handlers.cpp" line="32"/>
        <source>v/c : %1</source>
        <translation>v/c : %1</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="148"/>
        <location filename="../scene/handlers.cpp" line="39"/>
        <source>SloDwn : %1</source>
        <translation>SloDwn : %1</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="150"/>
        <location filename="../scene/handlers.cpp" line="45"/>
        <source>arg y : %1</source>
        <translation>arg y : %1</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="152"/>
        <location filename="../scene/handlers.cpp" line="53"/>
        <source>mod y : %1</source>
        <translation>mod y : %1</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="154"/>
        <source>Standpunt</source>
        <translation>Seen from</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="154"/>
        <source>Ruststelsel</source>
        <translation>Rest frame</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="154"/>
        <source>Bew. stelsel</source>
        <translation>Mov. frame</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="156"/>
        <source>View 3D/2D</source>
        <translation>View 3D/2D</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="156"/>
        <location filename="../scene/form2.cpp" line="210"/>
        <source>3D = xyt</source>
        <translation>3D = xyt</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="156"/>
        <location filename="../scene/form2.cpp" line="211"/>
        <source>2D = xy</source>
        <translation>2D = xy</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="158"/>
        <source>&amp;Lorentz</source>
        <translation>&amp;Lorentz</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="160"/>
        <source>&amp;Tracing</source>
        <translation>&amp;Tracing</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="163"/>
        <source>&amp;End</source>
        <translation>&amp;End</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="164"/>
        <source>&gt;?</source>
        <translation>&gt;?</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="166"/>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="191"/>
        <source>lichtklokken</source>
        <translation>light clocks</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="191"/>
        <source>schermvlak (u,v): standaard u=x, v=t; y-as hierin geprojecteerd</source>
        <translation>screen plane (u,v): by default u=x, v=t; the y axis projected into it</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="192"/>
        <source>x-as van het ruststelsel</source>
        <translation>x axis of the rest frame</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="193"/>
        <source>x&apos;-as van het bewegend stelsel</source>
        <translation>x&apos; axis of the moving frame</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="194"/>
        <source>t-as van het ruststelsel</source>
        <translation>t axis of the rest frame</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="195"/>
        <source>t&apos;-as van het bewegend stelsel</source>
        <translation>t&apos; axis of the moving frame</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="196"/>
        <source>y-as, in beide stelsels dezelfde</source>
        <translation>y axis, the same in both frames</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="197"/>
        <source>bediening</source>
        <translation>controls</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="197"/>
        <source>snelheid, afspeelsnelheid, projectie y-as en vlaggen</source>
        <translation>speed, play speed, projected y axis and flags</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="198"/>
        <location filename="../scene/form2.cpp" line="202"/>
        <source>snelheid v/c</source>
        <translation>speed v/c</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="198"/>
        <source>snelheid bewegend stelsel beta = v/c: -.9 -&gt; +.9</source>
        <translation>speed of the moving frame beta = v/c: -.9 -&gt; +.9</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="199"/>
        <location filename="../scene/form2.cpp" line="203"/>
        <source>vertraging</source>
        <translation>slow-down</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="199"/>
        <source>afspeelsnelheid SloDwn: ~snelheid lichtstralen</source>
        <translation>play speed SloDwn: ~speed of the light rays</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="200"/>
        <source>hoek y-as</source>
        <translation>angle of the y axis</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="200"/>
        <source>hoek projectie y-as arg y: 0° -&gt; 360°</source>
        <translation>angle of the projected y axis arg y: 0° -&gt; 360°</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="201"/>
        <location filename="../scene/form2.cpp" line="205"/>
        <source>grootte y-as</source>
        <translation>length of the y axis</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="201"/>
        <source>grootte projectie y-as mod y: 0.10 -&gt; 1.20</source>
        <translation>length of the projected y axis mod y: 0.10 -&gt; 1.20</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="204"/>
        <source>hoek y-as in graden</source>
        <translation>angle of the y axis in degrees</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="206"/>
        <source>standpunt</source>
        <translation>seen from</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="206"/>
        <source>ruststelsel/bewegend stelsel (relativiteit gelijktijdigheid)</source>
        <translation>rest frame/moving frame (relativity of simultaneity)</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="207"/>
        <source>ruststelsel</source>
        <translation>rest frame</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="207"/>
        <source>standpunt in het ruststelsel x,y,t</source>
        <translation>seen from the rest frame x,y,t</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="208"/>
        <source>bewegend stelsel</source>
        <translation>moving frame</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="208"/>
        <source>standpunt in het bewegend stelsel x&apos;,y,t&apos;</source>
        <translation>seen from the moving frame x&apos;,y,t&apos;</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="209"/>
        <source>view</source>
        <translation>view</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="209"/>
        <source>2D(x,y)/3D(x,t,y)</source>
        <translation>2D(x,y)/3D(x,t,y)</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="210"/>
        <source>tijdruimte x,y,t: lichtkegels</source>
        <translation>space-time x,y,t: light cones</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="211"/>
        <source>ruimte x,y: lichtfronten</source>
        <translation>space x,y: light fronts</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="212"/>
        <source>Lorentz</source>
        <translation>Lorentz</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="212"/>
        <source>L.-vervormingen tonen</source>
        <translation>show the Lorentz figures: time dilation, length contraction</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="213"/>
        <source>Tracing</source>
        <translation>Tracing</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="213"/>
        <source>spoor lichtstralen trekken (=lichtkegel tonen)</source>
        <translation>trace the light rays (=show the light cones)</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="214"/>
        <source>einde</source>
        <translation>end</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="214"/>
        <source>het programma beëindigen</source>
        <translation>end the program</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="215"/>
        <source>info</source>
        <translation>info</translation>
    </message>
    <message>
        <location filename="../scene/form2.cpp" line="215"/>
        <source>het helpvenster openen</source>
        <translation>open the help window</translation>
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
</context>
<context>
    <name>zeltrav4::PictureExport</name>
    <message>
        <location filename="../scene/picture_export.cpp" line="21"/>
        <source>Afbeelding opslaan</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <location filename="../scene/picture_export.cpp" line="22"/>
        <source>Cyclus opnemen</source>
        <translation>Record cycle</translation>
    </message>
    <message>
        <location filename="../scene/picture_export.cpp" line="24"/>
        <source>%1 is niet opgeslagen: %2.</source>
        <translation>%1 was not saved: %2.</translation>
    </message>
    <message>
        <location filename="../scene/picture_export.cpp" line="64"/>
        <source>Afbeelding opslaan…</source>
        <translation>Save picture…</translation>
    </message>
    <message>
        <location filename="../scene/picture_export.cpp" line="66"/>
        <location filename="../scene/picture_export.cpp" line="128"/>
        <source>Cyclus opnemen…</source>
        <translation>Record cycle…</translation>
    </message>
    <message>
        <location filename="../scene/picture_export.cpp" line="87"/>
        <source>-bew</source>
        <comment>file name: seen from the moving frame</comment>
        <translation>-moving</translation>
    </message>
    <message>
        <location filename="../scene/picture_export.cpp" line="95"/>
        <source>PNG-afbeelding (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <location filename="../scene/picture_export.cpp" line="116"/>
        <source>GIF-animatie (*.gif)</source>
        <translation>GIF animation (*.gif)</translation>
    </message>
    <message>
        <location filename="../scene/picture_export.cpp" line="128"/>
        <source>Annuleren</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../scene/picture_export.cpp" line="174"/>
        <source>De cyclus werd onderbroken; er is niets opgeslagen.</source>
        <translation>The cycle was interrupted; nothing was saved.</translation>
    </message>
</context>
<context>
    <name>zeltrav4::WholeFile</name>
    <message>
        <location filename="../platform/whole_file.cpp" line="18"/>
        <source>het is geen gewoon bestand</source>
        <translation>it is not a regular file</translation>
    </message>
    <message>
        <location filename="../platform/whole_file.cpp" line="19"/>
        <source>het is een symbolische koppeling van een andere gebruiker</source>
        <translation>it is a symbolic link of another user</translation>
    </message>
    <message>
        <location filename="../platform/whole_file.cpp" line="20"/>
        <source>het is een symbolische koppeling naar een bestand dat er niet is</source>
        <translation>it is a symbolic link to a missing file</translation>
    </message>
    <message>
        <location filename="../platform/whole_file.cpp" line="21"/>
        <source>het is een symbolische koppeling naar een map</source>
        <translation>it is a symbolic link to a folder</translation>
    </message>
    <message>
        <location filename="../platform/whole_file.cpp" line="22"/>
        <source>het is een symbolische koppeling naar iets anders dan een gewoon bestand</source>
        <translation>it is a symbolic link to something other than a regular file</translation>
    </message>
</context>
</TS>
