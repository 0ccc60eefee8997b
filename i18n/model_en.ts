<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="it">
<context>
    <name>Parameter</name>
    <message>
        <source>Pianeta</source>
        <translation>Planet</translation>
    </message>
    <message>
        <source>Sonda</source>
        <translation>Probe</translation>
    </message>
    <message>
        <source>massa</source>
        <translation>mass</translation>
    </message>
    <message>
        <source>X iniziale</source>
        <translation>start X</translation>
    </message>
    <message>
        <source>velocità</source>
        <translation>velocity</translation>
    </message>
    <message>
        <source>sfera infl.</source>
        <translation>sphere</translation>
    </message>
    <message>
        <source>Y iniziale</source>
        <translation>start Y</translation>
    </message>
    <message>
        <source>vel. X</source>
        <translation>vel. X</translation>
    </message>
    <message>
        <source>vel. Y</source>
        <translation>vel. Y</translation>
    </message>
    <message>
        <source>pianeta X</source>
        <translation>planet X</translation>
    </message>
    <message>
        <source>sonda X</source>
        <translation>probe X</translation>
    </message>
    <message>
        <source>sonda Y</source>
        <translation>probe Y</translation>
    </message>
</context>
<context>
    <name>Preset</name>
    <message>
        <source>Zavrelo 1</source>
        <translation>Zavrelo 1</translation>
    </message>
    <message>
        <source>Zavrelo 2</source>
        <translation>Zavrelo 2</translation>
    </message>
    <message>
        <source>Zavrelo 3</source>
        <translation>Zavrelo 3</translation>
    </message>
    <message>
        <source>Guadagno 0</source>
        <translation>Guadagno 0</translation>
    </message>
    <message>
        <source>Guadagno &lt; 0</source>
        <translation>Guadagno &lt; 0</translation>
    </message>
    <message>
        <source>Orbita</source>
        <translation>Orbita</translation>
    </message>
    <message>
        <source>Orbita in mov</source>
        <translation>Orbita in mov</translation>
    </message>
    <message>
        <source>Crash</source>
        <translation>Crash</translation>
    </message>
</context>
<context>
    <name>Speed</name>
    <message>
        <source>media</source>
        <translation>medium</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>max</source>
        <translation>max</translation>
    </message>
</context>
</TS>
