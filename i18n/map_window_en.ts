<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="it">
<context>
    <name>MapEntries</name>
    <message>
        <source>letto come %1: i decimali vanno dopo il punto</source>
        <translation>read as %1: decimals go after the point</translation>
    </message>
    <message>
        <source>non è un numero</source>
        <translation>not a number</translation>
    </message>
    <message>
        <source>un numero intero da %1 a %2</source>
        <translation>a whole number from %1 to %2</translation>
    </message>
    <message>
        <source>deve essere diverso da «da»</source>
        <translation>must differ from “from”</translation>
    </message>
    <message numerus="yes">
        <source>intervallo troppo stretto per %1 valori diversi</source>
        <translation>
            <numerusform>range too narrow for %1 different value</numerusform>
            <numerusform>range too narrow for %1 different values</numerusform>
        </translation>
    </message>
    <message>
        <source>intervallo troppo ampio</source>
        <translation>range too wide</translation>
    </message>
    <message>
        <source>è già sull&apos;asse x</source>
        <translation>is already on the x axis</translation>
    </message>
    <message>
        <source>troppi incontri (%1 × %2): al più %3 in tutto</source>
        <translation>too many encounters (%1 × %2): at most %3 in all</translation>
    </message>
    <message>
        <source>nessun numero: letto come 0</source>
        <translation>no number: read as 0</translation>
    </message>
