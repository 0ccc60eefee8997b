<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="it">
<context>
    <name>EncounterChart</name>
    <message>
        <source>Sorvolo: la sonda entra nella sfera al tick %1 e ne esce al tick %2 con %3: la velocità passa da %4 a %5, quella relativa al pianeta è %6 all&apos;ingresso e %7 all&apos;uscita.</source>
        <translation>Fly-by: the probe enters the sphere at tick %1 and leaves it at tick %2 with %3: its speed goes from %4 to %5, its speed relative to the planet is %6 on entry and %7 on exit.</translation>
    </message>
    <message>
        <source>un guadagno ignoto</source>
        <translation>an unknown gain</translation>
    </message>
    <message>
        <source>Schianto: la sonda entra nella sfera al tick %1 e precipita sul pianeta al tick %2.</source>
        <translation>Crash: the probe enters the sphere at tick %1 and falls onto the planet at tick %2.</translation>
    </message>
    <message>
        <source>Schianto: la sonda precipita sul pianeta al tick %1.</source>
        <translation>Crash: the probe falls onto the planet at tick %1.</translation>
    </message>
    <message>
        <source>Nella sfera: la sonda è nella sfera dal tick %1 fino all&apos;ultimo, il %2.</source>
        <translation>In the sphere: the probe is in the sphere from tick %1 to the last, tick %2.</translation>
    </message>
    <message>
        <source>Mancato: la sonda non entra mai nella sfera e la sua velocità non cambia.</source>
        <translation>Miss: the probe never enters the sphere and its speed does not change.</translation>
    </message>
    <message>
        <source>Fuori scala: al tick %1 i numeri escono dall&apos;intervallo che il calcolo sa trattare e la corsa si ferma.</source>
        <translation>Out of range: at tick %1 the numbers leave the range the computation can handle and the run stops.</translation>
    </message>
    <message>
        <source>velocità (come nel monitor)</source>
        <translation>speed (as in the monitor)</translation>
    </message>
    <message>
        <source>velocità relativa al pianeta</source>
        <translation>speed relative to the planet</translation>
    </message>
    <message>
        <source>nella sfera di influenza</source>
        <translation>in the sphere of influence</translation>
    </message>
    <message>
        <source>tick</source>
        <translation>tick</translation>
    </message>
    <message>
        <source>velocità (unità/tick)</source>
        <translation>speed (units/tick)</translation>
    </message>
    <message>
        <source>distanza dal pianeta</source>
        <translation>distance from planet</translation>
    </message>
    <message>
        <source>sfera di influenza</source>
        <translation>sphere of influence</translation>
    </message>
    <message>
        <source>raggio del pianeta</source>
        <translation>planet&apos;s radius</translation>
    </message>
    <message>
        <source>ingresso</source>
        <translation>entry</translation>
    </message>
    <message>
        <source>uscita</source>
        <translation>exit</translation>
    </message>
    <message>
        <source>crash</source>
        <translation>crash</translation>
    </message>
    <message>
        <source>guadagno %1</source>
        <translation>gain %1</translation>
    </message>
    <message>
        <source>Velocità della sonda tick per tick</source>
        <translation>The probe&apos;s speed tick by tick</translation>
    </message>
