<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="it">
<context>
    <name>Colouring</name>
    <message>
        <source>guadagno</source>
        <translation>gain</translation>
    </message>
    <message>
        <source>distanza minima</source>
        <translation>closest approach</translation>
    </message>
    <message>
        <source>tempo nella sfera</source>
        <translation>time in the sphere</translation>
    </message>
    <message>
        <source>deviazione</source>
        <translation>turn</translation>
    </message>
    <message>
        <source>guadagno di velocità</source>
        <translation>gain of speed</translation>
    </message>
    <message>
        <source>tempo nella sfera (tick)</source>
        <translation>time in the sphere (ticks)</translation>
    </message>
    <message>
        <source>deviazione (gradi)</source>
        <translation>turn (degrees)</translation>
    </message>
</context>
<context>
    <name>Outcome</name>
    <message>
        <source>schianto</source>
        <translation>crash</translation>
    </message>
    <message>
        <source>schianto sul pianeta</source>
        <translation>crash on the planet</translation>
    </message>
    <message>
        <source>mancato</source>
        <translation>miss</translation>
    </message>
    <message>
        <source>mancato: mai nella sfera</source>
        <translation>miss: never in the sphere</translation>
    </message>
    <message>
        <source>nella sfera</source>
        <translation>in the sphere</translation>
    </message>
    <message>
        <source>nella sfera all&apos;ultimo tick</source>
        <translation>in the sphere at the last tick</translation>
    </message>
    <message>
        <source>sorvolo</source>
        <translation>fly-by</translation>
    </message>
    <message>
        <source>sorvolo: entra nella sfera e ne esce</source>
        <translation>fly-by: enters and leaves the sphere</translation>
    </message>
    <message>
        <source>fuori scala</source>
        <translation>out of range</translation>
    </message>
    <message>
        <source>numeri fuori scala</source>
        <translation>numbers out of range</translation>
    </message>
</context>
</TS>
