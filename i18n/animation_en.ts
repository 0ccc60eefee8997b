<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="it">
<context>
    <name>zavrelo::Zavrelo</name>
    <message>
        <source>&amp;Interrompi</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>R&amp;iprendi</source>
        <translation>&amp;Resume</translation>
    </message>
    <message>
        <source>CRASH !!!</source>
        <translation>CRASH !!!</translation>
    </message>
    <message>
        <source>Sei sicuro di uscire?</source>
        <translation>Are you sure you want to exit?</translation>
    </message>
    <message>
        <source>Interrompi l&apos;animazione per modificare i parametri</source>
        <translation>Pause the animation to change the parameters</translation>
    </message>
    <message>
        <source> interrompe l&apos;animazione</source>
        <translation> pauses the animation</translation>
    </message>
    <message>
        <source> riprende l&apos;animazione</source>
        <translation> resumes the animation</translation>
    </message>
    <message>
        <source> massa del pianeta</source>
        <translation> mass of the planet</translation>
    </message>
    <message>
        <source> posizione iniziale del pianeta sull&apos;asse X</source>
        <translation> starting position of the planet on the X axis</translation>
    </message>
    <message>
        <source> velocità iniziale del pianeta (positiva per moto sx-dx, negativa per moto dx-sx)</source>
        <translation> starting velocity of the planet (positive for motion left-right, negative for right-left)</translation>
    </message>
    <message>
        <source> sfera di influenza del pianeta, dove la sonda risente della sua attrazione gravitazionale</source>
        <translation> sphere of influence of the planet, where the probe feels its gravitational pull</translation>
    </message>
    <message>
        <source> posizione iniziale della sonda sull&apos;asse X</source>
        <translation> starting position of the probe on the X axis</translation>
    </message>
    <message>
        <source> posizione iniziale della sonda sull&apos;asse Y</source>
        <translation> starting position of the probe on the Y axis</translation>
    </message>
    <message>
        <source> velocità della sonda in orizzontale (positiva per moto sx-dx, negativa per moto dx-sx)</source>
        <translation> horizontal velocity of the probe (positive for motion left-right, negative for right-left)</translation>
    </message>
    <message>
        <source> velocità della sonda in verticale (positiva per moto basso-alto, negativa per moto alto-basso)</source>
        <translation> vertical velocity of the probe (positive for motion bottom-top, negative for top-bottom)</translation>
    </message>
    <message>
        <source> distanza istantanea sonda-pianeta</source>
        <translation> instantaneous probe-planet distance</translation>
    </message>
    <message>
        <source> modulo istantaneo della velocità della sonda</source>
        <translation> instantaneous speed of the probe</translation>
    </message>
    <message>
        <source> guadagno di velocità della sonda rispetto alla velocità iniziale</source>
        <translation> speed gain of the probe against its starting speed</translation>
    </message>
    <message>
        <source> avvia l&apos;animazione</source>
        <translation> starts the animation</translation>
    </message>
    <message>
        <source> esce dal programma</source>
        <translation> exits the program</translation>
    </message>
    <message>
        <source>Zavrelo vers %1</source>
        <translation>Zavrelo version %1</translation>
    </message>
    <message>
        <source>&amp;Avvia</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>&amp;Uscita</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Dati predefiniti</source>
        <translation>Preset data</translation>
    </message>
    <message>
        <source>Velocità animaz.</source>
        <translation>Animation speed</translation>
    </message>
    <message>
        <source>Monitor sonda</source>
        <translation>Probe monitor</translation>
    </message>
    <message>
        <source>distanza</source>
        <translation>distance</translation>
    </message>
    <message>
        <source>mod. vel.</source>
        <translation>speed</translation>
    </message>
    <message>
        <source>guadagno</source>
        <translation>gain</translation>
    </message>
    <message>
        <source>LA SONDA E&apos; NELLA SFERA DI ATTRAZIONE GRAVITAZIONALE DEL PIANETA</source>
        <translation>THE PROBE IS INSIDE THE PLANET&apos;S SPHERE OF INFLUENCE</translation>
    </message>
</context>
</TS>