</context>
<context>
    <name>MapPicture</name>
    <message>
        <source>fuori dal piano dell&apos;animazione</source>
        <translation>off the animation&apos;s plot</translation>
    </message>
    <message>
        <source>punto dello scenario</source>
        <translation>the scenario&apos;s point</translation>
    </message>
    <message>
        <source>scenario «%1»</source>
        <translation>scenario “%1”</translation>
    </message>
    <message>
        <source>%1, parziale</source>
        <extracomment>The legend&apos;s title of a map saved before all its cells were computed.</extracomment>
        <translation>%1, partial</translation>
    </message>
    <message numerus="yes">
        <source>Ogni quadratino è un incontro (al più %1 tick): il colore dice la distanza minima dal centro del pianeta.</source>
        <translation>
            <numerusform>Each square is an encounter (at most %1 tick): its colour tells the closest approach to the planet&apos;s centre.</numerusform>
            <numerusform>Each square is an encounter (at most %1 ticks): its colour tells the closest approach to the planet&apos;s centre.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ogni quadratino è un incontro (al più %1 tick): il colore dice i tick di un sorvolo nella sfera, o l&apos;esito.</source>
        <translation>
            <numerusform>Each square is an encounter (at most %1 tick): its colour tells a fly-by&apos;s ticks in the sphere, or the outcome.</numerusform>
            <numerusform>Each square is an encounter (at most %1 ticks): its colour tells a fly-by&apos;s ticks in the sphere, or the outcome.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ogni quadratino è un incontro (al più %1 tick): il colore dice la deviazione di un sorvolo, in gradi, o l&apos;esito.</source>
        <translation>
            <numerusform>Each square is an encounter (at most %1 tick): its colour tells a fly-by&apos;s turn, in degrees, or the outcome.</numerusform>
            <numerusform>Each square is an encounter (at most %1 ticks): its colour tells a fly-by&apos;s turn, in degrees, or the outcome.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ogni quadratino è un incontro (al più %1 tick): il colore ne dice l&apos;esito e il guadagno di velocità.</source>
        <translation>
            <numerusform>Each square is an encounter (at most %1 tick): its colour tells the outcome and the gain of speed.</numerusform>
            <numerusform>Each square is an encounter (at most %1 ticks): its colour tells the outcome and the gain of speed.</numerusform>
        </translation>
    </message>
    <message>
        <source>raggio del pianeta</source>
        <translation>planet&apos;s radius</translation>
    </message>
    <message>
        <source>sfera</source>
        <translation>sphere</translation>
    </message>
    <message>
        <source>+%1 antioraria</source>
        <extracomment>The colour bar&apos;s highest turn, in degrees: a turn to the left.</extracomment>
        <translation>+%1 anticlockwise</translation>
    </message>
    <message>
        <source>%1 oraria</source>
        <extracomment>The colour bar&apos;s lowest turn, in degrees with its minus: a turn to the right.</extracomment>
        <translation>%1 clockwise</translation>
    </message>
    <message>
        <source>Mappa degli incontri</source>
        <translation>Map of encounters</translation>
    </message>