</context>
<context>
    <name>MapFiles</name>
    <message>
        <source>%1: %2</source>
        <extracomment>A file&apos;s name and why it could not be written.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Immagine PNG (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>Tabella CSV (*.csv)</source>
        <translation>CSV table (*.csv)</translation>
    </message>
</context>
<context>
    <name>MapTexts</name>
    <message>
        <source>distanza minima %1</source>
        <translation>closest approach %1</translation>
    </message>
    <message numerus="yes">
        <source>%n tick nella sfera</source>
        <translation>
            <numerusform>%n tick in the sphere</numerusform>
            <numerusform>%n ticks in the sphere</numerusform>
        </translation>
    </message>
    <message>
        <source>deviazione %1</source>
        <translation>turn %1</translation>
    </message>
    <message>
        <source>%1 %2, %3 %4</source>
        <extracomment>A cell&apos;s place on the map: a parameter and its value, then the other&apos;s.</extracomment>
        <translation>%1 %2, %3 %4</translation>
    </message>
    <message>
        <source>%1: non ancora calcolata</source>
        <translation>%1: not computed yet</translation>
    </message>
    <message>
        <source>%1 al tick %2</source>
        <translation>%1 at tick %2</translation>
    </message>
    <message>
        <source>guadagno %1</source>
        <translation>gain %1</translation>
    </message>
    <message>
        <source>fuori dal piano dell&apos;animazione</source>
        <translation>off the animation&apos;s plot</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A cell&apos;s place, then what its encounter did, in a list.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message numerus="yes">
        <source>%1 di %2 incontri · annullato</source>
        <translation>
            <numerusform>%1 of %2 encounter · cancelled</numerusform>
            <numerusform>%1 of %2 encounters · cancelled</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 / %2 · annullato</source>
        <translation>%1 / %2 · cancelled</translation>
    </message>
    <message>
        <source>annullato</source>
        <translation>cancelled</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message numerus="yes">
        <source>%1 di %2 incontri</source>
        <translation>
            <numerusform>%1 of %2 encounter</numerusform>
            <numerusform>%1 of %2 encounters</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 di %2 incontri · ancora %3</source>
        <translation>
            <numerusform>%1 of %2 encounter · %3 left</numerusform>
            <numerusform>%1 of %2 encounters · %3 left</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 / %2 · ancora %3</source>
        <translation>%1 / %2 · %3 left</translation>
    </message>
    <message>
        <source>%1 / %2 · %3</source>
        <translation>%1 / %2 · %3</translation>
    </message>
    <message numerus="yes">
        <source>Calcolo annullato dopo %1: %2 di %3 incontri</source>
        <translation>
            <numerusform>Computation cancelled after %1: %2 of %3 encounter</numerusform>
            <numerusform>Computation cancelled after %1: %2 of %3 encounters</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 incontri in %2</source>
        <translation>
            <numerusform>%1 encounter in %2</numerusform>
            <numerusform>%1 encounters in %2</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>An outcome and how many cells have it.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 a %2</source>
        <extracomment>A gain and the cell that has it.</extracomment>
        <translation>%1 at %2</translation>
    </message>
    <message>
        <source>miglior guadagno %1</source>
        <translation>best gain %1</translation>
    </message>
    <message>
        <source>nessun sorvolo sul piano dell&apos;animazione guadagna velocità</source>
        <translation>no fly-by on the animation&apos;s plot gains speed</translation>
    </message>
    <message>
        <source>nessun sorvolo guadagna velocità</source>
        <translation>no fly-by gains speed</translation>
    </message>
    <message>
        <source>%1 (fuori dal piano: %2)</source>
        <translation>%1 (off the plot: %2)</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>Nessun sorvolo nella mappa: nessun guadagno da mostrare</source>
        <translation>No fly-by on the map: no gain to show</translation>
    </message>
    <message>
        <source>Nessun sorvolo avviene sul piano dell&apos;animazione: selezionato il migliore fuori dal piano</source>
        <translation>No fly-by happens on the animation&apos;s plot: the best one off the plot is selected</translation>
    </message>
    <message>
        <source>Nessun sorvolo sul piano dell&apos;animazione guadagna velocità: selezionato quello che ne perde meno (fuori dal piano uno guadagna)</source>
        <translation>No fly-by on the animation&apos;s plot gains speed: the one that loses least is selected (off the plot, one gains)</translation>
    </message>
    <message>
        <source>Nessun sorvolo guadagna velocità: selezionato quello che ne perde meno</source>
        <translation>No fly-by gains speed: the one that loses least is selected</translation>
    </message>
</context>
<context>
    <name>zavrelo::MapChartView</name>
    <message>
        <source>Diagramma delle velocità: doppio clic qui.</source>
        <translation>Velocity diagram: double-click here.</translation>
    </message>
    <message>
        <source>Calcolo dell&apos;incontro, tick per tick…</source>
        <translation>Computing the encounter, tick by tick…</translation>
    </message>
    <message>
        <source>Fare clic su un quadratino della mappa: qui si vede il suo incontro, tick per tick.</source>
        <translation>Click a square of the map: its encounter shows here, tick by tick.</translation>
    </message>
</context>
<context>
    <name>zavrelo::MapForm</name>
    <message>
        <source>parametro</source>
        <translation>parameter</translation>
    </message>
    <message>
        <source>da</source>
        <translation>from</translation>
    </message>
    <message>
        <source>a</source>
        <translation>to</translation>
    </message>
    <message>
        <source>passi</source>
        <translation>steps</translation>
    </message>
    <message>
        <source>tick</source>
        <translation>ticks</translation>
    </message>
    <message>
        <source>y</source>
        <translation>y</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>Dati predefiniti</source>
        <translation>Preset data</translation>
    </message>
    <message>
        <source>scenario personalizzato</source>
        <translation>own scenario</translation>
    </message>
    <message>
        <source>%1, da</source>
        <extracomment>A box of an axis, for a screen reader: the axis, then the box&apos;s label.</extracomment>
        <translation>%1, from</translation>
    </message>
    <message>
        <source>%1, a</source>
        <translation>%1, to</translation>
    </message>
    <message>
        <source>%1, passi</source>
        <translation>%1, steps</translation>
    </message>
    <message>
        <source>Assi della mappa</source>
        <translation>Axes of the map</translation>
    </message>
    <message>
        <source>Scambia %1 e %2</source>
        <translation>Swap %1 and %2</translation>
    </message>
    <message>
        <source>Scambia i parametri e gli intervalli dei due assi</source>
        <translation>Swaps the parameters and the ranges of the two axes</translation>
    </message>
    <message>
        <source>numero massimo di tick</source>
        <translation>maximum number of ticks</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>zavrelo::MapView</name>
    <message>
        <source>Nessuna mappa: scegliere lo scenario e gli assi, poi premere «Calcola».</source>
        <translation>No map: choose the scenario and the axes, then press “Compute”.</translation>
    </message>
    <message>
        <source>da ricalcolare</source>
        <translation>to compute again</translation>
    </message>
</context>
<context>
    <name>zavrelo::MapWindow</name>
    <message>
        <source>&amp;Calcola</source>
        <translation>&amp;Compute</translation>
    </message>
    <message>
        <source>A&amp;nnulla</source>
        <translation>Ca&amp;ncel</translation>
    </message>
    <message>
        <source>&amp;Miglior guadagno</source>
        <translation>&amp;Best gain</translation>
    </message>
    <message>
        <source>Seleziona il sorvolo con il guadagno più grande</source>
        <translation>Selects the fly-by with the largest gain</translation>
    </message>
    <message>
        <source>&amp;Apri nell&apos;animazione</source>
        <translation>&amp;Open in the animation</translation>
    </message>
    <message>
        <source>Apre l&apos;incontro selezionato nella finestra dell&apos;animazione (anche con un doppio clic)</source>
        <translation>Opens the selected encounter in the animation window (a double click does too)</translation>
    </message>
    <message>
        <source>&amp;Salva mappa…</source>
        <translation>&amp;Save map…</translation>
    </message>
    <message>
        <source>Salva la mappa come immagine PNG o come tabella CSV</source>
        <translation>Saves the map as a PNG image or as a CSV table</translation>
    </message>
    <message>
        <source>&amp;Usa come scenario</source>
        <translation>&amp;Use as scenario</translation>
    </message>
    <message>
        <source>Scrive nelle caselle dello scenario i valori dell&apos;incontro selezionato</source>
        <translation>Writes the selected encounter&apos;s values into the scenario&apos;s boxes</translation>
    </message>
    <message>
        <source>Salva &amp;grafico…</source>
        <translation>Save c&amp;hart…</translation>
    </message>
    <message>
        <source>Salva il grafico dell&apos;incontro selezionato come immagine PNG</source>
        <translation>Saves the selected encounter&apos;s chart as a PNG image</translation>
    </message>
    <message>
        <source>Scheda per la &amp;classe…</source>
        <translation>&amp;Worksheet for the class…</translation>
    </message>
    <message>
        <source>Salva come PDF una scheda di lavoro sull&apos;incontro selezionato, con le domande per la classe e, in una seconda pagina, le risposte</source>
        <translation>Saves as a PDF a worksheet on the selected encounter, with the questions for the class and, on a second page, the answers</translation>
    </message>
    <message>
        <source>&amp;Presentazione</source>
        <translation>&amp;Presentation</translation>
    </message>
    <message>
        <source>Mappa e grafico a tutto schermo, per la classe (F11; Esc per uscire); Ctrl++ e Ctrl+− ingrandiscono e riducono le scritte</source>
        <translation>Map and chart full screen, for the class (F11; Esc to leave); Ctrl++ and Ctrl+− make the writing larger and smaller</translation>
    </message>
    <message>
        <source>Chiude il grafico e lascia alla mappa tutto lo spazio; un altro quadratino scelto lo riapre</source>
        <translation>Closes the chart and leaves all the room to the map; choosing another square opens it again</translation>
    </message>
    <message>
        <source>Chiudi il grafico</source>
        <translation>Close the chart</translation>
    </message>
    <message numerus="yes">
        <source>Non c&apos;è abbastanza memoria per i suoi %1 incontri.</source>
        <translation>
            <numerusform>There is not enough memory for its %1 encounter.</numerusform>
            <numerusform>There is not enough memory for its %1 encounters.</numerusform>
        </translation>
    </message>
    <message>
        <source>Non è stato possibile avviare i calcoli in parallelo (%1).</source>
        <translation>The parallel computation could not be started (%1).</translation>
    </message>
    <message>
        <source>Calcolo della mappa in corso…</source>
        <translation>Computing the map…</translation>
    </message>
    <message>
        <source>La mappa non è stata calcolata.

%1</source>
        <translation>The map has not been computed.

%1</translation>
    </message>
    <message>
        <source>Il calcolo della mappa si è fermato: non c&apos;è abbastanza memoria.

La parte già calcolata resta nella finestra.</source>
        <translation>The map stopped being computed: there is not enough memory.

The part already computed stays in the window.</translation>
    </message>
    <message>
        <source>Nessun incontro selezionato</source>
        <translation>No encounter selected</translation>
    </message>
    <message>
        <source>Zavrelo — mappa degli incontri</source>
        <translation>Zavrelo — map of encounters</translation>
    </message>
    <message>
        <source>L&apos;incontro di questo quadratino avviene, almeno in parte, fuori dal piano dell&apos;animazione (0–1000 × 0–800): nell&apos;animazione non si vedrebbe, o non tutto.

Aprirlo comunque?</source>
        <translation>This square&apos;s encounter happens, at least in part, off the animation&apos;s plot (0–1000 × 0–800): the animation would not show it, or not all of it.

Open it all the same?</translation>
    </message>
    <message>
        <source>Non si trova il programma dell&apos;animazione, «%1»: non è accanto a questo programma né in una delle cartelle del PATH.</source>
        <translation>The animation program, “%1”, cannot be found: it is neither beside this program nor in one of the folders of the PATH.</translation>
    </message>
    <message>
        <source>Non è stato possibile avviare l&apos;animazione (%1).</source>
        <translation>The animation could not be started (%1).</translation>
    </message>
    <message numerus="yes">
        <source>La mappa è ancora in calcolo: %1 righe su %2 sono pronte.</source>
        <translation>
            <numerusform>The map is still being computed: %1 row of %2 is ready.</numerusform>
            <numerusform>The map is still being computed: %1 rows of %2 are ready.</numerusform>
        </translation>
    </message>
    <message>
        <source>Si può aspettare la fine del calcolo e salvarla allora, oppure salvare subito la parte già calcolata: l&apos;immagine dirà «parziale» nella legenda e la tabella CSV conterrà solo le righe calcolate.</source>
        <translation>You can wait for the computation to end and save it then, or save the part already computed now: the image will say “partial” in its legend and the CSV table will hold only the rows computed.</translation>
    </message>
    <message>
        <source>Aspetta la fine</source>
        <translation>Wait for the end</translation>
    </message>
    <message>
        <source>Salva la parte calcolata</source>
        <translation>Save the part computed</translation>
    </message>
    <message>
        <source>La mappa sarà salvata alla fine del calcolo</source>
        <translation>The map will be saved when the computation ends</translation>
    </message>
    <message>
        <source>La mappa sarà salvata alla fine del calcolo, che non è ancora finito.</source>
        <translation>The map will be saved when the computation ends, and it has not ended yet.</translation>
    </message>
    <message>
        <source>Si può aspettare la fine del calcolo, salvare subito la parte già calcolata e chiudere, oppure chiudere senza salvare.</source>
        <translation>You can wait for the computation to end, save the part already computed now and close, or close without saving.</translation>
    </message>
    <message>
        <source>Chiudi senza salvare</source>
        <translation>Close without saving</translation>
    </message>
    <message>
        <source>mappa.png</source>
        <extracomment>The name a saved map is offered under.</extracomment>
        <translation>map.png</translation>
    </message>
    <message>
        <source>Salva la mappa</source>
        <translation>Save the map</translation>
    </message>
    <message>
        <source>La mappa non è stata salvata.

%1</source>
        <translation>The map has not been saved.

%1</translation>
    </message>
    <message>
        <source>incontro.png</source>
        <extracomment>The name a saved chart is offered under.</extracomment>
        <translation>encounter.png</translation>
    </message>
    <message>
        <source>Salva il grafico</source>
        <translation>Save the chart</translation>
    </message>
    <message>
        <source>Il grafico non è stato salvato.

%1</source>
        <translation>The chart has not been saved.

%1</translation>
    </message>
    <message>
        <source>Non si trova il programma che scrive le schede, «%1»: non è accanto a questo programma né in una delle cartelle del PATH.</source>
        <translation>The program that writes the worksheets, “%1”, cannot be found: it is neither beside this program nor in one of the folders of the PATH.</translation>
    </message>
    <message>
        <source>scheda.pdf</source>
        <extracomment>The name a worksheet is offered under.</extracomment>
        <translation>worksheet.pdf</translation>
    </message>
    <message>
        <source>Scheda per la classe</source>
        <translation>Worksheet for the class</translation>
    </message>
    <message>
        <source>Documento PDF (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>Scheda salvata in %1</source>
        <translation>Worksheet saved in %1</translation>
    </message>
    <message>
        <source>La scheda non è stata salvata.

%1</source>
        <translation>The worksheet has not been saved.

%1</translation>
    </message>
    <message>
        <source>Non è stato possibile avviare %1.</source>
        <translation>%1 could not be started.</translation>
    </message>
    <message>
        <source>L&apos;ultima volta il programma si è chiuso durante il calcolo di questa mappa: premere «Calcola» per calcolarla.</source>
        <translation>Last time the program closed while computing this map: press “Compute” to compute it.</translation>
    </message>
    <message>
        <source>La mappa dell&apos;ultima volta richiederebbe circa %1: premere «Calcola» per calcolarla.</source>
        <translation>Last time&apos;s map would take about %1: press “Compute” to compute it.</translation>
    </message>
    <message numerus="yes">
        <source>La mappa dell&apos;ultima volta è grande (%1 incontri): premere «Calcola» per calcolarla.</source>
        <translation>
            <numerusform>Last time&apos;s map is large (%1 encounter): press “Compute” to compute it.</numerusform>
            <numerusform>Last time&apos;s map is large (%1 encounters): press “Compute” to compute it.</numerusform>
        </translation>
    </message>
    <message>
        <source>Lingua</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>La lingua delle scritte del programma: italiano o inglese</source>
        <translation>The language of the program&apos;s writing: Italian or English</translation>
    </message>
    <message>
        <source>Ingrandisci</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Riduci</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Grandezza normale</source>
        <translation>Normal size</translation>
    </message>
    <message>
        <source>Presentazione</source>
        <translation>Presentation</translation>
    </message>
    <message>
        <source>Esci dalla presentazione</source>
        <translation>Leave the presentation</translation>
    </message>
    <message>
        <source>Grafico grande</source>
        <translation>Large chart</translation>
    </message>
    <message>
        <source>Navigazione</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>◀ Indietro</source>
        <translation>◀ Back</translation>
    </message>
    <message>
        <source>Torna alla mappa di prima (Alt+Sinistra)</source>
        <translation>Goes back to the map before (Alt+Left)</translation>
    </message>
    <message>
        <source>Avanti ▶</source>
        <translation>Forward ▶</translation>
    </message>
    <message>
        <source>Va alla mappa seguente (Alt+Destra)</source>
        <translation>Goes to the next map (Alt+Right)</translation>
    </message>
    <message>
        <source>Tutta la mappa</source>
        <translation>Whole map</translation>
    </message>
    <message>
        <source>Torna agli intervalli da cui la mappa è partita, prima degli ingrandimenti (Home). Per ingrandire: un rettangolo trascinato sulla mappa, o Ctrl+rotellina</source>
        <translation>Goes back to the ranges the map started from, before any zoom (Home). To zoom in: drag a rectangle on the map, or Ctrl+wheel</translation>
    </message>
    <message>
        <source>C&amp;olori: </source>
        <translation>Co&amp;lours: </translation>
    </message>
    <message>
        <source>Che cosa mostrano i colori della mappa</source>
        <translation>What the map&apos;s colours show</translation>
    </message>
    <message>
        <source>Guida</source>
        <translation>Guide</translation>
    </message>
    <message>
        <source>Apre la guida per l&apos;insegnante (F1)</source>
        <translation>Opens the teacher&apos;s guide (F1)</translation>
    </message>
    <message>
        <source>Mappa degli incontri</source>
        <translation>Map of encounters</translation>
    </message>
    <message>
        <source>Grafico dell&apos;incontro selezionato</source>
        <translation>Chart of the selected encounter</translation>
    </message>
    <message>
        <source>Vai alla mappa</source>
        <translation>Go to the map</translation>
    </message>
    <message>
        <source>Vai al grafico</source>
        <translation>Go to the chart</translation>
    </message>
    <message>
        <source>Non si può ingrandire oltre: gli estremi non si distinguono più</source>
        <translation>Cannot zoom in further: the ends could no longer be told apart</translation>
    </message>
    <message>
        <source>Modulo</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Mostra o nasconde lo scenario, gli assi e i pulsanti della mappa (F9)</source>
        <translation>Shows or hides the scenario, the axes and the map&apos;s buttons (F9)</translation>
    </message>
</context>
</TS>