</context>
<context>
    <name>Parameter</name>
    <message>
        <source>%1: %2</source>
        <extracomment>A parameter named in full: its group, then its box&apos;s label (&quot;Sonda: X iniziale&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>PictureTexts</name>
    <message>
        <source>un guadagno dello %1</source>
        <translation>a gain of %1</translation>
    </message>
    <message>
        <source>una perdita dell&apos;%1</source>
        <translation>a loss of %1</translation>
    </message>
    <message>
        <source>una perdita del %1</source>
        <translation>a loss of %1</translation>
    </message>
    <message>
        <source>un guadagno dell&apos;%1</source>
        <translation>a gain of %1</translation>
    </message>
    <message>
        <source>un guadagno del %1</source>
        <translation>a gain of %1</translation>
    </message>
    <message>
        <source>+%1° antioraria</source>
        <extracomment>A turn to the left, in degrees: &quot;+85,5° antioraria&quot;.</extracomment>
        <translation>+%1° anticlockwise</translation>
    </message>
    <message>
        <source>%1° oraria</source>
        <extracomment>A turn to the right, its number with its minus: &quot;-338,3° oraria&quot;.</extracomment>
        <translation>%1° clockwise</translation>
    </message>
    <message>
        <source>%1 — scenario personalizzato</source>
        <extracomment>A picture&apos;s title for a scenario typed by hand: &quot;Mappa degli incontri — scenario personalizzato&quot;.</extracomment>
        <translation>%1 — own scenario</translation>
    </message>
    <message>
        <source>%1 — «%2»</source>
        <extracomment>A picture&apos;s title and the preset it shows: &quot;Mappa degli incontri — «Zavrelo 1»&quot;.</extracomment>
        <translation>%1 — “%2”</translation>
    </message>
</context>
<context>
    <name>VelocityDiagram</name>
    <message>
        <source>tratteggio: prima dell&apos;ingresso (v, u) · pieno: dopo l&apos;uscita (v′, u′) · u = v − V: velocità relativa al pianeta</source>
        <translation>dashed: before entry (v, u) · solid: after exit (v′, u′) · u = v − V: velocity relative to the planet</translation>
    </message>
    <message>
        <source>tratteggio: prima dell&apos;ingresso (v, u) · u = v − V: velocità relativa al pianeta</source>
        <translation>dashed: before entry (v, u) · u = v − V: velocity relative to the planet</translation>
    </message>
    <message>
        <source>%1: nessun «dopo»</source>
        <extracomment>The diagram&apos;s short line for an encounter without an &quot;after&quot;: &quot;schianto: nessun «dopo»&quot;.</extracomment>
        <translation>%1: no “after”</translation>
    </message>
    <message>
        <source>con V sommata, v′ è lunga come v</source>
        <translation>with V added, v′ is as long as v</translation>
    </message>
    <message>
        <source>con V sommata, v′ è più lunga di v</source>
        <translation>with V added, v′ is longer than v</translation>
    </message>
    <message>
        <source>con V sommata, v′ è più corta di v</source>
        <translation>with V added, v′ is shorter than v</translation>
    </message>
    <message>
        <source>Rispetto al pianeta la sonda esce veloce come è entrata (|u| = |u′| = %1), solo girata di %2</source>
        <translation>Relative to the planet the probe leaves as fast as it came (|u| = |u′| = %1), only turned by %2</translation>
    </message>
    <message>
        <source>Rispetto al pianeta la sonda entra a |u| = %1 ed esce a |u′| = %2 (il passo di un tick non conserva |u| esattamente), girata di %3</source>
        <translation>Relative to the planet the probe comes in at |u| = %1 and leaves at |u′| = %2 (the one-tick step keeps |u| only nearly), turned by %3</translation>
    </message>
    <message>
        <source>Guadagno: |v′| − |v| = %1 − %2 = %3. %4: %5.</source>
        <extracomment>%4 is what the planet does to u, %5 what adding V then makes of v′.</extracomment>
        <translation>Gain: |v′| − |v| = %1 − %2 = %3. %4: %5.</translation>
    </message>
    <message>
        <source>Schianto al tick %1: la sonda precipita sul pianeta e non riparte, quindi non c&apos;è un «dopo» da disegnare, solo v, V e u = v − V.</source>
        <translation>Crash at tick %1: the probe falls onto the planet and does not leave, so there is no “after” to draw, only v, V and u = v − V.</translation>
    </message>
    <message>
        <source>Mancato: la sonda non entra mai nella sfera e il pianeta non la devia; v resta com&apos;è e non c&apos;è un «dopo».</source>
        <translation>Miss: the probe never enters the sphere and the planet does not turn it; v stays as it is and there is no “after”.</translation>
    </message>
    <message>
        <source>Al tick %1, l&apos;ultimo, la sonda è ancora nella sfera: non c&apos;è ancora un «dopo» (con più tick potrebbe uscirne).</source>
        <translation>At tick %1, the last, the probe is still in the sphere: there is no “after” yet (with more ticks it might leave).</translation>
    </message>
    <message>
        <source>Fuori scala al tick %1: i numeri escono dall&apos;intervallo che il calcolo sa trattare e non c&apos;è un «dopo».</source>
        <translation>Out of range at tick %1: the numbers leave the range the computation can handle and there is no “after”.</translation>
    </message>
    <message>
        <source>Diagramma delle velocità</source>
        <translation>Velocity diagram</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>I dati dello scenario</source>
        <translation>The scenario&apos;s numbers</translation>
    </message>
    <message>
        <source>Nome e cognome ______________________________   Classe ________   Data ____________</source>
        <translation>Name ______________________________   Class ________   Date ____________</translation>
    </message>
    <message>
        <source>Risposte</source>
        <translation>Answers</translation>
    </message>
    <message numerus="yes">
        <source>Per l&apos;insegnante. Ogni numero è calcolato dal programma con la fisica dell&apos;animazione, tick per tick (al più %1 tick, come una casella della mappa); dove una risposta dice che cosa cambierebbe, il programma ha provato i casi uno per uno.</source>
        <translation>
            <numerusform>For the teacher. Every number is computed by the program with the animation&apos;s physics, tick by tick (at most %1 tick, like a cell of the map); where an answer says what would change, the program tried the cases one by one.</numerusform>
            <numerusform>For the teacher. Every number is computed by the program with the animation&apos;s physics, tick by tick (at most %1 ticks, like a cell of the map); where an answer says what would change, the program tried the cases one by one.</numerusform>
        </translation>
    </message>
    <message>
        <source>Scheda per la classe</source>
        <translation>Worksheet for the class</translation>
    </message>
    <message>
        <source>La velocità passa da %1 a %2 (%3): %4</source>
        <translation>The speed goes from %1 to %2 (%3): %4</translation>
    </message>
    <message>
        <source>la velocità passa da %1 a %2 (%3): %4</source>
        <translation>the speed goes from %1 to %2 (%3): %4</translation>
    </message>
    <message numerus="yes">
        <source>%1 unità più a sinistra</source>
        <translation>
            <numerusform>%1 unit further left</numerusform>
            <numerusform>%1 units further left</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 unità più a destra</source>
        <translation>
            <numerusform>%1 unit further right</numerusform>
            <numerusform>%1 units further right</numerusform>
        </translation>
    </message>
    <message>
        <source>sorvolo con %1</source>
        <translation>fly-by with %1</translation>
    </message>
    <message>
        <source>schianto al tick %1</source>
        <translation>crash at tick %1</translation>
    </message>
    <message numerus="yes">
        <source>ancora nella sfera dopo %1 tick</source>
        <translation>
            <numerusform>still in the sphere after %1 tick</numerusform>
            <numerusform>still in the sphere after %1 ticks</numerusform>
        </translation>
    </message>
    <message>
        <source>mancato, la sonda non entra nella sfera</source>
        <translation>miss, the probe does not enter the sphere</translation>
    </message>
    <message>
        <source>numeri fuori scala</source>
        <translation>numbers out of range</translation>
    </message>
    <message>
        <source>Dietro: al massimo avvicinamento (tick %1, a %2 unità dal centro) la sonda è dalla parte opposta al moto del pianeta; %3.</source>
        <translation>Behind: at the closest approach (tick %1, %2 units from the centre) the probe is on the side opposite to the planet&apos;s motion; %3.</translation>
    </message>
    <message>
        <source>Davanti: al massimo avvicinamento (tick %1, a %2 unità dal centro) la sonda è dalla parte verso cui si muove il pianeta; %3.</source>
        <translation>Ahead: at the closest approach (tick %1, %2 units from the centre) the probe is on the side the planet is moving towards; %3.</translation>
    </message>
    <message>
        <source>Partendo %1 (X iniziale %2) la sonda passa davanti al pianeta: %3.</source>
        <translation>Starting %1 (start X %2), the probe passes ahead of the planet: %3.</translation>
    </message>
    <message>
        <source>Partendo %1 (X iniziale %2) la sonda passa dietro al pianeta: %3.</source>
        <translation>Starting %1 (start X %2), the probe passes behind the planet: %3.</translation>
    </message>
    <message>
        <source>La sonda è passata dietro o davanti al pianeta? Che cosa succederebbe passando dall&apos;altra parte?</source>
        <translation>Did the probe pass behind or ahead of the planet? What would happen if it passed on the other side?</translation>
    </message>
    <message>
        <source>Qui %1; in «Zavrelo 1» %2. In velocità la sonda guadagna %3 contro %4, ma parte a %5 invece che a %6: la percentuale divide la crescita per la velocità di partenza.</source>
        <translation>Here %1; in “Zavrelo 1” %2. In speed the probe gains %3 against %4, but it starts at %5 instead of %6: the percentage divides the increase by the starting speed.</translation>
    </message>
    <message>
        <source>La massa è %1 volte quella di «Zavrelo 1», eppure il guadagno in percentuale è minore. Di quanto cresce la velocità nei due incontri? Perché la percentuale è più bassa?</source>
        <translation>The mass is %1 times that of “Zavrelo 1”, yet the percentage gain is smaller. By how much does the speed grow in the two encounters? Why is the percentage lower?</translation>
    </message>
    <message>
        <source>Il pianeta va a %1 unità per tick, più veloce che in «Zavrelo 1» (%2): come mai il guadagno in percentuale è più basso?</source>
        <translation>The planet moves at %1 units per tick, faster than in “Zavrelo 1” (%2): why is the percentage gain lower?</translation>
    </message>
    <message>
        <source>La traiettoria è cambiata molto: perché la velocità no? Che cosa serve, allora, per una fionda gravitazionale?</source>
        <translation>The path changed a lot: why did the speed not? What, then, does a gravity assist need?</translation>
    </message>
    <message>
        <source>La traiettoria gira di %1°, ma %2. Il pianeta è fermo: la velocità sullo schermo è quella relativa al pianeta, che l&apos;incontro gira senza cambiarne il modulo (%3 prima, %4 dopo). Serve un pianeta in moto: con velocità del pianeta -1, la stessa partenza dà %5.</source>
        <translation>The path turns by %1°, but %2. The planet is at rest: the velocity on the screen is the one relative to the planet, which the encounter turns without changing its magnitude (%3 before, %4 after). A moving planet is needed: with the planet&apos;s velocity at -1, the same start gives: %5.</translation>
    </message>
    <message>
        <source>La sonda esce più lenta: di quanto? Da che parte del pianeta passa? Le missioni verso Mercurio usano proprio questo effetto: perché una sonda dovrebbe voler rallentare?</source>
        <translation>The probe leaves slower: by how much? On which side of the planet does it pass? Missions to Mercury use exactly this effect: why would a probe want to slow down?</translation>
    </message>
    <message>
        <source>%1. Al massimo avvicinamento (tick %2) la sonda è dietro al pianeta, dalla parte opposta al suo moto. Per scendere verso il Sole, fino a Mercurio, una sonda deve perdere velocità: ogni frenata che non consuma carburante conviene.</source>
        <translation>%1. At the closest approach (tick %2) the probe is behind the planet, on the side opposite to its motion. To fall towards the Sun, as far as Mercury, a probe has to lose speed: any braking that burns no fuel is welcome.</translation>
    </message>
    <message>
        <source>%1. Al massimo avvicinamento (tick %2) la sonda è davanti al pianeta, dalla parte verso cui si muove. Per scendere verso il Sole, fino a Mercurio, una sonda deve perdere velocità: ogni frenata che non consuma carburante conviene.</source>
        <translation>%1. At the closest approach (tick %2) the probe is ahead of the planet, on the side it is moving towards. To fall towards the Sun, as far as Mercury, a probe has to lose speed: any braking that burns no fuel is welcome.</translation>
    </message>
    <message numerus="yes">
        <source>La sonda parte già dentro la sfera, a %1 unità dal centro (la sfera ne misura %2), e in %3 tick non ne esce: la sua distanza resta fra %4 e %5. Nessuna forza le toglie o le dà energia: resta sempre troppo lenta per uscire.</source>
        <translation>
            <numerusform>The probe starts already inside the sphere, %1 units from the centre (the sphere&apos;s radius is %2), and in %3 tick it does not leave: its distance stays between %4 and %5. No force takes energy from it or gives it any: it stays too slow to get out.</numerusform>
            <numerusform>The probe starts already inside the sphere, %1 units from the centre (the sphere&apos;s radius is %2), and in %3 ticks it does not leave: its distance stays between %4 and %5. No force takes energy from it or gives it any: it stays too slow to get out.</numerusform>
        </translation>
    </message>
    <message>
        <source>Più veloce esce: provando vel. Y a passi di %1, la sonda esce dalla sfera da vel. Y %2 (con %3 resta dentro).</source>
        <translation>Faster, it gets out: trying vel. Y in steps of %1, the probe leaves the sphere from vel. Y %2 on (with %3 it stays inside).</translation>
    </message>
    <message>
        <source>Perché la sonda non scappa? Che cosa bisognerebbe cambiare per farla uscire?</source>
        <translation>Why does the probe not escape? What would have to change for it to get out?</translation>
    </message>
    <message>
        <source>La velocità sullo schermo cambia continuamente, ma la sonda resta legata al pianeta. Come si vede che si muovono insieme?</source>
        <translation>The speed on the screen keeps changing, but the probe stays bound to the planet. How can you tell that they move together?</translation>
    </message>
    <message numerus="yes">
        <source>La distanza dal pianeta resta fra %1 e %2 unità per tutti i %3 tick, mentre la velocità sullo schermo va da %4 a %5. Vista dal pianeta è l&apos;orbita di un pianeta fermo: con la sonda partita da X %6 e vel. X %7 (tolta la velocità del pianeta) le distanze coincidono entro %8.</source>
        <translation>
            <numerusform>The distance from the planet stays between %1 and %2 units for the whole %3 tick, while the speed on the screen goes from %4 to %5. Seen from the planet it is the orbit of a planet at rest: with the probe started from X %6 and vel. X %7 (the planet&apos;s velocity taken away) the distances agree within %8.</numerusform>
            <numerusform>The distance from the planet stays between %1 and %2 units for all %3 ticks, while the speed on the screen goes from %4 to %5. Seen from the planet it is the orbit of a planet at rest: with the probe started from X %6 and vel. X %7 (the planet&apos;s velocity taken away) the distances agree within %8.</numerusform>
        </translation>
    </message>
    <message>
        <source>Così com&apos;è la sonda entra nella sfera al tick %1 e si schianta al tick %2.</source>
        <translation>As it is, the probe enters the sphere at tick %1 and crashes at tick %2.</translation>
    </message>
    <message>
        <source>Partendo %1 (X iniziale %2): %3.</source>
        <translation>Starting %1 (start X %2): %3.</translation>
    </message>
    <message>
        <source>Di quanto bisogna spostare la partenza della sonda (X iniziale) per evitare lo schianto?</source>
        <translation>How far must the probe&apos;s start (start X) move to avoid the crash?</translation>
    </message>
    <message>
        <source>Sorvolo: la sonda entra nella sfera al tick %1 e ne esce al tick %2.</source>
        <translation>Fly-by: the probe enters the sphere at tick %1 and leaves it at tick %2.</translation>
    </message>
    <message>
        <source>Schianto: la sonda entra nella sfera al tick %1 e precipita sul pianeta al tick %2.</source>
        <translation>Crash: the probe enters the sphere at tick %1 and falls onto the planet at tick %2.</translation>
    </message>
    <message>
        <source>Schianto al tick %1.</source>
        <translation>Crash at tick %1.</translation>
    </message>
    <message numerus="yes">
        <source>La sonda entra nella sfera al tick %1 ed è ancora dentro dopo %2 tick.</source>
        <translation>
            <numerusform>The probe enters the sphere at tick %1 and is still inside after %2 tick.</numerusform>
            <numerusform>The probe enters the sphere at tick %1 and is still inside after %2 ticks.</numerusform>
        </translation>
    </message>
    <message>
        <source>Mancato: la sonda non entra mai nella sfera di influenza.</source>
        <translation>Miss: the probe never enters the sphere of influence.</translation>
    </message>
    <message>
        <source>I numeri escono dall&apos;intervallo che il calcolo sa trattare e la corsa si ferma.</source>
        <translation>The numbers leave the range the computation can handle and the run stops.</translation>
    </message>
    <message>
        <source>Com&apos;è andato l&apos;incontro? A quale tick la sonda entra nella sfera di influenza, e a quale ne esce?</source>
        <translation>How did the encounter go? At which tick does the probe enter the sphere of influence, and at which does it leave it?</translation>
    </message>
    <message>
        <source>Di quanto cambia la velocità della sonda? E quella relativa al pianeta?</source>
        <translation>How much does the probe&apos;s speed change? And its speed relative to the planet?</translation>
    </message>
    <message>
        <source>Sullo schermo %1. La velocità relativa al pianeta è %2 prima e %3 dopo l&apos;incontro: (quasi) la stessa.</source>
        <translation>On the screen %1. The speed relative to the planet is %2 before and %3 after the encounter: (nearly) the same.</translation>
    </message>
</context>
</TS>
